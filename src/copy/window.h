#pragma once
// The copy window shared by the nine B copy commands: the entry check, the
// shift for a negative destination position, the clip of a negative stored
// origin, the clipping against both buffers, the early exits, and the row
// addressing with the rewrite of the stored origin it implies.

#include <cstddef>
#include <cstdint>

#include "copy/copy_source.h"
#include "copy/ops/op_traits.h"
#include "copy/row_interface.h"
#include "frame/screen_record.h"

namespace vk::copy {

// True when any condition of the entry check holds (the call returns -1).
bool entry_check_fails(ops::EntryCheck kind, const ScreenView& src, const ScreenView& dst,
                       const CopySource& origin);

// The rectangle a copy works, as rows of bytes in both buffers.
struct CopyWindow {
  const uint8_t* src_top = nullptr;  // first byte of the window's top row
  uint8_t* dst_top = nullptr;
  ptrdiff_t src_stride = 0;  // rows are stepped downwards in the picture,
  ptrdiff_t dst_stride = 0;  // that is by subtracting these
  size_t pixels = 0;         // per row
  size_t row_count = 0;      // 0: nothing to draw
};

// Shifts and clips the window against both buffers, rewrites the stored
// origin to the window's first byte offset and memory row (what the next B
// copy starts from), and returns the window, empty when nothing is drawn.
CopyWindow plan_window(const ScreenView& src, const ScreenView& dst, CopySource& origin,
                       int32_t width, int32_t height);

// Variant from the destination's copy_mode; false when nothing is drawn.
bool variant_for_copy_mode(int32_t copy_mode, Variant* variant);

}  // namespace vk::copy
