#pragma once
// The shape of the row table: what each level's row file fills in. Plain
// types and constants only, no inline functions: the per-level row files
// include this.

#include <cstddef>

#include "copy/row_interface.h"

namespace vk::copy::simd {

// A fast window function: rows of any width.
struct FastWindow {
  WindowFn fn = nullptr;
};

// Which transparent rows a table holds. The module runs kChoosing: each row
// works its black units or skips them as the skip choice says
// (skip_choice.h). kBranchFree works every step through its mask, without a
// branch on the picture; tests and benchmarks run it beside kChoosing on the
// same picture.
enum class TransparentRows { kChoosing, kBranchFree };

// Each operation's fast rows by variant; fn null: the scalar row only.
using RowSlots = FastWindow[kOpCount][2];

// 16 pixels: 48 bytes, the smallest run of whole pixels that fills whole
// 16-byte vectors; where a step is two blocks, a row may close on one.
inline constexpr size_t kBlockPixels = 16;

}  // namespace vk::copy::simd
