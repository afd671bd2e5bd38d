// The fast rows through the real DLL, which runs at the level it picks,
// against the scalar level of the module's objects linked into this test.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/first_difference.h"
#include "common/simd_cases.h"
#include "frame/commands.h"
#include "frame/module_state.h"
#include "rig/dib_buffer.h"
#include "rig/module.h"

namespace vk::copy {
namespace {

using namespace simd_cases;
using vk::testing::first_difference;

// Windows wide enough for whole blocks of every row, called through the DLL
// from every stack alignment, against the scalar level in this process.
TEST(SimdDll, FastRowsFromEveryStackAlignmentMatchTheScalarLevel) {
  constexpr int kW = 75, kH = 6;
  auto scalar_state = std::make_unique<ModuleState>();
  scalar_state->row_table = simd::row_table_for(Level::kScalar);
  Rng rng(99);
  for (const OpCase& op : op_cases()) {
    for (int32_t copy_mode : {0, 2}) {
      for (uint32_t misalign : rig::kStackPhases) {
        rig::DibBuffer src(kW, kH), dst(kW, kH);
        fill_pixels(src.pixels(), src.size_bytes(), rng);
        fill_pixels(dst.pixels(), dst.size_bytes(), rng);
        dst.set_copy_mode(copy_mode);
        dst.set_cursor(1, 0);

        std::vector<uint8_t> want_src = src.snapshot(), want = dst.snapshot();
        ScreenView sv;
        sv.width = kW;
        sv.height = kH;
        sv.pixels = want_src.data();
        ScreenView dv = sv;
        dv.pixels = want.data();
        dv.cursor_x = 1;
        dv.copy_mode = copy_mode;
        const TestRecord sr(sv), dr(dv);
        commands::vk_gcopyA(*scalar_state, sr.get(), 0, 0, 0);
        const int32_t want_result = op.command(*scalar_state, dr.get(), kW, kH, 100);

        rig::call("gcopyA", src.record_arg(), 0, 0, 0);
        const rig::CallResult r = rig::checked_call(rig::module().command(op.name),
                                                    dst.record_arg(), kW, kH, 100, misalign);
        const std::string where = std::string(op.name) + " copy_mode " + std::to_string(copy_mode) +
                                  " misaligned by " + std::to_string(misalign);
        EXPECT_TRUE(r.stack_ok && r.registers_ok) << where;
        EXPECT_EQ(r.value, want_result) << where;
        EXPECT_EQ(first_difference(want, dst.snapshot(), 0, dst.stride()), "") << where;
      }
    }
  }
}

}  // namespace
}  // namespace vk::copy
