#include "rig/dib_buffer.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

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

  ScreenView v;
  v.width = width;
  v.height = height;
  v.palette_mode = palette_mode;
  v.dc = dc_;
  v.pixels = pixels_;
  v.window_width = width;
  v.window_height = height;
  record_.set(v);
}

DibBuffer::~DibBuffer() {
  SelectObject(dc_, old_bitmap_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

void DibBuffer::set_cursor(int32_t x, int32_t y) {
  ScreenView v = record_.view();
  v.cursor_x = x;
  v.cursor_y = y;
  record_.set(v);
}
void DibBuffer::set_copy_mode(int32_t mode) {
  ScreenView v = record_.view();
  v.copy_mode = mode;
  record_.set(v);
}
void DibBuffer::set_color(uint32_t color) {
  ScreenView v = record_.view();
  v.color = color;
  record_.set(v);
}
void DibBuffer::set_window(int32_t w, int32_t h) {
  ScreenView v = record_.view();
  v.window_width = w;
  v.window_height = h;
  record_.set(v);
}
void DibBuffer::set_palette_mode(int32_t mode) {
  ScreenView v = record_.view();
  v.palette_mode = mode;
  record_.set(v);
}

void DibBuffer::view_pixels_of(DibBuffer& other) {
  ScreenView v = record_.view();
  v.width = other.width_;
  v.height = other.height_;
  v.pixels = other.pixels_;
  record_.set(v);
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
