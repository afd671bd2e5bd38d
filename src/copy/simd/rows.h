#pragma once
// What the per-level row files give the row table, and the one helper they
// share. Declarations and constants only: those files are compiled with
// their own instruction-set flags, so nothing they see may be an inline
// function another file could share (skip_choice.h keeps its functions
// in an unnamed namespace for that reason).

#include "copy/simd/levels.h"
#include "copy/simd/memory_tuning.h"
#include "copy/simd/row_slots.h"
#include "copy/simd/skip_choice.h"

namespace vk::copy::simd {

// Each level's rows, written into the slots of the operations they serve
// (see rows_inl.h); returns the pixels of the level's step. Every fast row gives exactly its scalar row's bytes for
// rows of any width whose source bytes are disjoint from their destination
// bytes, are their destination bytes, or lie after them in the same row.
#define VK_FILL_ROWS(id, name, flags) \
  namespace name {                     \
  size_t fill_rows(RowSlots& slots, TransparentRows t); \
  }
VK_ROW_LEVELS(VK_FILL_ROWS)
#undef VK_FILL_ROWS

// The opaque plain copy of a window below kStreamBytes whose rows lie end to
// end in both buffers (each stride is the row's length, or its negative): one call of the C
// library's copy, which is tuned for the CPU it runs on, for the whole
// window. Returns false, copying nothing, for any other window.
bool copy_end_to_end(const uint8_t* src, uint8_t* dst, size_t row_bytes, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride);

}  // namespace vk::copy::simd
