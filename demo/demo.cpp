// The gallery: every command of vorlisk.dll (or vorlisk_64.dll), called by its
// decorated name as the interpreter calls it, on 24-bit buffers laid out as the
// interpreter keeps them. Writes <output folder>/gallery.png and prints copy
// timings.
//   vorlisk_demo <path to the DLL> <output folder> [--tiles DIR] [--no-timings]
// --tiles DIR also writes every tile's pixels into DIR, one binary PPM file a
// tile, with DIR/tiles.txt naming them, so that the pictures two DLLs draw
// can be compared tile by tile. --no-timings leaves out the timing table.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "canvas.h"
#include "frame/platform/win32_api.h"
#include "rig/dib_buffer.h"

#ifndef VK_VERSION
#define VK_VERSION "unknown"
#endif

namespace vk::demo {
namespace {

using rig::Command;
using vk::rig::DibBuffer;

// One argument slot: an integer (sign-extended into a 64-bit slot), a
// buffer's record or a variable's address.
struct Arg {
  rig::Arg slot;
  Arg(int32_t v) : slot(static_cast<rig::Arg>(static_cast<intptr_t>(v))) {}
  Arg(DibBuffer& b) : slot(b.record_arg()) {}
  Arg(int32_t* p) : slot(rig::address(p)) {}
};

class Dll {
 public:
  explicit Dll(const char* path) : module_(LoadLibraryA(path)) {
    if (module_ == nullptr) return;
    // Both modules export the decorated names.
    for (const commands::CommandInfo& c : commands::kCommands) {
      const char* name = c.name;
      const std::string exported = std::string("_vk_") + name + "@16";
      FARPROC p = GetProcAddress(module_, exported.c_str());
      std::printf("  %-20s %s\n", exported.c_str(), p ? "present" : "MISSING");
      if (p) commands_[name] = reinterpret_cast<Command>(reinterpret_cast<void*>(p));
    }
  }
  ~Dll() {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  bool loaded() const { return module_ != nullptr; }
  int present() const { return static_cast<int>(commands_.size()); }

  // Calls the command; a missing one does nothing and gives 0.
  int32_t operator()(const char* name, Arg a1 = 0, Arg a2 = 0, Arg a3 = 0, Arg a4 = 0) {
    auto it = commands_.find(name);
    if (it == commands_.end()) return 0;
    return it->second(a1.slot, a2.slot, a3.slot, a4.slot);
  }

 private:
  HMODULE module_;
  std::map<std::string, Command> commands_;
};

// ---------------------------------------------------------------- pictures

constexpr int kTileW = 128, kTileH = 96;
constexpr int kSprite = 72;
constexpr int kSpriteX = (kTileW - kSprite) / 2, kSpriteY = (kTileH - kSprite) / 2;

constexpr Rgb kPage{28, 30, 36};
constexpr Rgb kFrame{72, 76, 88};
constexpr Rgb kWhite{240, 240, 240};
constexpr Rgb kNote{172, 190, 214};
constexpr Rgb kDim{150, 154, 164};
constexpr Rgb kWarn{255, 130, 110};
constexpr Rgb kInk{26, 30, 40};  // background of the drawing tiles

uint8_t to_byte(double v) {
  return static_cast<uint8_t>(std::lround(std::fmin(255.0, std::fmax(0.0, v))));
}

Rgb hue(double h, double saturation, double value) {
  h = std::fmod(h, 1.0) * 6.0;
  const int i = static_cast<int>(h);
  const double f = h - i;
  const double p = value * (1 - saturation), q = value * (1 - saturation * f),
               t = value * (1 - saturation * (1 - f));
  double r, g, b;
  switch (i % 6) {
    case 0:
      r = value, g = t, b = p;
      break;
    case 1:
      r = q, g = value, b = p;
      break;
    case 2:
      r = p, g = value, b = t;
      break;
    case 3:
      r = p, g = q, b = value;
      break;
    case 4:
      r = t, g = p, b = value;
      break;
    default:
      r = value, g = p, b = q;
      break;
  }
  return {to_byte(r * 255), to_byte(g * 255), to_byte(b * 255)};
}

uint32_t gdi_color(Rgb c) { return RGB(c.r, c.g, c.b); }

void set_pixel(DibBuffer& b, int x, int y, Rgb c) {
  uint8_t* p = b.at(x, y);
  p[0] = c.b, p[1] = c.g, p[2] = c.r;
}

// The destination of the copies: a checker board under a colour gradient,
// light at the top and dark at the bottom.
void paint_background(DibBuffer& b) {
  GdiFlush();
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const double u = static_cast<double>(x) / (b.width() - 1);
      const double v = static_cast<double>(y) / (b.height() - 1);
      const double light = 1.15 - 0.75 * v + (((x / 16) + (y / 16)) % 2 ? 0.12 : -0.12);
      const double r = (70 + 140 * u) * light, g = (120 - 30 * u) * light,
                   bl = (210 - 80 * u) * light;
      set_pixel(b, x, y, {to_byte(r), to_byte(g), to_byte(bl)});
    }
  }
}

// The sprite: a colour wheel, white at its centre, with a dark ring and a
// black hole in the middle, on black. Black is what the transparent mode skips.
void paint_sprite(DibBuffer& b) {
  GdiFlush();
  const double c = (b.width() - 1) / 2.0, radius = b.width() / 2.0 - 1;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const double dx = x - c, dy = y - c, r = std::sqrt(dx * dx + dy * dy);
      Rgb p{0, 0, 0};
      if (r <= radius && r >= 6) {
        const double angle = std::atan2(dy, dx) / (2 * std::numbers::pi) + 0.5;
        p = hue(angle, std::fmin(1.0, r / (radius * 0.8)), 1.0 - 0.25 * (r / radius));
        if (r >= radius - 6 && r < radius - 3) p = {20, 24, 48};
      }
      set_pixel(b, x, y, p);
    }
  }
}

// A light map for the multiply copy: grey 128 keeps the destination, a bright
// spot lightens it, a dark band darkens it.
void paint_light_map(DibBuffer& b) {
  GdiFlush();
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const double dx = x - 26.0, dy = y - 26.0;
      double v = 128 + 127 * std::exp(-(dx * dx + dy * dy) / 180.0);
      if (y > 50 && y < 62) v = 60;
      set_pixel(b, x, y, {to_byte(v), to_byte(v), to_byte(v)});
    }
  }
}

std::unique_ptr<DibBuffer> background_tile() {
  auto t = std::make_unique<DibBuffer>(kTileW, kTileH);
  paint_background(*t);
  return t;
}

std::unique_ptr<DibBuffer> plain_tile(Rgb c) {
  auto t = std::make_unique<DibBuffer>(kTileW, kTileH);
  fill_rect(*t, 0, 0, kTileW - 1, kTileH - 1, c);
  return t;
}

// Nearest-neighbour enlargement of a small buffer onto a tile.
std::unique_ptr<DibBuffer> enlarged(DibBuffer& small, int factor) {
  auto t = plain_tile(kInk);
  GdiFlush();
  for (int y = 0; y < kTileH; ++y)
    for (int x = 0; x < kTileW; ++x) {
      const uint8_t* p = small.at(x / factor, y / factor);
      set_pixel(*t, x, y, {p[2], p[1], p[0]});
    }
  return t;
}

// ------------------------------------------------------------------ layout

struct Tile {
  std::string title, detail;
  std::unique_ptr<DibBuffer> picture;
  std::string warning;  // shown in red under the tile
};

struct Row {
  std::string heading;
  std::vector<std::string> notes;
  std::vector<Tile> tiles;
};

constexpr int kMargin = 16, kNotesW = 272, kGap = 12, kColumns = 6;
constexpr int kTileLabelH = 50, kRowGap = 10, kNoteLineH = 15, kTitleH = 72;

int row_height(const Row& r) {
  const int notes = 20 + kNoteLineH * static_cast<int>(r.notes.size());
  const int tiles = kTileH + kTileLabelH + (r.tiles.empty() ? 0 : 4);
  return std::max(notes, tiles) + kRowGap;
}

// ----------------------------------------------------------------- gallery

class Gallery {
 public:
  explicit Gallery(Dll& dll) : dll_(dll), sprite_(kSprite, kSprite), light_(kSprite, kSprite) {
    paint_sprite(sprite_);
    paint_light_map(light_);
  }

  std::vector<Row> rows();

 private:
  struct Copy {
    const char* command;
    int32_t arg4 = 0;
    int32_t gmode = 0;
    std::string detail;
    int32_t x = kSpriteX, y = kSpriteY;  // destination pos
    int32_t sx = 0, sy = 0;              // source origin
    int32_t w = kSprite, h = kSprite;
    DibBuffer* source = nullptr;  // the sprite unless given
  };
  Tile copy(const Copy& c);
  Tile shown(const std::string& title, const std::string& detail, std::unique_ptr<DibBuffer> p) {
    return Tile{title, detail, std::move(p), ""};
  }

  Row plain_copy_row();
  Row blend_row(const char* heading, std::vector<std::string> notes, std::vector<Copy> copies);
  Row points_row();
  Row circle_row();
  Row ellipse_row();
  Row geometry_row();
  Row desktop_row();

  Dll& dll_;
  DibBuffer sprite_, light_;
};

Tile Gallery::copy(const Copy& c) {
  auto t = background_tile();
  DibBuffer& src = c.source ? *c.source : sprite_;
  dll_("gcopyA", src, c.sx, c.sy, 0);  // again before every copy
  t->set_cursor(c.x, c.y);
  t->set_copy_mode(c.gmode);
  const int32_t result = dll_(c.command, *t, c.w, c.h, c.arg4);
  Tile tile{std::string("vk_") + c.command, c.detail, std::move(t), ""};
  if (result != 0) tile.warning = "stat " + std::to_string(-result);
  return tile;
}

Row Gallery::plain_copy_row() {
  Row r{"Plain copy",
        {"vk_gcopyA sx, sy: store the source", "vk_gcopyB w, h: copy to the pos", "new = s",
         "gmode 0, 1: opaque", "gmode 2: black (0,0,0) is skipped",
         "gmode 3 and above: nothing drawn", "vk_gcopyA again before every copy"},
        {}};
  auto source = plain_tile({60, 64, 74});
  GdiFlush();
  for (int y = 0; y < kSprite; ++y)
    for (int x = 0; x < kSprite; ++x) {
      const uint8_t* p = sprite_.at(x, y);
      set_pixel(*source, kSpriteX + x, kSpriteY + y, {p[2], p[1], p[0]});
    }
  r.tiles.push_back(shown("source", "72x72 on black", std::move(source)));
  r.tiles.push_back(shown("destination", "the background", background_tile()));
  r.tiles.push_back(copy({.command = "gcopyB", .gmode = 0, .detail = "gmode 0: opaque"}));
  r.tiles.push_back(copy({.command = "gcopyB", .gmode = 2, .detail = "gmode 2: transparent"}));
  r.tiles.push_back(copy(
      {.command = "gcopyB", .gmode = 2, .detail = "pos -30,-24: clipped", .x = -30, .y = -24}));
  r.tiles.push_back(copy({.command = "gcopyB",
                          .gmode = 2,
                          .detail = "origin 36,0: right half",
                          .x = kSpriteX + 36,
                          .sx = 36,
                          .w = kSprite / 2}));
  return r;
}

Row Gallery::blend_row(const char* heading, std::vector<std::string> notes,
                       std::vector<Copy> copies) {
  Row r{heading, std::move(notes), {}};
  for (const Copy& c : copies) r.tiles.push_back(copy(c));
  return r;
}

Row Gallery::points_row() {
  Row r{"Points, sine and cosine",
        {"vk_pset x, y: one pixel in the color", "vk_sin v, angle / vk_cos v, angle",
         "v = sin * 32768, rounded down", "angle in 1/32 degree: 11520 = 360",
         "outside 0..11520: modulo 11520"},
        {}};
  int32_t s = 0, c = 0;

  auto curves = plain_tile(kInk);
  curves->set_color(gdi_color({90, 96, 110}));
  for (int x = 0; x < kTileW; ++x) dll_("pset", *curves, x, kTileH / 2, 0);
  for (int x = 0; x < kTileW; ++x) {
    const int32_t angle = x * 11520 / kTileW;
    dll_("sin", &s, angle, 0, 0);
    dll_("cos", &c, angle, 0, 0);
    curves->set_color(gdi_color({255, 96, 80}));
    dll_("pset", *curves, x, kTileH / 2 - ((s * 40) >> 15), 0);
    curves->set_color(gdi_color({90, 230, 120}));
    dll_("pset", *curves, x, kTileH / 2 - ((c * 40) >> 15), 0);
  }
  r.tiles.push_back(shown("vk_sin, vk_cos", "one turn\nsin red, cos green", std::move(curves)));

  auto figure = plain_tile(kInk);
  for (int i = 0; i < 4096; ++i) {
    const int32_t a = i * 11520 / 4096;
    dll_("sin", &s, 3 * a, 0, 0);  // up to three turns: taken modulo 11520
    dll_("cos", &c, 2 * a, 0, 0);
    figure->set_color(gdi_color(hue(i / 4096.0, 0.8, 1.0)));
    dll_("pset", *figure, kTileW / 2 + ((s * 58) >> 15), kTileH / 2 + ((c * 42) >> 15), 0);
  }
  r.tiles.push_back(shown("vk_pset", "x = sin 3a, y = cos 2a", std::move(figure)));

  auto dots = plain_tile(kInk);
  for (int i = 0; i < 600; ++i) {
    const uint32_t h = static_cast<uint32_t>(i) * 2654435761u;
    dots->set_color(gdi_color(hue((h >> 8 & 255) / 255.0, 0.5, 1.0)));
    dll_("pset", *dots, static_cast<int32_t>(h % 150) - 11,
         static_cast<int32_t>(h >> 16) % 120 - 12, 0);
  }
  r.tiles.push_back(shown("vk_pset", "points outside the\nbuffer are skipped", std::move(dots)));
  return r;
}

Row Gallery::circle_row() {
  Row r{"Circles",
        {"vk_circleA r, mode: around the pos", "mode 0 draws, other modes nothing",
         "points from the sine and cosine", "tables, rounded down: one pixel",
         "further out to the left and top"},
        {}};
  auto rings = plain_tile(kInk);
  rings->set_cursor(kTileW / 2, kTileH / 2);
  for (int i = 0; i < 9; ++i) {
    rings->set_color(gdi_color(hue(i / 9.0, 0.7, 1.0)));
    dll_("circleA", *rings, 4 + 5 * i, 0, 0);
  }
  r.tiles.push_back(shown("vk_circleA", "radius 4 to 44", std::move(rings)));

  auto clipped = plain_tile(kInk);
  clipped->set_cursor(100, 70);
  for (int i = 0; i < 8; ++i) {
    clipped->set_color(gdi_color(hue(0.55 + i / 24.0, 0.6, 1.0)));
    dll_("circleA", *clipped, 12 + 12 * i, 0, 0);
  }
  r.tiles.push_back(shown("vk_circleA", "points past the\nedges are skipped", std::move(clipped)));

  DibBuffer small(kTileW / 4, kTileH / 4);
  fill_rect(small, 0, 0, small.width() - 1, small.height() - 1, kInk);
  const int radii[] = {1, 2, 3, 5};
  const int centres[] = {3, 8, 15, 25};
  for (int i = 0; i < 4; ++i) {
    small.set_cursor(centres[i], 11);
    small.set_color(gdi_color({255, 220, 90}));
    dll_("circleA", small, radii[i], 0, 0);
    small.set_color(gdi_color({255, 60, 60}));
    dll_("pset", small, centres[i], 11, 0);
  }
  r.tiles.push_back(
      shown("vk_circleA", "radius 1, 2, 3, 5 (4x)\nred: the pos", enlarged(small, 4)));

  auto moded = plain_tile(kInk);
  moded->set_cursor(kTileW / 2, kTileH / 2);
  moded->set_color(gdi_color({255, 255, 255}));
  dll_("circleA", *moded, 30, 1, 0);
  draw_text(*moded, 8, kTileH / 2 - 7, "mode 1: nothing", kDim);
  r.tiles.push_back(shown("vk_circleA", "r 30, mode 1", std::move(moded)));
  return r;
}

Row Gallery::ellipse_row() {
  Row r{"Ellipses",
        {"vk_circleBA x, y: the first corner", "vk_circleBB x, y, mode: plotted",
         "vk_circleGDIB x, y: GDI Ellipse,", "pen in the color, filled with the",
         "brush the DC holds; centre and half-", "axes round down: corner order",
         "matters by one pixel"},
        {}};
  auto nested = plain_tile(kInk);
  for (int i = 0; i < 7; ++i) {
    nested->set_color(gdi_color(hue(0.08 + i / 14.0, 0.75, 1.0)));
    dll_("circleBA", 6 + 8 * i, 6 + 5 * i, 0, 0);
    dll_("circleBB", *nested, kTileW - 7 - 8 * i, kTileH - 7 - 5 * i, 0);
  }
  r.tiles.push_back(shown("vk_circleBB", "nested boxes", std::move(nested)));

  DibBuffer small(kTileW / 4, kTileH / 4);
  fill_rect(small, 0, 0, small.width() - 1, small.height() - 1, kInk);
  small.set_color(gdi_color({120, 220, 255}));
  dll_("circleBA", 1, 4, 0, 0);
  dll_("circleBB", small, 14, 19, 0);  // difference 13: half-axis 6
  small.set_color(gdi_color({255, 180, 90}));
  dll_("circleBA", 30, 19, 0, 0);
  dll_("circleBB", small, 17, 4, 0);  // difference -13: half-axis 7
  r.tiles.push_back(
      shown("vk_circleBB", "one box, corners given\nboth ways (4x)", enlarged(small, 4)));

  auto white = background_tile();
  white->set_color(gdi_color({255, 40, 40}));
  dll_("circleBA", 14, 10, 0, 0);
  dll_("circleGDIB", *white, kTileW - 14, kTileH - 10, 0);
  r.tiles.push_back(shown("vk_circleGDIB", "fresh DC: white brush", std::move(white)));

  auto hollow = background_tile();
  hollow->set_color(gdi_color({255, 255, 0}));
  HGDIOBJ old = SelectObject(hollow->dc(), GetStockObject(NULL_BRUSH));
  dll_("circleGDIB", *hollow, kTileW - 14, kTileH - 10, 0);
  SelectObject(hollow->dc(), old);
  GdiFlush();
  r.tiles.push_back(shown("vk_circleGDIB", "DC holding a\nhollow brush", std::move(hollow)));

  auto plotted = background_tile();
  plotted->set_color(gdi_color({255, 255, 0}));
  dll_("circleBB", *plotted, kTileW - 14, kTileH - 10, 0);
  r.tiles.push_back(shown("vk_circleBB", "the same box, plotted", std::move(plotted)));
  return r;
}

Row Gallery::geometry_row() {
  Row r{"Rectangles, distance, timer",
        {"vk_chkcollA x1, y1, x2, y2: store", "vk_chkcollB x1, y1, x2, y2: test,",
         "stat 3 inside, 1 touching or over-", "lapping, 0 apart; corners included",
         "vk_chklen: stat = 256 * distance,", "rounded down, exact for any points",
         "vk_tickcountA, B: ms since a start"},
        {}};
  auto boxes = plain_tile(kInk);
  const int s[4] = {36, 22, 92, 74};
  dll_("chkcollA", s[0], s[1], s[2], s[3]);
  const int tests[][4] = {{46, 34, 70, 58}, {82, 8, 116, 38}, {92, 62, 120, 88}, {4, 70, 28, 90},
                          {4, 22, 35, 44},  {60, 80, 84, 92}, {100, 44, 124, 56}};
  for (const auto& t : tests) {
    const int32_t stat = -dll_("chkcollB", t[0], t[1], t[2], t[3]);
    const Rgb c = stat == 3 ? Rgb{60, 210, 100} : stat == 1 ? Rgb{250, 200, 40} : Rgb{96, 100, 112};
    fill_rect(*boxes, t[0], t[1], t[2], t[3], c);
  }
  frame_rect(*boxes, s[0], s[1], s[2], s[3], kWhite);
  r.tiles.push_back(
      shown("vk_chkcollB", "stat 3 green, 1 yellow,\n0 grey; white: stored", std::move(boxes)));

  auto bands = plain_tile(kInk);
  GdiFlush();
  for (int y = 0; y < kTileH; ++y)
    for (int x = 0; x < kTileW; ++x) {
      const int32_t d = -dll_("chklen", 40, 40, x, y);  // 256 * distance
      const double fade = std::fmax(0.25, 1.0 - d / (256.0 * 110));
      const bool odd = (d >> 11) & 1;  // 8-pixel bands
      set_pixel(*bands, x, y, odd ? hue(0.58, 0.6, fade) : hue(0.08, 0.7, fade));
    }
  r.tiles.push_back(shown("vk_chklen", "distance from 40,40\nin 8-pixel bands", std::move(bands)));

  auto timer = plain_tile(kInk);
  int32_t tick = 0;
  dll_("tickcountB", &tick, 0, 0, 0);
  const int32_t elapsed = -dll_("tickcountA", tick, 0, 0, 0);
  draw_text(*timer, 6, 6, "vk_tickcountB v, start", kWhite);
  draw_text(*timer, 6, 20, "  v = now - start", kNote);
  draw_text(*timer, 6, 38, "vk_tickcountA start", kWhite);
  draw_text(*timer, 6, 52, "  stat = now - start", kNote);
  draw_text(*timer, 6, 70, "timings: console", kDim);
  std::printf("vk_tickcountB: tick %d; vk_tickcountA right after: %d ms\n", tick, elapsed);
  r.tiles.push_back(shown("vk_tickcountA, B", "milliseconds", std::move(timer)));
  return r;
}

Row Gallery::desktop_row() {
  Row r{"Desktop",
        {"vk_dispdraw x, y: buffer to desktop", "vk_getdisp x, y: desktop to buffer",
         "buffer side at 0,0; the size is the", "window size (width sets it)"},
        {}};
  constexpr int kX = 300, kY = 200;
  Tile shown_tile = copy({.command = "gcopyB", .gmode = 2, .detail = ""});
  DibBuffer& drawn = *shown_tile.picture;
  drawn.set_window(kTileW, kTileH);
  dll_("dispdraw", drawn, kX, kY, 0);
  r.tiles.push_back(shown("vk_dispdraw", "this tile to 300,200", std::move(shown_tile.picture)));

  auto back = plain_tile({90, 90, 100});
  back->set_window(kTileW, kTileH);
  dll_("getdisp", *back, kX, kY, 0);
  r.tiles.push_back(shown("vk_getdisp", "from 300,200", std::move(back)));

  auto part = plain_tile({90, 90, 100});
  part->set_window(64, 48);
  dll_("getdisp", *part, kX, kY, 0);
  r.tiles.push_back(shown("vk_getdisp", "window size 64x48", std::move(part)));

  auto shifted = plain_tile({90, 90, 100});
  shifted->set_window(kTileW, kTileH);
  dll_("getdisp", *shifted, kX - 40, kY - 30, 0);
  r.tiles.push_back(shown("vk_getdisp", "from 260,170", std::move(shifted)));
  return r;
}

std::vector<Row> Gallery::rows() {
  std::vector<Row> rows;
  rows.push_back(plain_copy_row());
  rows.push_back(
      blend_row("Screen: lightens",
                {"vk_scgcopyB w, h, rate (0..256)", "s' = (s * rate) >> 8",
                 "new = (65536 - (256-s')(256-d)) >> 8", "black changes nothing"},
                {{.command = "scgcopyB", .arg4 = 64, .detail = "rate 64"},
                 {.command = "scgcopyB", .arg4 = 128, .detail = "rate 128"},
                 {.command = "scgcopyB", .arg4 = 256, .detail = "rate 256"},
                 {.command = "scgcopyB", .arg4 = 256, .gmode = 2, .detail = "rate 256, gmode 2"}}));
  rows.push_back(
      blend_row("Additive",
                {"vk_adgcopyB w, h, rate (1..256)", "new = min(255, d + (s * rate >> 8))",
                 "rate < 1: refused (stat 1)", "ignores gmode; black adds nothing"},
                {{.command = "adgcopyB", .arg4 = 64, .detail = "rate 64"},
                 {.command = "adgcopyB", .arg4 = 128, .detail = "rate 128"},
                 {.command = "adgcopyB", .arg4 = 256, .detail = "rate 256"},
                 {.command = "adgcopyB", .arg4 = 256, .gmode = 3, .detail = "gmode 3: still adds"},
                 {.command = "adgcopyB", .arg4 = 0, .detail = "rate 0: refused"}}));
  rows.push_back(blend_row(
      "Alpha blend",
      {"vk_algcopyB w, h, rate", "new = (s * rate + d * (256 - rate)) >> 8",
       "rate 256 and above: vk_gcopyB", "0: refused (stat 1); below 0: nothing"},
      {{.command = "algcopyB", .arg4 = 64, .gmode = 2, .detail = "rate 64"},
       {.command = "algcopyB", .arg4 = 128, .gmode = 2, .detail = "rate 128"},
       {.command = "algcopyB", .arg4 = 192, .gmode = 2, .detail = "rate 192"},
       {.command = "algcopyB", .arg4 = 128, .gmode = 0, .detail = "rate 128, gmode 0"},
       {.command = "algcopyB", .arg4 = 256, .gmode = 2, .detail = "rate 256: plain copy"}}));
  rows.push_back(blend_row(
      "Brightness",
      {"vk_bcgcopyB w, h, amount", "new = s + amount, held to 0..255", "amount held to -255..255",
       "amount 0: vk_gcopyB", "gmode 0: black becomes amount too"},
      {{.command = "bcgcopyB", .arg4 = -96, .gmode = 2, .detail = "amount -96"},
       {.command = "bcgcopyB", .arg4 = 64, .gmode = 2, .detail = "amount 64"},
       {.command = "bcgcopyB", .arg4 = 160, .gmode = 2, .detail = "amount 160"},
       {.command = "bcgcopyB", .arg4 = 64, .gmode = 0, .detail = "amount 64, gmode 0"}}));
  rows.push_back(blend_row(
      "Multiply, gain 2",
      {"vk_hlgcopyB w, h", "new = min(255, (s * d) >> 7)", "source 128 keeps the destination"},
      {{.command = "hlgcopyB", .gmode = 0, .detail = "gmode 0"},
       {.command = "hlgcopyB", .gmode = 2, .detail = "gmode 2"},
       {.command = "hlgcopyB", .gmode = 0, .detail = "a grey-128 light map", .source = &light_}}));
  rows.push_back(blend_row("Logical",
                           {"vk_andgcopyB w, h: new = d and s", "vk_orgcopyB w, h: new = d or s",
                            "vk_notgcopyB w, h: new = 255 - s", "vk_orgcopyB ignores gmode"},
                           {{.command = "andgcopyB", .gmode = 0, .detail = "gmode 0"},
                            {.command = "andgcopyB", .gmode = 2, .detail = "gmode 2"},
                            {.command = "orgcopyB", .gmode = 0, .detail = "any gmode"},
                            {.command = "notgcopyB", .gmode = 0, .detail = "gmode 0"},
                            {.command = "notgcopyB", .gmode = 2, .detail = "gmode 2"}}));
  rows.push_back(points_row());
  rows.push_back(circle_row());
  rows.push_back(ellipse_row());
  rows.push_back(geometry_row());
  rows.push_back(desktop_row());
  return rows;
}

// ----------------------------------------------------------------- drawing

bool draw_gallery(std::vector<Row>& rows, const std::string& dll_name, const std::string& path) {
  const int width = kMargin + kNotesW + kColumns * (kTileW + kGap) - kGap + kMargin;
  int height = kTitleH + kMargin;
  for (const Row& r : rows) height += row_height(r);
  Canvas canvas(width, height, kPage);
  canvas.text(kMargin, kMargin, std::string("vorlisk ") + VK_VERSION, Font::kTitle, kWhite);
  canvas.text(kMargin, kMargin + 28,
              "Every command, called through " + dll_name +
                  " under Wine.   s: source byte, "
                  "d: destination byte (each of the three bytes of a pixel alike).",
              Font::kText, kNote);
  int y = kTitleH;
  for (Row& r : rows) {
    canvas.text(kMargin, y, r.heading, Font::kHeading, kWhite, kNotesW - 12);
    for (size_t i = 0; i < r.notes.size(); ++i)
      canvas.text(kMargin, y + 20 + kNoteLineH * static_cast<int>(i), r.notes[i], Font::kText,
                  kNote, kNotesW - 12);
    int x = kMargin + kNotesW;
    for (Tile& t : r.tiles) {
      canvas.place(*t.picture, x, y + 2, kFrame);
      canvas.text(x, y + kTileH + 6, t.title, Font::kText, kWhite,
                  t.warning.empty() ? kTileW + kGap - 4 : kTileW - 40);
      canvas.text(x, y + kTileH + 21, t.detail, Font::kSmall, kDim, kTileW + kGap - 4);
      if (!t.warning.empty()) {
        canvas.text(x + kTileW - 34, y + kTileH + 6, t.warning, Font::kSmall, kWarn);
        std::printf("  %s (%s): %s\n", t.title.c_str(), t.detail.c_str(), t.warning.c_str());
      }
      x += kTileW + kGap;
    }
    y += row_height(r);
  }
  const bool ok = canvas.save_png(path);
  if (ok) std::printf("wrote %s (%d x %d)\n", path.c_str(), width, height);
  return ok;
}

// ------------------------------------------------------------- tile dumps

// One line of the index: no tabs or line breaks inside a field.
std::string field(std::string s) {
  for (char& c : s)
    if (c == '\t') c = ' ';
  std::string out;
  for (char c : s) {
    if (c == '\n')
      out += " / ";
    else
      out += c;
  }
  return out;
}

// Each tile's pixels as <dir>/r<row>c<column>.ppm (binary PPM, RGB, top row
// first), and <dir>/tiles.txt with one line a tile: file, row heading, title,
// detail and warning, separated by tabs.
bool write_tiles(std::vector<Row>& rows, const std::string& dir) {
  CreateDirectoryA(dir.c_str(), nullptr);
  std::ofstream index(dir + "/tiles.txt", std::ios::binary);
  if (!index) return false;
  GdiFlush();
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].tiles.size(); ++c) {
      Tile& t = rows[r].tiles[c];
      char name[32];
      std::snprintf(name, sizeof name, "r%02dc%d.ppm", static_cast<int>(r), static_cast<int>(c));
      std::ofstream ppm(dir + "/" + name, std::ios::binary);
      DibBuffer& p = *t.picture;
      ppm << "P6\n" << p.width() << " " << p.height() << "\n255\n";
      std::vector<char> row(3 * static_cast<size_t>(p.width()));
      for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
          const uint8_t* px = p.at(x, y);
          row[3 * x] = static_cast<char>(px[2]);
          row[3 * x + 1] = static_cast<char>(px[1]);
          row[3 * x + 2] = static_cast<char>(px[0]);
        }
        ppm.write(row.data(), static_cast<std::streamsize>(row.size()));
      }
      if (!ppm) return false;
      index << name << '\t' << field(rows[r].heading) << '\t' << field(t.title) << '\t'
            << field(t.detail) << '\t' << field(t.warning) << '\n';
    }
  }
  index.flush();
  if (!index) return false;
  std::printf("wrote the tiles into %s\n", dir.c_str());
  return true;
}

// ----------------------------------------------------------------- timings

double seconds() {
  LARGE_INTEGER f, t;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

// Megapixels per second of each B copy, 640 x 480 into 640 x 480, opaque, and
// the ratio to memcpy of the same bytes in the same run.
void print_timings(Dll& dll) {
  constexpr int kW = 640, kH = 480, kRepeats = 100;
  DibBuffer src(kW, kH), dst(kW, kH);
  src.fill_random(1);
  dst.fill_random(2);
  auto rate = [&](const std::function<void()>& work) {
    work();  // warm up
    const double t0 = seconds();
    for (int i = 0; i < kRepeats; ++i) work();
    return double{kW} * kH * kRepeats / (seconds() - t0) / 1e6;
  };
  const double memcpy_rate =
      rate([&] { std::memcpy(dst.pixels(), src.pixels(), dst.size_bytes()); });
  struct Case {
    const char* command;
    int32_t arg4;
  } cases[] = {{"gcopyB", 0},     {"scgcopyB", 128}, {"adgcopyB", 128},
               {"algcopyB", 128}, {"bcgcopyB", 64},  {"hlgcopyB", 0},
               {"andgcopyB", 0},  {"orgcopyB", 0},   {"notgcopyB", 0}};
  int32_t start = 0, total = 0;
  dll("tickcountB", &start, 0, 0, 0);
  std::printf("copy timings, %d x %d, opaque, %d copies each:\n", kW, kH, kRepeats);
  std::printf("  %-13s %8.0f Mpixel/s\n", "memcpy", memcpy_rate);
  for (const Case& c : cases) {
    int32_t refused = 0;
    const double r = rate([&] {
      dll("gcopyA", src, 0, 0, 0);
      refused |= dll(c.command, dst, kW, kH, c.arg4);
    });
    std::printf("  vk_%-10s %8.0f Mpixel/s  %.2f x memcpy%s\n", c.command, r, r / memcpy_rate,
                refused ? "  (refused)" : "");
  }
  dll("tickcountB", &total, start, 0, 0);
  std::printf("  (vk_tickcountB: %d ms for the table)\n", total);
}

}  // namespace
}  // namespace vk::demo

int main(int argc, char** argv) {
  using namespace vk::demo;
  std::vector<std::string> positional;
  std::string tiles_dir;
  bool timings = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--tiles" && i + 1 < argc) {
      tiles_dir = argv[++i];
    } else if (a == "--no-timings") {
      timings = false;
    } else if (a.starts_with("--")) {
      std::fprintf(stderr, "usage: vorlisk_demo DLL OUTPUT_DIR [--tiles DIR] [--no-timings]\n");
      return 2;
    } else {
      positional.push_back(a);
    }
  }
  const std::string dll_path = positional.size() > 0 ? positional[0] : "vorlisk.dll";
  const std::string out = positional.size() > 1 ? positional[1] : ".";
  const std::string dll_name = dll_path.substr(dll_path.find_last_of("/\\") + 1);
  Dll dll(dll_path.c_str());
  if (!dll.loaded()) {
    std::fprintf(stderr, "cannot load %s (error %lu)\n", dll_path.c_str(), GetLastError());
    return 1;
  }
  std::printf("%s: %d of 24 commands present\n", dll_path.c_str(), dll.present());

  std::vector<Row> rows = Gallery(dll).rows();
  if (!draw_gallery(rows, dll_name, out + "/gallery.png")) {
    std::fprintf(stderr, "cannot write %s/gallery.png\n", out.c_str());
    return 1;
  }
  if (!tiles_dir.empty() && !write_tiles(rows, tiles_dir)) {
    std::fprintf(stderr, "cannot write the tiles into %s\n", tiles_dir.c_str());
    return 1;
  }
  if (timings) print_timings(dll);
  return dll.present() == 24 ? 0 : 1;
}
