#include "frame/commands.h"
#include "tables/tables.h"

namespace vk::commands {
namespace {

// Angles 0..11520 index the table directly (11520 is the wrap entry); any
// other angle reads its Euclidean remainder modulo a full turn, so -1 reads
// 11519 and 11521 reads 1.
int32_t table_index(int32_t angle) {
  if (angle >= 0 && angle <= tables::kFullTurn) return angle;
  const int32_t m = angle % tables::kFullTurn;  // no overflow: the divisor is not -1
  return m < 0 ? m + tables::kFullTurn : m;
}

// Drops one fractional bit by an arithmetic shift, rounding toward minus
// infinity: 35 gives 17, -35 gives -18.
int32_t to_script_value(int32_t entry) { return entry >> 1; }

}  // namespace

int32_t vk_sin(ModuleState& s, Variable out, int32_t angle, int32_t, int32_t) {
  *out = to_script_value(s.tables.sin[table_index(angle)]);
  return 0;
}

int32_t vk_cos(ModuleState& s, Variable out, int32_t angle, int32_t, int32_t) {
  *out = to_script_value(s.tables.cos[table_index(angle)]);
  return 0;
}

}  // namespace vk::commands
