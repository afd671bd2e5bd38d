#pragma once
// How a window's source bytes lie against its destination bytes, from their
// addresses and strides after clipping: what decides how the driver hands
// the window's rows to the fast rows.

#include <cstddef>
#include <cstdint>

#include "copy/window.h"

namespace vk::copy {

enum class WindowShape {
  // No row's destination bytes meet any row's source bytes: the rows are
  // free of each other and of their order.
  kApart,
  // Every destination byte is its own source byte (a fade, a tint).
  kInPlace,
  // Each row's destination meets only its own source row, and lies before
  // it (a scroll to the left): working forward, no move reads what an
  // earlier one wrote.
  kLeftInRows,
  // Each row's destination meets only its own source row, and lies after
  // it: each row reads what it has just written.
  kRightInRows,
  // Some row's destination meets another row's source (a vertical scroll):
  // the rows go in their order, each by its own overlap.
  kAcrossRows,
};

// The lowest byte of a window's rows in one buffer and the byte after its
// highest: rows are stepped by subtracting the stride, which may have either
// sign.
struct ByteSpan {
  uintptr_t lo, end;
};
inline ByteSpan span_of(const uint8_t* top, ptrdiff_t stride, size_t rows, size_t bytes) {
  const auto t = reinterpret_cast<uintptr_t>(top);
  const uintptr_t reach = (rows - 1) * (stride < 0 ? 0 - static_cast<uintptr_t>(stride)
                                                   : static_cast<uintptr_t>(stride));
  return stride < 0 ? ByteSpan{t, t + reach + bytes} : ByteSpan{t - reach, t + bytes};
}

// Whether any source byte of the window may lie among its destination
// bytes: whether the spans of their rows meet.
inline bool window_spans_intersect(const CopyWindow& w) {
  const size_t bytes = w.pixels * 3;
  const ByteSpan s = span_of(w.src_top, w.src_stride, w.row_count, bytes);
  const ByteSpan d = span_of(w.dst_top, w.dst_stride, w.row_count, bytes);
  return s.lo < d.end && d.lo < s.end;
}

// For a window of at least one row.
inline WindowShape window_shape(const CopyWindow& w) {
  if (!window_spans_intersect(w)) return WindowShape::kApart;
  if (w.src_stride != w.dst_stride) return WindowShape::kAcrossRows;
  const size_t bytes = w.pixels * 3;
  const auto offset = static_cast<ptrdiff_t>(reinterpret_cast<uintptr_t>(w.dst_top) -
                                             reinterpret_cast<uintptr_t>(w.src_top));
  const size_t distance =
      offset < 0 ? 0 - static_cast<size_t>(offset) : static_cast<size_t>(offset);
  const size_t stride =
      w.src_stride < 0 ? 0 - static_cast<size_t>(w.src_stride) : static_cast<size_t>(w.src_stride);
  // Row k's destination starts `offset` bytes from its source, and
  // |offset + m * stride| bytes from row k + m's: with |offset| + bytes at
  // most a stride, that is at least `bytes` for every m other than 0.
  if (w.row_count > 1 && distance + bytes > stride) return WindowShape::kAcrossRows;
  if (offset == 0) return WindowShape::kInPlace;
  if (distance >= bytes) return WindowShape::kApart;
  return offset < 0 ? WindowShape::kLeftInRows : WindowShape::kRightInRows;
}

}  // namespace vk::copy
