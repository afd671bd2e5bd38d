#include "rig/dib_buffer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "frame/screen_record_words.h"

namespace vk::rig {

DibBuffer::DibBuffer(int width, int height, int32_t palette_mode)
    : width_(width), height_(height), stride_((3 * width + 3) & ~3) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // positive: bottom-up
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  dc_ = CreateCompatibleDC(screen);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (dc_ == nullptr || bitmap_ == nullptr || bits == nullptr) {
    std::fprintf(stderr, "cannot create a %dx%d DIB section\n", width, height);
    std::abort();
  }
  old_bitmap_ = SelectObject(dc_, bitmap_);
  pixels_ = static_cast<uint8_t*>(bits);

  for (int i = 0; i < kRecordWords; ++i) record_[i] = 0xA5C30000u ^ (i * 0x9E3779B1u);
  namespace w = vk::record_word;
  record_[w::kWidth] = static_cast<uint32_t>(width);
  record_[w::kHeight] = static_cast<uint32_t>(height);
  record_[w::kPaletteMode] = static_cast<uint32_t>(palette_mode);
  record_[w::kDc] = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(dc_));
  record_[w::kPixels] = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pixels_));
  record_[w::kWindowWidth] = static_cast<uint32_t>(width);
  record_[w::kWindowHeight] = static_cast<uint32_t>(height);
  record_[w::kCursorX] = 0;
  record_[w::kCursorY] = 0;
  record_[w::kCopyMode] = 0;
  record_[w::kColor] = 0;
}

DibBuffer::~DibBuffer() {
  SelectObject(dc_, old_bitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void DibBuffer::set_cursor(int32_t x, int32_t y) {
  record_[vk::record_word::kCursorX] = static_cast<uint32_t>(x);
  record_[vk::record_word::kCursorY] = static_cast<uint32_t>(y);
}
void DibBuffer::set_copy_mode(int32_t mode) {
  record_[vk::record_word::kCopyMode] = static_cast<uint32_t>(mode);
}
void DibBuffer::set_color(uint32_t color) { record_[vk::record_word::kColor] = color; }
void DibBuffer::set_window(int32_t w, int32_t h) {
  record_[vk::record_word::kWindowWidth] = static_cast<uint32_t>(w);
  record_[vk::record_word::kWindowHeight] = static_cast<uint32_t>(h);
}
void DibBuffer::set_palette_mode(int32_t mode) {
  record_[vk::record_word::kPaletteMode] = static_cast<uint32_t>(mode);
}

void DibBuffer::view_pixels_of(DibBuffer& other) {
  record_[vk::record_word::kWidth] = static_cast<uint32_t>(other.width_);
  record_[vk::record_word::kHeight] = static_cast<uint32_t>(other.height_);
  record_[vk::record_word::kPixels] =
      static_cast<uint32_t>(reinterpret_cast<uintptr_t>(other.pixels_));
}

void DibBuffer::fill_random(uint32_t seed) {
  GdiFlush();
  uint32_t x = seed * 2654435761u + 1;
  for (size_t i = 0; i < size_bytes(); ++i) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    pixels_[i] = static_cast<uint8_t>(x >> 8);
  }
}

void DibBuffer::fill(uint8_t value) {
  GdiFlush();
  std::memset(pixels_, value, size_bytes());
}

void DibBuffer::fill_padding(uint8_t canary) {
  GdiFlush();
  for (int r = 0; r < height_; ++r) {
    for (int b = 3 * width_; b < stride_; ++b) pixels_[r * stride_ + b] = canary;
  }
}

std::vector<uint8_t> DibBuffer::snapshot() const {
  GdiFlush();
  return std::vector<uint8_t>(pixels_, pixels_ + size_bytes());
}

}  // namespace vk::rig
