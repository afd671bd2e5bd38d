#include "copy/simd/row_table.h"

#include "copy/simd/cpu.h"
#include "copy/simd/rows.h"

namespace vk::copy::simd {

const char* level_name(Level level) {
  switch (level) {
    case Level::kScalar:
      return "scalar";
    case Level::kSse2:
      return "sse2";
    case Level::kAvx2:
      return "avx2";
  }
  return "?";
}

bool cpu_supports(Level level) {
  switch (level) {
    case Level::kScalar:
      return true;
    case Level::kSse2:
      return cpu_features().sse2;
    case Level::kAvx2:
      return cpu_features().avx2;
  }
  return false;
}

Level best_level() {
  if (cpu_supports(Level::kAvx2)) return Level::kAvx2;
  if (cpu_supports(Level::kSse2)) return Level::kSse2;
  return Level::kScalar;
}

namespace {

void put(RowTable& t, OpId op, FastRow opaque, WindowFn transparent) {
  auto& rows = t.rows[static_cast<int>(op)];
  rows[static_cast<int>(Variant::kOpaque)] = opaque;
  rows[static_cast<int>(Variant::kTransparent)] = {transparent, kBlockPixels};
}
void put(RowTable& t, OpId op, WindowFn opaque, WindowFn transparent) {
  put(t, op, FastRow{opaque, kBlockPixels}, transparent);
}

}  // namespace

RowTable row_table_for(Level level) {
  // A level this CPU lacks is never filled in, whoever asks for it.
  while (!cpu_supports(level)) level = static_cast<Level>(static_cast<int>(level) - 1);
  RowTable t;
  t.level = level;
  // The opaque plain copy's rows are block copies: rows of any length.
  if (level >= Level::kSse2) {
    put(t, OpId::kPlain, FastRow{sse2::plain_opaque, 1}, sse2::plain_transparent);
    put(t, OpId::kScreen, sse2::screen_opaque, sse2::screen_opaque);
    put(t, OpId::kAdd, sse2::add_opaque, sse2::add_opaque);
    put(t, OpId::kAlpha, sse2::alpha_opaque, sse2::alpha_transparent);
    put(t, OpId::kBrightness, sse2::brightness_opaque, sse2::brightness_transparent);
    put(t, OpId::kMultiply, sse2::multiply_opaque, sse2::multiply_transparent);
    put(t, OpId::kAnd, sse2::and_opaque, sse2::and_transparent);
    put(t, OpId::kOr, sse2::or_opaque, sse2::or_opaque);
    put(t, OpId::kNot, sse2::not_opaque, sse2::not_transparent);
  }
  if (level >= Level::kAvx2) {
    put(t, OpId::kPlain, FastRow{avx2::plain_opaque, 1}, avx2::plain_transparent);
    put(t, OpId::kScreen, avx2::screen_opaque, avx2::screen_opaque);
    put(t, OpId::kAdd, avx2::add_opaque, avx2::add_opaque);
    put(t, OpId::kAlpha, avx2::alpha_opaque, avx2::alpha_transparent);
    put(t, OpId::kBrightness, avx2::brightness_opaque, avx2::brightness_transparent);
    put(t, OpId::kMultiply, avx2::multiply_opaque, avx2::multiply_transparent);
    put(t, OpId::kAnd, avx2::and_opaque, avx2::and_transparent);
    put(t, OpId::kOr, avx2::or_opaque, avx2::or_opaque);
    put(t, OpId::kNot, avx2::not_opaque, avx2::not_transparent);
  }
  return t;
}

RowTable best_row_table() { return row_table_for(best_level()); }

}  // namespace vk::copy::simd
