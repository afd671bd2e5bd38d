// Points, circles and ellipses through the DLL on DIB sections, and the GDI
// ellipse against the same GDI calls made here on a twin buffer.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "rig/dib_buffer.h"
#include "rig/gdi_objects.h"
#include "rig/module.h"

namespace vk::rig {
namespace {

using Point = std::pair<int, int>;
using Points = std::set<Point>;

constexpr uint8_t kBackground = 0xEE;
constexpr uint8_t kCanary = 0xC5;
constexpr uint32_t kColor = 0xFF123456;  // the top byte must not matter

uint32_t u(int32_t v) { return static_cast<uint32_t>(v); }

void prepare(DibBuffer& buf) {
  buf.fill(kBackground);
  buf.fill_padding(kCanary);
  buf.set_color(kColor);
}

// The pixels drawn in the colour; fails on any byte that is neither the
// background nor the colour, and on a touched padding byte.
Points drawn(DibBuffer& buf) {
  Points points;
  const std::vector<uint8_t> bytes = buf.snapshot();
  for (int y = 0; y < buf.height(); ++y) {
    const uint8_t* row = bytes.data() + (buf.height() - 1 - y) * buf.stride();
    for (int x = 0; x < buf.width(); ++x) {
      const uint8_t* p = row + 3 * x;
      if (p[0] == 0x12 && p[1] == 0x34 && p[2] == 0x56) {
        points.insert({x, y});
      } else {
        EXPECT_TRUE(p[0] == kBackground && p[1] == kBackground && p[2] == kBackground)
            << "pixel " << x << "," << y;
      }
    }
    for (int b = 3 * buf.width(); b < buf.stride(); ++b) EXPECT_EQ(row[b], kCanary) << "row " << y;
  }
  return points;
}

TEST(Pset, OnePixelInsideNothingOutsideNothingOnAPaletteBuffer) {
  struct Case {
    int32_t x, y;
    bool inside;
  } cases[] = {{0, 0, true},   {4, 2, true},          {4, 0, true},
               {5, 0, false},  {0, 3, false},         {-1, 0, false},
               {0, -1, false}, {INT32_MIN, 1, false}, {1, INT32_MAX, false}};
  for (const Case& c : cases) {
    DibBuffer buf(5, 3);
    prepare(buf);
    EXPECT_EQ(call("pset", buf.record_arg(), u(c.x), u(c.y), 0xDEADBEEF), 0);
    EXPECT_EQ(drawn(buf), (c.inside ? Points{{c.x, c.y}} : Points{})) << c.x << "," << c.y;
  }
  // Pixel (0, 0) of a 5 x 3 buffer is at byte 32: the stride is 16, not 15.
  DibBuffer buf(5, 3);
  prepare(buf);
  call("pset", buf.record_arg(), 0, 0, 0);
  EXPECT_EQ(buf.snapshot()[32], 0x12);
  EXPECT_EQ(buf.snapshot()[34], 0x56);

  DibBuffer palette(5, 3, 1);
  prepare(palette);
  call("pset", palette.record_arg(), 1, 1, 0);
  EXPECT_EQ(drawn(palette), Points{});
}

TEST(Circle, PlottedOutlinesThroughTheModule) {
  struct Case {
    bool circle;         // circleA around the cursor, else circleBA + circleBB
    int32_t a, b, c, d;  // circle: cx, cy, radius; box: ex, ey, x, y
    Points points;
  } cases[] = {
      {true, 10, 10, 1, 0, {{10, 11}, {9, 10}, {9, 9}, {10, 9}, {10, 10}}},
      {false, 0, 0, 2, 0, {{0, 0}, {1, 0}}},
      {false, 1, 1, 0, 0, {{0, 1}, {0, 0}}},  // half-axes 1 around (0, 0)
      {false, 0, 0, 1, 1, {}},                // half-axes 0
      {true, 100, 100, 5, 0, {}},             // wholly outside
      {true, 10, 10, 0, 0, {}},
      {true, 10, 10, -5, 0, {}},
  };
  for (const Case& c : cases) {
    DibBuffer buf(24, 20);
    prepare(buf);
    if (c.circle) {
      buf.set_cursor(c.a, c.b);
      EXPECT_EQ(call("circleA", buf.record_arg(), u(c.c), 0, 0xDEADBEEF), 0);
    } else {
      call("circleBA", u(c.a), u(c.b), 0xDEADBEEF, 0xDEADBEEF);
      EXPECT_EQ(call("circleBB", buf.record_arg(), u(c.c), u(c.d), 0), 0);
    }
    EXPECT_EQ(drawn(buf), c.points) << c.a << " " << c.b << " " << c.c << " " << c.d;
  }
}

TEST(Circle, BoxAroundACircleDrawsTheCircleAndCornerOrderMatters) {
  // A box of side 2r around the cursor plots the same points as radius r, also
  // where the outline leaves the buffer. The bytes are compared whole.
  struct Case {
    int cx, cy, r;
  } cases[] = {{12, 10, 7}, {22, 3, 6}, {2, 18, 9}, {12, 10, 15}};
  for (const Case& c : cases) {
    DibBuffer a(24, 20), b(24, 20);
    prepare(a);
    prepare(b);
    a.set_cursor(c.cx, c.cy);
    call("circleA", a.record_arg(), u(c.r), 0, 0);
    call("circleBA", u(c.cx + c.r), u(c.cy + c.r), 0, 0);
    call("circleBB", b.record_arg(), u(c.cx - c.r), u(c.cy - c.r), 0);
    EXPECT_EQ(a.snapshot(), b.snapshot()) << c.cx << "," << c.cy << " r " << c.r;
    EXPECT_FALSE(drawn(a).empty());
  }
  // (0, 0)-(5, 5) has half-axes 2, (5, 5)-(0, 0) half-axes 3.
  DibBuffer small(8, 8), large(8, 8);
  prepare(small);
  prepare(large);
  call("circleBA", 0, 0, 0, 0);
  call("circleBB", small.record_arg(), 5, 5, 0);
  call("circleBA", 5, 5, 0, 0);
  call("circleBB", large.record_arg(), 0, 0, 0);
  EXPECT_TRUE(drawn(small).count({2, 4}));
  EXPECT_FALSE(drawn(small).count({2, 5}));
  EXPECT_TRUE(drawn(large).count({2, 5}));
}

TEST(Circle, OutlineCrossingTheRightEdgeNeverReachesTheNextRow) {
  DibBuffer buf(5, 9);
  prepare(buf);
  buf.set_cursor(4, 4);
  call("circleA", buf.record_arg(), 3, 0, 0);
  const Points points = drawn(buf);  // checks the padding too
  EXPECT_TRUE(points.count({4, 7}));
  for (const Point& p : points) EXPECT_GE(p.first, 1) << p.first << "," << p.second;
}

TEST(Circle, ModeOrPaletteBufferDrawsNothing) {
  DibBuffer buf(24, 20), palette(24, 20, 1);
  prepare(buf);
  prepare(palette);
  buf.set_cursor(10, 10);
  palette.set_cursor(10, 10);
  call("circleA", buf.record_arg(), 5, 1, 0);
  call("circleA", palette.record_arg(), 5, 0, 0);
  call("circleBA", 0, 0, 0, 0);
  call("circleBB", buf.record_arg(), 10, 6, 1);
  call("circleBB", palette.record_arg(), 10, 6, 0);
  EXPECT_EQ(drawn(buf), Points{});
  EXPECT_EQ(drawn(palette), Points{});
}

// What the module must do: the same GDI calls, here on the twin's DC.
void gdi_ellipse(HDC dc, uint32_t color, int left, int top, int right, int bottom) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ kept = SelectObject(dc, pen);
  Ellipse(dc, left, top, right, bottom);
  SelectObject(dc, kept);
  DeleteObject(pen);
}

TEST(CircleGdi, SamePixelsAsTheGdiCallsAndTheDcKeepsItsPen) {
  struct Case {
    int32_t ex, ey, x, y;
    uint32_t color;
  } cases[] = {
      {3, 2, 30, 20, 0x00123456}, {30, 20, 3, 2, 0x0000FF00}, {-10, -6, 12, 40, 0x00FF0000},
      {5, 5, 9, 8, 0x00000000},   {8, 4, 10, 25, 0x00ABCDEF}, {2, 3, 20, 15, 0xFF123456},
  };
  for (const Case& c : cases) {
    DibBuffer buf(33, 27), twin(33, 27);
    buf.fill_random(7);
    twin.fill_random(7);
    buf.set_color(c.color);
    buf.set_palette_mode(1);  // GDI draws whatever the palette mode
    const std::vector<uint8_t> before = buf.snapshot();
    const HGDIOBJ pen = GetCurrentObject(buf.dc(), OBJ_PEN);
    call("circleBA", u(c.ex), u(c.ey), 0, 0);
    EXPECT_EQ(call("circleGDIB", buf.record_arg(), u(c.x), u(c.y), 0xDEADBEEF), 0);
    gdi_ellipse(twin.dc(), c.color, c.ex, c.ey, c.x, c.y);
    const std::vector<uint8_t> after = buf.snapshot();
    EXPECT_EQ(after, twin.snapshot()) << c.ex << "," << c.ey << " " << c.x << "," << c.y;
    EXPECT_TRUE(after != before) << "nothing drawn for " << c.ex << "," << c.ey << " " << c.x << ","
                                 << c.y;
    EXPECT_EQ(GetCurrentObject(buf.dc(), OBJ_PEN), pen);
  }
}

TEST(CircleGdi, ThousandsOfCallsLeaveNoGdiObjectBehind) {
  DibBuffer buf(16, 16);
  buf.set_color(0x00123456);
  call("circleBA", 1, 1, 0, 0);
  const int before = creatable_pens();
  ASSERT_LT(before, 1 << 20) << "no handle limit to measure against";
  for (int i = 0; i < 5000; ++i) call("circleGDIB", buf.record_arg(), 14, 12, 0);
  EXPECT_EQ(creatable_pens(), before);
}

}  // namespace
}  // namespace vk::rig
