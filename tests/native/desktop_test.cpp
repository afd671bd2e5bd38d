// The desktop transfers' GDI calls: one display DC, one block transfer in the
// stated direction with the record's window size, the DC released.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame/commands.h"
#include "frame/native_record.h"
#include "frame/platform/recorder.h"

namespace vk {
namespace {

namespace rec = platform::recorder;

TEST(Desktop, OneDisplayDcOneBlockTransferThenTheDcIsDeleted) {
  struct Case {
    bool capture;  // vk_getdisp, else vk_dispdraw
    int32_t x, y, window_width, window_height;
  } cases[] = {
      {true, 0, 0, 64, 48},      {false, 0, 0, 64, 48}, {true, -10, 700, 30, 20},
      {false, 1000, -5, 30, 20}, {true, 7, 9, 0, 0},    {false, 7, 9, -3, 100000},
  };
  ModuleState state;
  for (const Case& c : cases) {
    ScreenRecord record{};
    record.view.dc = reinterpret_cast<void*>(0x700);
    record.view.window_width = c.window_width;
    record.view.window_height = c.window_height;
    record.view.width = 1;  // neither size nor palette mode is looked at
    record.view.palette_mode = 1;
    rec::reset();
    const int32_t result = c.capture ? commands::vk_getdisp(state, &record, c.x, c.y, 0x7777)
                                     : commands::vk_dispdraw(state, &record, c.x, c.y, 0x7777);
    EXPECT_EQ(result, 0);
    const auto& calls = rec::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "CreateDCA");
    const int64_t display = calls[0].result;
    EXPECT_EQ(calls[1].name, "BitBlt");
    const int64_t w = c.window_width, h = c.window_height;
    const std::vector<int64_t> blt =
        c.capture ? std::vector<int64_t>{0x700, 0, 0, w, h, display, c.x, c.y, 0x00CC0020}
                  : std::vector<int64_t>{display, c.x, c.y, w, h, 0x700, 0, 0, 0x00CC0020};
    EXPECT_EQ(calls[1].args, blt) << (c.capture ? "getdisp " : "dispdraw ") << c.x << "," << c.y;
    EXPECT_EQ(calls[2].name, "DeleteDC");
    EXPECT_EQ(calls[2].args, std::vector<int64_t>{display});
    EXPECT_EQ(rec::live_objects(), 0);
  }
}

}  // namespace
}  // namespace vk
