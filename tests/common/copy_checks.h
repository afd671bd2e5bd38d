#pragma once
// Case tables and checks of the copy commands, shared by the native tests and
// the Win32 tests of the real DLL. A backend B provides:
//   B::Buffer with width/height/stride/at/snapshot/fill_random/fill/
//     fill_padding/set_cursor/set_copy_mode/set_palette_mode/view_pixels_of
//   make(w, h), gcopyA(Buffer*, x, y), run(command, dst, w, h, arg)

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/first_difference.h"
#include "copy/ops/ops.h"

namespace vk::testing {

// A picture-coordinate view of a snapshot of a buffer's bytes.
struct Image {
  std::vector<uint8_t> bytes;
  int width, height, stride;
  uint8_t* at(int x, int y) { return bytes.data() + (height - 1 - y) * stride + 3 * x; }
};

template <class Buf>
Image image_of(const Buf& b) {
  return {b.snapshot(), b.width(), b.height(), b.stride()};
}

// Reads the stored source origin as the next copy sees it: the source record
// is pointed at a 1024 x 1024 probe whose pixels encode their coordinates,
// and one pixel is copied. Returns false when the origin lies outside it.
template <class B>
bool probe_origin(B& backend, typename B::Buffer& src, int32_t* x, int32_t* y) {
  static constexpr int kProbe = 1024;
  auto probe = backend.make(kProbe, kProbe);
  for (int py = 0; py < kProbe; ++py) {
    for (int px = 0; px < kProbe; ++px) {
      uint8_t* p = probe->at(px, py);
      p[0] = static_cast<uint8_t>(px);
      p[1] = static_cast<uint8_t>(py);
      p[2] = static_cast<uint8_t>(0x80 | (px >> 8) | ((py >> 8) << 2));
    }
  }
  auto out = backend.make(1, 1);
  out->fill(0x11);
  src.view_pixels_of(*probe);
  src.set_cursor(0, 0);
  src.set_palette_mode(0);
  const int32_t r = backend.run("gcopyB", *out, 1, 1, 0);
  src.view_pixels_of(src);
  const uint8_t* p = out->at(0, 0);
  if (r != 0 || (p[2] & 0x80) == 0) return false;
  *x = p[0] | ((p[2] & 3) << 8);
  *y = p[1] | (((p[2] >> 2) & 3) << 8);
  return true;
}

// Where a copy puts pixels: w x h from source (fx, fy) to destination (tx, ty).
struct Placement {
  int fx, fy, tx, ty, w, h;
};

// The byte formula of a command: new byte from source byte, destination
// byte and the command's fourth argument.
using ByteFn = uint8_t (*)(int s, int d, int32_t arg);

inline uint8_t plain_byte(int s, int, int32_t) { return static_cast<uint8_t>(s); }

// What the copy does, worked on images in the defined order: rows from the
// window's top downwards, pixels left to right, each pixel read before it is
// written. `dst` and `src` may be the same image. The plain opaque copy moves
// 4 bytes at a time, then 2, then 1, each move read whole before written.
inline void simulate(Image& dst, Image& src, const Placement& p, bool transparent,
                     ByteFn byte = plain_byte, int32_t arg = 0, bool plain_moves = false) {
  for (int j = 0; j < p.h; ++j) {
    uint8_t* s = src.at(p.fx, p.fy + j);
    uint8_t* d = dst.at(p.tx, p.ty + j);
    if (plain_moves && !transparent) {
      const int n = 3 * p.w;
      int i = 0;
      auto move = [&](int size) {
        uint8_t tmp[4];
        std::memcpy(tmp, s + i, size);
        std::memcpy(d + i, tmp, size);
        i += size;
      };
      while (n - i >= 4) move(4);
      if (n - i >= 2) move(2);
      if (n - i == 1) move(1);
      continue;
    }
    for (int k = 0; k < p.w; ++k) {
      uint8_t sp[3], dp[3];
      std::memcpy(sp, s + 3 * k, 3);
      std::memcpy(dp, d + 3 * k, 3);
      if (transparent && (sp[0] | sp[1] | sp[2]) == 0) continue;
      for (int b = 0; b < 3; ++b) d[3 * k + b] = byte(sp[b], dp[b], arg);
    }
  }
}

inline std::string first_difference(const Image& expected, const std::vector<uint8_t>& actual) {
  return first_difference(expected.bytes, actual, 0, static_cast<size_t>(expected.stride));
}

struct WindowCase {
  const char* name;
  int src_w, src_h;
  int32_t origin_x, origin_y;
  int dst_w, dst_h;
  int32_t cursor_x, cursor_y;
  int32_t w, h;
  int32_t result;
  Placement copied;  // w == 0: nothing changes
  int32_t after_x, after_y;
  int32_t src_cursor_x = 0;
  int32_t src_palette = 0, dst_palette = 0;
};

inline const std::vector<WindowCase>& window_cases() {
  static const std::vector<WindowCase> cases = {
      {"negative destination position",
       100,
       100,
       10,
       20,
       50,
       40,
       -5,
       -3,
       30,
       40,
       0,
       {15, 23, 0, 0, 25, 37},
       45,
       76},
      {"overhangs both buffers",
       64,
       48,
       50,
       40,
       32,
       32,
       20,
       25,
       30,
       30,
       0,
       {50, 40, 20, 25, 12, 7},
       150,
       7},
      {"clipped on all sides",
       20,
       20,
       2,
       3,
       12,
       10,
       -4,
       -5,
       30,
       30,
       0,
       {6, 8, 0, 0, 12, 10},
       18,
       11},
      {"largest window",
       20,
       20,
       2,
       3,
       12,
       10,
       0,
       0,
       INT_MAX,
       INT_MAX,
       0,
       {2, 3, 0, 0, 12, 10},
       6,
       16},
      {"width 0", 20, 20, 2, 3, 20, 20, 1, 1, 0, 4, 0, {}, 2, 3},
      {"negative width after a negative position",
       20,
       20,
       2,
       3,
       20,
       20,
       -1,
       -2,
       -5,
       4,
       0,
       {},
       3,
       5},
      {"most negative width", 20, 20, 2, 3, 20, 20, 0, 0, INT_MIN, 4, 0, {}, 2, 3},
      {"cursor at the width", 20, 20, 2, 3, 20, 20, 20, 0, 4, 4, 0, {}, 2, 3},
      {"cursor beyond the width", 20, 20, 2, 3, 20, 20, 21, 0, 4, 4, -1, {}, 2, 3},
      {"cursor beyond the height", 20, 20, 2, 3, 20, 20, 0, 21, 4, 4, -1, {}, 2, 3},
      {"source cursor beyond its width", 20, 20, 2, 3, 20, 20, 0, 0, 4, 4, -1, {}, 2, 3, 21},
      {"negative stored origin",
       20,
       20,
       -3,
       -2,
       20,
       20,
       5,
       5,
       10,
       10,
       0,
       {0, 0, 8, 7, 7, 8},
       0,
       19},
      {"origin beyond the source", 20, 20, 20, 5, 20, 20, 0, 0, 4, 4, 0, {}, 20, 5},
      {"most negative position",
       20,
       20,
       2,
       3,
       20,
       20,
       INT_MIN,
       INT_MIN,
       INT_MAX,
       INT_MAX,
       0,
       {},
       INT_MAX,
       INT_MAX},
      {"palette modes differ", 20, 20, 2, 3, 20, 20, 0, 0, 4, 4, -1, {}, 2, 3, 0, 0, 1},
      {"both palette buffers", 20, 20, 2, 3, 20, 20, -1, 0, 4, 4, 0, {}, 3, 3, 0, 1, 1},
  };
  return cases;
}

// Runs one window case with `command` (which must act as a plain copy for
// the data used, or be the plain copy) and checks result, bytes and origin.
struct OpRef;
template <class B>
void check_window_case(B& backend, const WindowCase& c, const OpRef& op);

template <class B>
void check_window_case(B& backend, const WindowCase& c, const std::string& command, ByteFn byte,
                       int32_t arg) {
  SCOPED_TRACE(std::string(B::kName) + " " + command + ": " + c.name);
  auto src = backend.make(c.src_w, c.src_h, c.src_palette);
  auto dst = backend.make(c.dst_w, c.dst_h, c.dst_palette);
  src->fill_random(11);
  dst->fill_random(12);
  dst->fill_padding(0xA7);
  src->set_cursor(c.src_cursor_x, 0);
  dst->set_cursor(c.cursor_x, c.cursor_y);
  Image expected = image_of(*dst);
  Image source = image_of(*src);
  simulate(expected, source, c.copied, false, byte, arg);

  backend.gcopyA(src.get(), c.origin_x, c.origin_y);
  EXPECT_EQ(backend.run(command, *dst, c.w, c.h, arg), c.result);
  EXPECT_EQ(first_difference(expected, dst->snapshot()), "");
  EXPECT_EQ(src->snapshot(), source.bytes) << "source changed";

  int32_t x = 0, y = 0;
  const bool inside = probe_origin(backend, *src, &x, &y);
  const bool expect_inside =
      c.after_x >= 0 && c.after_x < 1024 && c.after_y >= 0 && c.after_y < 1024;
  EXPECT_EQ(inside, expect_inside);
  if (inside && expect_inside) {
    EXPECT_EQ(x, c.after_x);
    EXPECT_EQ(y, c.after_y);
  }
}

// The byte formula of each command, for references built in the tests.
struct OpRef {
  const char* command;
  ByteFn byte;
  bool reads_copy_mode;
  int32_t drawing_arg;  // a fourth argument with which the command blends
};

template <class Op>
uint8_t op_byte(int s, int d, int32_t arg) {
  static const tables::Tables t;
  return Op::byte(s, d, Op::prepare(arg, t));
}

// A fourth argument with which each command blends: a rate or an amount
// inside its range, not at an end where it would act as another command.
constexpr int32_t drawing_arg(copy::OpId op) {
  switch (op) {
    case copy::OpId::kScreen:
      return 160;
    case copy::OpId::kAdd:
      return 100;
    case copy::OpId::kAlpha:
      return 96;
    case copy::OpId::kBrightness:
      return -70;
    default:
      return 0;
  }
}

inline const std::vector<OpRef>& op_refs() {
  static const std::vector<OpRef> refs = {
#define VK_OP_REF(op, command, mode)                                            \
  {#command, op_byte<copy::ops::op>, copy::reads_copy_mode(copy::OpId::k##op), \
   drawing_arg(copy::OpId::k##op)},
      VK_COPY_OPS(VK_OP_REF)
#undef VK_OP_REF
  };
  return refs;
}

template <class B>
void check_window_case(B& backend, const WindowCase& c, const OpRef& op) {
  check_window_case(backend, c, op.command, op.byte, op.drawing_arg);
}

}  // namespace vk::testing
