#pragma once
// Screen: s' = (s * rate) >> 8; new = (65536 - (256 - s') * (256 - d)) >> 8.
// Entry check tests the stored source origin; rate is held to 0..256.

#include "copy/ops/op_traits.h"

namespace vk::copy::ops {

struct Screen : PerByteOp<Screen> {
  static constexpr OpId kId = OpId::kScreen;
  static constexpr EntryCheck kEntryCheck = EntryCheck::kStoredOrigin;

  static RowParams prepare(int32_t rate, const tables::Tables&) {
    return {rate < 0 ? 0 : rate > 256 ? 256 : rate, nullptr};
  }
  static uint8_t byte(int s, int d, const RowParams& p) {
    const int scaled = (s * p.value) >> 8;
    const int v = 65536 - (256 - scaled) * (256 - d);
    return static_cast<uint8_t>(v >> 8);
  }
};

}  // namespace vk::copy::ops
