#pragma once
// A buffer as the interpreter keeps one: a 24-bit bottom-up DIB section
// selected into a memory DC, and a record in the target's layout that points
// at it. Bytes the module does not read hold junk, so a stray read shows.

#include <array>
#include <cstdint>
#include <vector>

#include "common/record_filler.h"
#include "frame/platform/win32_api.h"
#include "rig/module.h"

namespace vk::rig {

class DibBuffer {
 public:
  DibBuffer(int width, int height, int32_t palette_mode = 0);
  ~DibBuffer();
  DibBuffer(const DibBuffer&) = delete;
  DibBuffer& operator=(const DibBuffer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return stride_; }
  size_t size_bytes() const { return static_cast<size_t>(stride_) * height_; }
  uint8_t* pixels() { return pixels_; }
  HDC dc() const { return dc_; }

  // The record as the host passes it: the address of its first byte.
  const ScreenRecord* record() const { return record_.get(); }
  Arg record_arg() const { return address(record_.get()); }
  const std::array<uint8_t, testing::FilledRecord::kBytes>& record_bytes() const {
    return record_.bytes();
  }

  void set_cursor(int32_t x, int32_t y);
  void set_copy_mode(int32_t mode);
  void set_color(uint32_t color);
  void set_window(int32_t w, int32_t h);
  void set_palette_mode(int32_t mode);
  // Makes this record describe `other`'s pixels (or its own again).
  void view_pixels_of(DibBuffer& other);

  // Picture pixel (x, y): y counts from the top.
  uint8_t* at(int x, int y) { return pixels_ + (height_ - 1 - y) * stride_ + 3 * x; }

  // Every byte, padding included, from a seeded generator.
  void fill_random(uint32_t seed);
  void fill(uint8_t value);
  // The bytes after each row's pixels.
  void fill_padding(uint8_t canary);
  std::vector<uint8_t> snapshot() const;

 private:
  int width_, height_, stride_;
  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_bitmap_ = nullptr;
  uint8_t* pixels_ = nullptr;
  testing::FilledRecord record_;
};

}  // namespace vk::rig
