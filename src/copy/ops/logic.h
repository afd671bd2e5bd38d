#pragma once
// Logical copies: and: new = d & s; or: new = d | s (copy_mode not read);
// not: new = ~s.

#include "copy/ops/op_traits.h"

namespace vk::copy::ops {

struct And : PerByteOp<And> {
  static constexpr OpId kId = OpId::kAnd;
  static constexpr bool kUnchangedInPlace = true;
  static uint8_t byte(int s, int d, const RowParams&) { return static_cast<uint8_t>(d & s); }
};

struct Or : PerByteOp<Or> {
  static constexpr OpId kId = OpId::kOr;
  static constexpr bool kUnchangedInPlace = true;
  static uint8_t byte(int s, int d, const RowParams&) { return static_cast<uint8_t>(d | s); }
};

struct Not : PerByteOp<Not> {
  static constexpr OpId kId = OpId::kNot;
  static uint8_t byte(int s, int, const RowParams&) { return static_cast<uint8_t>(~s); }
};

}  // namespace vk::copy::ops
