#pragma once
// The one driver every B copy command runs: its op supplies only its traits
// (entry check, refusal, hand-over, copy_mode, prepared argument) and its rows.

#include <cstdint>

#include "copy/ops/plain.h"
#include "copy/window.h"
#include "frame/module_state.h"

namespace vk::copy {

inline bool byte_ranges_intersect(const uint8_t* a, const uint8_t* b, size_t n) {
  const auto pa = reinterpret_cast<uintptr_t>(a), pb = reinterpret_cast<uintptr_t>(b);
  return pa < pb + n && pb < pa + n;
}

// Rows go from the window's top row downwards, in that order. A row whose
// source and destination bytes intersect takes the exact scalar row; any
// other may take the fast row, whose tail the scalar row finishes.
template <class Op>
void run_rows(const WindowRows& w, simd::Variant variant, const simd::RowParams& params,
              const simd::RowTable& table) {
  const simd::RowFn scalar =
      variant == simd::Variant::kOpaque ? &Op::row_opaque : &Op::row_transparent;
  const simd::FastRow& fast = table.get(Op::kId, variant);
  const size_t bytes = w.pixels * 3;
  const size_t fast_pixels = fast.fn ? w.pixels - w.pixels % fast.block : 0;
  const uint8_t* s = w.src_top;
  uint8_t* d = w.dst_top;
  for (size_t k = 0; k < w.rows; ++k, s -= w.src_stride, d -= w.dst_stride) {
    if (fast_pixels == 0 || byte_ranges_intersect(s, d, bytes)) {
      scalar(s, d, w.pixels, params);
      continue;
    }
    fast.fn(s, d, fast_pixels, params);
    if (fast_pixels < w.pixels) {
      scalar(s + fast_pixels * 3, d + fast_pixels * 3, w.pixels - fast_pixels, params);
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

  const WindowRows rows = plan_window(src, dst, origin, width, height);
  if (rows.rows == 0) return 0;

  simd::Variant variant = simd::Variant::kOpaque;
  if (Op::kReadsCopyMode && !variant_for_copy_mode(dst.copy_mode, &variant)) return 0;

  run_rows<Op>(rows, variant, Op::prepare(arg, state.tables), state.rows);
  return 0;
}

}  // namespace vk::copy
