#include "canvas.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "png_writer.h"

namespace vk::demo {
namespace {

HFONT make_font(int pixels, int weight) {
  return CreateFontA(-pixels, 0, 0, 0, weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                     DEFAULT_PITCH | FF_SWISS, "Tahoma");
}

constexpr int kFontPixels[] = {20, 14, 12, 11};

// Returns the width of the widest line.
int text_on(HDC dc, HFONT font, int line_h, int x, int y, const std::string& s, Rgb c) {
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(c.r, c.g, c.b));
  int widest = 0;
  size_t begin = 0;
  for (int line = 0; begin <= s.size(); ++line) {
    size_t end = s.find('\n', begin);
    if (end == std::string::npos) end = s.size();
    const int n = static_cast<int>(end - begin);
    TextOutA(dc, x, y + line * line_h, s.data() + begin, n);
    SIZE size{};
    GetTextExtentPoint32A(dc, s.data() + begin, n, &size);
    widest = std::max(widest, static_cast<int>(size.cx));
    begin = end + 1;
  }
  SelectObject(dc, old);
  GdiFlush();
  return widest;
}

void put(vk::rig::DibBuffer& b, int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= b.width() || y >= b.height()) return;
  uint8_t* p = b.at(x, y);
  p[0] = c.b;
  p[1] = c.g;
  p[2] = c.r;
}

}  // namespace

int line_height(Font font) { return kFontPixels[static_cast<int>(font)] + 3; }

Canvas::Canvas(int width, int height, Rgb background) : buffer_(width, height) {
  for (Font f : {Font::kTitle, Font::kHeading, Font::kText, Font::kSmall}) {
    const bool bold = f == Font::kTitle || f == Font::kHeading;
    fonts_[static_cast<int>(f)] =
        make_font(kFontPixels[static_cast<int>(f)], bold ? FW_BOLD : FW_NORMAL);
  }
  fill_rect(buffer_, 0, 0, width - 1, height - 1, background);
}

Canvas::~Canvas() {
  for (HFONT f : fonts_) DeleteObject(f);
}

HFONT Canvas::font(Font f) const { return fonts_[static_cast<int>(f)]; }

void Canvas::text(int x, int y, const std::string& s, Font f, Rgb color, int max_width) {
  const int w = text_on(buffer_.dc(), font(f), line_height(f), x, y, s, color);
  if (max_width > 0 && w > max_width)
    std::printf("  label wider than its room (%d > %d px): %s\n", w, max_width, s.c_str());
}

void Canvas::place(vk::rig::DibBuffer& tile, int x, int y, Rgb frame) {
  GdiFlush();
  for (int row = 0; row < tile.height(); ++row) {
    if (y + row < 0 || y + row >= height()) continue;
    std::memcpy(buffer_.at(x, y + row), tile.at(0, row), 3 * tile.width());
  }
  frame_rect(buffer_, x - 1, y - 1, x + tile.width(), y + tile.height(), frame);
}

bool Canvas::save_png(const std::string& path) {
  GdiFlush();
  const int w = width(), h = height();
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    const uint8_t* src = buffer_.at(0, y);
    uint8_t* dst = rgb.data() + static_cast<size_t>(y) * w * 3;
    for (int x = 0; x < w; ++x) {
      dst[3 * x + 0] = src[3 * x + 2];
      dst[3 * x + 1] = src[3 * x + 1];
      dst[3 * x + 2] = src[3 * x + 0];
    }
  }
  return write_png(path, w, h, rgb.data(), w * 3);
}

void draw_text(vk::rig::DibBuffer& buffer, int x, int y, const std::string& s, Rgb color) {
  static HFONT font = make_font(kFontPixels[static_cast<int>(Font::kSmall)], FW_NORMAL);
  text_on(buffer.dc(), font, line_height(Font::kSmall), x, y, s, color);
}

void fill_rect(vk::rig::DibBuffer& b, int x1, int y1, int x2, int y2, Rgb c) {
  GdiFlush();
  for (int y = std::max(y1, 0); y <= std::min(y2, b.height() - 1); ++y)
    for (int x = std::max(x1, 0); x <= std::min(x2, b.width() - 1); ++x) put(b, x, y, c);
}

void frame_rect(vk::rig::DibBuffer& b, int x1, int y1, int x2, int y2, Rgb c) {
  GdiFlush();
  for (int x = x1; x <= x2; ++x) {
    put(b, x, y1, c);
    put(b, x, y2, c);
  }
  for (int y = y1; y <= y2; ++y) {
    put(b, x1, y, c);
    put(b, x2, y, c);
  }
}

}  // namespace vk::demo
