// The transparent rows' skip choice: the rule alone, the counting of what a
// row finds, and what each level's rows choose and find on the pictures
// that lead into each path, with the bytes of the scalar rows.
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


// What a row of units finds, each unit 'b' black or 'c' colour, as the rows
// count it.
simd::RowFindings findings_of(const std::string& units) {
  simd::FindingsCounter count;
  for (char c : units) count.add(c == 'b');
  return count.finish();
}

// What the counting finds in rows whose black runs start, end or cross a
// word of kWordUnits units: each run of black units that does not start the
// row counts once, wherever it lies, and the pattern holds each unit.
TEST(SkipChoice, FindingsCountEachRunOnceWhereverItCrossesAWord) {
  constexpr size_t w = simd::kWordUnits;
  auto row = [](std::initializer_list<std::pair<char, size_t>> parts) {
    std::string units;
    for (auto [c, n] : parts) units.append(n, c);
    return units;
  };
  struct Case {
    std::string units;
    uint32_t black, runs;
  };
  const Case cases[] = {
      {row({{'b', 2 * w + 3}}), 2 * w + 3, 0},                      // the row's start is no run
      {row({{'c', w - 1}, {'b', 1}, {'c', w}}), 1, 1},              // ends a word
      {row({{'c', w}, {'b', 8}}), 8, 1},                            // starts a word after colour
      {row({{'c', w - 1}, {'b', 2}, {'c', 5}}), 2, 1},              // across two words, once
      {row({{'c', w - 1}, {'b', w + 2}, {'c', 1}}), w + 2, 1},      // over a whole word
      {row({{'b', w}, {'c', 1}, {'b', w}}), 2 * w, 1},              // the row's own, then one
      {row({{'c', 2 * w}, {'b', 1}, {'c', 1}, {'b', 1}}), 2, 2},    // at the third word
  };
  for (const Case& c : cases) {
    const simd::RowFindings f = findings_of(c.units);
    EXPECT_EQ(f.units, c.units.size()) << c.units;
    EXPECT_EQ(f.black, c.black) << c.units;
    EXPECT_EQ(f.runs, c.runs) << c.units;
    for (size_t i = 0; i < c.units.size() && i < simd::kPatternUnits; ++i) {
      // Each word holds its first unit in its highest bit in use.
      const size_t word = i / w, in_word = std::min(w, c.units.size() - word * w);
      const bool black = (f.pattern.bits[word] >> (in_word - 1 - i % w)) & 1;
      ASSERT_EQ(black, c.units[i] == 'b') << c.units << " unit " << i;
    }
  }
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

class SkipChoiceRows : public LevelTest {};

// What each row of a window did, as the rows report it: C counted, B
// branch-free, S skipped, one letter a row from the top.
struct Reported {
  explicit Reported(size_t rows)
      : work(rows), found(rows), report{work.data(), found.data(), rows, 0, -1} {}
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
TEST_P(SkipChoiceRows, RowsAfterEachDecisionChooseAsTheyShouldAndMatchTheScalarRows) {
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
            // The branch-free rows of tests and benchmarks never choose.
            const std::string expect = t == &choosing ? f.works : std::string(rows, 'B');
            ASSERT_TRUE(works_fit(rep.works(), expect))
                << op.name << " " << level() << (t == &choosing ? "" : " branch-free") << " "
                << f.name << " (" << f.rows << ") width " << kPixels << ": rows did "
                << rep.works() << ", expected " << expect;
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
TEST_P(SkipChoiceRows, SkippingRowsWhoseUnitsChangeFromTheRowBeforeMatchTheScalarRows) {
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
TEST_P(SkipChoiceRows, RowsFindEachUnitOnceWhereverTheColourLies) {
  using simd::RowWork;
  const RowTable scalar = simd::row_table_for(Level::kScalar);
  const size_t step = table_.step_pixels;
  ASSERT_GT(step, 0u);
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

// Whole windows report what their rows chose: a sprite sheet's rows skip, a
// coin-flip picture's never do, bands of rows that repeat runs too short to
// pay when new skip where the kernel's rows cost a learnt run nothing (as
// they report it), a window just under the sprite limit skips
// every row and one at it chooses; and a window copied within one buffer 8
// pixels up and 8 left (its spans overlap, so the driver hands it over a row
// at a time) chooses as the same source copied to a buffer of its own.
TEST_P(SkipChoiceRows, WindowsChooseByTheirPicture) {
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
      // Each row did what the rule says from what the rows before it found.
      simd::SkipState replay = simd::start_window(3 * pic.width * pic.height);
      std::string replayed;
      for (size_t r = 0; r < works.size(); ++r) {
        const simd::RowWork work = simd::next_work(replay);
        replayed += "BCS"[static_cast<int>(work)];
        simd::after_row(replay, work, apart.found[r], apart.report.learnt_run_cost);
      }
      EXPECT_EQ(works, replayed) << op.name << " " << level() << " " << pic.name;
      const auto skips = static_cast<size_t>(std::count(works.begin(), works.end(), 'S'));
      if (expect == "sheet") {
        EXPECT_EQ(works[0], 'C') << op.name << " " << level() << " " << works;
        EXPECT_GT(skips, works.size() / 2) << op.name << " " << level() << " " << works;
      } else if (expect == "coin" || (expect == "bands" && apart.report.learnt_run_cost > 0)) {
        EXPECT_EQ(skips, 0u) << op.name << " " << level() << " " << pic.name << " " << works;
      } else if (expect == "bands") {
        EXPECT_GT(skips, works.size() / 2) << op.name << " " << level() << " " << works;
      } else {
        EXPECT_EQ(works, expect) << op.name << " " << level() << " " << pic.name;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, SkipChoiceRows, fast_levels(), level_param_name);

}  // namespace
}  // namespace vk::copy
