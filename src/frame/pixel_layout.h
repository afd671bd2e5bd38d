#pragma once
// 24-bit bottom-up pixel buffers: 3 bytes a pixel (blue, green, red), rows
// padded to a multiple of 4 bytes, picture row y in memory row height-1-y.

#include <cstddef>
#include <cstdint>

namespace vk {

inline constexpr int kBytesPerPixel = 3;

// 3 * width rounded up to a multiple of 4.
constexpr int64_t row_stride(int64_t width) { return (3 * width + 3) & ~int64_t{3}; }

// Byte offset of picture pixel (x, y) from the start of the buffer.
constexpr int64_t pixel_offset(int64_t width, int64_t height, int64_t x, int64_t y) {
  return (height - 1 - y) * row_stride(width) + 3 * x;
}

// The three bytes of colour 0x00BBGGRR in memory order blue, green, red.
struct PixelBytes {
  uint8_t blue, green, red;
};

constexpr PixelBytes pixel_bytes(uint32_t color) {
  return {static_cast<uint8_t>(color >> 16), static_cast<uint8_t>(color >> 8),
          static_cast<uint8_t>(color)};
}

inline void store_pixel(uint8_t* at, PixelBytes p) {
  at[0] = p.blue;
  at[1] = p.green;
  at[2] = p.red;
}

}  // namespace vk
