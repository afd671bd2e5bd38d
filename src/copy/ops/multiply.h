#pragma once
// Multiply with a gain of two: new = cap_table[(s * d) >> 7].

#include "copy/ops/op_traits.h"

namespace vk::copy::ops {

struct Multiply : PerByteOp<Multiply> {
  static constexpr OpId kId = OpId::kMultiply;

  static RowParams prepare(int32_t, const tables::Tables& t) { return {0, t.cap.data()}; }
  static uint8_t byte(int s, int d, const RowParams& p) {
    return p.table[(static_cast<unsigned>(s) * static_cast<unsigned>(d)) >> 7];
  }
};

}  // namespace vk::copy::ops
