#pragma once
// Plain copy: new = s. Opaque rows move 4 bytes at a time, then a 1-3 byte
// tail; each move reads all its bytes before writing any.

#include <cstring>

#include "copy/ops/op_traits.h"

namespace vk::copy::ops {

struct Plain : OpDefaults {
  static constexpr OpId kId = OpId::kPlain;
  static constexpr bool kUnchangedInPlace = true;

  static uint8_t byte(int s, int, const RowParams&) { return static_cast<uint8_t>(s); }

  static void row_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams&) {
    const size_t n = pixels * 3;
    size_t i = 0;
    for (; i + 4 <= n; i += 4) {
      uint32_t word;
      std::memcpy(&word, src + i, 4);
      std::memcpy(dst + i, &word, 4);
    }
    const size_t tail = n - i;
    if (tail >= 2) {
      uint16_t half;
      std::memcpy(&half, src + i, 2);
      std::memcpy(dst + i, &half, 2);
      i += 2;
    }
    if (tail == 1 || tail == 3) dst[i] = src[i];
  }

  static void row_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams&) {
    for (size_t k = 0; k < pixels; ++k, src += 3, dst += 3) {
      const uint8_t s0 = src[0], s1 = src[1], s2 = src[2];
      if ((s0 | s1 | s2) == 0) continue;
      dst[0] = s0;
      dst[1] = s1;
      dst[2] = s2;
    }
  }
};

}  // namespace vk::copy::ops
