#include "schedule.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

std::int32_t b[kSteps];

int on_steps(const std::int32_t* s) {
  int n = 0;
  for (int i = 0; i < kSteps; ++i) n += s[i] == 1 ? 1 : 0;
  return n;
}

TEST(Schedule, RoundingHelpers) {
  struct Case {
    double x;
    std::int32_t round, trunc;
  };
  const Case cases[] = {
      {178.5, 179, 178},  // halves away from zero, not to even
      {364.5, 365, 364},
      {-178.5, -179, -178},
      {16199.999999999998, 16200, 16199},
      {173.49999999999997, 173, 173},
      {0.49999999999999994, 0, 0},  // floor(x + 0.5) would give 1
      {-0.49999999999999994, 0, 0},
      {18000.0, 18000, 18000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(round_half_away(c.x), c.round);
    EXPECT_EQ(trunc_toward_zero(c.x), c.trunc);
  }
}

TEST(Schedule, LayoutOfEveryCycle) {
  struct Case {
    double P;
    int on_window;  // round(w): the first steps of each cycle that are on
    int total;
    std::vector<int> extra;  // steps at place 599 that stay on
  };
  std::vector<int> from_8399;
  for (int i = 2399; i <= 3599; i += 600) from_8399.push_back(i);
  for (int i = 8399; i <= 16199; i += 600) from_8399.push_back(i);
  const Case cases[] = {
      {29.0, 174, 5250, {}},
      {29.75, 179, 5400, {}},  // w = 178.5
      {30.0, 180, 5430, {}},
      {30.7, 184, 5550, {}},
      {31.0, 186, 5610, {}},
      {59.0, 354, 10650, {}},
      {60.0, 360, 10830, {}},
      {60.1, 361, 10861, {16199}},
      {60.2, 361, 10861, {1799}},
      {60.75, 365, 10980, {}},  // w = 364.5
      {61.0, 366, 11010, {}},
      {99.0, 594, 17850, {}},  // the step-by-step path, not always on
      {29.002, 174, 5267, from_8399},
      {29.016, 174, 5253, {16799, 17399, 17999}},
      // w as a product with 0.01 instead of a division by 100.0 would leave 1199 and 1799 on.
      {29.033, 174, 5250, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    build_schedule(c.P, b);
    EXPECT_EQ(on_steps(b), c.total);
    int mismatches = 0;
    for (int i = 1; i <= kSteps; ++i) {
      const int place = (i - 1) % 600 + 1;
      bool on = place <= c.on_window || place == 600;
      for (int x : c.extra) on = on || x == i;
      if (b[i - 1] != (on ? 1 : 0) && ++mismatches <= 5) ADD_FAILURE() << "step " << i;
    }
    EXPECT_EQ(mismatches, 0);
  }
}

TEST(Schedule, OnAndOffRunsAtThirtyPercent) {
  build_schedule(30.0, b);
  struct Run {
    int first, last, value;
  };
  const Run runs[] = {{1, 180, 1},       {181, 599, 0},     {600, 780, 1},    {781, 1199, 0},
                      {17400, 17580, 1}, {17581, 17999, 0}, {18000, 18000, 1}};
  for (const Run& r : runs) {
    for (int i = r.first; i <= r.last; ++i) ASSERT_EQ(b[i - 1], r.value) << "step " << i;
  }
}

TEST(Schedule, AlwaysOnAboveNinetyNine) {
  for (double P : {99.001, 100.0, 100.01}) {
    SCOPED_TRACE(P);
    build_schedule(30.0, b);
    build_schedule(P, b);
    EXPECT_EQ(on_steps(b), kSteps);
  }
}

TEST(Schedule, DependsOnItsOwnDutyCycleAlone) {
  static std::int32_t fresh[kSteps];
  build_schedule(30.0, fresh);
  // 0.0 stands for no earlier schedule, only leftovers that are neither on nor off.
  for (double before : {0.0, 100.0, 60.1, 29.0}) {
    SCOPED_TRACE(before);
    for (std::int32_t& x : b) x = 7;
    if (before != 0.0) build_schedule(before, b);
    build_schedule(30.0, b);
    for (int i = 0; i < kSteps; ++i) ASSERT_EQ(b[i], fresh[i]) << "step " << i + 1;
  }
}

}  // namespace
