#pragma once
// When the transparent rows skip their black units: the whole rule, in plain
// integer code, fed what each row found and returning what the next row does.
//
// A row is seen as units of about kUnitPixels pixels. Skipping tests each
// unit for black with one branch and saves a unit's work for each black one;
// the branch mispredicts about once at either end of each run of black
// units, and such a branch waits for the unit's loads. A picture whose black
// comes and goes at random has many short runs, one whose rows repeat
// (sprites, tile maps, text) the same long runs row after row, so the rows
// judge by the row before them. A run that lies where a run lay in the row
// before costs less, or nothing: the branch predictor has seen its ends.
//
// The types are plain data, shared by every row file; the functions are in
// an unnamed namespace, so each translation unit (each compiled with its own
// instruction-set flags) keeps its own copy and none is linked from another.

#include <cstddef>
#include <cstdint>

namespace vk::copy::simd {

// The unit the rows test for black, in pixels, at every level.
inline constexpr size_t kUnitPixels = 32;
// What each run of black units costs, in units of work: the mispredicted
// branches at its ends. A run that starts the row costs nothing, since the
// row's first test finds it, so a row all black gains every unit. A run the
// row before had too costs what the kernel says (learnt_run_cost), since its
// branches are predicted: nothing where a unit's work is dear, a unit where
// it is only the select.
inline constexpr int32_t kRunCost = 4;
// The rows remember where their black units lay for the first
// kPatternUnits units of a row (4096 pixels); a unit past them counts as
// moved.
inline constexpr uint32_t kPatternUnits = 128;
// The pattern's word, in units.
inline constexpr uint32_t kWordUnits = 32;
// Rows start skipping after a row that gained at least one unit in
// kStartShare of its units...
inline constexpr int32_t kStartShare = 8;
// ...and stop only after one whose gain is at most kStopGain, so rows at the
// edge of the choice do not flip it back and forth.
inline constexpr int32_t kStopGain = 0;
// Counting costs a branch-free row of a cheap kernel a share of its time
// (docs/performance.md, "What the code's choices measured"), so while the rows
// do not skip only every kCountEvery-th row counts, the window's first among
// them; the rows between keep the choice.
inline constexpr uint32_t kCountEvery = 8;
// A window of fewer source bytes (a sprite) skips in every row without
// choosing: its source is in the first caches, where a mispredicted branch
// waits for little, and choosing would cost a 32x32 sprite more than half
// its time again (same page).
inline constexpr size_t kSpriteBytes = 32 * 1024;

// Which of a row's first kPatternUnits units were black, a bit each.
struct UnitPattern {
  uint32_t bits[kPatternUnits / kWordUnits];
};

// What a row found: its units, the black ones among them, the runs of black
// units that do not start the row, and where the black units lay.
struct RowFindings {
  uint32_t units, black, runs;
  UnitPattern pattern;
};

// Whose black units SkipState::above holds: no row's yet, a row's before the
// one just walked (the rows between were branch-free), or the one just
// walked.
enum class Above : uint8_t { kNone, kOlder, kLast };

// What a row does: every step through its mask (kBranchFree), the same while
// counting what it finds (kCount), or skipping its black units, which counts
// them too (kSkip).
enum class RowWork : uint8_t { kBranchFree, kCount, kSkip };

// The choice, carried from row to row of one window.
struct SkipState {
  bool sprite;           // every row skips, nothing is chosen
  bool skip;             // the next row skips
  uint32_t since_count;  // branch-free rows since the last that counted
  bool branch_free = false;  // tests and benchmarks: every row branch-free, not counting
  Above above_is = Above::kNone;
  UnitPattern above{};  // the black units of the last row that counted or skipped
};

// What each row of a window did and found, in order: rows past `capacity`
// are counted but not kept. Tests hand one to the rows through RowParams.
struct RowReport {
  RowWork* work;
  RowFindings* found;
  size_t capacity, rows;
  int32_t learnt_run_cost;  // the kernel's, as the rows chose with it
};

namespace {

// Counts a row's units in the order its walk meets them: each unit is one
// bit shifted into a word, and every kWordUnits units (and at the row's end)
// the word gives its black units and the runs they start, and is kept in the
// pattern while it has room. The only branch is on the word being full.
struct FindingsCounter {
  RowFindings found{};
  uint32_t word = 0, in_word = 0;
  uint32_t before = 1;  // whether the unit before the word was black, or the row starts
  [[gnu::always_inline]] void add(bool black) {
    word = (word << 1) | static_cast<uint32_t>(black);
    if (++in_word == kWordUnits) flush();
  }
  // The word's units: a unit starts a run where it is black and the one
  // before it (the next bit up, or `before` above the word's first) is not.
  void flush() {
    const uint32_t above = (word >> 1) | (before << (in_word - 1));
    found.black += static_cast<uint32_t>(__builtin_popcount(word));
    found.runs += static_cast<uint32_t>(__builtin_popcount(word & ~above));
    if (found.units < kPatternUnits) found.pattern.bits[found.units / kWordUnits] = word;
    found.units += in_word;
    before = word & 1;
    word = 0, in_word = 0;
  }
  const RowFindings& finish() {
    if (in_word != 0) flush();
    return found;
  }
};

// What a run the row before had too costs, in units of work, for kernel K.
template <class K>
constexpr int32_t learnt_run_cost() {
  if constexpr (requires { K::kLearntRunCost; }) {
    return K::kLearntRunCost;
  } else {
    return 0;
  }
}

// The row's runs that the row in `above` did not have, at most: each unit
// whose colour differs from that row's belongs to at most one of them.
constexpr uint32_t new_runs(const SkipState& s, const RowFindings& f) {
  if (s.above_is == Above::kNone) return f.runs;
  uint32_t moved = f.units > kPatternUnits ? f.units - kPatternUnits : 0;
  for (size_t i = 0; i < kPatternUnits / kWordUnits; ++i) {
    moved += static_cast<uint32_t>(__builtin_popcount(f.pattern.bits[i] ^ s.above.bits[i]));
  }
  return moved < f.runs ? moved : f.runs;
}

// Black units less the cost of their runs, `fresh` of them new.
constexpr int32_t gain(const RowFindings& f, uint32_t fresh, int32_t learnt_cost) {
  return static_cast<int32_t>(f.black) - kRunCost * static_cast<int32_t>(fresh) -
         learnt_cost * static_cast<int32_t>(f.runs - fresh);
}

constexpr bool starts_skipping(int32_t gain, const RowFindings& f) {
  return gain > kStopGain && kStartShare * gain >= static_cast<int32_t>(f.units);
}

// Whether a window of that many source bytes is a sprite.
constexpr bool is_sprite(size_t source_bytes) { return source_bytes < kSpriteBytes; }

constexpr SkipState start_window(size_t source_bytes) {
  const bool sprite = is_sprite(source_bytes);
  return {sprite, sprite, 0};
}

constexpr RowWork next_work(const SkipState& s) {
  if (s.skip) return RowWork::kSkip;
  return s.since_count == 0 && !s.branch_free ? RowWork::kCount : RowWork::kBranchFree;
}

// The choice of rows that tests and benchmarks ask to be branch-free, sprites
// too.
constexpr SkipState always_branch_free() {
  SkipState s{false, false, 1};
  s.branch_free = true;
  return s;
}

// After each row, what it did and, unless branch-free, what it found; the
// kernel's learnt_run_cost. A row that stops the skipping is followed by one
// that counts. So is a row that counted against an older row than the one
// before it and would have started had its runs all been learnt: whether
// they repeat is known only from two rows in turn.
constexpr void after_row(SkipState& s, RowWork work, const RowFindings& found,
                         int32_t learnt_cost) {
  if (s.sprite) return;
  if (work == RowWork::kBranchFree) {
    s.since_count = (s.since_count + 1) % kCountEvery;
    if (s.above_is == Above::kLast) s.above_is = Above::kOlder;
    return;
  }
  const int32_t g = gain(found, new_runs(s, found), learnt_cost);
  const bool compared_with_last = s.above_is == Above::kLast;
  s.above = found.pattern;
  s.above_is = Above::kLast;
  if (work == RowWork::kSkip) {
    s.skip = g > kStopGain;
    s.since_count = 0;
    return;
  }
  s.skip = starts_skipping(g, found);
  const bool ask_again =
      !s.skip && !compared_with_last && starts_skipping(gain(found, 0, learnt_cost), found);
  s.since_count = s.skip || ask_again ? 0 : 1 % kCountEvery;
}

inline void report_row(RowReport* report, RowWork work, const RowFindings& found,
                       int32_t learnt_cost) {
  if (report == nullptr) return;
  report->learnt_run_cost = learnt_cost;
  if (report->rows < report->capacity) {
    report->work[report->rows] = work;
    report->found[report->rows] = found;
  }
  ++report->rows;
}

}  // namespace
}  // namespace vk::copy::simd
