#pragma once
// Brightness: new = clamp_table[s + amount + 256], amount held to -255..255.
// An amount of 0 hands over to the plain copy. The destination is not read.

#include "copy/ops/op_traits.h"

namespace vk::copy::ops {

struct Brightness : PerByteOp<Brightness> {
  static constexpr OpId kId = OpId::kBrightness;

  static constexpr Gate gate(int32_t amount) {
    return amount == 0 ? Gate::kHandOverToPlain : Gate::kProceed;
  }
  static RowParams prepare(int32_t amount, const tables::Tables& t) {
    return {amount > 255 ? 255 : amount < -255 ? -255 : amount, t.clamp.data()};
  }
  static uint8_t byte(int s, int, const RowParams& p) { return p.table[s + p.value + 256]; }
};

}  // namespace vk::copy::ops
