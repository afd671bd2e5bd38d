#pragma once
// Alpha: new = (s * rate + d * (256 - rate)) >> 8, for rate 1..255.
// Rate 0 is refused, 256 and above hand over to the plain copy, a negative
// rate draws nothing.

#include "copy/ops/op_traits.h"

namespace vk::copy::ops {

struct Alpha : PerByteOp<Alpha> {
  static constexpr OpId kId = OpId::kAlpha;
  // (s * rate + s * (256 - rate)) >> 8 = s.
  static constexpr bool kUnchangedInPlace = true;

  static constexpr bool refuses(int32_t rate) { return rate == 0; }
  static constexpr Gate gate(int32_t rate) {
    return rate >= 256 ? Gate::kHandOverToPlain : rate < 1 ? Gate::kReturnZero : Gate::kProceed;
  }
  static RowParams prepare(int32_t rate, const tables::Tables&) { return {rate, nullptr}; }
  static uint8_t byte(int s, int d, const RowParams& p) {
    return static_cast<uint8_t>((s * p.value + d * (256 - p.value)) >> 8);
  }
};

}  // namespace vk::copy::ops
