// Desktop capture and draw against the real display (Xvfb under Wine): a
// pattern drawn onto the desktop comes back through vk_getdisp.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "rig/dib_buffer.h"
#include "rig/gdi_objects.h"
#include "rig/module.h"

namespace vk::rig {
namespace {

uint32_t u(int32_t v) { return static_cast<uint32_t>(v); }

struct Rect {
  int x, y, w, h;
};

bool same_pixel(DibBuffer& a, int ax, int ay, DibBuffer& b, int bx, int by) {
  return std::equal(a.at(ax, ay), a.at(ax, ay) + 3, b.at(bx, by));
}

TEST(Desktop, DrawThenCaptureRoundTripsWhatLiesOnTheScreen) {
  const int screen_w = GetSystemMetrics(SM_CXSCREEN);
  const int screen_h = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GT(screen_w, 64);
  ASSERT_GT(screen_h, 64);
  // Positions on the screen, across each edge, and wholly off it.
  const Rect cases[] = {
      {0, 0, 40, 30},    {100, 50, 37, 23},          {screen_w - 10, screen_h - 7, 40, 30},
      {-15, -9, 40, 30}, {screen_w + 5, 10, 20, 20}, {200, 200, 0, 0}};
  int seed = 1;
  for (const Rect& r : cases) {
    // Both buffers are larger than the window: only the window may move.
    DibBuffer pattern(50, 40), capture(50, 40);
    pattern.fill_random(seed++);
    pattern.set_window(r.w, r.h);
    capture.set_window(r.w, r.h);
    // What is on the screen beyond the window before the test draws.
    const std::vector<uint8_t> pattern_before = pattern.snapshot();
    EXPECT_EQ(call("dispdraw", pattern.record_arg(), u(r.x), u(r.y), 0xDEADBEEF), 0);
    EXPECT_EQ(pattern.snapshot(), pattern_before);

    capture.fill_random(1000 + seed);
    DibBuffer reference(50, 40);
    reference.fill_random(1000 + seed);
    EXPECT_EQ(call("getdisp", capture.record_arg(), u(r.x), u(r.y), 0xDEADBEEF), 0);
    GdiFlush();
    for (int y = 0; y < capture.height(); ++y) {
      for (int x = 0; x < capture.width(); ++x) {
        const bool in_window = x < r.w && y < r.h;
        const bool on_screen =
            r.x + x >= 0 && r.x + x < screen_w && r.y + y >= 0 && r.y + y < screen_h;
        if (!in_window) {
          ASSERT_TRUE(same_pixel(capture, x, y, reference, x, y))
              << "outside the window at " << x << "," << y;
        } else if (on_screen) {
          ASSERT_TRUE(same_pixel(capture, x, y, pattern, x, y))
              << "window at " << r.x << "," << r.y << ", pixel " << x << "," << y;
        }
      }
    }
  }
}

TEST(Desktop, RepeatedTransfersLeaveNoDisplayDcBehind) {
  DibBuffer buf(8, 8);
  buf.set_window(8, 8);
  const int before = creatable_pens();
  ASSERT_LT(before, 1 << 20) << "no handle limit to measure against";
  for (int i = 0; i < 1000; ++i) {
    call("getdisp", buf.record_arg(), 0, 0, 0);
    call("dispdraw", buf.record_arg(), 0, 0, 0);
  }
  EXPECT_EQ(creatable_pens(), before);
}

}  // namespace
}  // namespace vk::rig
