// Points, the outline walk, the plotted circle and ellipse, and the GDI
// ellipse's calls.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "draw/outline.h"
#include "frame/commands.h"
#include "frame/native_record.h"
#include "frame/platform/recorder.h"

namespace vk {
namespace {

using Point = std::pair<int64_t, int64_t>;
namespace rec = platform::recorder;

constexpr uint8_t kCanary = 0xEE;
constexpr uint32_t kColor = 0xFF123456;  // the top byte must not matter
constexpr std::array<uint8_t, 3> kDrawn = {0x12, 0x34, 0x56};

// A buffer with canary bytes everywhere: in the row padding and in guards
// before and after the rows, so any stray store shows in compare().
class Buffer {
 public:
  static constexpr int kGuard = 64;

  Buffer(int width, int height, int32_t palette_mode = 0)
      : width_(width),
        height_(height),
        stride_((3 * width + 3) & ~3),
        bytes_(2 * kGuard + stride_ * height, kCanary) {
    record_.view.width = width;
    record_.view.height = height;
    record_.view.palette_mode = palette_mode;
    record_.view.pixels = bytes_.data() + kGuard;
    record_.view.color = kColor;
  }

  const ScreenRecord* record() const { return &record_; }
  ScreenView& view() { return record_.view; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }

  // The test's own store: picture row y is memory row height - 1 - y.
  void plot(int64_t x, int64_t y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = bytes_.data() + kGuard + (height_ - 1 - y) * stride_ + 3 * x;
    for (int i = 0; i < 3; ++i) p[i] = kDrawn[i];
  }

  bool untouched() const { return bytes_ == Buffer(width_, height_).bytes_; }

 private:
  int width_, height_, stride_;
  std::vector<uint8_t> bytes_;
  ScreenRecord record_{};
};

// Runs the walk and returns its points in order.
std::vector<Point> walk(const tables::Tables& t, const draw::Outline& o) {
  std::vector<Point> points;
  draw::walk_outline(t, o, [&](int64_t x, int64_t y) { points.emplace_back(x, y); });
  return points;
}

class Draw : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { state_ = std::make_unique<ModuleState>(); }
  static void TearDownTestSuite() { state_.reset(); }
  static ModuleState& state() { return *state_; }
  static inline std::unique_ptr<ModuleState> state_;
};

TEST_F(Draw, PsetWritesOnePixelBlueGreenRedInsideAndNothingOutside) {
  struct Case {
    int32_t x, y;
    int64_t offset;  // of the first byte in the 5 x 3 buffer's rows, -1: not drawn
  } cases[] = {
      {0, 0, 32},         {4, 2, 12},         {4, 0, 44},         {0, 2, 0},
      {5, 0, -1},         {0, 3, -1},         {-1, 0, -1},        {0, -1, -1},
      {INT32_MIN, 0, -1}, {0, INT32_MAX, -1}, {INT32_MAX, 1, -1},
  };
  for (const Case& c : cases) {
    Buffer buf(5, 3), expected(5, 3);
    if (c.offset >= 0) expected.plot(c.x, c.y);
    EXPECT_EQ(commands::vk_pset(state(), buf.record(), c.x, c.y, 0x7777), 0);
    EXPECT_EQ(buf.bytes(), expected.bytes()) << c.x << "," << c.y;
    if (c.offset >= 0) {
      for (int i = 0; i < 3; ++i) EXPECT_EQ(buf.bytes()[Buffer::kGuard + c.offset + i], kDrawn[i]);
    }
  }
  Buffer palette(5, 3, 1);
  commands::vk_pset(state(), palette.record(), 1, 1, 0);
  EXPECT_TRUE(palette.untouched());
}

TEST(AngleStep, LargestPowerOfTwoNotAboveTheQuotientAndOneBeyondIt) {
  // Circles pass twice the radius as the half-axis sum.
  struct Case {
    int64_t axis_sum;
    int32_t step;
  } cases[] = {{1, 2048}, {2, 1024}, {3, 512},  {5, 512},  {6, 256},
               {10, 256}, {12, 128}, {22, 128}, {24, 64},  {44, 64},
               {1440, 2}, {1442, 1}, {2880, 1}, {2881, 1}, {int64_t{1} << 32, 1}};
  for (const Case& c : cases) EXPECT_EQ(draw::angle_step(c.axis_sum), c.step) << c.axis_sum;
}

TEST_F(Draw, WalkRunsFromTheWrapEntryDownInPowerOfTwoSteps) {
  const auto& t = state().tables;
  // Radius 1 around (10, 10): step 1024, 12 points, the offsets below the
  // centre rounded one pixel further out.
  const std::vector<Point> unit = walk(t, {10, 10, 1, 1});
  ASSERT_EQ(unit.size(), 12u);
  EXPECT_EQ(unit.front(), Point(10, 11));
  std::map<Point, int> stores;
  for (const Point& p : unit) ++stores[p];
  const std::map<Point, int> expected = {
      {{10, 11}, 1}, {{9, 10}, 2}, {{9, 9}, 3}, {{10, 9}, 3}, {{10, 10}, 3}};
  EXPECT_EQ(stores, expected);

  EXPECT_EQ(walk(t, {0, 0, 2, 2}).size(), 23u);
  // Radius 1440 visits every index; the first point reads the wrap entries.
  const std::vector<Point> full = walk(t, {0, 0, 1440, 1440});
  ASSERT_EQ(full.size(), 11521u);
  EXPECT_EQ(full.front(), Point(0, 1440));
  EXPECT_EQ(full[2880], Point(-1440, 0));  // index 8640
  EXPECT_EQ(full[8640], Point(1440, 0));   // index 2880
}

TEST_F(Draw, BoxGivesCentreAndHalfAxesByFlooredHalves) {
  struct Case {
    int32_t ex, ey, x, y;
    draw::Outline outline;
    size_t points;
    Point first;
  } cases[] = {
      {0, 0, 10, 6, {5, 3, 5, 3}, 46, {5, 6}},
      {10, 6, 0, 0, {5, 3, 5, 3}, 46, {5, 6}},
      {0, 0, 5, 5, {2, 2, 2, 2}, 23, {2, 4}},
      {5, 5, 0, 0, {2, 2, 3, 3}, 46, {2, 5}},
      {1, 1, 0, 0, {0, 0, 1, 1}, 12, {0, 1}},
      {INT32_MIN,
       INT32_MIN,
       INT32_MAX,
       INT32_MAX,
       {-1, -1, INT32_MAX, INT32_MAX},
       11521,
       {-1, INT32_MAX - 1}},
      {INT32_MAX, 0, INT32_MIN, 0, {-1, 0, int64_t{1} << 31, 0}, 11521, {-1, 0}},
  };
  for (const Case& c : cases) {
    const draw::Outline o = draw::box_outline(c.ex, c.ey, c.x, c.y);
    EXPECT_EQ(o.cx, c.outline.cx) << c.ex << "," << c.ey << " " << c.x << "," << c.y;
    EXPECT_EQ(o.cy, c.outline.cy) << c.ex << "," << c.ey << " " << c.x << "," << c.y;
    EXPECT_EQ(o.rx, c.outline.rx) << c.ex << "," << c.ey << " " << c.x << "," << c.y;
    EXPECT_EQ(o.ry, c.outline.ry) << c.ex << "," << c.ey << " " << c.x << "," << c.y;
    const std::vector<Point> points = walk(state().tables, o);
    ASSERT_EQ(points.size(), c.points);
    EXPECT_EQ(points.front(), c.first);
  }
  EXPECT_EQ(walk(state().tables, draw::box_outline(0, 0, 10, 6)),
            walk(state().tables, draw::box_outline(10, 6, 0, 0)));
  // A flat box: step 2048, every point in row 0.
  const std::vector<Point> flat = {{1, 0}, {0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}};
  EXPECT_EQ(walk(state().tables, draw::box_outline(0, 0, 2, 0)), flat);
}

// The commands store exactly the walk's points that lie inside the buffer.
TEST_F(Draw, PlottingCommandsStoreTheWalkPointsInsideTheBuffer) {
  struct Case {
    int width, height;
    bool circle;         // vk_circleA around the cursor, else vk_circleBB
    int32_t a, b, c, d;  // circle: cx, cy, radius; box: ex, ey, x, y
  } cases[] = {
      {40, 30, true, 20, 15, 9, 0},
      {5, 9, true, 4, 4, 3, 0},                  // crosses x = width: never into the next row
      {9, 5, true, 4, 0, 3, 0},                  // crosses y = 0 and y = height
      {8, 8, true, -1, -1, 1, 0},                // mostly outside
      {8, 8, true, 100, 100, 5, 0},              // wholly outside
      {16, 8, true, -99995, 5, 100000, 0},       // a radius beyond 32767
      {8, 8, true, INT32_MAX, 2, INT32_MAX, 0},  // only (0, 2) lands inside
      {40, 30, false, 3, 2, 30, 25},
      {40, 30, false, 30, 25, 3, 2},
      {7, 7, false, -3, 1, 9, 5},
      {8, 8, false, 0, 2, INT32_MAX, 2},  // only (0, 2) lands inside
      {8, 8, false, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
  };
  for (const Case& c : cases) {
    Buffer buf(c.width, c.height), expected(c.width, c.height);
    draw::Outline o;
    if (c.circle) {
      buf.view().cursor_x = c.a;
      buf.view().cursor_y = c.b;
      EXPECT_EQ(commands::vk_circleA(state(), buf.record(), c.c, 0, 0x7777), 0);
      o = {c.a, c.b, c.c, c.c};
    } else {
      commands::vk_circleBA(state(), c.a, c.b, 0x7777, 0x7777);
      EXPECT_EQ(commands::vk_circleBB(state(), buf.record(), c.c, c.d, 0), 0);
      o = draw::box_outline(c.a, c.b, c.c, c.d);
    }
    draw::walk_outline(state().tables, o, [&](int64_t x, int64_t y) { expected.plot(x, y); });
    EXPECT_EQ(buf.bytes(), expected.bytes())
        << (c.circle ? "circle " : "box ") << c.a << " " << c.b << " " << c.c << " " << c.d;
  }
  // The two single-point cases draw that point.
  Buffer one(8, 8), at_0_2(8, 8);
  at_0_2.plot(0, 2);
  one.view().cursor_x = INT32_MAX;
  one.view().cursor_y = 2;
  commands::vk_circleA(state(), one.record(), INT32_MAX, 0, 0);
  EXPECT_EQ(one.bytes(), at_0_2.bytes());
}

TEST_F(Draw, NothingIsPlottedForAnEmptyShapeAModeOrAPaletteBuffer) {
  Buffer buf(20, 20), palette(20, 20, 1);
  buf.view().cursor_x = palette.view().cursor_x = 10;
  buf.view().cursor_y = palette.view().cursor_y = 10;
  for (int32_t radius : {0, -5, INT32_MIN})
    commands::vk_circleA(state(), buf.record(), radius, 0, 0);
  commands::vk_circleA(state(), buf.record(), 5, 1, 0);
  commands::vk_circleA(state(), buf.record(), 5, -1, 0);
  commands::vk_circleA(state(), palette.record(), 5, 0, 0);
  commands::vk_circleBA(state(), 0, 0, 0, 0);
  commands::vk_circleBB(state(), buf.record(), 1, 1, 0);  // both half-axes 0
  commands::vk_circleBB(state(), buf.record(), 10, 6, 1);
  commands::vk_circleBB(state(), palette.record(), 10, 6, 0);
  EXPECT_TRUE(buf.untouched());
  EXPECT_TRUE(palette.untouched());
}

TEST(DrawFreshState, EllipseCornerStartsAtTheOrigin) {
  ModuleState fresh;
  Buffer buf(12, 8), expected(12, 8);
  commands::vk_circleBB(fresh, buf.record(), 10, 6, 0);
  draw::walk_outline(fresh.tables, {5, 3, 5, 3},
                     [&](int64_t x, int64_t y) { expected.plot(x, y); });
  EXPECT_EQ(buf.bytes(), expected.bytes());
}

TEST_F(Draw, GdiEllipseSelectsAPenDrawsTheBoxAsGivenAndRestoresAndDeletes) {
  Buffer buf(4, 4, 1);  // GDI draws whatever the palette mode
  buf.view().dc = reinterpret_cast<void*>(0x500);
  commands::vk_circleBA(state(), 3, -4, 0, 0);
  rec::reset();
  EXPECT_EQ(commands::vk_circleGDIB(state(), buf.record(), -7, 9, 0x7777), 0);
  const auto& calls = rec::calls();
  ASSERT_EQ(calls.size(), 5u);
  const int64_t pen = calls[0].result;
  EXPECT_EQ(calls[0].name, "CreatePen");
  EXPECT_EQ(calls[0].args, (std::vector<int64_t>{0, 1, kColor}));
  EXPECT_EQ(calls[1].name, "SelectObject");
  EXPECT_EQ(calls[1].args, (std::vector<int64_t>{0x500, pen}));
  EXPECT_EQ(calls[2].name, "Ellipse");
  EXPECT_EQ(calls[2].args, (std::vector<int64_t>{0x500, 3, -4, -7, 9}));
  EXPECT_EQ(calls[3].name, "SelectObject");
  EXPECT_EQ(calls[3].args, (std::vector<int64_t>{0x500, calls[1].result}));
  EXPECT_EQ(calls[4].name, "DeleteObject");
  EXPECT_EQ(calls[4].args, (std::vector<int64_t>{pen}));
  EXPECT_EQ(rec::live_objects(), 0);
  EXPECT_TRUE(buf.untouched());
  EXPECT_EQ(state().ellipse_corner.x, 3);
  EXPECT_EQ(state().ellipse_corner.y, -4);
}

}  // namespace
}  // namespace vk
