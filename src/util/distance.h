#pragma once
// Exact integer distances: no floating point, no 128-bit integers, so every
// build gives the same answer for any pair of 32-bit points.

#include <cstdint>

namespace vk::util {

// floor(sqrt(n)) for any 64-bit n.
constexpr uint64_t floor_sqrt(uint64_t n) {
  uint64_t root = 0;
  uint64_t bit = uint64_t{1} << 62;
  while (bit > n) bit >>= 2;
  while (bit != 0) {
    if (n >= root + bit) {
      n -= root + bit;
      root = (root >> 1) + bit;
    } else {
      root >>= 1;
    }
    bit >>= 2;
  }
  return root;
}

// floor(256 * sqrt(s)), exactly, for s < 2^47: the root of 65536 * s.
constexpr uint64_t scaled_root(uint64_t s) { return floor_sqrt(s << 16); }

// min(floor(256 * sqrt(dx^2 + dy^2)), 2^31 - 1) for differences of two 32-bit
// coordinates (|dx|, |dy| < 2^32).
constexpr int32_t scaled_distance(int64_t dx, int64_t dy) {
  constexpr uint64_t kMax = INT32_MAX;
  // 256 * sqrt(s) reaches 2^31 once s >= 2^46, that is once |dx| or |dy| is 2^23.
  constexpr uint64_t kSaturating = uint64_t{1} << 23;
  const uint64_t ax = static_cast<uint64_t>(dx < 0 ? -dx : dx);
  const uint64_t ay = static_cast<uint64_t>(dy < 0 ? -dy : dy);
  if (ax >= kSaturating || ay >= kSaturating) return static_cast<int32_t>(kMax);
  const uint64_t root = scaled_root(ax * ax + ay * ay);  // the sum is below 2^47
  return static_cast<int32_t>(root < kMax ? root : kMax);
}

}  // namespace vk::util
