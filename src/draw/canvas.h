#pragma once
// The point store shared by vk_pset and the outline walks: one pixel in the
// buffer's colour, or nothing when the point lies outside the buffer.

#include <cstdint>

#include "frame/pixel_layout.h"
#include "frame/screen_record.h"

namespace vk::draw {

// A full-colour buffer and its colour, read once per command.
class Canvas {
 public:
  explicit Canvas(const ScreenView& v)
      : pixels_(v.pixels), width_(v.width), height_(v.height), color_(pixel_bytes(v.color)) {}

  // Palette buffers have no 24-bit pixels to plot into.
  static bool plottable(const ScreenView& v) { return v.palette_mode == 0; }

  // Points come as 64-bit values so that centre plus offset never overflows;
  // each is bounds-checked on its own, so x == width never reaches the next row.
  void plot(int64_t x, int64_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    store_pixel(pixels_ + pixel_offset(width_, height_, x, y), color_);
  }

 private:
  uint8_t* pixels_;
  int64_t width_;
  int64_t height_;
  PixelBytes color_;
};

}  // namespace vk::draw
