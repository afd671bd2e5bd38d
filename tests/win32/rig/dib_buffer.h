#pragma once
// A buffer as the interpreter keeps one: a 24-bit bottom-up DIB section
// selected into a memory DC, and a record of 32-bit words that points at it.
// Words the module does not read hold junk, so a stray read shows.

#include <array>
#include <cstdint>
#include <vector>

#include "frame/platform/win32_api.h"

namespace vk::rig {

class DibBuffer {
 public:
  static constexpr int kRecordWords = 64;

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

  // The record as the host passes it: the address of word 0.
  uint32_t* record() { return record_.data(); }
  uint32_t record_arg() { return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(record())); }
  const std::array<uint32_t, kRecordWords>& record_words() const { return record_; }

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
  std::array<uint32_t, kRecordWords> record_{};
};

}  // namespace vk::rig
