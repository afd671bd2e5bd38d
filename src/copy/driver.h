#pragma once
// The one driver every B copy command runs: its op supplies only its traits
// (entry check, refusal, hand-over, copy_mode, prepared argument) and its rows.

#include <cstdint>

#include "copy/ops/plain.h"
#include "copy/simd/row_table.h"
#include "copy/simd/skip_choice.h"
#include "copy/window.h"
#include "copy/window_shape.h"
#include "frame/module_state.h"

namespace vk::copy {

// Whether a row reads what it has just written: its destination starts
// after its source, within the row's n bytes.
inline bool reads_own_writes(const uint8_t* src, const uint8_t* dst, size_t n) {
  const auto s = reinterpret_cast<uintptr_t>(src), d = reinterpret_cast<uintptr_t>(dst);
  return d > s && d < s + n;
}

// The window with its rows in the order in which they rise in memory in both
// buffers, for a window whose row order is free. The interpreter keeps its
// pictures bottom-up, so a window's rows, top first, fall in memory, and
// every row then starts below the last, where the hardware prefetchers have
// not looked; walked bottom row first, the rows rise and the prefetchers
// follow them (past the caches, the rows took much longer falling). A
// sprite, in the first caches, keeps its order: turning it round cost small
// sprites a little and gains them nothing (docs/performance.md, "What the code's choices measured").
inline CopyWindow rising_in_memory(const CopyWindow& w) {
  if (w.row_count < 2 || w.src_stride <= 0 || w.dst_stride <= 0 ||
      simd::is_sprite(w.pixels * 3 * w.row_count)) {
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

// Rows go from the window's top row downwards, in that order, unless the
// window's shape leaves their order free. A window apart from its source,
// in place, or moved left within its rows goes to the fast rows in one call,
// its rows rising in memory; in place, an operation that gives each pixel
// back unchanged is done at once. A window moved right within its rows takes
// the exact scalar rows. Any other goes a row at a time, each row fast but
// where it reads what it writes.
template <class Op>
void run_rows(const CopyWindow& w, Variant variant, const RowParams& params,
              const simd::RowTable& table) {
  const RowFn scalar = variant == Variant::kOpaque ? &Op::row_opaque : &Op::row_transparent;
  const WindowFn fast = table.get(Op::kId, variant).fn;
  if (w.pixels == 0 || w.row_count == 0) return;
  const uint8_t* s = w.src_top;
  uint8_t* d = w.dst_top;
  auto scalar_rows = [&] {
    for (size_t k = 0; k < w.row_count; ++k, s -= w.src_stride, d -= w.dst_stride) {
      scalar(s, d, w.pixels, params);
    }
  };
  if (fast == nullptr) return scalar_rows();
  switch (window_shape(w)) {
    case WindowShape::kInPlace:
      if (Op::kUnchangedInPlace) return;
      [[fallthrough]];
    case WindowShape::kApart:
    case WindowShape::kLeftInRows: {
      const CopyWindow r = rising_in_memory(w);
      fast(r.src_top, r.dst_top, r.pixels, r.row_count, r.src_stride, r.dst_stride, params);
      return;
    }
    case WindowShape::kRightInRows:
      return scalar_rows();
    case WindowShape::kAcrossRows:
      break;
  }
  // One row a call; the transparent rows' skip choice goes from call to call
  // as within one window, and each call's strides say where the next row
  // lies, so that it can fetch it.
  const size_t bytes = w.pixels * 3;
  simd::SkipState skip = simd::start_window(bytes * w.row_count);
  RowParams row_params = params;
  row_params.skip = &skip;
  for (size_t k = 0; k < w.row_count; ++k, s -= w.src_stride, d -= w.dst_stride) {
    if (reads_own_writes(s, d, bytes)) {
      scalar(s, d, w.pixels, params);
    } else {
      fast(s, d, w.pixels, 1, w.src_stride, w.dst_stride, row_params);
    }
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
  if (reads_copy_mode(Op::kId) && !variant_for_copy_mode(dst.copy_mode, &variant)) return 0;

  run_rows<Op>(window, variant, Op::prepare(arg, state.tables), state.row_table);
  return 0;
}

}  // namespace vk::copy
