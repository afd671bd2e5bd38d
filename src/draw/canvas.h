#pragma once
// The point store shared by vk_pset and the outline walks: one pixel in the
// buffer's colour, or nothing when the point lies outside the buffer.

#include <cstddef>
#include <cstdint>

#include "frame/pixel_layout.h"
#include "frame/screen_record.h"

namespace vk::draw {

// A full-colour buffer and its colour, read once per command.
class Canvas {
 public:
  explicit Canvas(const ScreenView& v)
      : pixels_(v.pixels),
        width_(v.width > 0 ? v.width : 0),
        height_(v.height > 0 ? v.height : 0),
        stride_(static_cast<ptrdiff_t>(row_stride(v.width))),
        color_(pixel_bytes(v.color)) {}

  // Palette buffers have no 24-bit pixels to plot into.
  static bool plottable(const ScreenView& v) { return v.palette_mode == 0; }

  // Points come as 64-bit values so that centre plus offset never overflows;
  // each is bounds-checked on its own, so x == width never reaches the next row.
  void plot(int64_t x, int64_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    store_pixel(pixels_ + pixel_offset(width_, height_, x, y), color_);
  }

  // The same store for points already known to fit 32 bits: the comparisons
  // and the address stay in native-width arithmetic, which the 32-bit build
  // needs for speed. The row offset is in range once the point is inside.
  void plot(int32_t x, int32_t y) const {
    // One unsigned comparison per axis: a negative coordinate wraps above any
    // width, which the constructor keeps at 0 or more.
    if (static_cast<uint32_t>(x) >= static_cast<uint32_t>(width_) ||
        static_cast<uint32_t>(y) >= static_cast<uint32_t>(height_))
      return;
    const ptrdiff_t row = static_cast<ptrdiff_t>(static_cast<int32_t>(height_) - 1 - y);
    store_pixel(pixels_ + row * stride_ + 3 * static_cast<ptrdiff_t>(x), color_);
  }

 private:
  uint8_t* pixels_;
  int32_t width_;
  int32_t height_;
  ptrdiff_t stride_;
  PixelBytes color_;
};

}  // namespace vk::draw
