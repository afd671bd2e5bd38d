// The lookup tables and vk_sin / vk_cos: the sine and cosine against MPFR,
// the telling entries, and the digest that pins the Win32 build to this one.
#include "tables/tables.h"

#include <gtest/gtest.h>

#include "common/table_digest.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <ios>
#include <limits>
#include <random>
#include <set>

#include "frame/commands.h"
#include "frame/module_state.h"
#include "tables/trig_math.h"

#include <mpfr.h>

namespace vk::tables {
namespace {

using testing::kTablesDigest;
using testing::tables_digest;

ModuleState& state() {
  static ModuleState* s = new ModuleState;
  return *s;
}

const Tables& tables() { return state().tables; }

int32_t script_sin(int32_t angle) {
  int32_t v = 0x5A5A5A5A;
  EXPECT_EQ(commands::vk_sin(state(), &v, angle, 0x1234, -1), 0);
  return v;
}

int32_t script_cos(int32_t angle) {
  int32_t v = 0x5A5A5A5A;
  EXPECT_EQ(commands::vk_cos(state(), &v, angle, -7, 0x7FFFFFFF), 0);
  return v;
}

// Sine and cosine of r, each correctly rounded to 53 bits by MPFR.
SinCos mpfr_sin_cos(double r) {
  mpfr_t x, s, c;
  mpfr_inits2(53, x, s, c, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(x, r, MPFR_RNDN);
  mpfr_sin_cos(s, c, x, MPFR_RNDN);
  const SinCos out = {mpfr_get_d(s, MPFR_RNDN), mpfr_get_d(c, MPFR_RNDN)};
  mpfr_clears(x, s, c, static_cast<mpfr_ptr>(nullptr));
  return out;
}

::testing::AssertionResult correctly_rounded(double r) {
  const SinCos got = sin_cos_correctly_rounded(r);
  const SinCos want = mpfr_sin_cos(r);
  if (got.sin == want.sin && got.cos == want.cos) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << std::hexfloat << "r " << r << ": sin " << got.sin << " (want " << want.sin << "), cos "
         << got.cos << " (want " << want.cos << ")";
}

TEST(TrigMath, CorrectlyRoundedAtTableAnglesAndAcrossTheDomain) {
  for (int a = 0; a <= kFullTurn; ++a) ASSERT_TRUE(correctly_rounded(table_radians(a)));
  // The doubles around each multiple of pi/2 (up to 2*pi) stress the reduction.
  for (int k = 1; k <= 4; ++k) {
    double r = table_radians(2880 * k);
    for (int step = 0; step < 24; ++step) r = std::nextafter(r, 0.0);
    for (int step = 0; step < 48; ++step, r = std::nextafter(r, 8.0))
      ASSERT_TRUE(correctly_rounded(r));
  }
  std::mt19937_64 rng(20240611);
  std::uniform_real_distribution<double> domain(0.0, 6.283185307179586);
  for (int i = 0; i < 100000; ++i) ASSERT_TRUE(correctly_rounded(domain(rng)));
  for (double r : {0x1p-1074, 0x1p-600, 1e-9, 0.7853981633974483, 2.356194490192345})
    EXPECT_TRUE(correctly_rounded(r));
}

TEST(Tables, EveryEntryIsTheMpfrValueTimes65536Truncated) {
  for (int a = 0; a < kFullTurn; ++a) {
    const SinCos want = mpfr_sin_cos(table_radians(a));
    ASSERT_EQ(tables().sin[a], static_cast<int32_t>(want.sin * 65536.0)) << "sin angle " << a;
    ASSERT_EQ(tables().cos[a], static_cast<int32_t>(want.cos * 65536.0)) << "cos angle " << a;
  }
  EXPECT_EQ(tables().sin[kFullTurn], tables().sin[0]);
  EXPECT_EQ(tables().cos[kFullTurn], tables().cos[0]);
}
TEST(Tables, DigestPinsTheWin32Build) {
  EXPECT_EQ(tables_digest(tables()), kTablesDigest) << std::hex << tables_digest(tables());
}

struct Telling {
  int32_t angle, sin_entry, cos_entry, script_sin, script_cos;
};

// Whole-number values come out one lower in magnitude where the computed
// product falls just short of them (sin 30 degrees, cos 120 degrees).
constexpr Telling kTelling[] = {
    {0, 0, 65536, 0, 32768},
    {1, 35, 65535, 17, 32767},
    {32, 1143, 65526, 571, 32763},
    {960, 32767, 56755, 16383, 28377},
    {1440, 46340, 46340, 23170, 23170},
    {1920, 56755, 32768, 28377, 16384},
    {2880, 65536, 0, 32768, 0},
    {3840, 56755, -32767, 28377, -16384},
    {4800, 32767, -56755, 16383, -28378},
    {5760, 0, -65536, 0, -32768},
    {6720, -32768, -56755, -16384, -28378},
    {7680, -56755, -32768, -28378, -16384},
    {8640, -65536, 0, -32768, 0},
    {9600, -56755, 32768, -28378, 16384},
    {10560, -32768, 56755, -16384, 28377},
    {11519, -35, 65535, -18, 32767},
    {11520, 0, 65536, 0, 32768},
};

TEST(Tables, TellingEntriesAndTheValuesTheCommandsHandOver) {
  for (const Telling& t : kTelling) {
    EXPECT_EQ(tables().sin[t.angle], t.sin_entry) << "angle " << t.angle;
    EXPECT_EQ(tables().cos[t.angle], t.cos_entry) << "angle " << t.angle;
    EXPECT_EQ(script_sin(t.angle), t.script_sin) << "angle " << t.angle;
    EXPECT_EQ(script_cos(t.angle), t.script_cos) << "angle " << t.angle;
  }
}

TEST(Tables, SumsExtremesAndTheBreaksInSymmetry) {
  int64_t sin_sum = 0, cos_sum = 0;
  std::set<int> sin_extremes, cos_extremes, sin_not_odd, cos_not_even;
  for (int a = 0; a < kFullTurn; ++a) {
    sin_sum += tables().sin[a];
    cos_sum += tables().cos[a];
    if (std::abs(tables().sin[a]) >= 65536) sin_extremes.insert(a);
    if (std::abs(tables().cos[a]) >= 65536) cos_extremes.insert(a);
    if (a == 0) continue;
    if (tables().sin[a] != -tables().sin[kFullTurn - a]) sin_not_odd.insert(a);
    if (tables().cos[a] != tables().cos[kFullTurn - a]) cos_not_even.insert(a);
  }
  EXPECT_EQ(sin_sum, -2);
  EXPECT_EQ(cos_sum, 1);
  EXPECT_EQ(sin_extremes, (std::set<int>{2880, 8640}));
  EXPECT_EQ(cos_extremes, (std::set<int>{0, 5760}));
  EXPECT_EQ(sin_not_odd, (std::set<int>{960, 4800, 6720, 10560}));
  EXPECT_EQ(cos_not_even, (std::set<int>{3840, 7680}));
}

TEST(Tables, ClampAndCapHoldValuesToAByte) {
  struct Entry {
    int index, value;
  };
  constexpr Entry kClamp[] = {{0, 0},     {255, 0},   {256, 0},   {257, 1},
                              {400, 144}, {511, 255}, {512, 255}, {767, 255}};
  constexpr Entry kCap[] = {{0, 0}, {1, 1}, {254, 254}, {255, 255}, {256, 255}, {511, 255}};
  for (Entry e : kClamp) EXPECT_EQ(tables().clamp[e.index], e.value) << "clamp " << e.index;
  for (Entry e : kCap) EXPECT_EQ(tables().cap[e.index], e.value) << "cap " << e.index;
}

TEST(TrigCommands, OtherAnglesWrapModuloAFullTurnTowardMinusInfinity) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  struct Wrap {
    int32_t angle, index;
  };
  constexpr Wrap kWraps[] = {{-1, 11519},        {11521, 1},      {-11520, 0},  {-2880, 8640},
                             {23040 + 960, 960}, {-11521, 11519}, {kMin, 5632}, {kMax, 5887}};
  for (Wrap w : kWraps) {
    EXPECT_EQ(script_sin(w.angle), tables().sin[w.index] >> 1) << "angle " << w.angle;
    EXPECT_EQ(script_cos(w.angle), tables().cos[w.index] >> 1) << "angle " << w.angle;
  }
}

}  // namespace
}  // namespace vk::tables
