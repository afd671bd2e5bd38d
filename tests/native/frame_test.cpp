// Pixel layout, the records of both runtimes, and the module state's life
// cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

#include "frame/module_state.h"
#include "frame/pixel_layout.h"
#include "frame/record_layout.h"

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

// Each runtime's record written by hand at the fields' byte offsets: the
// layouts read exactly these bytes and write exactly these bytes.
TEST(RecordLayout, BothRuntimesFieldsAtTheirOffsets) {
  struct Put {
    size_t offset, bytes;
    uint64_t value;
  };
  struct Case {
    const RecordLayout& layout;
    std::vector<Put> puts;
  };
  // dc and pixels of the 64-bit record lie above 4 GiB.
  const Case cases[] = {
      {kRecordLayout32,
       {{4, 4, 5},
        {8, 4, 3},
        {12, 4, 1},
        {16, 4, 0xD0C0},
        {20, 4, 0xB1750000},
        {80, 4, 0xFFFFFFF6},
        {84, 4, 30},
        {108, 4, 0x80000000},
        {112, 4, 7},
        {140, 4, 2},
        {160, 4, 0xFF123456}}},
      {kRecordLayout64,
       {{4, 4, 5},
        {8, 4, 3},
        {12, 4, 1},
        {16, 8, 0x00007FF7D0C01234},
        {24, 8, 0x000001B175000010},
        {124, 4, 0xFFFFFFF6},
        {128, 4, 30},
        {152, 4, 0x80000000},
        {156, 4, 7},
        {184, 4, 2},
        {224, 4, 0xFF123456}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout.name);
    std::array<uint8_t, 256> by_hand;
    by_hand.fill(0xEE);
    size_t end = 0;
    for (const Put& p : c.puts) {
      std::memcpy(by_hand.data() + p.offset, &p.value, p.bytes);
      end = std::max(end, p.offset + p.bytes);
    }
    EXPECT_EQ(c.layout.min_bytes, end);

    const ScreenView v = load_view(by_hand.data(), c.layout);
    EXPECT_EQ(v.width, 5);
    EXPECT_EQ(v.height, 3);
    EXPECT_EQ(v.palette_mode, 1);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(v.dc), c.puts[3].value);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(v.pixels), c.puts[4].value);
    EXPECT_EQ(v.window_width, -10);
    EXPECT_EQ(v.window_height, 30);
    EXPECT_EQ(v.cursor_x, INT32_MIN);
    EXPECT_EQ(v.cursor_y, 7);
    EXPECT_EQ(v.copy_mode, 2);
    EXPECT_EQ(v.color, 0xFF123456u);

    std::array<uint8_t, 256> stored;
    stored.fill(0xEE);
    store_view(stored.data(), c.layout, v);
    EXPECT_EQ(stored, by_hand);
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
