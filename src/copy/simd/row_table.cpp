#include "copy/simd/row_table.h"

#include <cstring>

#include "copy/simd/cpu.h"
#include "copy/simd/rows.h"

namespace vk::copy::simd {

const char* level_name(Level level) {
  switch (level) {
    case Level::kScalar: return "scalar";
    case Level::kSse2: return "sse2";
    case Level::kAvx2: return "avx2";
  }
  return "?";
}

bool cpu_supports(Level level) {
  switch (level) {
    case Level::kScalar: return true;
    case Level::kSse2: return cpu_features().sse2;
    case Level::kAvx2: return cpu_features().avx2;
  }
  return false;
}

Level best_level() {
  if (cpu_supports(Level::kAvx2)) return Level::kAvx2;
  if (cpu_supports(Level::kSse2)) return Level::kSse2;
  return Level::kScalar;
}

namespace {

// Disjoint opaque rows of the plain copy are a plain block copy.
void plain_copy_disjoint(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams&) {
  std::memcpy(dst, src, pixels * 3);
}

}  // namespace

RowTable row_table_for(Level level) {
  RowTable t;
  t.level = level;
  if (level >= Level::kSse2) {
    t.rows[static_cast<int>(OpId::kPlain)][0] = {plain_copy_disjoint, 1};
    // sse2:: rows go here.
  }
  if (level >= Level::kAvx2) {
    // avx2:: rows go here, over the SSE2 ones.
  }
  return t;
}

RowTable best_row_table() { return row_table_for(best_level()); }

}  // namespace vk::copy::simd
