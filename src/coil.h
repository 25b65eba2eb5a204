// Properties of a frameless 10-turn copper coil and the parameters of its heat balance.
#pragma once

// Everything derived from the answers, in SI units.
struct Coil {
  double alpha;  // heat-transfer coefficient of the outer surface, W/(m^2 K)
  double delta;  // skin depth, m
  double L;      // wire length, m
  double Sc;     // metal cross-section, m^2
  double V;      // metal volume, m^3
  double m;      // mass, kg
  double p;      // outer perimeter, m
  double S;      // outer surface, m^2
  double Sk;     // skin-layer cross-section, m^2
  double R;      // resistance at the frequency, ohm
};

// Derives the coil from freq (Hz), the mean diameter D, the wire diameter d and the bore di
// (all m), each quantity formed in its fixed grouping and order, so that every bit is
// reproducible. Expects freq > 0 and d > 0; a bore equal to d gives Sc, V and m of exactly 0.
// Pure: checks nothing, prints nothing.
Coil derive_coil(double freq, double D, double d, double di);

// Writes params[0..5] = R, I, alpha, S, m of `coil` with the current `I` (A), and the specific
// heat of copper 385.0 J/(kg K): the layout that f and du::rk4 read.
void fill_params(const Coil& coil, double I, double params[6]);
