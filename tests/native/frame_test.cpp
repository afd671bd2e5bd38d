// Pixel layout and the module state's life cycle.
#include <gtest/gtest.h>

#include <memory>

#include "frame/module_state.h"
#include "frame/pixel_layout.h"

namespace vk {
namespace {

TEST(PixelLayout, StrideRoundsThreeBytesAPixelUpToFour) {
  struct Case {
    int width, stride;
  } cases[] = {{0, 0}, {1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {7, 24}, {640, 1920}};
  for (const Case& c : cases) EXPECT_EQ(row_stride(c.width), c.stride) << c.width;
}

TEST(PixelLayout, RowsAreStoredBottomUp) {
  // 5 x 3 buffer: (0, 0) is in the last memory row, (4, 2) in the first.
  EXPECT_EQ(pixel_offset(5, 3, 0, 0), 32);
  EXPECT_EQ(pixel_offset(5, 3, 4, 2), 12);
}

TEST(PixelLayout, ColourBytesAreBlueGreenRedAndIgnoreTheTopByte) {
  for (uint32_t c : {0x00123456u, 0xFF123456u}) {
    const PixelBytes p = pixel_bytes(c);
    EXPECT_EQ(p.blue, 0x12);
    EXPECT_EQ(p.green, 0x34);
    EXPECT_EQ(p.red, 0x56);
  }
}

int g_exit_calls = 0;
void VK_STDCALL count_exit(uint32_t, uint32_t, uint32_t, uint32_t) { ++g_exit_calls; }

TEST(ModuleState, StartsEmptyAndItsExitWalkCallsNothing) {
  auto state = std::make_unique<ModuleState>();
  for (auto fn : state->exits.functions) EXPECT_EQ(fn, nullptr);
  EXPECT_EQ(state->copy_source.record, nullptr);
  EXPECT_EQ(state->copy_source.x, 0);
  EXPECT_EQ(state->collision.x2, 0);
  EXPECT_EQ(state->ellipse_corner.y, 0);
  g_exit_calls = 0;
  state->exits.walk();
  EXPECT_EQ(g_exit_calls, 0);
  // A filled slot would be called with its own four words.
  state->exits.functions[5] = count_exit;
  state->exits.walk();
  EXPECT_EQ(g_exit_calls, 1);
}

}  // namespace
}  // namespace vk
