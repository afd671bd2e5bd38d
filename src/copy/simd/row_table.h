#pragma once
// The fast row functions the copy driver may use (see rows.h for which
// rows), chosen once for the CPU at load.

#include "copy/simd/levels.h"
#include "copy/simd/row_slots.h"

namespace vk::copy::simd {

const char* level_name(Level level);

// Whether this CPU (and, for AVX2, the OS's saving of YMM state) allows it.
bool cpu_supports(Level level);
// The highest level of kLevels that this CPU supports.
Level best_level();

struct RowTable {
  Level level = Level::kScalar;
  TransparentRows transparent = TransparentRows::kChoosing;
  RowSlots rows{};
  // The pixels of a step of the level's transparent rows; 0 at the scalar
  // level.
  size_t step_pixels = 0;

  const FastWindow& get(OpId op, Variant v) const {
    return rows[static_cast<int>(op)][static_cast<int>(v)];
  }
};

// The table for `level`, or for the best level below it that this CPU
// supports (`level` of the result says which). The scalar level has no fast
// rows: every row takes its operation's exact scalar row. Tests and
// benchmarks force a level by assigning this to ModuleState::row_table, and may
// ask for the branch-free transparent rows to compare them with the
// module's.
RowTable row_table_for(Level level, TransparentRows transparent = TransparentRows::kChoosing);
RowTable best_row_table();

}  // namespace vk::copy::simd
