// Test helper: answers as typed, converted to SI units the way the dialogue converts them.
#pragma once

#include "coil.h"

// One coil as the user types it: MHz, mm, mm, mm.
struct Typed {
  double mhz, D, d, di;
};

// The coil of `a`: freq = MHz * 1.0e6, lengths = mm / 1000.0, then derive_coil.
inline Coil coil_of(const Typed& a) {
  return derive_coil(a.mhz * 1.0e6, a.D / 1000.0, a.d / 1000.0, a.di / 1000.0);
}
