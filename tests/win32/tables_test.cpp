// vk_sin and vk_cos through the real module: the telling values, and every
// angle of the turn against tables pinned to the native build's by a digest.
#include "tables/tables.h"

#include <gtest/gtest.h>

#include "common/table_digest.h"

#include <cstdint>
#include <initializer_list>
#include <ios>
#include <limits>

#include "rig/module.h"

namespace vk::rig {
namespace {

using testing::kTablesDigest;
using testing::tables_digest;

int32_t dll_value(const char* name, int32_t angle) {
  int32_t v = 0x5A5A5A5A;
  EXPECT_EQ(call(name, address(&v), static_cast<uint32_t>(angle), 0, 0), 0) << name << " " << angle;
  return v;
}

TEST(Trig, TellingValuesThroughTheModule) {
  struct Telling {
    int32_t angle, sin, cos;
  };
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  // Angles outside 0..11520 wrap modulo a full turn toward minus infinity.
  constexpr Telling kTelling[] = {
      {0, 0, 32768},         {1, 17, 32767},        {32, 571, 32763},       {960, 16383, 28377},
      {1440, 23170, 23170},  {1920, 28377, 16384},  {2880, 32768, 0},       {3840, 28377, -16384},
      {4800, 16383, -28378}, {5760, 0, -32768},     {6720, -16384, -28378}, {7680, -28378, -16384},
      {8640, -32768, 0},     {9600, -28378, 16384}, {10560, -16384, 28377}, {11519, -18, 32767},
      {11520, 0, 32768},     {-1, -18, 32767},      {11521, 17, 32767},     {-5760, 0, -32768},
      {kMin, 2285, -32688},  // wraps to 5632, 176 degrees
  };
  for (const Telling& t : kTelling) {
    EXPECT_EQ(dll_value("sin", t.angle), t.sin) << "angle " << t.angle;
    EXPECT_EQ(dll_value("cos", t.angle), t.cos) << "angle " << t.angle;
  }
}

TEST(Trig, EveryAngleMatchesTheTablesOfTheNativeBuild) {
  // This build's tables, from the same core the module links.
  static const tables::Tables t;
  ASSERT_EQ(tables_digest(t), kTablesDigest) << std::hex << tables_digest(t);
  for (int32_t a = 0; a <= tables::kFullTurn; ++a) {
    ASSERT_EQ(dll_value("sin", a), t.sin[a] >> 1) << "angle " << a;
    ASSERT_EQ(dll_value("cos", a), t.cos[a] >> 1) << "angle " << a;
  }
}

}  // namespace
}  // namespace vk::rig
