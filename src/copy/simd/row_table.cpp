#include "copy/simd/row_table.h"

#include <iterator>

#include "copy/simd/cpu.h"
#include "copy/simd/rows.h"

namespace vk::copy::simd {
namespace {

// Each level of kLevels, in the same order: its name, whether the CPU has
// it, and what fills its rows (nothing for the scalar level).
struct LevelInfo {
  const char* name;
  bool CpuFeatures::*feature;
  size_t (*fill)(RowSlots&, TransparentRows);
};
constexpr LevelInfo kLevelInfo[] = {
    {"scalar", nullptr, nullptr},
#define VK_LEVEL_INFO(id, name, flags) {#name, &CpuFeatures::name, name::fill_rows},
    VK_ROW_LEVELS(VK_LEVEL_INFO)
#undef VK_LEVEL_INFO
};
static_assert(std::size(kLevelInfo) == std::size(kLevels));

const LevelInfo& info(Level level) { return kLevelInfo[static_cast<int>(level)]; }

}  // namespace

const char* level_name(Level level) { return info(level).name; }

bool cpu_supports(Level level) {
  const LevelInfo& i = info(level);
  return i.feature == nullptr || cpu_features().*i.feature;
}

Level best_level() {
  Level best = Level::kScalar;
  for (Level level : kLevels) {
    if (cpu_supports(level)) best = level;
  }
  return best;
}

RowTable row_table_for(Level level, TransparentRows transparent) {
  // A level this CPU lacks is never filled in, whoever asks for it.
  while (!cpu_supports(level)) level = static_cast<Level>(static_cast<int>(level) - 1);
  RowTable t;
  t.level = level;
  t.transparent = transparent;
  if (info(level).fill != nullptr) t.step_pixels = info(level).fill(t.rows, transparent);
  return t;
}

RowTable best_row_table() { return row_table_for(best_level()); }

}  // namespace vk::copy::simd
