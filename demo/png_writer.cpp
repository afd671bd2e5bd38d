// PNG output through stb_image_write, kept in its own file so that its
// implementation is compiled once and its warnings stay here.
#include "png_writer.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wsign-compare"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace vk::demo {

bool write_png(const std::string& path, int width, int height, const uint8_t* rgb, int stride) {
  stbi_write_png_compression_level = 9;
  return stbi_write_png(path.c_str(), width, height, 3, rgb, stride) != 0;
}

}  // namespace vk::demo
