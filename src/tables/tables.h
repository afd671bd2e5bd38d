#pragma once
// The lookup tables built once while the module loads and read-only after.

#include <array>
#include <cstdint>

namespace vk::tables {

inline constexpr int kFullTurn = 11520;             // angles in 1/32 degree
inline constexpr int kTrigEntries = kFullTurn + 1;  // one turn plus the wrap entry

struct Tables {
  // Built in this order: clamp, cap from clamp, sine and cosine, wrap entries.
  Tables();

  // clamp[v + 256] is v held to 0..255, for v in -256..511.
  std::array<uint8_t, 768> clamp;
  // cap[i] = min(i, 255).
  std::array<uint8_t, 512> cap;
  // 16.16 fixed point, truncated toward zero; entry 11520 equals entry 0.
  std::array<int32_t, kTrigEntries> sin;
  std::array<int32_t, kTrigEntries> cos;
};

}  // namespace vk::tables
