#pragma once
// What the exact ops, the driver and the fast rows share: the operations'
// ids, the copy variants, the prepared fourth argument and the row shapes.
// Plain types only, no inline functions: the per-instruction-set row files
// include this, and an inline function compiled there could become the copy
// the linker keeps.

#include <cstddef>
#include <cstdint>

namespace vk::copy {

namespace simd {
struct SkipState;
struct RowReport;
}  // namespace simd

enum class OpId : int { kPlain, kScreen, kAdd, kAlpha, kBrightness, kMultiply, kAnd, kOr, kNot };
inline constexpr int kOpCount = 9;

enum class Variant : int { kOpaque = 0, kTransparent = 1 };

// An operation's prepared fourth argument and its lookup table, if any, and
// what the fast transparent rows may be handed besides (both null unless
// set by the caller).
struct RowParams {
  int32_t value = 0;
  const uint8_t* table = nullptr;
  // The transparent rows' skip choice, carried from call to call when the
  // driver hands a window over one row at a time; null: the call's rows are
  // the whole window and choose afresh.
  simd::SkipState* skip = nullptr;
  // Where the transparent rows write what each row did and found: tests
  // only.
  simd::RowReport* report = nullptr;
};

// Works `pixels` pixels of one row in rising address order.
using RowFn = void (*)(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p);

// Works `rows` rows of `pixels` pixels each, row r starting at
// src - r * src_stride and dst - r * dst_stride, each in rising address order.
using WindowFn = void (*)(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                          ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);

}  // namespace vk::copy
