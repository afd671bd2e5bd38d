#pragma once
// What the fast-row tests share: the operations as the driver sees them, the
// fourth arguments and what they reach, pictures, the level fixture, a fast
// window that records its calls, and records and buffers for whole commands.

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "common/first_difference.h"
#include "copy/driver.h"
#include "copy/ops/ops.h"
#include "copy/simd/row_table.h"
#include "copy/simd/rows.h"
#include "frame/command_table.h"
#include "frame/commands.h"
#include "frame/module_state.h"
#include "frame/pixel_layout.h"

#if defined(_WIN32)
#include "common/record_filler.h"
#else
#include "frame/native_record.h"
#endif

namespace vk::copy {
namespace simd {
inline void PrintTo(Level level, std::ostream* os) { *os << level_name(level); }
}  // namespace simd

namespace simd_cases {

using simd::Level;
using simd::RowTable;
using simd::TransparentRows;

// ---- Records as the build reads them: the view itself natively, the
// interpreter's record in the target's layout in the Windows builds.

#if defined(_WIN32)
using TestRecord = vk::testing::FilledRecord;
#else
class TestRecord {
 public:
  explicit TestRecord(const ScreenView& v) : record_{v} {}
  const ScreenRecord* get() const { return &record_; }

 private:
  ScreenRecord record_;
};
#endif

// ---- The operations, each as the driver sees it.

using CommandFn = int32_t (*)(ModuleState&, const ScreenRecord*, int32_t, int32_t, int32_t);
using RunRowsFn = void (*)(const CopyWindow&, Variant, const RowParams&, const RowTable&);

struct OpCase {
  const char* name;
  OpId id;
  RowFn scalar[2];
  RunRowsFn run_rows;
  CommandFn command;
  bool reads_copy_mode;               // has transparent rows
  bool (*reaches_rows)(int32_t arg);  // not refused, not handed over
  RowParams (*prepare)(int32_t arg, const tables::Tables&);
  bool unchanged_in_place;  // in place, the driver draws nothing
};

template <class Op>
OpCase op_case(const char* name) {
  return {name,
          Op::kId,
          {&Op::row_opaque, &Op::row_transparent},
          &run_rows<Op>,
          commands::record_command(name),
          reads_copy_mode(Op::kId),
          [](int32_t a) { return !Op::refuses(a) && Op::gate(a) == ops::Gate::kProceed; },
          &Op::prepare,
          Op::kUnchangedInPlace};
}

inline const std::vector<OpCase>& op_cases() {
  static const std::vector<OpCase> cases = {
#define VK_OP_CASE(op, command, mode) op_case<ops::op>(#command),
      VK_COPY_OPS(VK_OP_CASE)
#undef VK_OP_CASE
  };
  return cases;
}

inline const tables::Tables& the_tables() {
  static const auto* t = new tables::Tables();
  return *t;
}

// The fourth arguments at the edges of every operation's range.
inline constexpr int32_t kBoundaryArgs[] = {INT_MIN, -257, -256, -255, -129, -128,   -127,
                                            -2,      -1,   0,    1,    2,    127,    128,
                                            129,     255,  256,  257,  258,  INT_MAX};

struct Prepared {
  int32_t arg;
  RowParams params;
};

// The distinct row parameters that the given arguments reach.
template <class Args>
std::vector<Prepared> reached(const OpCase& op, const Args& args) {
  std::vector<Prepared> out;
  for (int32_t a : args) {
    if (!op.reaches_rows(a)) continue;
    const RowParams p = op.prepare(a, the_tables());
    bool seen = false;
    for (const Prepared& q : out) seen |= q.params.value == p.value && q.params.table == p.table;
    if (!seen) out.push_back({a, p});
  }
  return out;
}

inline const char* variant_name(Variant v) {
  return v == Variant::kOpaque ? "opaque" : "transparent";
}

// ---- Data.

class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 7;
    s_ ^= s_ << 17;
    return static_cast<uint32_t>(s_ >> 32);
  }
  int range(int lo, int hi) { return lo + static_cast<int>(next() % (hi - lo + 1)); }

 private:
  uint64_t s_;
};

// Runs of pixels of one kind each: random, black, one or two zero bytes, and
// bytes from the edges; runs long enough to fill whole blocks with black.
inline void fill_pixels(uint8_t* p, size_t bytes, Rng& rng) {
  static const uint8_t kEdges[] = {0, 1, 127, 128, 129, 254, 255};
  size_t i = 0;
  while (i < bytes) {
    const int kind = rng.range(0, 5);
    const size_t run = 3 * static_cast<size_t>(rng.range(1, 40));
    for (size_t end = i + run < bytes ? i + run : bytes; i < end; ++i) {
      const int k = static_cast<int>(i % 3);
      const uint8_t random = static_cast<uint8_t>(rng.next());
      const uint8_t edge = kEdges[rng.range(0, 6)];
      const uint8_t kinds[] = {random,                        // random
                               0,                             // black
                               k == 1 ? uint8_t{0} : random,  // one zero byte
                               k == 1 ? random : uint8_t{0},  // two zero bytes
                               edge,                          // edge bytes
                               k == 2 ? uint8_t{0} : edge};   // and a zero red byte
      p[i] = kinds[kind];
    }
  }
}

// One random pixel that is not black.
inline void fill_visible(uint8_t* px, Rng& rng) {
  do {
    for (int b = 0; b < 3; ++b) px[b] = static_cast<uint8_t>(rng.next());
  } while ((px[0] | px[1] | px[2]) == 0);
}

// ---- The levels.

class LevelTest : public ::testing::TestWithParam<Level> {
 protected:
  void SetUp() override {
    if (!simd::cpu_supports(GetParam()))
      GTEST_SKIP() << simd::level_name(GetParam()) << " is not supported by this CPU";
    table_ = simd::row_table_for(GetParam());
    ASSERT_EQ(table_.level, GetParam());
  }
  const char* level() const { return simd::level_name(GetParam()); }
  RowTable table_;
};

// The suites run at every level but the scalar one, the reference.
static_assert(simd::kLevels[0] == Level::kScalar);
inline auto fast_levels() {
  return ::testing::ValuesIn(std::begin(simd::kLevels) + 1, std::end(simd::kLevels));
}

inline std::string level_param_name(const ::testing::TestParamInfo<Level>& info) {
  return simd::level_name(info.param);
}

// ---- A fast window that records its calls and works nothing, standing in
// for the rows where a test asks what the driver hands them.

struct FastCall {
  const uint8_t* src;
  uint8_t* dst;
  size_t rows;
  ptrdiff_t src_stride, dst_stride;
};
inline std::vector<FastCall>& fast_calls() {
  static std::vector<FastCall> calls;
  return calls;
}
inline void recording_window(const uint8_t* src, uint8_t* dst, size_t, size_t rows, ptrdiff_t ss,
                             ptrdiff_t ds, const RowParams&) {
  fast_calls().push_back({src, dst, rows, ss, ds});
}

// ---- Whole commands on records.

// Pixel memory with a margin on both sides, so a record may start a few
// bytes before or after it.
struct Buffer {
  static constexpr size_t kMargin = 64;
  Buffer(int w, int h) : width(w), height(h), stride(static_cast<size_t>(row_stride(w))) {
    storage.assign(2 * kMargin + stride * h, 0xC5);
  }
  uint8_t* pixels() { return storage.data() + kMargin; }
  int width, height;
  size_t stride;
  std::vector<uint8_t> storage;
};

struct CommandCase {
  uint32_t seed;
  size_t op;
  int src_w, src_h, dst_w, dst_h;
  bool same_buffer;
  int byte_shift;  // the destination record's pixels, from the source's
  int32_t ox, oy, cx, cy, w, h, copy_mode, arg;

  std::string describe() const {
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "seed %u %s src %dx%d dst %dx%d%s shift %d origin (%d,%d) cursor (%d,%d) "
                  "width %d height %d copy_mode %d (%s) arg %d",
                  seed, op_cases()[op].name, src_w, src_h, dst_w, dst_h,
                  same_buffer ? " same buffer" : "", byte_shift, ox, oy, cx, cy, w, h, copy_mode,
                  copy_mode == 2   ? "transparent"
                  : copy_mode <= 1 ? "opaque"
                                   : "none",
                  arg);
    return buf;
  }
};

struct Outcome {
  std::vector<uint8_t> src, dst;
  int32_t result, origin_x, origin_y;
  bool drew;
};

// The case's buffers filled from its seed, vk_gcopyA from the source record,
// the case's command into the destination record.
inline Outcome run_case(const CommandCase& c, ModuleState& state) {
  Rng r(c.seed ^ 0xA5A5u);
  Buffer src(c.src_w, c.src_h), dst(c.dst_w, c.dst_h);
  fill_pixels(src.pixels(), src.stride * c.src_h, r);
  fill_pixels(dst.pixels(), dst.stride * c.dst_h, r);
  ScreenView sv;
  sv.width = c.src_w;
  sv.height = c.src_h;
  sv.pixels = src.pixels();
  ScreenView dv = sv;
  dv.width = c.dst_w;
  dv.height = c.dst_h;
  dv.pixels = c.same_buffer ? src.pixels() + c.byte_shift : dst.pixels();
  dv.cursor_x = c.cx;
  dv.cursor_y = c.cy;
  dv.copy_mode = c.copy_mode;
  const TestRecord sr(sv), dr(dv);
  const std::vector<uint8_t> src_before = src.storage, dst_before = dst.storage;
  commands::vk_gcopyA(state, sr.get(), c.ox, c.oy, 0);
  const int32_t result = op_cases()[c.op].command(state, dr.get(), c.w, c.h, c.arg);
  return {src.storage,
          dst.storage,
          result,
          state.copy_source.x,
          state.copy_source.y,
          src.storage != src_before || dst.storage != dst_before};
}

// Window w's transparent rows from `table` on a copy of dst against the
// scalar rows on another: the first difference, "" when none. dst holds the
// window's rows w.dst_stride apart: bottom-up, its top row last, or with a
// negative stride top-down, its top row first.
inline std::string transparent_difference(const OpCase& op, CopyWindow w, const RowParams& params,
                                   const std::vector<uint8_t>& dst, const RowTable& scalar,
                                   const RowTable& table) {
  const size_t top = w.dst_stride > 0 ? (w.row_count - 1) * static_cast<size_t>(w.dst_stride) : 0;
  std::vector<uint8_t> want = dst, got = dst;
  w.dst_top = want.data() + top;
  op.run_rows(w, Variant::kTransparent, params, scalar);
  w.dst_top = got.data() + top;
  op.run_rows(w, Variant::kTransparent, params, table);
  return vk::testing::first_difference(want, got, 0, want.size());
}

}  // namespace simd_cases
}  // namespace vk::copy
