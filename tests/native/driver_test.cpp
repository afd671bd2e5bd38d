// The copy driver: which windows go to the fast rows in one call and in what
// order, windows shifted within one buffer, and whole commands on random
// records, overlaps included, against the scalar level.
//
// The Win32 build compiles this file too (tests/win32/), since 32-bit code
// generation differs.
//
// VK_SIMD_SEED=n runs only command case n and prints it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/first_difference.h"
#include "common/simd_cases.h"
#include "copy/driver.h"
#include "copy/simd/row_table.h"
#include "copy/simd/rows.h"
#include "frame/commands.h"
#include "frame/module_state.h"
#include "frame/pixel_layout.h"

namespace vk::copy {
namespace {

using namespace simd_cases;
using vk::testing::first_difference;


class DriverRows : public LevelTest {};

// Windows of several rows within one block of memory: the source and the
// destination shifted by whole rows and by a few bytes either way, their rows
// interleaved, and their spans apart, touching or overlapping by a byte or
// three. A window whose spans are disjoint goes to the fast rows in one call;
// any other goes row by row, each row by the overlap rule.
TEST_P(DriverRows, WindowsShiftedAcrossRowsMatchTheScalarRows) {
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  const int32_t args[] = {-128, 128};
  Rng rng(11);
  for (const OpCase& op : op_cases()) {
    for (const Prepared& pr : reached(op, args)) {
      for (Variant v : {Variant::kOpaque, Variant::kTransparent}) {
        for (size_t n : {16, 21, 48}) {
          const size_t bytes = 3 * n;
          for (size_t rows : {2, 4}) {
            for (ptrdiff_t ss : {ptrdiff_t(bytes), ptrdiff_t(bytes + 4), ptrdiff_t(2 * bytes)}) {
              for (ptrdiff_t ds : {ss, ss + 3}) {
                const ptrdiff_t r1 = static_cast<ptrdiff_t>(rows) - 1;
                const ptrdiff_t b = static_cast<ptrdiff_t>(bytes);
                std::vector<ptrdiff_t> shifts;
                for (ptrdiff_t e = -3; e <= 3; ++e) {
                  for (ptrdiff_t k = -r1 - 1; k <= r1 + 1; ++k) shifts.push_back(k * ss + e);
                  shifts.push_back(b + r1 * ds + e);     // destination span above the source's
                  shifts.push_back(-(b + r1 * ss) + e);  // and below it
                }
                const ptrdiff_t reach = b + (r1 + 2) * (ss > ds ? ss : ds) + 8;
                std::vector<uint8_t> mem0(static_cast<size_t>(3 * reach + 2 * b));
                for (ptrdiff_t shift : shifts) {
                  fill_pixels(mem0.data(), mem0.size(), rng);
                  CopyWindow w;
                  w.pixels = n;
                  w.row_count = rows;
                  w.src_stride = ss;
                  w.dst_stride = ds;
                  std::vector<uint8_t> want = mem0, got = mem0;
                  const ptrdiff_t top = reach + r1 * ss + b;
                  w.src_top = want.data() + top;
                  w.dst_top = want.data() + top + shift;
                  op.run_rows(w, v, pr.params, scalar);
                  w.src_top = got.data() + top;
                  w.dst_top = got.data() + top + shift;
                  op.run_rows(w, v, pr.params, table_);
                  ASSERT_EQ(first_difference(want, got, 0, want.size()), "")
                      << op.name << " " << variant_name(v) << " " << level() << " arg " << pr.arg
                      << " pixels " << n << " rows " << rows << " strides " << ss << " " << ds
                      << " destination shifted by " << shift;
                }
              }
            }
          }
        }
      }
    }
  }
}

// The order the driver hands rows to the fast rows: a window whose spans are
// disjoint in one call with its rows rising in memory (the bottom row first
// where the buffers are bottom-up, as the interpreter's are; as given where
// they are top-down; as given for a sprite), any other a row at a time from
// the top row down. A fast window that records its calls stands in for the
// rows.
TEST(SimdDriver, DisjointWindowsRiseInMemoryAndOthersGoTopRowFirst) {
  RowTable recording;
  recording.rows[static_cast<int>(OpId::kPlain)][static_cast<int>(Variant::kOpaque)] = {
      recording_window};
  const OpCase& plain = op_cases()[0];
  // Four rows just past the sprite limit.
  const size_t pixels = simd::kSpriteBytes / 12 + 1;
  const auto kStride = static_cast<ptrdiff_t>(3 * pixels + 4);
  std::vector<uint8_t> a(20 * kStride), b(20 * kStride);
  size_t rows = 4;
  auto run = [&](const uint8_t* src_top, uint8_t* dst_top, ptrdiff_t ss, ptrdiff_t ds) {
    fast_calls().clear();
    CopyWindow w;
    w.src_top = src_top;
    w.dst_top = dst_top;
    w.pixels = pixels;
    w.row_count = rows;
    w.src_stride = ss;
    w.dst_stride = ds;
    plain.run_rows(w, Variant::kOpaque, RowParams{}, recording);
    return fast_calls();
  };
  // Bottom-up buffers: rows 0..3 from the top at 9, 8, 7, 6 strides in.
  auto calls = run(&a[9 * kStride], &b[9 * kStride], kStride, kStride);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].src, &a[6 * kStride]);
  EXPECT_EQ(calls[0].dst, &b[6 * kStride]);
  EXPECT_EQ(calls[0].src_stride, -kStride);
  EXPECT_EQ(calls[0].dst_stride, -kStride);
  EXPECT_EQ(calls[0].rows, 4u);
  // Top-down buffers: as given.
  calls = run(&a[6 * kStride], &b[6 * kStride], -kStride, -kStride);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].src, &a[6 * kStride]);
  EXPECT_EQ(calls[0].src_stride, -kStride);
  // One bottom-up buffer, the destination one row up: the spans overlap, so
  // row by row from the top row down.
  calls = run(&a[9 * kStride], &a[10 * kStride], kStride, kStride);
  ASSERT_EQ(calls.size(), 4u);
  for (size_t r = 0; r < 4; ++r) {
    EXPECT_EQ(calls[r].src, &a[(9 - r) * kStride]) << "row " << r;
    EXPECT_EQ(calls[r].dst, &a[(10 - r) * kStride]) << "row " << r;
    EXPECT_EQ(calls[r].rows, 1u);
  }
  // Three such rows: a sprite, as given.
  rows = 3;
  calls = run(&a[9 * kStride], &b[9 * kStride], kStride, kStride);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].src, &a[9 * kStride]);
  EXPECT_EQ(calls[0].src_stride, kStride);
}


CommandCase make_case(uint32_t seed) {
  Rng r(seed);
  CommandCase c{};
  c.seed = seed;
  c.op = seed % op_cases().size();
  c.same_buffer = r.range(0, 2) == 0;
  c.src_w = r.range(1, 110) | 1;  // odd widths leave padding in every row
  c.src_h = r.range(1, 7);
  if (r.range(0, 3) == 0) c.src_w = r.range(1, 110);
  c.dst_w = c.same_buffer ? c.src_w : r.range(1, 110);
  c.dst_h = c.same_buffer ? c.src_h : r.range(1, 7);
  const int cm[] = {0, 0, 2, 2, 2, 1, -1, 3};
  c.copy_mode = cm[r.range(0, 7)];
  c.arg = r.range(0, 1) ? kBoundaryArgs[r.range(0, static_cast<int>(std::size(kBoundaryArgs)) - 1)]
                        : r.range(-300, 300);
  if (c.same_buffer) {
    // The destination one row or one pixel either way, or in place, and the
    // record itself shifted by up to 3 bytes either way.
    c.byte_shift = r.range(-3, 3);
    c.ox = r.range(0, 1);
    c.oy = r.range(0, 1);
    c.cx = c.ox + r.range(-1, 1);
    c.cy = c.oy + r.range(-1, 1);
    c.w = c.src_w;
    c.h = c.src_h;
  } else {
    c.ox = r.range(-2, c.src_w / 2);
    c.oy = r.range(-1, c.src_h / 2);
    c.cx = r.range(-3, c.dst_w / 2);
    c.cy = r.range(-1, c.dst_h / 2);
    c.w = r.range(-1, 120);
    c.h = r.range(0, 8);
  }
  return c;
}

// FNV-1a over both buffers.
uint32_t checksum(const Outcome& o) {
  uint32_t h = 2166136261u;
  for (const auto* v : {&o.src, &o.dst})
    for (uint8_t b : *v) h = (h ^ b) * 16777619u;
  return h;
}

class SimdCommands : public LevelTest {};

TEST_P(SimdCommands, RandomRecordsAndOverlapsMatchTheScalarLevel) {
  auto scalar_state = std::make_unique<ModuleState>();
  auto level_state = std::make_unique<ModuleState>();
  scalar_state->row_table = simd::row_table_for(Level::kScalar);
  level_state->row_table = table_;

  uint32_t first = 1, last = 3000;
  bool verbose = false;
  if (const char* env = std::getenv("VK_SIMD_SEED")) {
    first = last = static_cast<uint32_t>(std::strtoul(env, nullptr, 10));
    verbose = true;
  }
  uint32_t drew = 0;
  for (uint32_t seed = first; seed <= last; ++seed) {
    const CommandCase c = make_case(seed);
    const Outcome want = run_case(c, *scalar_state);
    const Outcome got = run_case(c, *level_state);
    drew += want.drew ? 1 : 0;
    if (verbose) {
      std::printf("%s\n  result %d origin (%d,%d) drew %d checksum scalar %08x %s %08x\n",
                  c.describe().c_str(), got.result, got.origin_x, got.origin_y, got.drew,
                  checksum(want), level(), checksum(got));
    }
    const std::string where = c.describe() + " level " + level();
    ASSERT_EQ(got.result, want.result) << where;
    ASSERT_EQ(got.origin_x, want.origin_x) << where;
    ASSERT_EQ(got.origin_y, want.origin_y) << where;
    const size_t src_stride = static_cast<size_t>(row_stride(c.src_w));
    ASSERT_EQ(first_difference(want.src, got.src, Buffer::kMargin, src_stride), "")
        << where << " (source buffer)";
    ASSERT_EQ(first_difference(want.dst, got.dst, Buffer::kMargin,
                               static_cast<size_t>(row_stride(c.dst_w))),
              "")
        << where << " (destination buffer)";
  }
  // The cases are only worth their time if many of them draw.
  if (!verbose) {
    EXPECT_GT(drew, (last - first) / 3);
  }
}

INSTANTIATE_TEST_SUITE_P(, DriverRows, fast_levels(), level_param_name);
INSTANTIATE_TEST_SUITE_P(, SimdCommands, fast_levels(), level_param_name);

}  // namespace
}  // namespace vk::copy
