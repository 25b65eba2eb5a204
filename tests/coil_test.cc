/*
 * Checks the coil derivation against bit-exact reference doubles: alpha across its diameter band,
 * whole Coil records from typed input through coil_of, skin depth as a function of frequency, the
 * bore's sign, a bore equal to the wire, and the order in which fill_params writes its six slots.
 * Every check is EXPECT_EQ on doubles, so any reordering of floating-point steps in the derivation
 * fails here, as the case comments note with the value a different order would give.
 */
#include "coil.h"

#include <gtest/gtest.h>

#include "typed.h"

namespace {

// The cases sit on both sides of each band edge: 10 mm is inside the band and gets the quadratic,
// while 9.999 mm and 17.0 mm fall back to the constant 16.9.
TEST(Coil, AlphaAtTellingDiameters) {
  struct Case {
    double typed_mm, metres, alpha;
  };
  const Case cases[] = {
      {9.999, 0.009999000000000001, 16.9},  // below the band
      {10.0, 0.01, 12.107583649999999},     // lower bound inclusive
      {13.0, 0.013, 13.3000002185},
      {15.0, 0.015, 14.8128414625},
      {16.999, 0.016999, 16.898813111548687},
      {17.0, 0.017, 16.9},  // upper bound strict: the quadratic would give 16.9000001985
      {30.0, 0.03, 16.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed_mm);
    // Dividing by 1000.0 does not give the shortest decimal in every case, for example 9.999 /
    // 1000.0 is 0.009999000000000001, so the metre value is checked first to pin the exact double
    // that reaches derive_coil.
    const double D = c.typed_mm / 1000.0;
    EXPECT_EQ(D, c.metres);
    // Frequency, the 0.001 argument and the 0.0 argument stay fixed, so D is the only input that
    // varies and only alpha is compared.
    EXPECT_EQ(derive_coil(1.0e6, D, 0.001, 0.0).alpha, c.alpha);
  }
}

TEST(Coil, ReferenceSetsToTheLastBit) {
  struct Case {
    Typed typed;
    double freq;
    Coil want;
  };
  // Fields of `want` in declaration order: alpha, delta, L, Sc, V, m, p, S, Sk, R.
  const Case cases[] = {
      {{1.0, 30.0, 6.0, 4.0},
       1000000.0,
       {16.9, 6.654064547327445e-05, 0.94247779607694, 1.5707963267949e-05, 1.4804406601634104e-05,
        0.13235139501860888, 0.0188495559215388, 0.017765287921960922, 1.2542616179037744e-06,
        0.013149857410857809}},
      {{0.44, 20.0, 4.0, 0.0},
       440000.0,
       {16.9, 0.00010031379742859631, 0.6283185307179601, 1.25663706143592e-05,
        7.895683520871522e-06, 0.0705874106765914, 0.012566370614359201, 0.007895683520871522,
        1.2605803562214942e-06, 0.008722628615697933}},
      // Sc: pi * (d*d - di*di) / 4.0 would give 9.424777960769401e-06.
      {{0.44, 15.0, 4.0, 2.0},
       440000.0,
       {14.8128414625, 0.00010031379742859631, 0.47123889803847, 9.4247779607694e-06,
        4.44132198049023e-06, 0.03970541850558266, 0.012566370614359201, 0.005921762640653642,
        1.2605803562214942e-06, 0.006541971461773452}},
      // alpha: adding 17.465521 first would give 12.107583649999997.
      {{1.0, 10.0, 1.0, 0.0},
       1000000.0,
       {12.107583649999999, 6.654064547327445e-05, 0.31415926535898003, 7.8539816339745e-07,
        2.4674011002723505e-07, 0.002205856583643481, 0.0031415926535898002, 0.0009869604401089402,
        2.090436029839624e-07, 0.026299714821715614}},
      // Thin wall at low frequency: Sk exceeds Sc and R still comes from Sk.
      {{0.1, 70.0, 25.0, 24.9},
       100000.0,
       {16.9, 0.00021041999667332004, 2.1991148575128605, 3.919136835353447e-06,
        8.618632043251698e-06, 0.07705057046667017, 0.07853981633974501, 0.17271807701906458,
        1.652634789293231e-05, 0.002328676018186294}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed.mhz << " MHz, D " << c.typed.D << ", d " << c.typed.d
                                    << ", di " << c.typed.di);
    // Pins the exact frequency double that mhz produces for each case before the record is
    // compared.
    EXPECT_EQ(c.typed.mhz * 1.0e6, c.freq);
    // Each field is compared on its own so that a failure names the field that drifted.
    const Coil got = coil_of(c.typed);
    EXPECT_EQ(got.alpha, c.want.alpha);
    EXPECT_EQ(got.delta, c.want.delta);
    EXPECT_EQ(got.L, c.want.L);
    EXPECT_EQ(got.Sc, c.want.Sc);
    EXPECT_EQ(got.V, c.want.V);
    EXPECT_EQ(got.m, c.want.m);
    EXPECT_EQ(got.p, c.want.p);
    EXPECT_EQ(got.S, c.want.S);
    EXPECT_EQ(got.Sk, c.want.Sk);
    EXPECT_EQ(got.R, c.want.R);
  }
}

// Each frequency is run with two different geometries that share one expected delta, so any
// dependence on D, d or di would make one of the pair fail.
TEST(Coil, SkinDepthDependsOnFrequencyAlone) {
  struct Case {
    double mhz, delta;
  };
  const Case cases[] = {
      {0.1, 0.00021041999667332004},
      {0.44, 0.00010031379742859631},  // 0.001 * 503.0 first would give 0.0001003137974285963
      {0.6, 8.590360392129464e-05},    // a division by 1000.0 would give 8.590360392129463e-05
      {1.0, 6.654064547327445e-05},
      {500.0, 2.975788130899107e-06},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mhz);
    EXPECT_EQ(coil_of({c.mhz, 30.0, 6.0, 4.0}).delta, c.delta);
    EXPECT_EQ(coil_of({c.mhz, 10.0, 1.0, 0.0}).delta, c.delta);
  }
}

// A bore of -0.005 mm and one of +0.005 mm must give the same Sc bit for bit, because the bore
// enters only through its square.
TEST(Coil, NegativeBoreCountsThroughItsSquare) {
  const double want = 2.827431424735412e-05;
  EXPECT_EQ(coil_of({1.0, 30.0, 6.0, -0.005}).Sc, want);
  EXPECT_EQ(coil_of({1.0, 30.0, 6.0, 0.005}).Sc, want);
}

// With the bore equal to the wire, the metal area and mass are exactly zero, while R and S stay
// positive.
TEST(Coil, BoreEqualToWireLeavesNoMetal) {
  const Coil c = coil_of({1.0, 30.0, 6.0, 6.0});
  EXPECT_EQ(c.Sc, 0.0);
  EXPECT_EQ(c.m, 0.0);
  EXPECT_GT(c.R, 0.0);
  EXPECT_GT(c.S, 0.0);
}

TEST(Coil, ParamsInTheirOrder) {
  // Every slot starts at -1.0, so a slot that fill_params leaves unwritten fails the comparison
  // below.
  double params[6] = {-1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
  fill_params(coil_of({1.0, 30.0, 6.0, 4.0}), 100.0, params);
  // Expected order: R, the current passed in (100.0), alpha, S, m, then the constant 385.0; the
  // values are the first reference set's R, alpha, S and m.
  const double want[6] = {0.013149857410857809, 100.0, 16.9, 0.017765287921960922,
                          0.13235139501860888,  385.0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(params[i], want[i]) << "params[" << i << "]";
}

}  // namespace
