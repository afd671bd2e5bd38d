// The row table: which level each CPU gets and which rows each level's
// table holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/first_difference.h"
#include "common/simd_cases.h"
#include "copy/driver.h"
#include "copy/simd/row_table.h"
#include "copy/simd/rows.h"
#include "frame/commands.h"
#include "frame/module_state.h"
#include "frame/pixel_layout.h"

namespace vk::copy {
namespace {

using namespace simd_cases;
using vk::testing::first_difference;


TEST(SimdDispatch, TablesFollowTheCpu) {
  const Level best = simd::best_level();
  // The levels nest: a CPU with one has every level below it.
  for (Level level : simd::kLevels) {
    EXPECT_EQ(simd::cpu_supports(level), level <= best) << simd::level_name(level);
    // Asking for a level gives it, or the best the CPU has below it.
    EXPECT_EQ(simd::row_table_for(level).level, level <= best ? level : best);
  }
  EXPECT_EQ(std::make_unique<ModuleState>()->row_table.level, best);

  const RowTable scalar = simd::row_table_for(Level::kScalar);
  for (const OpCase& op : op_cases()) {
    for (Variant v : {Variant::kOpaque, Variant::kTransparent}) {
      EXPECT_EQ(scalar.get(op.id, v).fn, nullptr) << op.name;
      const bool has_rows = v == Variant::kOpaque || op.reads_copy_mode;
      if (best != Level::kScalar) {
        EXPECT_EQ(simd::best_row_table().get(op.id, v).fn != nullptr, has_rows) << op.name;
      }
    }
  }
}

}  // namespace
}  // namespace vk::copy
