#pragma once
// Additive: s' = rate == 256 ? s : (s * rate) >> 8; new = cap_table[s' + d].
// A rate below 1 is refused, one above 256 acts as 256; copy_mode is not read.

#include "copy/ops/op_traits.h"

namespace vk::copy::ops {

struct Add : PerByteOp<Add> {
  static constexpr OpId kId = OpId::kAdd;

  static constexpr bool refuses(int32_t rate) { return rate < 1; }
  static RowParams prepare(int32_t rate, const tables::Tables& t) {
    return {rate > 256 ? 256 : rate, t.cap.data()};
  }
  static uint8_t byte(int s, int d, const RowParams& p) {
    const int scaled =
        p.value == 256 ? s : static_cast<int>((static_cast<uint32_t>(s) * p.value) >> 8);
    return p.table[scaled + d];
  }
};

}  // namespace vk::copy::ops
