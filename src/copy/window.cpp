#include "copy/window.h"

#include <algorithm>
#include <limits>

#include "frame/pixel_layout.h"

namespace vk::copy {
namespace {

int32_t saturate32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

}  // namespace

bool entry_check_fails(ops::EntryCheck kind, const ScreenView& src, const ScreenView& dst,
                       const CopySource& origin) {
  const bool source_beyond = kind == ops::EntryCheck::kSourceCursor
                                 ? (src.cursor_x > src.width || src.cursor_y > src.height)
                                 : (origin.x > src.width || origin.y > src.height);
  return src.palette_mode != dst.palette_mode || source_beyond || dst.cursor_x > dst.width ||
         dst.cursor_y > dst.height;
}

CopyWindow plan_window(const ScreenView& src, const ScreenView& dst, CopySource& origin,
                       int32_t width, int32_t height) {
  // 64-bit throughout, so no sum overflows and the window stays inside both.
  int64_t sx = origin.x, sy = origin.y;
  int64_t dx = dst.cursor_x, dy = dst.cursor_y;
  int64_t w = width, h = height;

  // A negative destination position drops the columns and rows before it.
  if (dx < 0) sx -= dx, w += dx, dx = 0;
  if (dy < 0) sy -= dy, h += dy, dy = 0;
  // A negative stored origin is clipped the same way, mirrored.
  if (sx < 0) dx -= sx, w += sx, sx = 0;
  if (sy < 0) dy -= sy, h += sy, sy = 0;
  origin.x = saturate32(sx);
  origin.y = saturate32(sy);

  if (sx + w >= src.width) w = src.width - sx;
  if (dx + w >= dst.width) w = dst.width - dx;
  if (sy + h >= src.height) h = src.height - sy;
  if (dy + h >= dst.height) h = dst.height - dy;

  if (w <= 0 || h <= 0 || src.palette_mode != 0) return {};

  // The window's top row is the highest memory row it touches.
  const int64_t src_row = src.height - sy - 1;
  const int64_t dst_row = dst.height - dy - 1;
  origin.x = saturate32(3 * sx);
  origin.y = saturate32(src_row);

  CopyWindow window;
  window.src_stride = static_cast<ptrdiff_t>(row_stride(src.width));
  window.dst_stride = static_cast<ptrdiff_t>(row_stride(dst.width));
  window.src_top = src.pixels + src_row * window.src_stride + 3 * sx;
  window.dst_top = dst.pixels + dst_row * window.dst_stride + 3 * dx;
  window.pixels = static_cast<size_t>(w);
  window.row_count = static_cast<size_t>(h);
  return window;
}

bool variant_for_copy_mode(int32_t copy_mode, Variant* variant) {
  if (copy_mode == 2) {
    *variant = Variant::kTransparent;
    return true;
  }
  if (copy_mode <= 1) {
    *variant = Variant::kOpaque;
    return true;
  }
  return false;
}

}  // namespace vk::copy
