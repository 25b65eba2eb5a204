#include "integrator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "coil.h"
#include "schedule.h"
#include "typed.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kOnes[6] = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};

std::int32_t b[kSteps];

// The call of a pass: one hour, five steps per second, from a rise of 0.
double hour(const double params[6], const std::int32_t* s) {
  const auto n = static_cast<std::int32_t>(3600.0 * 5.0);
  double ymax = -1.0;
  du::rk4(0.0, 3600.0, n, 0.0, ymax, params, s);
  return ymax;
}

// The largest rise over the first `k` steps of the hour: the same call with the current off
// after step k, from where a positive rise only decays. (A shorter call cannot stand in: for
// some k no end time divides back to the same step h.)
double first_steps(int k, const double params[6], const std::int32_t* s) {
  static std::int32_t cut[kSteps];
  for (int i = 0; i < kSteps; ++i) cut[i] = i < k ? s[i] : 0;
  return hour(params, cut);
}

TEST(HeatBalance, RateOnAndOff) {
  // R, I, alpha, S, m, c chosen so that every product and the difference are exact.
  const double params[6] = {2.0, 3.0, 5.0, 7.0, 11.0, 13.0};
  EXPECT_EQ(f(0.0, 0.5, params, 1), 0.5 / 143.0);
  EXPECT_EQ(f(0.0, 0.5, params, -3), 0.5 / 143.0);  // any nonzero flag is on
  EXPECT_EQ(f(0.0, 0.5, params, 0), -17.5 / 143.0);
}

TEST(HeatBalance, TimeDoesNotEnter) {
  const double params[6] = {0.013149857410857809, 100.0, 16.9, 0.017765287921960922,
                            0.13235139501860888,  385.0};
  const double at_zero = f(0.0, 123.456, params, 1);
  for (double t : {0.2, -1.0e300, kInf, kNaN}) {
    SCOPED_TRACE(t);
    EXPECT_EQ(f(t, 123.456, params, 1), at_zero);
  }
}

TEST(Rk4, UnitCases) {
  struct Case {
    double t1;
    std::int32_t n;
    std::vector<std::int32_t> b;
    double y0, want;
  };
  const Case cases[] = {
      {0.2, 1, {1}, 0.0, 0.1812666666666667},
      {0.4, 2, {1, 1}, 0.0, 0.3296757288888889},
      {0.4, 2, {2, 1}, 0.0, 0.1812666666666667},   // only 1 means on
      {0.4, 2, {1, 0}, 0.0, 0.1812666666666667},   // the lower rise after step 2 is no result
      {0.2, 1, {0}, 100.0, 81.87333333333333},     // y0 is no candidate
      {0.2, 1, {0}, -5.0, 0.0},                    // nothing above 0.0
      {0.4, 2, {-1, 1}, 0.0, 0.1812666666666667},  // off from 0, then on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "t1 " << c.t1 << ", n " << c.n << ", y0 " << c.y0);
    double ymax = -1.0;
    du::rk4(0.0, c.t1, c.n, c.y0, ymax, kOnes, c.b.data());
    EXPECT_EQ(ymax, c.want);
  }
}

TEST(Rk4, NoStepsReadNothing) {
  for (std::int32_t n : {0, -1, std::numeric_limits<std::int32_t>::min()}) {
    SCOPED_TRACE(n);
    double ymax = -1.0;
    du::rk4(0.0, 0.0, n, 7.0, ymax, kOnes, nullptr);
    EXPECT_EQ(ymax, 0.0);
  }
}

TEST(Rk4, NotANumberNeverBecomesTheResult) {
  struct Case {
    const char* what;
    double params[6];
    std::vector<std::int32_t> b;
    double y0, want;
  };
  const Case cases[] = {
      // No metal: the first rate is infinite, y is NaN after step 1.
      {"zero mass", {1.0, 1.0, 1.0, 1.0, 0.0, 1.0}, {1, 1, 1}, 0.0, 0.0},
      {"NaN current", {1.0, kNaN, 1.0, 1.0, 1.0, 1.0}, {1, 1}, 0.0, 0.0},
      // Two off-steps from 100 K, then an infinite heat input turns y into NaN for good.
      {"NaN after a peak",
       {1.0, kInf, 1.0, 1.0, 1.0, 1.0},
       {0, 0, 1, 0, 0},
       100.0,
       81.87333333333333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto n = static_cast<std::int32_t>(c.b.size());
    double ymax = -1.0;
    du::rk4(0.0, 0.2 * n, n, c.y0, ymax, c.params, c.b.data());
    EXPECT_EQ(ymax, c.want);
  }
}

TEST(Rk4, LeavesItsInputsAlone) {
  double params[6] = {0.013149857410857809, 100.0, 16.9, 0.017765287921960922,
                      0.13235139501860888,  385.0};
  const double copy[6] = {params[0], params[1], params[2], params[3], params[4], params[5]};
  build_schedule(60.0, b);
  const double first = hour(params, b);
  EXPECT_EQ(hour(params, b), first);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(params[i], copy[i]);
  int on = 0;
  for (std::int32_t x : b) on += x == 1 ? 1 : 0;
  EXPECT_EQ(on, 10830);
}

TEST(Rk4, ReferenceParams) {
  struct Case {
    double params[6];
    double P, ymax;
  };
  const Case cases[] = {
      {{0.013149857410857809, 100, 16.9, 0.017765287921960922, 0.13235139501860888, 385.0},
       60.0,
       299.3896258425248},
      {{0.008722628615697933, 50, 16.9, 0.007895683520871522, 0.0705874106765914, 385.0},
       30.0,
       59.77149027769296},
      {{0.006541971461773452, 100, 14.8128414625, 0.005921762640653642, 0.03970541850558266, 385.0},
       100.0,
       745.7946683530647},
      {{0.026299714821715614, 50, 12.107583649999999, 0.0009869604401089402, 0.002205856583643481,
        385.0},
       100.0,
       5502.167716165379},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ymax);
    build_schedule(c.P, b);
    EXPECT_EQ(hour(c.params, b), c.ymax);
  }
}

TEST(Rk4, WholePass) {
  struct Case {
    Typed typed;
    double I, P;
    int on_steps;
    double ymax;
    int reached_at;  // 0: never above 0.0
  };
  const Case cases[] = {
      {{1.0, 30.0, 6.0, 4.0}, 100.0, 60.0, 10830, 299.3896258425248, 17760},
      {{0.44, 20.0, 4.0, 0.0}, 50.0, 30.0, 5430, 59.77149027769296, 17580},
      {{0.44, 15.0, 4.0, 2.0}, 100.0, 100.0, 18000, 745.7946683530647, 18000},
      // Melts; y settles within 2e-10 K of the steady rise and grows no further.
      {{1.0, 10.0, 1.0, 0.0}, 50.0, 100.0, 18000, 5502.167716165379, 11032},
      // Short time constant: from the fourth cycle on every peak is the same double.
      {{0.1, 70.0, 25.0, 24.9}, 300.0, 30.0, 5430, 69.7631580848546, 1980},
      {{0.1, 70.0, 25.0, 24.9}, 300.0, 100.0, 18000, 71.80043598780836, 1667},
      // Thin tubes: x = 2.455 still settles, x = 2.806 runs away below zero.
      {{1.0, 30.0, 6.0, 5.9992}, 100.0, 60.0, 10830, 437.98787560686213, 73},
      {{1.0, 30.0, 6.0, 5.9993}, 100.0, 60.0, 10830, 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed.mhz << " MHz, D " << c.typed.D << ", d " << c.typed.d
                                    << ", di " << c.typed.di << ", I " << c.I << ", P " << c.P);
    const Coil coil = coil_of(c.typed);
    build_schedule(c.P, b);
    double params[6];
    fill_params(coil, c.I, params);
    int on = 0;
    for (std::int32_t x : b) on += x == 1 ? 1 : 0;
    EXPECT_EQ(on, c.on_steps);
    const double ymax = hour(params, b);
    EXPECT_EQ(ymax, c.ymax);
    if (c.reached_at > 0) {
      EXPECT_EQ(first_steps(c.reached_at, params, b), ymax);
      EXPECT_LT(first_steps(c.reached_at - 1, params, b), ymax);
    }
  }
}

}  // namespace
