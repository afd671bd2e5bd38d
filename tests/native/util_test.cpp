// The collision pair, the exact distance, and the tick counter over the
// recorder's settable clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "frame/commands.h"
#include "frame/platform/recorder.h"
#include "util/distance.h"

namespace vk {
namespace {

namespace rec = platform::recorder;

class Util : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { state_ = std::make_unique<ModuleState>(); }
  static void TearDownTestSuite() { state_.reset(); }
  static ModuleState& state() { return *state_; }
  static inline std::unique_ptr<ModuleState> state_;
};

struct Rect {
  int32_t x1, y1, x2, y2;
};

struct CollisionCase {
  Rect t;
  int32_t result;
};

void expect_collisions(ModuleState& s, Rect stored, std::initializer_list<CollisionCase> cases) {
  EXPECT_EQ(commands::vk_chkcollA(s, stored.x1, stored.y1, stored.x2, stored.y2), 0);
  for (const CollisionCase& c : cases) {
    EXPECT_EQ(commands::vk_chkcollB(s, c.t.x1, c.t.y1, c.t.x2, c.t.y2), c.result)
        << "S (" << stored.x1 << "," << stored.y1 << ")-(" << stored.x2 << "," << stored.y2
        << ") T (" << c.t.x1 << "," << c.t.y1 << ")-(" << c.t.x2 << "," << c.t.y2 << ")";
  }
}

TEST_F(Util, CollisionInsideOverlapTouchAndApart) {
  expect_collisions(state(), {0, 0, 10, 10},
                    {
                        {{0, 0, 10, 10}, -3},
                        {{2, 2, 5, 5}, -3},
                        {{10, 5, 10, 5}, -3},
                        {{-5, -5, 15, 15}, -1},  // T holds S: containment is one-sided
                        {{5, 5, 15, 15}, -1},
                        {{-5, 3, 15, 6}, -1},
                        {{10, 0, 20, 10}, -1},
                        {{10, 10, 20, 20}, -1},
                        {{10, -10, 20, 0}, -1},  // at the right edge from above: a corner
                        {{10, -10, 20, 5}, -1},
                        {{11, -10, 20, 0}, 0},
                        {{0, -10, 10, 0}, -1},
                        {{-10, 0, 0, 10}, -1},
                        {{11, 0, 20, 10}, 0},
                        {{0, -10, 10, -1}, 0},
                        {{0, 11, 10, 20}, 0},
                        {{-10, 0, -1, 10}, 0},
                        {{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, -1},  // signed compares
                    });
  // S inside T is -1 one way, -3 the other.
  expect_collisions(state(), {-5, -5, 15, 15}, {{{0, 0, 10, 10}, -3}});
}

TEST_F(Util, CollisionStepsDecideForUnorderedCorners) {
  expect_collisions(state(), {0, 0, 10, 10},
                    {
                        {{20, 20, 5, 5}, -3},
                        {{12, -3, -4, 12}, 0},
                        {{-5, 0, 5, -5}, 0},   // T.y1 == S.y1, T.x1 < S.x1: T.y2 < S.y1, apart
                        {{5, 0, 12, -5}, -1},  // T.x1 >= S.x1: T.x2 > S.x2 first, overlap
                    });
  expect_collisions(state(), {10, 10, 0, 0},
                    {
                        {{2, 2, 5, 5}, 0},
                        {{-5, -5, 20, 20}, -1},
                        {{0, 0, 10, 10}, -1},
                        {{10, 10, 0, 0}, -3},
                    });
  // The stored rectangle serves any number of tests.
  EXPECT_EQ(commands::vk_chkcollB(state(), 10, 10, 0, 0), -3);
}

TEST(UtilFreshState, CollisionRectangleStartsAsTheOrigin) {
  ModuleState fresh;
  EXPECT_EQ(commands::vk_chkcollB(fresh, 0, 0, 0, 0), -3);
  EXPECT_EQ(commands::vk_chkcollB(fresh, -1, -1, 1, 1), -1);
  EXPECT_EQ(commands::vk_chkcollB(fresh, 1, 1, 2, 2), 0);
}

TEST_F(Util, DistanceIsExactForAnyTwoPoints) {
  struct Case {
    int32_t x1, y1, x2, y2;
    int32_t result;
  } cases[] = {
      {0, 0, 3, 4, -1280},
      {10, 20, 7, 16, -1280},
      {5, 5, 5, 5, 0},
      {0, 0, 1, 0, -256},
      {0, 0, 1, 1, -362},
      {0, 0, 1, 2, -572},
      {100, 100, -100, -100, -72407},
      {0, 0, 32767, 32767, -11862921},
      {0, 0, 46340, 0, -11863040},
      {0, 0, 46341, 0, -11863296},  // the first square beyond 32 bits
      {0, 0, 65536, 0, -16777216},
      {0, 0, 46341, 46341, -16777234},
      // Near these a double square root times 256 rounds up to the next integer.
      {0, 0, 524288, 64, -134217728},
      {0, 0, 627200, 70, -160563200},
      // 256 * distance reaches 2^31 at a distance of 2^23: the result saturates.
      {0, 0, 8388607, 0, -2147483392},
      {0, 0, 8388608, 0, -2147483647},
      {0, 0, 5931641, 5931641, -2147483430},
      {0, 0, 5931642, 5931642, -2147483647},  // below 2^23 on each axis
      {0, 0, 8388607, 8388607, -2147483647},
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, -2147483647},
      {INT32_MAX, 0, INT32_MIN, 0, -2147483647},
  };
  for (const Case& c : cases) {
    // Swapping the points or mirroring them changes nothing.
    EXPECT_EQ(commands::vk_chklen(state(), c.x1, c.y1, c.x2, c.y2), c.result)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(commands::vk_chklen(state(), c.x2, c.y2, c.x1, c.y1), c.result);
    EXPECT_EQ(commands::vk_chklen(state(), c.y1, c.x1, c.y2, c.x2), c.result);
  }
}

// Inside the range where 32-bit squares do not wrap (s < 2^31), the exact root
// equals the truncated double formula. Both are monotonic in s, so agreeing
// at every s where floor(256 * sqrt(s)) steps up, and just before, is
// agreeing everywhere.
TEST(Distance, ExactRootMatchesTheDoubleFormulaOverThe32BitRange) {
  auto by_double = [](uint64_t s) {
    return static_cast<uint64_t>(std::sqrt(static_cast<double>(s)) * 256.0);
  };
  const uint64_t limit = INT32_MAX;
  EXPECT_EQ(util::scaled_root(limit), 11863283u);
  for (uint64_t m = 1; m * m <= (limit << 16); ++m) {
    const uint64_t s = (m * m + 65535) >> 16;  // the least s with a root of m or more
    ASSERT_EQ(util::scaled_root(s), by_double(s)) << s;
    ASSERT_EQ(util::scaled_root(s - 1), by_double(s - 1)) << s - 1;
  }
}

TEST(Distance, FloorSqrtAtPerfectSquaresAndTheTopOf64Bits) {
  struct Case {
    uint64_t n, root;
  } cases[] = {{0, 0},
               {1, 1},
               {3, 1},
               {4, 2},
               {(uint64_t{1} << 32) - 1, 65535},
               {uint64_t{1} << 32, 65536},
               {68719478784ull << 16, 67108864},  // a double root gives 67108865
               {0xFFFFFFFE00000001ull, 0xFFFFFFFF},
               {0xFFFFFFFE00000000ull, 0xFFFFFFFE},
               {UINT64_MAX, 0xFFFFFFFF}};
  for (const Case& c : cases) EXPECT_EQ(util::floor_sqrt(c.n), c.root) << c.n;
}

TEST_F(Util, TickCountsReadTheTimerOnceAndWrapModulo2To32) {
  struct Case {
    uint32_t tick;
    int32_t start;
    int32_t elapsed;  // what the script is told
  } cases[] = {
      {10000, 4000, 6000},
      {10000, 10100, -100},  // a start in the future
      {10000, 10000, 0},
      {0x00000100, -256, 512},  // across the timer's wrap
      {0x80000010, 0, INT32_MIN + 16},
      {0xFFFFFFFF, 0, -1},
      {0, INT32_MIN, INT32_MIN},
      {0x7FFFFFFF, -1, INT32_MIN},
  };
  for (const Case& c : cases) {
    rec::set_tick(c.tick);
    rec::reset();
    EXPECT_EQ(commands::vk_tickcountA(state(), c.start, 0x7777, 0x7777, 0x7777),
              static_cast<int32_t>(0u - static_cast<uint32_t>(c.elapsed)))
        << c.tick << " " << c.start;
    int32_t variable = 0x5A5A5A5A;
    EXPECT_EQ(commands::vk_tickcountB(state(), &variable, c.start, 0x7777, 0x7777), 0);
    EXPECT_EQ(variable, c.elapsed) << c.tick << " " << c.start;
    ASSERT_EQ(rec::calls().size(), 2u);
    EXPECT_EQ(rec::calls()[0].name, "timeGetTime");
    EXPECT_EQ(rec::calls()[1].name, "timeGetTime");
  }
}

}  // namespace
}  // namespace vk
