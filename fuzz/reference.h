#pragma once
// What each command must do, written a second time and kept apart from the
// module's code: the copy window with its stored-origin rewrite, the byte of
// every blend, the outline walk, the collision decisions,
// the exact distance and the table index of an angle. The hostile-input
// sessions compare the module against these.

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vk::fuzz::reference {

enum class CopyOp { kPlain, kScreen, kAdd, kAlpha, kBrightness, kMultiply, kAnd, kOr, kNot };

inline constexpr int32_t kInt32Min = std::numeric_limits<int32_t>::min();
inline constexpr int32_t kInt32Max = std::numeric_limits<int32_t>::max();

constexpr int32_t saturate(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, kInt32Min, kInt32Max));
}

constexpr int64_t stride_of(int64_t width) { return (3 * width + 3) / 4 * 4; }

// A record as the copies and plots read it; `pixels` may be null where no
// command addresses the buffer.
struct Surface {
  int32_t width = 0, height = 0, palette_mode = 0;
  int32_t cursor_x = 0, cursor_y = 0, copy_mode = 0;
  uint32_t color = 0;
  uint8_t* pixels = nullptr;
};

struct StoredOrigin {
  int32_t x = 0, y = 0;
};

// The destination bytes a copy may change: rows [row_low, row_high] of the
// destination, bytes [first, first + bytes) of each.
struct Window {
  int64_t row_low = 0, row_high = -1, first = 0, bytes = 0;
  bool holds(int64_t row, int64_t byte) const {
    return row >= row_low && row <= row_high && byte >= first && byte < first + bytes;
  }
};

// New byte of op from source byte s and destination byte d; `arg` is the
// fourth argument after the op's own limits.
constexpr int copy_byte(CopyOp op, int s, int d, int32_t arg) {
  switch (op) {
    case CopyOp::kPlain:
      return s;
    case CopyOp::kScreen: {
      const int scaled = s * arg / 256;
      return (65536 - (256 - scaled) * (256 - d)) / 256;
    }
    case CopyOp::kAdd:
      return std::min(255, d + (arg == 256 ? s : s * arg / 256));
    case CopyOp::kAlpha:
      return (s * arg + d * (256 - arg)) / 256;
    case CopyOp::kBrightness:
      return std::clamp(s + arg, 0, 255);
    case CopyOp::kMultiply:
      return std::min(255, s * d / 128);
    case CopyOp::kAnd:
      return s & d;
    case CopyOp::kOr:
      return s | d;
    case CopyOp::kNot:
      return 255 - s;
  }
  return -1;
}

struct CopyOutcome {
  int32_t result = 0;
  Window window;  // empty unless bytes were worked
};

// One B copy command on `src` (null: no source stored) into `dst`, worked
// byte by byte in the defined order on the bytes the surfaces point at, and
// the stored origin rewritten to the window's first byte offset and memory row.
inline CopyOutcome copy(CopyOp op, const Surface* src, const Surface& dst, StoredOrigin& origin,
                        int32_t w32, int32_t h32, int32_t arg) {
  if (src == nullptr) return {-1, {}};
  const Surface& s = *src;
  const bool tests_origin = op == CopyOp::kScreen;
  const int64_t probe_x = tests_origin ? origin.x : s.cursor_x;
  const int64_t probe_y = tests_origin ? origin.y : s.cursor_y;
  const bool refused = (op == CopyOp::kAdd && arg < 1) || (op == CopyOp::kAlpha && arg == 0);
  if (s.palette_mode != dst.palette_mode || probe_x > s.width || probe_y > s.height ||
      dst.cursor_x > dst.width || dst.cursor_y > dst.height || refused) {
    return {-1, {}};
  }
  if ((op == CopyOp::kAlpha && arg >= 256) || (op == CopyOp::kBrightness && arg == 0)) {
    return copy(CopyOp::kPlain, src, dst, origin, w32, h32, 0);
  }
  if (op == CopyOp::kAlpha && arg < 0) return {0, {}};

  int64_t sx = origin.x, sy = origin.y, dx = dst.cursor_x, dy = dst.cursor_y;
  int64_t w = w32, h = h32;
  // Columns and rows before the destination, then before the source, drop out.
  if (dx < 0) w += dx, sx -= dx, dx = 0;
  if (dy < 0) h += dy, sy -= dy, dy = 0;
  if (sx < 0) w += sx, dx -= sx, sx = 0;
  if (sy < 0) h += sy, dy -= sy, sy = 0;
  origin = {saturate(sx), saturate(sy)};
  w = std::min({w, s.width - sx, dst.width - dx});
  h = std::min({h, s.height - sy, dst.height - dy});
  if (w <= 0 || h <= 0 || s.palette_mode != 0) return {0, {}};

  const int64_t src_row = s.height - 1 - sy, dst_row = dst.height - 1 - dy;
  origin = {saturate(3 * sx), saturate(src_row)};
  const bool reads_mode = op != CopyOp::kAdd && op != CopyOp::kOr;
  if (reads_mode && dst.copy_mode > 1 && dst.copy_mode != 2) return {0, {}};
  const bool transparent = reads_mode && dst.copy_mode == 2;

  if (op == CopyOp::kScreen) arg = std::clamp(arg, 0, 256);
  if (op == CopyOp::kAdd) arg = std::min(arg, 256);
  if (op == CopyOp::kBrightness) arg = std::clamp(arg, -255, 255);

  const int64_t ss = stride_of(s.width), ds = stride_of(dst.width);
  for (int64_t k = 0; k < h; ++k) {
    const uint8_t* sp = s.pixels + (src_row - k) * ss + 3 * sx;
    uint8_t* dp = dst.pixels + (dst_row - k) * ds + 3 * dx;
    if (op == CopyOp::kPlain && !transparent) {
      // 4-byte moves, then 2, then 1, each read whole before it is written.
      int64_t i = 0;
      auto move = [&](int size) {
        uint8_t moved[4];
        for (int b = 0; b < size; ++b) moved[b] = sp[i + b];
        for (int b = 0; b < size; ++b) dp[i + b] = moved[b];
        i += size;
      };
      while (3 * w - i >= 4) move(4);
      if (3 * w - i >= 2) move(2);
      if (3 * w - i >= 1) move(1);
      continue;
    }
    for (int64_t x = 0; x < w; ++x) {
      const uint8_t* sq = sp + 3 * x;
      uint8_t* dq = dp + 3 * x;
      const int s0 = sq[0], s1 = sq[1], s2 = sq[2];
      const int d0 = dq[0], d1 = dq[1], d2 = dq[2];
      if (transparent && s0 == 0 && s1 == 0 && s2 == 0) continue;
      dq[0] = static_cast<uint8_t>(copy_byte(op, s0, d0, arg));
      dq[1] = static_cast<uint8_t>(copy_byte(op, s1, d1, arg));
      dq[2] = static_cast<uint8_t>(copy_byte(op, s2, d2, arg));
    }
  }
  return {0, {dst_row - h + 1, dst_row, 3 * dx, 3 * w}};
}

// Writes the colour at (x, y) unless the point lies outside the surface.
inline void plot(const Surface& v, int64_t x, int64_t y) {
  if (x < 0 || y < 0 || x >= v.width || y >= v.height) return;
  uint8_t* p = v.pixels + (v.height - 1 - y) * stride_of(v.width) + 3 * x;
  p[0] = static_cast<uint8_t>(v.color >> 16);
  p[1] = static_cast<uint8_t>(v.color >> 8);
  p[2] = static_cast<uint8_t>(v.color);
}

// Largest power of two not above 11520 / divisor; 1 when the quotient is 0.
constexpr int64_t angle_step(int64_t divisor) {
  int64_t q = 11520 / divisor;
  int halvings = 0;
  while (q != 0) q >>= 1, ++halvings;
  return halvings == 0 ? 1 : int64_t{1} << (halvings - 1);
}

// a / 65536 rounded toward minus infinity.
constexpr int64_t floor_div_65536(int64_t a) {
  return a >= 0 ? a / 65536 : -((-a + 65535) / 65536);
}

// The outline through the angle walk, from index 11520 down to 0.
template <class Table>
void outline(const Surface& v, const Table& sin, const Table& cos, int64_t cx, int64_t cy,
             int64_t rx, int64_t ry) {
  const int64_t step = angle_step(4 * (rx + ry));
  for (int64_t i = 11520; i >= 0; i -= step) {
    plot(v, cx + floor_div_65536(sin[i] * rx), cy + floor_div_65536(cos[i] * ry));
  }
}

constexpr int64_t half_down(int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

template <class Table>
void circle(const Surface& v, const Table& sin, const Table& cos, int32_t radius, int32_t mode) {
  if (radius <= 0 || mode != 0 || v.palette_mode != 0) return;
  outline(v, sin, cos, v.cursor_x, v.cursor_y, radius, radius);
}

template <class Table>
void ellipse(const Surface& v, const Table& sin, const Table& cos, int32_t ex, int32_t ey,
             int32_t x, int32_t y, int32_t mode) {
  const int64_t rx = half_down(int64_t{x} - ex), ry = half_down(int64_t{y} - ey);
  const int64_t ax = rx < 0 ? -rx : rx, ay = ry < 0 ? -ry : ry;
  if (mode != 0 || v.palette_mode != 0 || (ax == 0 && ay == 0)) return;
  outline(v, sin, cos, half_down(int64_t{ex} + x), half_down(int64_t{ey} + y), ax, ay);
}

// The collision decisions, tested in their fixed order.
struct Rect {
  int32_t x1, y1, x2, y2;
};
constexpr int32_t collision(const Rect& s, const Rect& t) {
  if (t.x1 < s.x1) {
    if (t.y1 <= s.y1) return t.y2 < s.y1 ? 0 : t.x2 < s.x1 ? 0 : -1;
    return t.y1 > s.y2 ? 0 : t.x2 < s.x1 ? 0 : -1;
  }
  if (t.y1 < s.y1) return t.x1 > s.x2 ? 0 : t.y2 < s.y1 ? 0 : -1;
  if (t.x2 > s.x2) return t.x1 > s.x2 ? 0 : t.y1 > s.y2 ? 0 : -1;
  if (t.y2 <= s.y2) return -3;
  return t.y1 > s.y2 ? 0 : -1;
}

// What the collision result means, for either order of corners where the
// result has a meaning: an error text, or null when `result` fits.
constexpr const char* collision_meaning_error(const Rect& s, const Rect& t, int32_t result) {
  const bool inside = s.x1 <= t.x1 && s.y1 <= t.y1 && t.x2 <= s.x2 && t.y2 <= s.y2;
  if ((result == -3) != inside) return "-3 exactly when the tested rectangle lies inside";
  const bool ordered = s.x1 <= s.x2 && s.y1 <= s.y2 && t.x1 <= t.x2 && t.y1 <= t.y2;
  if (ordered && !inside) {
    const bool meet = t.x1 <= s.x2 && t.x2 >= s.x1 && t.y1 <= s.y2 && t.y2 >= s.y1;
    if (result != (meet ? -1 : 0)) return "-1 exactly when ordered rectangles share a point";
  }
  return nullptr;
}

// floor(256 * sqrt(dx^2 + dy^2)) held at 2^31 - 1, with dx and dy the true
// differences of two 32-bit points: the largest r with r^2 <= 65536 * s.
#if defined(__SIZEOF_INT128__)
inline bool square_at_most(uint64_t r, uint64_t ax, uint64_t ay) {
  using U128 = unsigned __int128;
  return U128{r} * r <= ((U128{ax} * ax + U128{ay} * ay) << 16);
}
#else
// Without 128-bit integers: both sides as (high, low) halves.
struct Wide {
  uint64_t hi, lo;
};
inline Wide wide_square(uint64_t a) {
  const uint64_t a1 = a >> 32, a0 = a & 0xFFFFFFFFu;
  const uint64_t low = a0 * a0, mid = a1 * a0;  // a^2 = a1^2 2^64 + mid 2^33 + low
  const uint64_t lo = low + (mid << 33);
  return {a1 * a1 + (mid >> 31) + (lo < low ? 1 : 0), lo};
}
inline bool square_at_most(uint64_t r, uint64_t ax, uint64_t ay) {
  const Wide x = wide_square(ax), y = wide_square(ay), rr = wide_square(r);
  const uint64_t lo = x.lo + y.lo, hi = x.hi + y.hi + (lo < x.lo ? 1 : 0);
  const Wide n{(hi << 16) | (lo >> 48), lo << 16};
  return rr.hi < n.hi || (rr.hi == n.hi && rr.lo <= n.lo);
}
#endif

inline int32_t scaled_distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
  const uint64_t ax = static_cast<uint64_t>(dx < 0 ? -dx : dx);
  const uint64_t ay = static_cast<uint64_t>(dy < 0 ? -dy : dy);
  if (square_at_most(uint64_t{kInt32Max}, ax, ay)) return kInt32Max;
  uint64_t low = 0, high = uint64_t{kInt32Max};  // square_at_most(low), !square_at_most(high)
  while (high - low > 1) {
    const uint64_t mid = low + (high - low) / 2;
    (square_at_most(mid, ax, ay) ? low : high) = mid;
  }
  return static_cast<int32_t>(low);
}

// Table index of an angle: 0..11520 as given, others modulo 11520 (Euclidean).
constexpr int32_t angle_index(int32_t angle) {
  if (angle >= 0 && angle <= 11520) return angle;
  const int64_t m = int64_t{angle} % 11520;
  return static_cast<int32_t>(m < 0 ? m + 11520 : m);
}

// An arithmetic shift right by one: rounds toward minus infinity.
constexpr int32_t script_value(int32_t entry) {
  return static_cast<int32_t>(entry >= 0 ? entry / 2 : -((-int64_t{entry} + 1) / 2));
}

}  // namespace vk::fuzz::reference
