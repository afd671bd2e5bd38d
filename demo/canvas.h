#pragma once
// The gallery picture: one large 24-bit buffer that tiles are placed on and
// labels are written into with GDI, saved as a PNG.

#include <cstdint>
#include <string>

#include "frame/platform/win32_api.h"
#include "rig/dib_buffer.h"

namespace vk::demo {

struct Rgb {
  uint8_t r, g, b;
};

enum class Font { kTitle, kHeading, kText, kSmall };

class Canvas {
 public:
  Canvas(int width, int height, Rgb background);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return buffer_.width(); }
  int height() const { return buffer_.height(); }

  // Writes `s`, one line per '\n'; reports lines wider than max_width (if
  // given) on the console so that labels that run into a neighbour show.
  void text(int x, int y, const std::string& s, Font font, Rgb color, int max_width = 0);
  // Copies all of `tile` with its top-left pixel at (x, y), and frames it.
  void place(vk::rig::DibBuffer& tile, int x, int y, Rgb frame);
  bool save_png(const std::string& path);

 private:
  HFONT font(Font f) const;

  vk::rig::DibBuffer buffer_;
  HFONT fonts_[4] = {};
};

// Text on any buffer's device context (for tiles that show text).
void draw_text(vk::rig::DibBuffer& buffer, int x, int y, const std::string& s, Rgb color);

// Height of one line of text in `font`.
int line_height(Font font);

// Solid and outline rectangles, corners included, clipped to the buffer.
void fill_rect(vk::rig::DibBuffer& b, int x1, int y1, int x2, int y2, Rgb c);
void frame_rect(vk::rig::DibBuffer& b, int x1, int y1, int x2, int y2, Rgb c);

}  // namespace vk::demo
