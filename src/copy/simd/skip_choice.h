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
// judge by the row before them.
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
// row's first test finds it, so a row all black gains every unit.
inline constexpr int32_t kRunCost = 4;
// Rows start skipping after a row that gained at least one unit in
// kStartShare of its units...
inline constexpr int32_t kStartShare = 8;
// ...and stop only after one whose gain is at most kStopGain, so rows at the
// edge of the choice do not flip it back and forth.
inline constexpr int32_t kStopGain = 0;
// Counting costs a branch-free row of a cheap kernel about a tenth of its
// time, so while the rows do not skip only every kCountEvery-th row counts,
// the window's first among them; the rows between keep the choice.
inline constexpr uint32_t kCountEvery = 8;
// A window of fewer source bytes (a sprite) skips in every row without
// choosing: its source is in the first caches, where a mispredicted branch
// waits for little, and choosing would cost a 32x32 sprite over half its time
// again.
inline constexpr size_t kSpriteBytes = 32 * 1024;

// What a row found: its units, the black ones among them, and the runs of
// black units that do not start the row.
struct RowFindings {
  uint32_t units, black, runs;
};

// What a row does: every step through its mask (kBranchFree), the same while
// counting what it finds (kCount), or skipping its black units, which counts
// them too (kSkip).
enum class RowWork : uint8_t { kBranchFree, kCount, kSkip };

// The choice, carried from row to row of one window.
struct SkipState {
  bool sprite;           // every row skips, nothing is chosen
  bool skip;             // the next row skips
  uint32_t since_count;  // branch-free rows since the last that counted
};

// What each row of a window did and found, in order: rows past `capacity`
// are counted but not kept. Tests hand one to the rows through RowParams.
struct RowReport {
  RowWork* work;
  RowFindings* found;
  size_t capacity, rows;
};

namespace {

// Counts a row's units in the order its walk meets them, without a branch.
struct FindingsCounter {
  RowFindings found{0, 0, 0};
  bool before = true;  // whether the unit before was black, or the row starts
  [[gnu::always_inline]] void add(bool black) {
    const uint32_t b = black;
    found.units += 1;
    found.black += b;
    found.runs += b & static_cast<uint32_t>(!before);
    before = black;
  }
  [[gnu::always_inline]] void add_black_run(uint32_t n) {
    found.units += n;
    found.black += n;
    found.runs += static_cast<uint32_t>(!before);
    before = true;
  }
};

// Black units less the cost of their runs.
constexpr int32_t gain(const RowFindings& f) {
  return static_cast<int32_t>(f.black) - kRunCost * static_cast<int32_t>(f.runs);
}

constexpr SkipState start_window(size_t source_bytes) {
  const bool sprite = source_bytes < kSpriteBytes;
  return {sprite, sprite, 0};
}

constexpr RowWork next_work(const SkipState& s) {
  if (s.skip) return RowWork::kSkip;
  return s.since_count == 0 ? RowWork::kCount : RowWork::kBranchFree;
}

// After each row, what it did and, unless branch-free, what it found. A row
// that stops the skipping is followed by one that counts.
constexpr void after_row(SkipState& s, RowWork work, const RowFindings& found) {
  if (s.sprite) return;
  const int32_t g = gain(found);
  switch (work) {
    case RowWork::kBranchFree:
      s.since_count = (s.since_count + 1) % kCountEvery;
      return;
    case RowWork::kCount:
      s.skip = g > kStopGain && kStartShare * g >= static_cast<int32_t>(found.units);
      s.since_count = s.skip ? 0 : 1 % kCountEvery;
      return;
    case RowWork::kSkip:
      s.skip = g > kStopGain;
      s.since_count = 0;
      return;
  }
}

inline void report_row(RowReport* report, RowWork work, const RowFindings& found) {
  if (report == nullptr) return;
  if (report->rows < report->capacity) {
    report->work[report->rows] = work;
    report->found[report->rows] = found;
  }
  ++report->rows;
}

}  // namespace
}  // namespace vk::copy::simd
