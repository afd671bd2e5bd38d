#pragma once
// The table-driven outline walk of vk_circleA and vk_circleBB.
//
// A point at index i is (cx + (sin[i] * rx >> 16), cy + (cos[i] * ry >> 16)):
// index 11520 (and 0) lies below the centre, 2880 to the right. The shift is
// arithmetic, so a negative offset lies one pixel further out than its mirror.
// Products and sums are 64-bit: any 32-bit radius or corner is a valid input.

#include <cstdint>

#include "tables/tables.h"

namespace vk::draw {

// Index step for an outline whose half-axes sum to axis_sum (> 0): the largest
// power of two not above 11520 / (4 * axis_sum), or 1 when that quotient is 0.
constexpr int32_t angle_step(int64_t axis_sum) {
  const int64_t q = tables::kFullTurn / (4 * axis_sum);
  int32_t step = 1;
  while (2 * step <= q) step *= 2;
  return step;
}

struct Outline {
  int64_t cx, cy;  // centre
  int64_t rx, ry;  // half-axes, 0 or more, not both 0
};

// The ellipse inscribed in the box between the stored corner (ex, ey) and
// (x, y). Sums and differences are halved rounding towards minus infinity, so
// an odd box given from its larger corner gets half-axes one greater.
constexpr Outline box_outline(int32_t ex, int32_t ey, int32_t x, int32_t y) {
  auto half = [](int64_t v) { return v >> 1; };
  auto magnitude = [](int64_t v) { return v < 0 ? -v : v; };
  return {half(int64_t{ex} + x), half(int64_t{ey} + y), magnitude(half(int64_t{x} - ex)),
          magnitude(half(int64_t{y} - ey))};
}

// Calls plot(x, y) for the indices 11520, 11520 - step, ... down to 0 or the
// last index above it, in that order. When every point of the outline fits 32
// bits (half-axes up to 32767, so each product fits too), the walk runs in
// 32-bit arithmetic and plot receives int32_t; otherwise int64_t.
template <class Plot>
void walk_outline(const tables::Tables& t, const Outline& o, Plot&& plot) {
  const int32_t step = angle_step(o.rx + o.ry);
  auto fits32 = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
  const bool narrow = o.rx <= 32767 && o.ry <= 32767 && fits32(o.cx - o.rx) &&
                      fits32(o.cx + o.rx) && fits32(o.cy - o.ry) && fits32(o.cy + o.ry);
  if (narrow) {
    const auto cx = static_cast<int32_t>(o.cx), cy = static_cast<int32_t>(o.cy);
    const auto rx = static_cast<int32_t>(o.rx), ry = static_cast<int32_t>(o.ry);
    for (int32_t i = tables::kFullTurn; i >= 0; i -= step) {
      plot(static_cast<int32_t>(cx + ((t.sin[i] * rx) >> 16)),
           static_cast<int32_t>(cy + ((t.cos[i] * ry) >> 16)));
    }
    return;
  }
  for (int32_t i = tables::kFullTurn; i >= 0; i -= step) {
    plot(o.cx + ((int64_t{t.sin[i]} * o.rx) >> 16), o.cy + ((int64_t{t.cos[i]} * o.ry) >> 16));
  }
}

}  // namespace vk::draw
