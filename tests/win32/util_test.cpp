// Collision, distance and tick counter through the module: the
// distance's 64-bit arithmetic on i686, and the ticks against timeGetTime.
#include <gtest/gtest.h>

#include <cstdint>

#include "frame/platform/win32_api.h"
#include "rig/module.h"

// timeGetTime; needs the Windows types above.
#include <mmsystem.h>

namespace vk::rig {
namespace {

uint32_t u(int32_t v) { return static_cast<uint32_t>(v); }

TEST(Collision, TellingCasesAgainstTheStoredRectangle) {
  struct Case {
    int32_t x1, y1, x2, y2, result;
  } cases[] = {
      {0, 0, 10, 10, -3},   {10, 5, 10, 5, -3},
      {-5, -5, 15, 15, -1}, {10, 10, 20, 20, -1},
      {-10, 0, 0, 10, -1},  {11, 0, 20, 10, 0},
      {0, -10, 10, -1, 0},  {20, 20, 5, 5, -3},
      {-5, 0, 5, -5, 0},    {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, -1},
  };
  EXPECT_EQ(call("chkcollA", 0, 0, 10, 10), 0);
  for (const Case& c : cases) {
    EXPECT_EQ(call("chkcollB", u(c.x1), u(c.y1), u(c.x2), u(c.y2)), c.result)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST(Distance, ExactForAnyTwoPoints) {
  struct Case {
    int32_t x1, y1, x2, y2, result;
  } cases[] = {
      {0, 0, 3, 4, -1280},
      {0, 0, 1, 1, -362},
      {100, 100, -100, -100, -72407},
      {0, 0, 32767, 32767, -11862921},
      {0, 0, 46340, 0, -11863040},
      {0, 0, 46341, 0, -11863296},
      {0, 0, 65536, 0, -16777216},
      {0, 0, 524288, 64, -134217728},
      {0, 0, 5931641, 5931641, -2147483430},
      {0, 0, 5931642, 5931642, -2147483647},
      {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, -2147483647},
      {INT32_MAX, 0, INT32_MIN, 0, -2147483647},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(call("chklen", u(c.x1), u(c.y1), u(c.x2), u(c.y2)), c.result)
        << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    EXPECT_EQ(call("chklen", u(c.x2), u(c.y2), u(c.x1), u(c.y1)), c.result);
  }
}

// Each command reads the timer once, between the two readings here.
TEST(TickCount, ElapsedTimeLiesBetweenTimerReadingsTakenAroundTheCall) {
  for (uint32_t offset : {0u, 1000u, 0x80000000u, 0xFFFFFF00u}) {
    const uint32_t t0 = timeGetTime();
    const uint32_t start = t0 - offset;
    const uint32_t a = 0u - static_cast<uint32_t>(call("tickcountA", start, 0, 0, 0));
    int32_t variable = 0x5A5A5A5A;
    EXPECT_EQ(call("tickcountB", address(&variable), start, 0, 0), 0);
    const uint32_t t1 = timeGetTime();
    // Elapsed values measured from t0: offset + (tick - t0), tick in [t0, t1].
    EXPECT_LE(a - offset, t1 - t0) << offset;
    EXPECT_LE(static_cast<uint32_t>(variable) - offset, t1 - t0) << offset;
    EXPECT_LE(a - offset, static_cast<uint32_t>(variable) - offset) << "one timer, read in order";
  }
  // Start 0 hands over the tick itself.
  const uint32_t t0 = timeGetTime();
  int32_t tick = 0;
  call("tickcountB", address(&tick), 0, 0, 0);
  const uint32_t t1 = timeGetTime();
  EXPECT_LE(static_cast<uint32_t>(tick) - t0, t1 - t0);
}

}  // namespace
}  // namespace vk::rig
