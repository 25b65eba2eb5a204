#include "coil.h"

#include <cmath>

namespace {

// The 13-decimal literal, not the double nearest to pi: the reference values rest on it.
constexpr double kPi = 3.1415926535898;
constexpr double kTurns = 10.0;
constexpr double kResistivity = 0.0175;  // ohm mm^2 / m
constexpr double kDensity = 8940.0;      // kg / m^3
constexpr double kSpecificHeat = 385.0;  // J / (kg K)

// Quadratic fit for mean diameters from 10 mm up to, not including, 17 mm; 16.9 elsewhere.
double heat_transfer(double D) {
  if (D >= 0.01 && D < 0.017) {
    const double square = D * D;
    const double rise = 71789.6865 * square;
    const double fall = 1253.6906 * D;
    return 17.465521 + (rise - fall);
  }
  return 16.9;
}

}  // namespace

Coil derive_coil(double freq, double D, double d, double di) {
  Coil c;
  c.alpha = heat_transfer(D);
  // A multiplication by 0.001, not a division by 1000.0: they differ in the last bit.
  c.delta = 0.001 * (std::sqrt(kResistivity / freq) * 503.0);
  c.L = (kPi * kTurns) * D;
  // Each quarter-area on its own; pi * (d*d - di*di) / 4 differs in the last bit.
  const double outer = (kPi * (d * d)) / 4.0;
  const double inner = (kPi * (di * di)) / 4.0;
  c.Sc = outer - inner;
  c.V = c.L * c.Sc;
  c.m = kDensity * c.V;
  c.p = kPi * d;
  c.S = c.p * c.L;
  // The current flows in a layer of depth delta under the surface, even where that layer is
  // deeper than the wall.
  c.Sk = c.p * c.delta;
  c.R = (1.0e-6 * (c.L * kResistivity)) / c.Sk;
  return c;
}

void fill_params(const Coil& coil, double I, double params[6]) {
  params[0] = coil.R;
  params[1] = I;
  params[2] = coil.alpha;
  params[3] = coil.S;
  params[4] = coil.m;
  params[5] = kSpecificHeat;
}
