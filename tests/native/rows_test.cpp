// Each level's rows against their operation's exact scalar rows: every
// length at every byte offset with canaries, one pixel against black or
// colour at every position, runs in each kind of transparent row, and
// windows past the caches.
//
// The Win32 build compiles this file too (tests/win32/), since 32-bit code
// generation differs.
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

class SimdRows : public LevelTest {};

TEST_P(SimdRows, EveryLengthAndOffsetMatchesTheScalarRowAndStaysInside) {
  constexpr size_t kGuard = 32, kMaxPixels = 3 * 32 + 3;
  constexpr uint8_t kCanary = 0xC5;
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  const int32_t args[] = {-128, 1, 128, 255, 256};
  Rng rng(7);
  std::vector<uint8_t> dst0(2 * kGuard + 3 * kMaxPixels + 3);
  for (const OpCase& op : op_cases()) {
    for (const Prepared& pr : reached(op, args)) {
      for (Variant v : {Variant::kOpaque, Variant::kTransparent}) {
        for (size_t n = 0; n <= kMaxPixels; ++n) {
          for (size_t so = 0; so < 4; ++so) {
            for (size_t dof = 0; dof < 4; ++dof) {
              // The source row ends its allocation, so the sanitizer sees a read
              // past it; the destination has canaries after it.
              std::vector<uint8_t> src(kGuard + so + 3 * n, kCanary);
              std::fill(dst0.begin(), dst0.end(), kCanary);
              fill_pixels(src.data() + kGuard + so, 3 * n, rng);
              fill_pixels(dst0.data() + kGuard + dof, 3 * n, rng);
              const std::vector<uint8_t> src_before = src;
              CopyWindow w;
              w.src_top = src.data() + kGuard + so;
              w.pixels = n;
              w.row_count = 1;
              std::vector<uint8_t> want = dst0, got = dst0;
              w.dst_top = want.data() + kGuard + dof;
              op.run_rows(w, v, pr.params, scalar);
              w.dst_top = got.data() + kGuard + dof;
              op.run_rows(w, v, pr.params, table_);
              const std::string diff = first_difference(want, got, kGuard + dof, want.size());
              ASSERT_EQ(diff, "") << op.name << " " << variant_name(v) << " " << level() << " arg "
                                  << pr.arg << " pixels " << n << " src offset " << so
                                  << " dst offset " << dof;
              ASSERT_EQ(src, src_before) << op.name << " wrote its source";
            }
          }
        }
      }
    }
  }
}

// Transparent rows decide step by step and vector by vector whether there is
// anything to draw. Rows of three 32-pixel groups and a lone 16-pixel block
// (every step shape of every level, head, middle and end), all black or
// black-free but for one pixel at each position: a black pixel in colour, a
// coloured one, or a pixel with one low byte set, in black.
TEST_P(SimdRows, OnePixelAgainstBlackOrColourAtEveryPositionMatchesTheScalarRow) {
  constexpr size_t kPixels = 3 * 32 + 16;
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  Rng rng(17);
  auto colour = [&rng](uint8_t* px) {
    do {
      for (int b = 0; b < 3; ++b) px[b] = static_cast<uint8_t>(rng.next());
    } while ((px[0] | px[1] | px[2]) == 0);
  };
  struct Pattern {
    const char* name;
    bool black_around;
    uint8_t odd[3];  // the one pixel; all 0xFF: a random colour
  };
  const Pattern patterns[] = {
      {"black in colour", false, {0, 0, 0}}, {"colour in black", true, {0xFF, 0xFF, 0xFF}},
      {"(0,0,1) in black", true, {0, 0, 1}}, {"(1,0,0) in black", true, {1, 0, 0}},
      {"(0,1,0) in black", true, {0, 1, 0}},
  };
  for (const OpCase& op : op_cases()) {
    if (!op.reads_copy_mode) continue;
    const RowParams params = op.prepare(op.id == OpId::kBrightness ? -40 : 100, the_tables());
    for (const Pattern& pat : patterns) {
      // Position kPixels: no odd pixel, the row all black or all colour.
      for (size_t at = 0; at <= kPixels; ++at) {
        std::vector<uint8_t> src(3 * kPixels, 0), dst(3 * kPixels);
        for (size_t i = 0; i < kPixels; ++i) {
          if (!pat.black_around) colour(&src[3 * i]);
        }
        if (at < kPixels) {
          if (pat.odd[0] == 0xFF) {
            colour(&src[3 * at]);
          } else {
            std::copy(pat.odd, pat.odd + 3, &src[3 * at]);
          }
        }
        fill_pixels(dst.data(), dst.size(), rng);
        CopyWindow w;
        w.src_top = src.data();
        w.pixels = kPixels;
        w.row_count = 1;
        std::vector<uint8_t> want = dst, got = dst;
        w.dst_top = want.data();
        op.run_rows(w, Variant::kTransparent, params, scalar);
        w.dst_top = got.data();
        op.run_rows(w, Variant::kTransparent, params, table_);
        ASSERT_EQ(first_difference(want, got, 0, want.size()), "")
            << op.name << " transparent " << level() << " " << pat.name << " at pixel " << at;
      }
    }
  }
}

// A transparent row skips its black units, counts them or works every step
// through its mask, as the window's choice says; the test hands each row its
// choice (RowParams::skip). A run [s, e) of colour in black, or of black in
// colour, at every start and end within the first units of a row of three
// 32-pixel groups, with or without a lone 16-pixel block, in each kind of row.
TEST_P(SimdRows, RunsAtEveryPositionInEachKindOfRowMatchTheScalarRow) {
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  const RowTable &choosing = table_,
                 branch_free = simd::row_table_for(GetParam(), TransparentRows::kBranchFree);
  Rng rng(19);
  using simd::RowWork;
  for (const OpCase& op : op_cases()) {
    if (!op.reads_copy_mode) continue;
    RowParams params = op.prepare(op.id == OpId::kBrightness ? -40 : 100, the_tables());
    for (const size_t kPixels : {3 * 32 + 16, 3 * 32}) {
      const size_t kBytes = 3 * kPixels;
      for (RowWork work : {RowWork::kSkip, RowWork::kCount, RowWork::kBranchFree}) {
        for (bool black_run : {false, true}) {
          for (size_t s = 0; s < 2 * 32 + 16; ++s) {
            for (size_t e = s + 1; e <= kPixels && e <= s + 48; ++e) {
              std::vector<uint8_t> src(kBytes), dst(kBytes);
              for (size_t i = 0; i < kPixels; ++i) {
                if (black_run == (i < s || i >= e)) fill_visible(&src[3 * i], rng);
              }
              fill_pixels(dst.data(), dst.size(), rng);
              CopyWindow w;
              w.src_top = src.data();
              w.pixels = kPixels;
              w.row_count = 1;
              for (const RowTable* t : {&choosing, &branch_free}) {
                simd::SkipState state{false, work == RowWork::kSkip,
                                      work == RowWork::kCount ? 0u : 1u};
                params.skip = &state;
                ASSERT_EQ(transparent_difference(op, w, params, dst, scalar, *t), "")
                    << op.name << " transparent " << level()
                    << (t == &choosing ? "" : " branch-free") << " row work "
                    << static_cast<int>(work) << ": " << (black_run ? "black" : "colour")
                    << " run [" << s << ", " << e << ")";
              }
            }
          }
        }
      }
    }
  }
}

// Windows past the caches, where the plain copy streams its stores and the
// other rows prefetch: every operation in both variants, rows at every
// alignment (odd strides), just long enough or several blocks long plus a
// tail; the padding between rows must stay as it was.
TEST_P(SimdRows, WindowsPastTheCachesMatchTheScalarRows) {
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  Rng rng(13);
  for (size_t n : {86, 1001}) {
    // Enough rows that the blocks alone, without the rows' tails, pass the size.
    const size_t bytes = 3 * n, rows = simd::kStreamBytes / (bytes - bytes % 48) + 1;
    const ptrdiff_t ss = static_cast<ptrdiff_t>(bytes + 5), ds = static_cast<ptrdiff_t>(bytes + 3);
    std::vector<uint8_t> src(rows * static_cast<size_t>(ss)), dst(rows * static_cast<size_t>(ds));
    fill_pixels(src.data(), src.size(), rng);
    fill_pixels(dst.data(), dst.size(), rng);
    CopyWindow w;
    w.pixels = n;
    w.row_count = rows;
    w.src_stride = ss;
    w.dst_stride = ds;
    w.src_top = src.data() + (rows - 1) * static_cast<size_t>(ss);
    for (const OpCase& op : op_cases()) {
      const RowParams params = op.prepare(77, the_tables());
      for (Variant v : {Variant::kOpaque, Variant::kTransparent}) {
        std::vector<uint8_t> want = dst, got = dst;
        w.dst_top = want.data() + (rows - 1) * static_cast<size_t>(ds);
        op.run_rows(w, v, params, scalar);
        w.dst_top = got.data() + (rows - 1) * static_cast<size_t>(ds);
        op.run_rows(w, v, params, table_);
        ASSERT_EQ(first_difference(want, got, 0, static_cast<size_t>(ds)), "")
            << op.name << " " << variant_name(v) << " " << level() << " pixels " << n;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, SimdRows, fast_levels(), level_param_name);

}  // namespace
}  // namespace vk::copy
