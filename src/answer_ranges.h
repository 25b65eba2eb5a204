// The accepted values of the six answers and the diameter check, apart from the dialogue.
#pragma once

// Values from `low` to `high`, both included.
struct Band {
  double low, high;
};

// The accepted values of one answer, as typed: any of its first `count` bands.
struct AnswerRange {
  Band bands[3];
  int count;
};

inline constexpr AnswerRange kFreqRange = {{{0.1, 500.0}}, 1};                                // MHz
inline constexpr AnswerRange kCoilRange = {{{9.999, 70.0}}, 1};                               // mm
inline constexpr AnswerRange kWireRange = {{{0.1, 25.0}}, 1};                                 // mm
inline constexpr AnswerRange kCurrentRange = {{{0.1, 300.0}}, 1};                             // A
inline constexpr AnswerRange kDutyRange = {{{29.0, 31.0}, {59.0, 61.0}, {99.0, 100.01}}, 3};  // %

// Start value of the bore in every pass; every other answer starts at 0.0. Each lies outside
// its range, so that every question is written at least once.
inline constexpr double kBoreStart = -0.2;

// True when `value` lies in one of the bands of `range`; never for a NaN, and an infinity lies
// beyond every band.
bool in_range(const AnswerRange& range, double value);

// The bore's range (mm) for the held wire diameter `d` (m): -0.01 up to d * 1000.0.
AnswerRange bore_range(double d);

// True when the bore typed as `di` (mm) lies in bore_range(d) and, held in metres, below `d`:
// a bore as wide as the wire would leave no metal to heat.
bool bore_accepted(double di, double d);

// True when the coil is too narrow for its wire: 2.5 * d above D, both held (m).
bool coil_too_narrow(double D, double d);
