#pragma once
// The one driver every B copy command runs: its op supplies only its traits
// (entry check, refusal, hand-over, copy_mode, prepared argument) and its rows.

#include <cstdint>

#include "copy/ops/plain.h"
#include "copy/simd/row_table.h"
#include "copy/simd/skip_choice.h"
#include "copy/window.h"
#include "frame/module_state.h"

namespace vk::copy {

inline bool byte_ranges_intersect(const uint8_t* a, const uint8_t* b, size_t n) {
  const auto pa = reinterpret_cast<uintptr_t>(a), pb = reinterpret_cast<uintptr_t>(b);
  return pa < pb + n && pb < pa + n;
}

// Whether any source byte of the window lies among its destination bytes:
// the spans from the bottom row's first byte to the top row's last byte.
inline bool window_spans_intersect(const CopyWindow& w) {
  const size_t bytes = w.pixels * 3;
  const auto s_top = reinterpret_cast<uintptr_t>(w.src_top);
  const auto d_top = reinterpret_cast<uintptr_t>(w.dst_top);
  const uintptr_t s_lo = s_top - (w.row_count - 1) * static_cast<uintptr_t>(w.src_stride);
  const uintptr_t d_lo = d_top - (w.row_count - 1) * static_cast<uintptr_t>(w.dst_stride);
  return s_lo < d_top + bytes && d_lo < s_top + bytes;
}

// The window with its rows in the order in which they rise in memory in both
// buffers, for a window whose row order is free. The interpreter keeps its
// pictures bottom-up, so a window's rows, top first, fall in memory, and
// every row then starts below the last, where the hardware prefetchers have
// not looked; walked bottom row first, the rows rise and the prefetchers
// follow them (past the caches, the rows took up to twice as long falling).
// A sprite, in the first caches, keeps its order: turning it round cost
// small sprites one or two percent and gains them nothing.
inline CopyWindow rising_in_memory(const CopyWindow& w) {
  if (w.row_count < 2 || w.src_stride <= 0 || w.dst_stride <= 0 ||
      w.pixels * 3 * w.row_count < simd::kSpriteBytes) {
    return w;
  }
  const auto last = static_cast<ptrdiff_t>(w.row_count - 1);
  CopyWindow r = w;
  r.src_top = w.src_top - last * w.src_stride;
  r.dst_top = w.dst_top - last * w.dst_stride;
  r.src_stride = -w.src_stride;
  r.dst_stride = -w.dst_stride;
  return r;
}

// Rows go from the window's top row downwards, in that order. A row whose
// source and destination bytes intersect takes the exact scalar row; any
// other may take the fast rows, whose tail the scalar row finishes.
//
// When no source byte of the window is a destination byte, no row reads what
// another writes, so the order is free: the rows rise in memory, the fast
// rows take the whole window in one call and the tails follow.
template <class Op>
void run_rows(const CopyWindow& w, Variant variant, const RowParams& params,
              const simd::RowTable& table) {
  const RowFn scalar = variant == Variant::kOpaque ? &Op::row_opaque : &Op::row_transparent;
  const simd::FastWindow& fast = table.get(Op::kId, variant);
  const size_t bytes = w.pixels * 3;
  const size_t fast_pixels = fast.fn ? w.pixels - w.pixels % fast.block : 0;
  const size_t tail = w.pixels - fast_pixels, fast_bytes = fast_pixels * 3;
  if (fast_pixels != 0 && !window_spans_intersect(w)) {
    const CopyWindow r = rising_in_memory(w);
    const uint8_t* s = r.src_top;
    uint8_t* d = r.dst_top;
    fast.fn(s, d, fast_pixels, r.row_count, r.src_stride, r.dst_stride, params);
    if (tail == 0) return;
    for (size_t k = 0; k < r.row_count; ++k, s -= r.src_stride, d -= r.dst_stride) {
      scalar(s + fast_bytes, d + fast_bytes, tail, params);
    }
    return;
  }
  const uint8_t* s = w.src_top;
  uint8_t* d = w.dst_top;
  // One row a call, each row's tail before the next row; the transparent
  // rows' skip choice goes from call to call as within one window, and each
  // call's strides say where the next row lies, so that it can fetch it.
  simd::SkipState skip = simd::start_window(fast_bytes * w.row_count);
  RowParams row_params = params;
  row_params.skip = &skip;
  for (size_t k = 0; k < w.row_count; ++k, s -= w.src_stride, d -= w.dst_stride) {
    if (fast_pixels == 0 || byte_ranges_intersect(s, d, bytes)) {
      scalar(s, d, w.pixels, params);
      continue;
    }
    fast.fn(s, d, fast_pixels, 1, w.src_stride, w.dst_stride, row_params);
    if (tail != 0) scalar(s + fast_bytes, d + fast_bytes, tail, params);
  }
}

template <class Op>
int32_t run_b_copy(ModuleState& state, const ScreenRecord* dst_record, int32_t width,
                   int32_t height, int32_t arg) {
  CopySource& origin = state.copy_source;
  if (origin.record == nullptr) return -1;
  const ScreenView src = view_of(origin.record);
  const ScreenView dst = view_of(dst_record);

  if (entry_check_fails(Op::kEntryCheck, src, dst, origin) || Op::refuses(arg)) return -1;
  switch (Op::gate(arg)) {
    case ops::Gate::kHandOverToPlain:
      return run_b_copy<ops::Plain>(state, dst_record, width, height, 0);
    case ops::Gate::kReturnZero:
      return 0;
    case ops::Gate::kProceed:
      break;
  }

  const CopyWindow window = plan_window(src, dst, origin, width, height);
  if (window.row_count == 0) return 0;

  Variant variant = Variant::kOpaque;
  if (Op::kReadsCopyMode && !variant_for_copy_mode(dst.copy_mode, &variant)) return 0;

  run_rows<Op>(window, variant, Op::prepare(arg, state.tables), state.row_table);
  return 0;
}

}  // namespace vk::copy
