#include <benchmark/benchmark.h>

#include <cstdint>

#include "coil.h"
#include "integrator.h"
#include "schedule.h"

namespace {

std::int32_t b[kSteps];

// Row 1 of the reference passes: 1 MHz, D 30 mm, d 6 mm, di 4 mm, 100 A, P 60.
const double kRow1[6] = {0.013149857410857809, 100.0, 16.9, 0.017765287921960922,
                         0.13235139501860888,  385.0};

// The same floating-point operations as one hour of du::rk4, the rate written out inline: the
// bound that rk4 is measured against. Kept out of line so that it sees its inputs as rk4 does.
[[gnu::noinline]] double inline_hour(const double params[6], const std::int32_t* s) {
  const std::int32_t n = 18000;
  const double h = (3600.0 - 0.0) / static_cast<double>(static_cast<float>(n));
  double t = 0.0;
  double y = 0.0;
  double ymax = 0.0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const double g = s[i - 1] == 1 ? params[1] : 0.0;
    const double in = (g * g) * params[0];
    const double mc = params[4] * params[5];
    const double k1 = ((in - (y * params[2]) * params[3]) / mc) * h;
    const double y2 = y + k1 * 0.5;
    const double k2 = ((in - (y2 * params[2]) * params[3]) / mc) * h;
    const double y3 = y + k2 * 0.5;
    const double k3 = ((in - (y3 * params[2]) * params[3]) / mc) * h;
    const double y4 = y + k3;
    const double k4 = ((in - (y4 * params[2]) * params[3]) / mc) * h;
    y = y + (((k1 + 2.0 * k2) + 2.0 * k3) + k4) / 6.0;
    t = t + h;
    if (y > ymax) ymax = y;
  }
  benchmark::DoNotOptimize(t);
  return ymax;
}

void BM_Rk4Hour(benchmark::State& state) {
  build_schedule(60.0, b);
  for (auto _ : state) {
    double ymax = 0.0;
    du::rk4(0.0, 3600.0, 18000, 0.0, ymax, kRow1, b);
    benchmark::DoNotOptimize(ymax);
  }
}
BENCHMARK(BM_Rk4Hour);

void BM_InlineBound(benchmark::State& state) {
  build_schedule(60.0, b);
  double ymax = 0.0;
  du::rk4(0.0, 3600.0, 18000, 0.0, ymax, kRow1, b);
  if (inline_hour(kRow1, b) != ymax) {
    state.SkipWithError("the inline loop does not compute what rk4 computes");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(inline_hour(kRow1, b));
}
BENCHMARK(BM_InlineBound);

void BM_WholePass(benchmark::State& state) {
  for (auto _ : state) {
    const Coil coil = derive_coil(1.0e6, 0.03, 0.006, 0.004);
    build_schedule(60.0, b);
    double params[6];
    fill_params(coil, 100.0, params);
    double ymax = 0.0;
    du::rk4(0.0, 3600.0, 18000, 0.0, ymax, params, b);
    benchmark::DoNotOptimize(ymax);
  }
}
BENCHMARK(BM_WholePass);

}  // namespace
