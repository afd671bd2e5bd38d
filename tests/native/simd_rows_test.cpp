// Every fast row against its operation's exact scalar row, at every level
// this CPU has: all (s, d) byte pairs at the boundary arguments, rows of
// every length at every byte offset with canaries, and whole commands on
// random records, same-buffer overlaps included.
//
// The Win32 build compiles this file too (tests/win32/simd_levels_test.cpp),
// since 32-bit code generation differs.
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

// ---- Kernels: every (s, d) byte pair.

class SimdKernels : public LevelTest {};

// Source byte i & 255 over destination byte i >> 8 for every i; with
// `black_every` set, a black source pixel sits at that pixel interval, so
// every block mixes kept and worked pixels.
void pair_sweep(std::vector<uint8_t>* src, std::vector<uint8_t>* dst, int black_every) {
  src->clear();
  dst->clear();
  uint32_t i = 0;
  for (size_t px = 0; i < 65536 || px % 32 != 0; ++px) {
    if (black_every && px % black_every == 7) {
      src->insert(src->end(), {0, 0, 0});
      dst->insert(dst->end(), {0x5A, 0xA5, 0x00});
      continue;
    }
    for (int k = 0; k < 3; ++k, ++i) {
      src->push_back(static_cast<uint8_t>(i));
      dst->push_back(static_cast<uint8_t>(i >> 8));
    }
  }
}

TEST_P(SimdKernels, EveryBytePairAtBoundaryArgumentsMatchesTheScalarRow) {
  for (int black_every : {0, 16}) {
    std::vector<uint8_t> src, dst;
    pair_sweep(&src, &dst, black_every);
    const size_t pixels = src.size() / 3;
    for (const OpCase& op : op_cases()) {
      for (const Prepared& pr : reached(op, kBoundaryArgs)) {
        for (Variant v : {Variant::kOpaque, Variant::kTransparent}) {
          const simd::FastWindow& fast = table_.get(op.id, v);
          if (v == Variant::kTransparent && !op.reads_copy_mode) {
            ASSERT_EQ(fast.fn, nullptr) << op.name << " never draws transparently";
            continue;
          }
          ASSERT_NE(fast.fn, nullptr) << op.name << " " << variant_name(v);
          std::vector<uint8_t> want = dst, got = dst;
          op.scalar[static_cast<int>(v)](src.data(), want.data(), pixels, pr.params);
          fast.fn(src.data(), got.data(), pixels, 1, 0, 0, pr.params);
          for (size_t b = 0; b < want.size(); ++b) {
            if (want[b] == got[b]) continue;
            ADD_FAILURE() << op.name << " " << variant_name(v) << " " << level() << " arg "
                          << pr.arg << " black every " << black_every << ": s " << int{src[b]}
                          << " d " << int{dst[b]} << " byte " << b << " expected " << int{want[b]}
                          << " actual " << int{got[b]};
            break;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, SimdKernels, fast_levels(), level_param_name);

// ---- The skip choice.

// What a row of units finds, each unit 'b' black or 'c' colour, as the rows
// count it.
simd::RowFindings findings_of(const std::string& units) {
  simd::FindingsCounter count;
  for (char c : units) count.add(c == 'b');
  return count.finish();
}

// The rule alone: what each row does from what the rows before it found.
// Each case is a window's source bytes, the kernel's cost of a learnt run,
// and the units each row finds if it counts or skips (a branch-free row
// finds nothing); the rows' works must follow.
TEST(SkipChoice, EachRowWorksAsWhatTheRowsBeforeItFoundSays) {
  constexpr size_t u = 80, share = u / simd::kStartShare, run = simd::kRunCost;
  static_assert(share * simd::kStartShare == u && share > 1 && run > 1);
  // n black units from unit `at` on, in runs of `len` (0: one run) a unit of
  // colour apart.
  auto black = [](size_t n, size_t at = 0, size_t len = 0) {
    std::string row(u, 'c');
    for (size_t i = at, in_run = 0; n > 0; ++i) {
      if (len != 0 && in_run == len) {
        in_run = 0;
        continue;
      }
      row[i] = 'b', --n, ++in_run;
    }
    return row;
  };
  const std::string all = black(u), none = black(0), at_share = black(share),
                    below = black(share - 1), thin = black(1),
                    runs_at_share = black(share + 2 * run, 1, (share + 2 * run) / 2),
                    runs_below = black(share + 2 * run - 1, 1, (share + 2 * run) / 2),
                    runs_gone = black(2 * run, 1, run),
                    // runs that gain a share only once learnt, or a unit
                    // more or less; the same moved on
                    learnt_share = black(share, 1, share / 2),
                    learnt_below = black(share - 1, 1, share / 2),
                    learnt_two_more = black(share + 2, 1, share / 2 + 1),
                    learnt_moved = black(share, 3, share / 2),
                    only_learnt = black(share, 1, run),
                    only_learnt_moved = black(share, 2, run);
  const size_t big = simd::kSpriteBytes;
  struct Case {
    const char* name;
    size_t bytes;
    int32_t learnt_cost;
    std::vector<std::string> rows;
    const char* works;  // C counts, B branch-free, S skips
  };
  const std::vector<std::string> eight_none(8, none);
  auto then = [](std::vector<std::string> a, std::vector<std::string> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"a window's first row counts", big, 0, {all, all}, "CS"},
      {"a share of one unit in kStartShare starts it", big, 0, {at_share, none}, "CS"},
      {"one unit less does not", big, 0, {below, all}, "CB"},
      {"each new run costs kRunCost units", big, 0, {runs_at_share, none}, "CS"},
      {"one unit less with runs does not, until they repeat",
       big,
       0,
       {runs_below, runs_below, none},
       "CCS"},
      {"a thin gain keeps it on", big, 0, {all, thin, thin, at_share, none, all}, "CSSSSC"},
      {"new runs that cost all it gains stop it", big, 0, {all, runs_gone, all}, "CSC"},
      {"runs that repeat start it and keep it on",
       big,
       0,
       {only_learnt, only_learnt, only_learnt, only_learnt, none},
       "CCSSS"},
      {"runs that moved are new; where they repeat again, it starts again",
       big,
       0,
       {only_learnt, only_learnt, only_learnt_moved, only_learnt_moved, none},
       "CCSCS"},
      {"it asks again only once", big, 0, {learnt_share, learnt_moved, learnt_moved}, "CCB"},
      {"below the share learnt it does not ask again", big, 0, {learnt_below, all}, "CB"},
      {"a learnt run costs the kernel's cost", big, 1, {learnt_two_more, learnt_two_more, none},
       "CCS"},
      {"so less than that does not ask again", big, 1, {learnt_share, learnt_share}, "CB"},
      {"rows between counts keep the choice", big, 0, std::vector<std::string>(17, none),
       "CBBBBBBBCBBBBBBBC"},
      {"and find nothing even where all is black",
       big,
       0,
       {none, all, all, all, all, all, all, all, all},
       "CBBBBBBBC"},
      {"a count after branch-free rows compares with an older row",
       big,
       0,
       then(eight_none, {only_learnt, only_learnt, none}),
       "CBBBBBBBCCS"},
      {"after a stop the count starts again",
       big,
       0,
       {all, none, none, none, none, none, none, none, none, none},
       "CSCBBBBBBB"},
      {"under the sprite limit every row skips", big - 1, 0, {none, none, none}, "SSS"},
  };
  for (const Case& c : cases) {
    simd::SkipState state = simd::start_window(c.bytes);
    std::string works;
    for (const std::string& row : c.rows) {
      const simd::RowWork work = simd::next_work(state);
      works += "BCS"[static_cast<int>(work)];
      simd::after_row(state, work,
                      work == simd::RowWork::kBranchFree ? simd::RowFindings{} : findings_of(row),
                      c.learnt_cost);
    }
    EXPECT_EQ(works, c.works) << c.name;
  }
}

// ---- Rows through the driver: every length and byte offset, canaries.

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

// Window w's transparent rows from `table` on a copy of dst against the
// scalar rows on another: the first difference, "" when none. dst holds the
// window's rows w.dst_stride apart: bottom-up, its top row last, or with a
// negative stride top-down, its top row first.
std::string transparent_difference(const OpCase& op, CopyWindow w, const RowParams& params,
                                   const std::vector<uint8_t>& dst, const RowTable& scalar,
                                   const RowTable& table) {
  const size_t top = w.dst_stride > 0 ? (w.row_count - 1) * static_cast<size_t>(w.dst_stride) : 0;
  std::vector<uint8_t> want = dst, got = dst;
  w.dst_top = want.data() + top;
  op.run_rows(w, Variant::kTransparent, params, scalar);
  w.dst_top = got.data() + top;
  op.run_rows(w, Variant::kTransparent, params, table);
  return first_difference(want, got, 0, want.size());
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

// What each row of a window did, as the rows report it: C counted, B
// branch-free, S skipped, one letter a row from the top.
struct Reported {
  explicit Reported(size_t rows)
      : work(rows), found(rows), report{work.data(), found.data(), rows, 0} {}
  std::string works() const {
    std::string out;
    for (size_t r = 0; r < report.rows && r < work.size(); ++r) {
      out += "BCS"[static_cast<int>(work[r])];
    }
    return out;
  }
  std::vector<simd::RowWork> work;
  std::vector<simd::RowFindings> found;
  simd::RowReport report;
};

// Whether `works` fits `pattern`, where '?' fits any row.
bool works_fit(const std::string& works, const std::string& pattern) {
  if (works.size() != pattern.size()) return false;
  for (size_t i = 0; i < works.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != works[i]) return false;
  }
  return true;
}

// Windows whose earlier rows lead the last one into each path: starting to
// skip, keeping on while the gain holds, stopping where black comes in many
// short runs, not starting on a thin gain, and the rows between two that
// count keeping the choice; each row's work as reported, and the bytes. The
// rows are just wide enough that two of them are past the sprite limit, with
// or without a lone block; the last row is random runs of black and colour,
// every other row one kind throughout. The rows lie top-down in memory, so
// the window is walked in the fixture's order (see RowsRiseInMemory...).
TEST_P(SimdRows, RowsAfterEachDecisionChooseAsTheyShouldAndMatchTheScalarRows) {
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  const RowTable &choosing = table_,
                 branch_free = simd::row_table_for(GetParam(), TransparentRows::kBranchFree);
  // b: black; c: colour; t: a thin gain, one black run of six units in
  // colour; f: one unit black, one in colour, and so on; r: random runs.
  struct Fixture {
    const char* name;
    const char* rows;   // from the window's top row down
    const char* works;  // what each row does
  };
  const Fixture fixtures[] = {
      {"skipping starts", "br", "CS"},
      {"branch-free stays", "cr", "CB"},
      {"skipping goes on over black", "bbr", "CSS"},
      {"skipping goes on over a thin gain", "btr", "CSS"},
      {"skipping stops at short runs", "bfr", "CSC"},
      {"a thin gain does not start it", "tr", "CB"},
      {"rows between counts keep branch-free", "cbr", "CBB"},
      {"the eighth row after a count counts", "cbbbbbbbbr", "CBBBBBBBCS"},
      {"skipping, stopping, starting again", "bfbrbr", "CSCS??"},
  };
  Rng rng(23);
  size_t pixels_now = 0;
  auto fill_row = [&](uint8_t* p, char kind) {
    size_t i = 0;
    bool black = rng.range(0, 1) == 0;
    while (i < pixels_now) {
      size_t run = kind == 't' ? (i == 3 * 32 ? 6 * 32 : 3 * 32) : kind == 'f' ? 32 : 0;
      if (kind == 'r') run = static_cast<size_t>(rng.range(1, 100));
      if (kind == 't') black = i == 3 * 32;
      if (kind == 'b' || kind == 'c') black = kind == 'b', run = pixels_now;
      for (size_t end = std::min(pixels_now, i + run); i < end; ++i) {
        if (!black) fill_visible(p + 3 * i, rng);
      }
      black = !black;
    }
  };
  // Two rows of the narrower width's blocks reach the sprite limit.
  const size_t wide = (simd::kSpriteBytes / 6 + 31) / 32 * 32;
  ASSERT_GE(2 * 3 * wide, simd::kSpriteBytes);
  for (const OpCase& op : op_cases()) {
    if (!op.reads_copy_mode) continue;
    RowParams params = op.prepare(op.id == OpId::kBrightness ? 40 : 100, the_tables());
    for (const size_t pixels : {wide + 16 + 5, wide + 5}) {
      pixels_now = pixels;
      const size_t kPixels = pixels, kBytes = 3 * kPixels;
      for (const Fixture& f : fixtures) {
        for (int seed = 0; seed < 8; ++seed) {
          const size_t rows = std::strlen(f.rows);
          std::vector<uint8_t> src(rows * kBytes), dst(rows * kBytes);
          for (size_t r = 0; r < rows; ++r) fill_row(&src[r * kBytes], f.rows[r]);
          fill_pixels(dst.data(), dst.size(), rng);
          CopyWindow w;
          w.src_top = src.data();
          w.pixels = kPixels;
          w.row_count = rows;
          w.src_stride = w.dst_stride = -static_cast<ptrdiff_t>(kBytes);
          for (const RowTable* t : {&choosing, &branch_free}) {
            Reported rep(rows);
            params.report = &rep.report;
            ASSERT_EQ(transparent_difference(op, w, params, dst, scalar, *t), "")
                << op.name << " transparent " << level() << (t == &choosing ? "" : " branch-free")
                << " " << f.name << " (" << f.rows << ") seed " << seed << " width " << kPixels;
            if (t == &choosing) {
              ASSERT_TRUE(works_fit(rep.works(), f.works))
                  << op.name << " " << level() << " " << f.name << " (" << f.rows << ") width "
                  << kPixels << ": rows did " << rep.works() << ", expected " << f.works;
            }
          }
        }
      }
    }
  }
}

// Skipping rows that follow rows of one pattern of 32-pixel cells, seven
// black and one in colour over and over, with one cell changed in the third
// row: a black cell given one coloured pixel anywhere in it, or a coloured
// cell made black; every cell of a row past the sprite limit in turn, and
// past the units whose pattern the rows keep. The rows skip as the pattern
// says, whatever the changed unit holds, and the bytes are the scalar rows'.
TEST_P(SimdRows, SkippingRowsWhoseUnitsChangeFromTheRowBeforeMatchTheScalarRows) {
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  const size_t pixels = (simd::kSpriteBytes / 6 + 31) / 32 * 32 + 5, bytes = 3 * pixels;
  const size_t cells = (pixels + 31) / 32;
  ASSERT_GT(cells, simd::kPatternUnits);
  Rng rng(37);
  auto pattern_row = [&](uint8_t* p, size_t changed) {
    for (size_t c = 0; c < cells; ++c) {
      const bool black = (c % 8 != 7) != (c == changed);
      const size_t end = std::min(pixels, 32 * c + 32);
      for (size_t i = 32 * c; i < end; ++i) {
        if (!black) fill_visible(p + 3 * i, rng);
      }
      if (black && c == changed) {
        const size_t at = std::min(pixels - 1, 32 * c + static_cast<size_t>(rng.range(0, 31)));
        fill_visible(p + 3 * at, rng);
      }
    }
  };
  for (const OpCase& op : op_cases()) {
    if (!op.reads_copy_mode) continue;
    RowParams params = op.prepare(op.id == OpId::kBrightness ? 40 : 100, the_tables());
    for (size_t changed = 0; changed < cells; ++changed) {
      std::vector<uint8_t> src(4 * bytes, 0), dst(4 * bytes);
      for (size_t r = 0; r < 4; ++r) pattern_row(&src[r * bytes], r == 2 ? changed : cells);
      fill_pixels(dst.data(), dst.size(), rng);
      CopyWindow w;
      w.src_top = src.data();
      w.pixels = pixels;
      w.row_count = 4;
      w.src_stride = w.dst_stride = -static_cast<ptrdiff_t>(bytes);
      Reported rep(4);
      params.report = &rep.report;
      ASSERT_EQ(transparent_difference(op, w, params, dst, scalar, table_), "")
          << op.name << " " << level() << " cell " << changed << " changed";
      ASSERT_EQ(rep.works(), "CSSS") << op.name << " " << level() << " cell " << changed;
    }
  }
}

// What the rows find, in the walk that skips (a sprite's rows) and in the
// one that counts (a wide window's first row): a row all black finds each of
// its units black and no run that costs; one coloured pixel anywhere takes
// one black unit away, and starts a run that costs unless it lies in the
// row's last unit. A lone block ending a row (where a step is two blocks) is
// no unit.
TEST_P(SimdRows, RowsFindEachUnitOnceWhereverTheColourLies) {
  using simd::RowWork;
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  const size_t step = GetParam() == Level::kAvx2 ? 32 : 16;
  const size_t wide = (simd::kSpriteBytes / 3 + 31) / 32 * 32;
  struct Width {
    size_t pixels;
    RowWork work;
  };
  const Width widths[] = {{16, RowWork::kSkip},          {32, RowWork::kSkip},
                          {48, RowWork::kSkip},          {64, RowWork::kSkip},
                          {3 * 32 + 16, RowWork::kSkip}, {7 * 32, RowWork::kSkip},
                          {wide, RowWork::kCount},       {wide + 16, RowWork::kCount}};
  Rng rng(29);
  const OpCase& op = op_cases()[0];
  RowParams params = op.prepare(0, the_tables());
  for (const Width& wd : widths) {
    const size_t n = wd.pixels, lone = n % step;
    // Every pixel of the narrow rows; the first and last units of the wide.
    std::vector<ptrdiff_t> at = {-1};
    for (size_t p = 0; p < n; ++p) {
      if (n < 1024 || p < 96 || p >= n - 96) at.push_back(static_cast<ptrdiff_t>(p));
    }
    for (ptrdiff_t p : at) {
      std::vector<uint8_t> src(3 * n, 0), dst(3 * n);
      if (p >= 0) fill_visible(&src[3 * static_cast<size_t>(p)], rng);
      fill_pixels(dst.data(), dst.size(), rng);
      CopyWindow w;
      w.src_top = src.data();
      w.pixels = n;
      w.row_count = 1;
      Reported rep(1);
      params.report = &rep.report;
      ASSERT_EQ(transparent_difference(op, w, params, dst, scalar, table_), "")
          << level() << " width " << n << " colour at " << p;
      const std::string where =
          std::string(level()) + " width " + std::to_string(n) + " colour at " + std::to_string(p);
      ASSERT_EQ(rep.report.rows, 1u) << where;
      ASSERT_EQ(rep.work[0], wd.work) << where;
      const simd::RowFindings& f = rep.found[0];
      ASSERT_GE(f.units, n / 32) << where;
      ASSERT_LE(f.units, n / 16) << where;
      const bool in_unit = p >= 0 && static_cast<size_t>(p) < n - lone;
      ASSERT_EQ(f.black, f.units - (in_unit ? 1 : 0)) << where;
      if (!in_unit || static_cast<size_t>(p) >= n - lone - 16) {
        ASSERT_EQ(f.runs, 0u) << where;
      } else if (static_cast<size_t>(p) + 32 < n - lone) {
        ASSERT_EQ(f.runs, 1u) << where;
      }
    }
  }
}

// A picture for the choice: 64-pixel cells, each holding a disc of radius
// 6..14 on black (a sprite sheet), or black and colour in runs of 1..64
// pixels at random (coin flips); `fill` writes picture row y.
void sheet_row(uint8_t* row, size_t width, size_t y, Rng& rng) {
  for (size_t x = 0; x < width; ++x) {
    const size_t cx = x / 64, cy = y / 64;
    const long r = 6 + static_cast<long>((cx * 7 + cy * 13) % 9);
    const long dx = static_cast<long>(x % 64) - 32, dy = static_cast<long>(y % 64) - 32;
    if (dx * dx + dy * dy <= r * r) {
      fill_visible(row + 3 * x, rng);
    } else {
      std::fill(row + 3 * x, row + 3 * x + 3, uint8_t{0});
    }
  }
}
void coin_flip_row(uint8_t* row, size_t width, size_t, Rng& rng) {
  size_t x = 0;
  bool black = rng.range(0, 1) == 0;
  while (x < width) {
    const size_t end = std::min(width, x + static_cast<size_t>(rng.range(1, 64)));
    for (; x < end; ++x) {
      if (black) {
        std::fill(row + 3 * x, row + 3 * x + 3, uint8_t{0});
      } else {
        fill_visible(row + 3 * x, rng);
      }
    }
    black = !black;
  }
}
// Bands of 16 rows, each the same row throughout: black runs of 48..63
// pixels, each holding at most one whole unit, between runs of colour of
// 1..16, so that every black unit is a run of its own.
void band_row(uint8_t* row, size_t width, size_t y, Rng& rng) {
  Rng band(1000 + y / 16);
  size_t x = 0;
  for (bool black = true; x < width; black = !black) {
    const size_t end = std::min(width, x + static_cast<size_t>(black ? band.range(48, 63)
                                                                     : band.range(1, 16)));
    for (; x < end; ++x) {
      if (black) {
        std::fill(row + 3 * x, row + 3 * x + 3, uint8_t{0});
      } else {
        fill_visible(row + 3 * x, rng);
      }
    }
  }
}
void colour_row(uint8_t* row, size_t width, size_t, Rng& rng) {
  for (size_t x = 0; x < width; ++x) fill_visible(row + 3 * x, rng);
}

// The kernels whose skipping rows pay for each black run even where the
// branch predictor knows it.
bool pays_for_predicted_branches(OpId op) {
  return op == OpId::kPlain || op == OpId::kAnd || op == OpId::kNot || op == OpId::kBrightness;
}

// Whole windows report what their rows chose: a sprite sheet's rows skip, a
// coin-flip picture's never do, bands of rows that repeat runs too short to
// pay when new skip where a predicted branch costs the kernel nothing (the
// kernels that multiply), a window just under the sprite limit skips
// every row and one at it chooses; and a window copied within one buffer 8
// pixels up and 8 left (its spans overlap, so the driver hands it over a row
// at a time) chooses as the same source copied to a buffer of its own.
TEST_P(SimdRows, WindowsChooseByTheirPicture) {
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  using RowFill = void (*)(uint8_t*, size_t, size_t, Rng&);
  struct Picture {
    const char* name;
    RowFill fill;
    size_t width, height;
    const char* expect;  // what the rows do, or for wide sheets: "sheet"
  };
  const size_t limit_rows = simd::kSpriteBytes / (3 * 256);
  const std::string under(limit_rows, 'S');
  std::string at = "C";
  while (at.size() < limit_rows + 1) at += at.size() % 8 == 0 ? 'C' : 'B';
  const Picture pictures[] = {
      {"sprite sheet", sheet_row, 640, 192, "sheet"},
      {"coin flips", coin_flip_row, 1024, 64, "coin"},
      {"bands", band_row, 1024, 64, "bands"},
      {"colour just under the sprite limit", colour_row, 256, limit_rows, under.c_str()},
      {"colour at the sprite limit", colour_row, 256, limit_rows + 1, at.c_str()},
  };
  Rng rng(31);
  for (const OpCase& op : op_cases()) {
    if (!op.reads_copy_mode) continue;
    RowParams params = op.prepare(op.id == OpId::kBrightness ? 40 : 100, the_tables());
    for (const Picture& pic : pictures) {
      const size_t w8 = pic.width + 8, h8 = pic.height + 8, stride = 3 * w8;
      // One buffer, bottom row first, as the interpreter keeps it: picture
      // row y at memory row h8 - 1 - y.
      std::vector<uint8_t> one(stride * h8);
      for (size_t y = 0; y < h8; ++y) pic.fill(&one[(h8 - 1 - y) * stride], w8, y, rng);
      // The source, picture rows 8.. from pixel 8 on, in a buffer of its own
      // whose rows lie top-down, so that it is walked top row first too.
      std::vector<uint8_t> src(stride * h8, 0), dst(stride * h8);
      for (size_t y = 0; y < pic.height; ++y) {
        std::copy_n(&one[(h8 - 1 - (y + 8)) * stride + 24], 3 * pic.width, &src[y * stride]);
      }
      fill_pixels(dst.data(), dst.size(), rng);
      CopyWindow w;
      w.pixels = pic.width;
      w.row_count = pic.height;
      w.src_stride = w.dst_stride = -static_cast<ptrdiff_t>(stride);
      w.src_top = src.data();
      Reported apart(pic.height), within(pic.height);
      params.report = &apart.report;
      ASSERT_EQ(transparent_difference(op, w, params, dst, scalar, table_), "")
          << op.name << " " << level() << " " << pic.name;
      // Within one buffer: the transparent_difference buffers are copies of
      // `one`, source and destination both in them.
      {
        std::vector<uint8_t> want = one, got = one;
        params.report = &within.report;
        w.src_stride = w.dst_stride = static_cast<ptrdiff_t>(stride);
        for (auto [buf, table] :
             {std::pair{&want, &scalar}, std::pair{&got, static_cast<const RowTable*>(&table_)}}) {
          w.src_top = buf->data() + (h8 - 1 - 8) * stride + 24;
          w.dst_top = buf->data() + (h8 - 1) * stride;
          op.run_rows(w, Variant::kTransparent, params, *table);
        }
        ASSERT_EQ(first_difference(want, got, 0, want.size()), "")
            << op.name << " " << level() << " " << pic.name << " within one buffer";
      }
      const std::string works = apart.works(), expect = pic.expect;
      EXPECT_EQ(within.works(), works) << op.name << " " << level() << " " << pic.name;
      const auto skips = static_cast<size_t>(std::count(works.begin(), works.end(), 'S'));
      if (expect == "sheet") {
        EXPECT_EQ(works[0], 'C') << op.name << " " << level() << " " << works;
        EXPECT_GT(skips, works.size() / 2) << op.name << " " << level() << " " << works;
      } else if (expect == "coin" || (expect == "bands" && pays_for_predicted_branches(op.id))) {
        EXPECT_EQ(skips, 0u) << op.name << " " << level() << " " << pic.name << " " << works;
      } else if (expect == "bands") {
        EXPECT_GT(skips, works.size() / 2) << op.name << " " << level() << " " << works;
      } else {
        EXPECT_EQ(works, expect) << op.name << " " << level() << " " << pic.name;
      }
    }
  }
}

// Windows of several rows within one block of memory: the source and the
// destination shifted by whole rows and by a few bytes either way, their rows
// interleaved, and their spans apart, touching or overlapping by a byte or
// three. A window whose spans are disjoint goes to the fast rows in one call;
// any other goes row by row, each row by the overlap rule.
TEST_P(SimdRows, WindowsShiftedAcrossRowsMatchTheScalarRows) {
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

// ---- Whole commands on random records.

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

INSTANTIATE_TEST_SUITE_P(, SimdCommands, fast_levels(), level_param_name);

// ---- Dispatch.

TEST(SimdDispatch, TablesFollowTheCpu) {
  const Level best = simd::best_level();
  // The levels nest: a CPU with one has every level below it.
  for (Level level : simd::kLevels) {
    EXPECT_EQ(simd::cpu_supports(level), level <= best) << simd::level_name(level);
    // Asking for a level gives it, or the best the CPU has below it.
    EXPECT_EQ(simd::row_table_for(level).level, level <= best ? level : best);
  }
  EXPECT_EQ(std::make_unique<ModuleState>()->row_table.level, best);

  const RowTable scalar = simd::row_table_for(Level::kScalar);
  for (const OpCase& op : op_cases()) {
    for (Variant v : {Variant::kOpaque, Variant::kTransparent}) {
      EXPECT_EQ(scalar.get(op.id, v).fn, nullptr) << op.name;
      const bool has_rows = v == Variant::kOpaque || op.reads_copy_mode;
      if (best != Level::kScalar) {
        EXPECT_EQ(simd::best_row_table().get(op.id, v).fn != nullptr, has_rows) << op.name;
      }
    }
  }
}

}  // namespace
}  // namespace vk::copy
