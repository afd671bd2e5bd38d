#pragma once
// A hostile script: a few buffers, the records that describe them, and a
// sequence of steps, each a command call or a change a script makes to a
// record between calls. decode() turns any bytes into one, so the fuzzer's
// inputs and a seeded generator's bytes both become scripts.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "reference.h"

namespace vk::fuzz {

enum class Op : uint8_t {
  // The 24 commands.
  kGcopyA,
  kGcopyB,
  kScgcopyB,
  kAdgcopyB,
  kAlgcopyB,
  kBcgcopyB,
  kHlgcopyB,
  kAndgcopyB,
  kOrgcopyB,
  kNotgcopyB,
  kSin,
  kCos,
  kPset,
  kCircleA,
  kCircleBA,
  kCircleBB,
  kCircleGDIB,
  kChkcollA,
  kChkcollB,
  kChklen,
  kTickcountA,
  kTickcountB,
  kGetdisp,
  kDispdraw,
  // Record changes: arguments are the new values.
  kSetCursor,       // x, y
  kSetCopyMode,     // mode
  kSetPaletteMode,  // mode
  kSetColor,        // color
  kSetGeometry,     // width, height, byte offset of the view into its buffer
  kSetWindow,       // window_width, window_height
  kSetTick,         // the clock a tick command reads, where the platform lets us set it
};
inline constexpr int kCommandCount = 24;

constexpr bool is_command(Op op) { return static_cast<int>(op) < kCommandCount; }

constexpr const char* op_name(Op op) {
  constexpr const char* kNames[] = {
      "vk_gcopyA",     "vk_gcopyB",        "vk_scgcopyB",  "vk_adgcopyB",  "vk_algcopyB",
      "vk_bcgcopyB",   "vk_hlgcopyB",      "vk_andgcopyB", "vk_orgcopyB",  "vk_notgcopyB",
      "vk_sin",        "vk_cos",           "vk_pset",      "vk_circleA",   "vk_circleBA",
      "vk_circleBB",   "vk_circleGDIB",    "vk_chkcollA",  "vk_chkcollB",  "vk_chklen",
      "vk_tickcountA", "vk_tickcountB",    "vk_getdisp",   "vk_dispdraw",  "set cursor",
      "set copy_mode", "set palette_mode", "set color",    "set geometry", "set window",
      "set tick"};
  return kNames[static_cast<int>(op)];
}

// The copy operation of a B copy command, or false.
constexpr bool copy_op_of(Op op, reference::CopyOp* out) {
  const int i = static_cast<int>(op) - static_cast<int>(Op::kGcopyB);
  if (i < 0 || i > static_cast<int>(reference::CopyOp::kNot)) return false;
  *out = static_cast<reference::CopyOp>(i);
  return true;
}

// Where a buffer's pixel block sits between its inaccessible neighbours.
enum class Placement : uint8_t {
  kEndAtGuard,    // the last byte is followed by the trailing guard page
  kStartAtGuard,  // the first byte follows the leading guard page
  kMisaligned,    // starts 1 to 63 bytes after the leading guard page
};

inline constexpr int kMaxBuffers = 3;
inline constexpr int64_t kMaxBlockBytes = 128 * 1024;
// A rare layout has two buffers whose whole window passes 16 MiB, where the
// plain copy streams its stores past the cache.
inline constexpr int64_t kLargeWindowBytes = int64_t{1} << 24;
inline constexpr int64_t kLargeBlockBytes = kLargeWindowBytes + 4 * 8400;

struct BufferShape {
  int32_t width = 1, height = 1;
  Placement placement = Placement::kEndAtGuard;
  uint8_t misalign = 0;
  uint32_t fill_seed = 0;
};

// Records: each buffer has two, its own view (2i) and a second one (2i + 1)
// that starts as a copy and may be given another geometry inside the block;
// then a palette record and a full-colour record with no pixels (width or
// height 0 or less), whose pixel pointers lead to inaccessible memory.
struct Layout {
  int buffers = 1;
  std::array<BufferShape, kMaxBuffers> shapes{};
  uint32_t record_seed = 0;
  bool large = false;  // two buffers of kLargeBlockBytes

  int record_count() const { return 2 * buffers + 2; }
  int palette_record() const { return 2 * buffers; }
  int empty_record() const { return 2 * buffers + 1; }
};

// A record index of kNoRecord passes a null record (vk_gcopyA only).
inline constexpr uint8_t kNoRecord = 0xFF;

struct Step {
  Op op = Op::kChklen;
  uint8_t record = 0;
  std::array<int32_t, 4> arg{};  // the command's integer arguments by position
};

struct Script {
  Layout layout;
  std::vector<Step> steps;
};

inline constexpr size_t kMaxSteps = 512;
inline constexpr size_t kLargeSteps = 8;

// Bytes in; reading past the end gives zeros.
class ByteReader {
 public:
  ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  uint32_t u32() {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= uint32_t{byte()} << (8 * i);
    return v;
  }
  uint16_t u16() { return static_cast<uint16_t>(byte() | (byte() << 8)); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t pos_ = 0;
};

// Values that sit on a rule's edge somewhere: the 32-bit extremes, the rate
// and amount limits, the circle step limits, the angle turn, the distance
// range, and sums that overflow when tripled or doubled.
inline constexpr int32_t kEdgeValues[] = {
    reference::kInt32Min,
    reference::kInt32Min + 1,
    -1073741824,
    -8388608,
    -65536,
    -46341,
    -32768,
    -11521,
    -11520,
    -2881,
    -257,
    -256,
    -255,
    -2,
    -1,
    0,
    1,
    2,
    3,
    4,
    127,
    128,
    254,
    255,
    256,
    257,
    258,
    720,
    721,
    1440,
    1441,
    2880,
    2881,
    5760,
    11519,
    11520,
    11521,
    23040,
    32767,
    32768,
    46340,
    46341,
    65535,
    65536,
    715827883,
    8388607,
    8388608,
    1073741824,
    reference::kInt32Max - 1,
    reference::kInt32Max,
};

inline int32_t edge_value(uint8_t b) {
  constexpr size_t n = sizeof(kEdgeValues) / sizeof(kEdgeValues[0]);
  return kEdgeValues[b % n];
}

// An integer argument: mostly small or near the buffers' sizes, often on an
// edge, sometimes any 32-bit value.
inline int32_t read_value(ByteReader& r) {
  const uint8_t kind = r.byte();
  switch (kind % 8) {
    case 0:
    case 1:
    case 2:
      return static_cast<int8_t>(r.byte());
    case 3:
      return r.byte() % 64;
    case 4:
    case 5:
      return edge_value(r.byte());
    case 6:
      return static_cast<int16_t>(r.u16());
    default:
      return static_cast<int32_t>(r.u32());
  }
}

// Widths: small and odd more often than not, so rows have padding bytes.
inline int32_t read_extent(ByteReader& r, int32_t large) {
  const uint8_t b = r.byte();
  if (b < 160) return 1 + b % 24;
  if (b < 240) return 1 + r.byte() % 64;
  return 1 + r.u16() % large;
}

inline Layout read_layout(ByteReader& r) {
  Layout l;
  const uint8_t count = r.byte();
  l.buffers = 1 + count % kMaxBuffers;
  // Not a pattern the fuzzer favours (as it does 0x00 and 0xFF runs), so that
  // large layouts, slow to check, stay rare.
  const bool large = count == 0xA7 && r.byte() == 0x5C;
  l.large = large;
  if (large) l.buffers = 2;
  for (int i = 0; i < l.buffers; ++i) {
    BufferShape& s = l.shapes[i];
    if (large) {
      // Both of one size, so the window over either is the whole buffer.
      s.width = i == 0 ? 2400 + r.u16() % 400 : l.shapes[0].width;
      s.height = static_cast<int32_t>(kLargeWindowBytes / (3 * s.width) + 2);
    } else {
      s.width = read_extent(r, 400);
      s.height = read_extent(r, 300);
      const int64_t stride = reference::stride_of(s.width);
      if (stride * s.height > kMaxBlockBytes) {
        s.height = static_cast<int32_t>(kMaxBlockBytes / stride);
      }
    }
    const uint8_t p = r.byte();
    s.placement = static_cast<Placement>(p % 3);
    s.misalign = static_cast<uint8_t>(1 + (p >> 2) % 63);
    s.fill_seed = r.u32();
  }
  l.record_seed = r.u32();
  return l;
}

// How often each step comes, out of 64: mostly copies after a fresh or an
// old origin, with the record changes that steer them.
inline constexpr Op kStepMix[64] = {
    Op::kGcopyA,      Op::kGcopyA,      Op::kGcopyA,      Op::kGcopyA,         Op::kGcopyA,
    Op::kGcopyB,      Op::kGcopyB,      Op::kGcopyB,      Op::kScgcopyB,       Op::kScgcopyB,
    Op::kAdgcopyB,    Op::kAdgcopyB,    Op::kAlgcopyB,    Op::kAlgcopyB,       Op::kAlgcopyB,
    Op::kBcgcopyB,    Op::kBcgcopyB,    Op::kHlgcopyB,    Op::kHlgcopyB,       Op::kAndgcopyB,
    Op::kAndgcopyB,   Op::kOrgcopyB,    Op::kOrgcopyB,    Op::kNotgcopyB,      Op::kNotgcopyB,
    Op::kSetCursor,   Op::kSetCursor,   Op::kSetCursor,   Op::kSetCursor,      Op::kSetCursor,
    Op::kSetCopyMode, Op::kSetCopyMode, Op::kSetCopyMode, Op::kSetPaletteMode, Op::kSetGeometry,
    Op::kSetGeometry, Op::kSetColor,    Op::kSetWindow,   Op::kSetTick,        Op::kPset,
    Op::kPset,        Op::kCircleA,     Op::kCircleA,     Op::kCircleBA,       Op::kCircleBA,
    Op::kCircleBB,    Op::kCircleBB,    Op::kCircleGDIB,  Op::kChkcollA,       Op::kChkcollA,
    Op::kChkcollB,    Op::kChkcollB,    Op::kChkcollB,    Op::kChklen,         Op::kChklen,
    Op::kSin,         Op::kCos,         Op::kTickcountA,  Op::kTickcountB,     Op::kGetdisp,
    Op::kDispdraw,    Op::kGcopyB,      Op::kAlgcopyB,    Op::kScgcopyB,
};

inline Script decode(const uint8_t* data, size_t size) {
  ByteReader r(data, size);
  Script s;
  s.layout = read_layout(r);
  const int records = s.layout.record_count();
  const size_t max_steps = s.layout.large ? kLargeSteps : kMaxSteps;
  while (!r.empty() && s.steps.size() < max_steps) {
    Step st;
    st.op = kStepMix[r.byte() % 64];
    const uint8_t pick = r.byte();
    st.record = static_cast<uint8_t>(pick % records);
    if (st.op == Op::kGcopyA && pick >= 250) st.record = kNoRecord;
    for (int32_t& a : st.arg) a = read_value(r);
    s.steps.push_back(st);
  }
  return s;
}

}  // namespace vk::fuzz
