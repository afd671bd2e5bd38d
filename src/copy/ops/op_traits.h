#pragma once
// What a pixel operation tells the shared copy driver about itself. An op
// derives from PerByteOp<Op> (or defines its rows itself) and overrides only
// the traits in which it differs from the plain copy.

#include <cstddef>
#include <cstdint>

#include "copy/row_interface.h"
#include "tables/tables.h"

namespace vk::copy::ops {

// Which drawing position the entry check tests against the source's size.
enum class EntryCheck {
  kSourceCursor,  // the source record's own cursor_x / cursor_y
  kStoredOrigin,  // the stored source origin
};

// What happens between the entry check and the planning of the window.
enum class Gate {
  kProceed,
  kHandOverToPlain,  // the whole call becomes vk_gcopyB(dst, w, h, 0)
  kReturnZero,       // nothing drawn, stored origin untouched
};

struct OpDefaults {
  static constexpr EntryCheck kEntryCheck = EntryCheck::kSourceCursor;
  // Whether the operation gives every pixel back unchanged when its source
  // is its destination (s op s = s), in both variants.
  static constexpr bool kUnchangedInPlace = false;
  // An extra failing condition of the entry check.
  static constexpr bool refuses(int32_t) { return false; }
  static constexpr Gate gate(int32_t) { return Gate::kProceed; }
  // The fourth argument as the rows use it, prepared once the window is planned.
  static RowParams prepare(int32_t, const tables::Tables&) { return {}; }
};

// Scalar rows of an operation defined byte by byte: each pixel's three source
// and destination bytes are read before any of them is written, and pixels go
// in rising address order, so an overlapping window reads what was written.
template <class Op>
struct PerByteOp : OpDefaults {
  static void row_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
    for (size_t i = 0; i < pixels; ++i, src += 3, dst += 3) {
      const int s0 = src[0], s1 = src[1], s2 = src[2];
      const int d0 = dst[0], d1 = dst[1], d2 = dst[2];
      dst[0] = Op::byte(s0, d0, p);
      dst[1] = Op::byte(s1, d1, p);
      dst[2] = Op::byte(s2, d2, p);
    }
  }
  static void row_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
    for (size_t i = 0; i < pixels; ++i, src += 3, dst += 3) {
      const int s0 = src[0], s1 = src[1], s2 = src[2];
      if ((s0 | s1 | s2) == 0) continue;
      const int d0 = dst[0], d1 = dst[1], d2 = dst[2];
      dst[0] = Op::byte(s0, d0, p);
      dst[1] = Op::byte(s1, d1, p);
      dst[2] = Op::byte(s2, d2, p);
    }
  }
};

}  // namespace vk::copy::ops
