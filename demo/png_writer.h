#pragma once
// Writes 8-bit RGB rows, top row first, as a PNG file.

#include <cstdint>
#include <string>

namespace vk::demo {

bool write_png(const std::string& path, int width, int height, const uint8_t* rgb, int stride);

}  // namespace vk::demo
