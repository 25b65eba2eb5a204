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

// Derives the coil from freq (Hz), D, d, di (m), each operation in the documented order.
Coil derive_coil(double freq, double D, double d, double di);

// Fills `params` with R, I, alpha, S, m and the specific heat 385.0.
void fill_params(const Coil& coil, double I, double params[6]);
