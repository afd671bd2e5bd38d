#pragma once
// What both copy benchmarks measure: the commands with their fourth argument,
// the modes with their source patterns, the sizes, the shapes scripts draw
// (every sprite width, whole buffers in place or moved within themselves),
// page-aligned pixel blocks
// for the native benchmark (the DLL benchmark draws into DIB sections), a
// straightforward circle walk to time the circle against, and the result
// lines both programs write.
//
// A result line is "build|command|mode|size|impl|metric<TAB>value". Numeric
// values are per process; the report takes medians over processes.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "copy/simd/memory_tuning.h"
#include "copy/simd/row_slots.h"
#include "frame/pixel_layout.h"

#ifdef _WIN32
#include <malloc.h>
#endif

namespace vk::bench {

using copy::OpId;

struct Command {
  const char* label;  // as the table shows it
  const char* name;   // the command without its vk_ prefix
  int32_t arg;        // the fourth argument
  OpId op;
  bool reads_copy_mode;  // false: copy_mode 2 still runs the opaque rows
};
constexpr Command command(const char* label, OpId op, int32_t arg) {
  const int i = static_cast<int>(op);
  return {label, copy::kOpCommands[i], arg, op, copy::kOpReadsCopyMode[i]};
}

// Each operation at least once, at the arguments whose rows differ.
inline constexpr std::array<Command, 10> kCommands = {{
    command("gcopyB", OpId::kPlain, 0),
    command("scgcopyB 128", OpId::kScreen, 128),
    command("adgcopyB 128", OpId::kAdd, 128),
    command("adgcopyB 256", OpId::kAdd, 256),
    command("algcopyB 128", OpId::kAlpha, 128),
    command("bcgcopyB +40", OpId::kBrightness, 40),
    command("hlgcopyB", OpId::kMultiply, 0),
    command("andgcopyB", OpId::kAnd, 0),
    command("orgcopyB", OpId::kOr, 0),
    command("notgcopyB", OpId::kNot, 0),
}};
constexpr bool benchmarks_every_op() {
  for (int op = 0; op < copy::kOpCount; ++op) {
    bool found = false;
    for (const Command& c : kCommands) found = found || static_cast<int>(c.op) == op;
    if (!found) return false;
  }
  return true;
}
static_assert(benchmarks_every_op(), "an operation of VK_COPY_OPS has no benchmark case");

enum class Pattern {
  kOpaque,     // random bytes; black pixels practically never occur
  kBlackRuns,  // alternating black and opaque runs of 4 to 48 pixels
  kIsolated,   // about one pixel in five black, never two side by side
  kSprites,    // a sprite sheet: 64x64 cells, a filled disc in each, black around
  kCoinRuns,   // runs of 1 to 64 pixels, each black or not by a coin toss
  kCoinBands,  // the same, each row's runs repeated over a band of 8 to 16 rows
  kOneSprite,  // one sprite filling the block: an ellipse, black around it and a black ring inside
};

// The sheet's cells, and the range of its discs' radii.
inline constexpr int kSpriteCell = 64;
inline constexpr int kSpriteRadiusMin = 16, kSpriteRadiusMax = 31;

struct Mode {
  const char* name;
  int32_t copy_mode;
  Pattern pattern;
};

inline constexpr std::array<Mode, 6> kModes = {{
    {"opaque", 0, Pattern::kOpaque},
    {"transparent, black runs", 2, Pattern::kBlackRuns},
    {"transparent, isolated black", 2, Pattern::kIsolated},
    {"transparent, sprite sheet", 2, Pattern::kSprites},
    {"transparent, coin-flip runs", 2, Pattern::kCoinRuns},
    {"transparent, coin-flip bands", 2, Pattern::kCoinBands},
}};

// A window of w x h pixels from a source of src_w x src_h into a destination
// of dst_w x dst_h at (dst_x, dst_y). Full sizes copy a whole buffer.
struct Size {
  const char* name;
  int src_w, src_h;
  int dst_w, dst_h;
  int dst_x, dst_y;
  bool sprite() const { return src_w < dst_w; }
  // The sizes that also time the coin-flip sources and the transparent rows
  // against their branch-free variant.
  bool paired() const { return sprite() || src_w == 1920; }
  int w() const { return src_w; }
  int h() const { return src_h; }
  int64_t pixels() const { return int64_t{src_w} * src_h; }
  // The bytes one memcpy of the window moves: whole rows of the source.
  size_t memcpy_bytes() const { return static_cast<size_t>(row_stride(src_w)) * src_h; }
};

// Sprites (a source smaller than the destination) are cut from the middle
// of a sheet's cell.
inline constexpr std::array<Size, 5> kSizes = {{
    {"640x480", 640, 480, 640, 480, 0, 0},
    {"1920x1080", 1920, 1080, 1920, 1080, 0, 0},
    {"3840x2160", 3840, 2160, 3840, 2160, 0, 0},
    {"32x32 sprite on 640x480", 32, 32, 640, 480, 304, 224},
    {"64x64 sprite on 640x480", 64, 64, 640, 480, 288, 208},
}};

// Whether a benchmark times mode m at size z.
inline bool measured(const Size& z, const Mode& m) {
  return z.paired() || (m.pattern != Pattern::kCoinRuns && m.pattern != Pattern::kCoinBands);
}

// The shapes scripts draw, each timed against a reference call.
//
// The width sweep: a sprite of W x 48 onto a 640x480 picture for each W,
// against the same command on the same sprite padded to W rounded up to 16
// (itself when W is a multiple of 16), as a sheet pads its cells: a
// transparent sprite with black, an opaque one with more pixels. Both lie
// at the same position, so their rows start at the same alignment.
inline constexpr int kSweepHeight = 48, kSweepMaxWidth = 130;
inline constexpr int kSweepDstW = 640, kSweepDstH = 480, kSweepX = 256, kSweepY = 216;
inline int sweep_reference(int w) { return (w + 15) / 16 * 16; }
inline std::string sweep_size_name(int w) {
  return std::to_string(w) + "x" + std::to_string(kSweepHeight) + " sprite on 640x480";
}
// The sweep's commands, unless a benchmark is told another.
inline bool in_sweep(const Command& c) {
  const std::string label = c.label;
  return label == "gcopyB" || label == "algcopyB 128" || label == "bcgcopyB +40" ||
         label == "andgcopyB";
}
inline constexpr std::array<Mode, 2> kSweepModes = {{
    {"opaque", 0, Pattern::kOpaque},
    {"transparent, one sprite", 2, Pattern::kOneSprite},
}};

// Whole buffers copied within themselves, each against the same window
// copied between two buffers that hold the same picture: in place, moved 4
// pixels left or right within its rows (the window 4 pixels narrower), or
// scrolled 4 rows up or down (4 rows lower). The source window starts at
// (src_x, src_y), the destination at (dst_x, dst_y).
struct BufferShape {
  const char* key;   // as --shapes names it
  const char* name;  // in the size's name, after the buffer's
  int src_x, src_y, dst_x, dst_y;
  int less_w, less_h;
};
inline constexpr std::array<BufferShape, 5> kBufferShapes = {{
    {"inplace", "in place", 0, 0, 0, 0, 0, 0},
    {"left", "4 left", 4, 0, 0, 0, 4, 0},
    {"right", "4 right", 0, 0, 4, 0, 4, 0},
    {"up", "4 up", 0, 4, 0, 0, 0, 4},
    {"down", "4 down", 0, 0, 0, 4, 0, 4},
}};
struct ShapeBuffer {
  int w, h;
};
inline constexpr std::array<ShapeBuffer, 2> kShapeBuffers = {{{640, 480}, {1920, 1080}}};
inline std::string buffer_shape_name(const ShapeBuffer& b, const BufferShape& s) {
  return std::to_string(b.w) + "x" + std::to_string(b.h) + " " + s.name;
}
inline constexpr std::array<Mode, 2> kBufferShapeModes = {{
    {"opaque", 0, Pattern::kOpaque},
    {"transparent, sprite sheet", 2, Pattern::kSprites},
}};

// Which shapes to time: "all", or a comma-separated list of "sweep" and the
// keys of kBufferShapes. Empty when the list names something else.
inline std::set<std::string> parse_shapes(const std::string& list) {
  std::set<std::string> known = {"sweep"}, out;
  for (const BufferShape& s : kBufferShapes) known.insert(s.key);
  if (list.empty() || list == "all") return known;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    if (known.count(name) == 0) return {};
    out.insert(name);
    start = comma + 1;
  }
  return out;
}

// The sweep's widths: a comma-separated list of widths and ranges ("1-130",
// "24,31-33"), each from 1 to kSweepMaxWidth. Empty when the list is not one.
inline std::vector<int> parse_widths(const std::string& list) {
  std::vector<int> out;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string item = list.substr(start, comma - start);
    const size_t dash = item.find('-');
    const int lo = std::atoi(item.substr(0, dash).c_str());
    const int hi = dash == std::string::npos ? lo : std::atoi(item.substr(dash + 1).c_str());
    if (lo < 1 || hi < lo || hi > kSweepMaxWidth) return {};
    for (int w = lo; w <= hi; ++w) out.push_back(w);
    start = comma + 1;
  }
  return out;
}

// The circle case: a radius whose walk visits every table index, on a buffer
// that holds the whole circle.
inline constexpr int kCircleRadius = 1440;
inline constexpr int kCircleBuffer = 2900;
inline constexpr uint32_t kCircleColor = 0x00336699;

// Result rows of the two cases that are not copies.
inline constexpr const char* kEmptyOpRow = "empty op (gcopyB)|0x0 window|640x480";
inline constexpr const char* kCircleRow = "circleA r=1440|-|2900x2900";

// A pixel block aligned to a page, as a DIB section's bits are.
class PixelBlock {
 public:
  PixelBlock() = default;
  PixelBlock(int width, int height)
      : width_(width), height_(height), bytes_(static_cast<size_t>(row_stride(width)) * height) {
    const size_t rounded = (bytes_ + kAlign - 1) / kAlign * kAlign;
#ifdef _WIN32
    data_ = static_cast<uint8_t*>(_aligned_malloc(rounded, kAlign));
#else
    data_ = static_cast<uint8_t*>(std::aligned_alloc(kAlign, rounded));
#endif
    if (data_ == nullptr) {
      std::fprintf(stderr, "cannot allocate %zu bytes\n", rounded);
      std::abort();
    }
    std::memset(data_, 0, rounded);
  }
  ~PixelBlock() { release(); }
  PixelBlock(PixelBlock&& o) noexcept { *this = std::move(o); }
  PixelBlock& operator=(PixelBlock&& o) noexcept {
    if (this != &o) {
      release();
      width_ = o.width_, height_ = o.height_, bytes_ = o.bytes_, data_ = o.data_;
      o.data_ = nullptr;
    }
    return *this;
  }
  PixelBlock(const PixelBlock&) = delete;
  PixelBlock& operator=(const PixelBlock&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return static_cast<int>(row_stride(width_)); }
  size_t bytes() const { return bytes_; }
  uint8_t* data() const { return data_; }

 private:
  static constexpr size_t kAlign = 4096;
  void release() {
#ifdef _WIN32
    _aligned_free(data_);
#else
    std::free(data_);
#endif
    data_ = nullptr;
  }
  int width_ = 0, height_ = 0;
  size_t bytes_ = 0;
  uint8_t* data_ = nullptr;
};

class Rng {
 public:
  explicit Rng(uint64_t seed) : x_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint32_t next() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 7;
    x_ ^= x_ << 17;
    return static_cast<uint32_t>(x_ >> 16);
  }
  int in(int lo, int hi) {
    return lo + static_cast<int>(next() % static_cast<uint32_t>(hi - lo + 1));
  }

 private:
  uint64_t x_;
};

// One non-black pixel; one in eight has one or two zero bytes.
inline void put_visible(uint8_t* p, Rng& rng) {
  const uint32_t v = rng.next();
  p[0] = static_cast<uint8_t>(v), p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  if ((v >> 24) % 8 == 0) {
    p[(v >> 27) % 3] = 0;
    if (v >> 31) p[((v >> 27) + 1) % 3] = 0;
  }
  if ((p[0] | p[1] | p[2]) == 0) p[1] = 1;
}

// Whether sheet pixel (x, y) lies on its cell's disc, whose radius the cell's
// index and the seed pick.
inline bool on_sprite(int x, int y, uint64_t seed) {
  const int cx = x / kSpriteCell, cy = y / kSpriteCell;
  Rng cell(seed * 1000003u + static_cast<uint64_t>(cy) * 4099u + static_cast<uint64_t>(cx));
  const int r = cell.in(kSpriteRadiusMin, kSpriteRadiusMax);
  // From the cell's centre, in half pixels.
  const int dx = 2 * (x % kSpriteCell) + 1 - kSpriteCell,
            dy = 2 * (y % kSpriteCell) + 1 - kSpriteCell;
  return dx * dx + dy * dy <= 4 * r * r;
}

// Whether pixel (x, y) of a w x h block lies on the one sprite that fills it:
// within the ellipse the block frames, and off the black ring at about half
// its radius.
inline bool on_one_sprite(int x, int y, int w, int h) {
  // From the centre, in half pixels, over the half-axes.
  const double dx = (2.0 * x + 1 - w) / w, dy = (2.0 * y + 1 - h) / h;
  const double r2 = dx * dx + dy * dy;
  return r2 <= 1.0 && (r2 < 0.2 || r2 > 0.3);
}

// Any picture's rows: a pixel block's, or a DIB section's bits.
struct PixelSpan {
  uint8_t* data;
  int width, height, stride;
};

inline void fill_pattern(const PixelSpan& b, Pattern pattern, uint64_t seed) {
  Rng rng(seed);
  // A block narrower than a cell is cut from the middle of one.
  const int cut_x = b.width < kSpriteCell ? (kSpriteCell - b.width) / 2 : 0;
  const int cut_y = b.height < kSpriteCell ? (kSpriteCell - b.height) / 2 : 0;
  uint64_t band_seed = 0;
  int band_end = 0;
  for (int row = 0; row < b.height; ++row) {
    uint8_t* p = b.data + static_cast<size_t>(row) * b.stride;
    if (pattern == Pattern::kSprites) {
      for (int x = 0; x < b.width; ++x, p += 3) {
        if (on_sprite(x + cut_x, row + cut_y, seed)) {
          put_visible(p, rng);
        } else {
          p[0] = p[1] = p[2] = 0;
        }
      }
      continue;
    }
    if (pattern == Pattern::kOneSprite) {
      for (int x = 0; x < b.width; ++x, p += 3) {
        if (on_one_sprite(x, row, b.width, b.height)) {
          put_visible(p, rng);
        } else {
          p[0] = p[1] = p[2] = 0;
        }
      }
      continue;
    }
    if (pattern == Pattern::kOpaque) {
      for (int i = 0; i < b.stride; ++i) p[i] = static_cast<uint8_t>(rng.next());
      continue;
    }
    if (pattern == Pattern::kCoinRuns || pattern == Pattern::kCoinBands) {
      // A band repeats its first row's runs: the runs' own generator
      // restarts at each band's first row, the colours' goes on.
      if (pattern == Pattern::kCoinRuns || row == 0 || row >= band_end) {
        band_seed = rng.next();
        if (pattern == Pattern::kCoinBands) band_end = row + rng.in(8, 16);
      }
      Rng runs(band_seed);
      bool black = false;
      int run = 0;
      for (int x = 0; x < b.width; ++x, p += 3) {
        if (run == 0) black = runs.next() % 2 == 0, run = runs.in(1, 64);
        --run;
        if (black) {
          p[0] = p[1] = p[2] = 0;
        } else {
          put_visible(p, rng);
        }
      }
      continue;
    }
    bool black = false, previous_black = false;
    int run = 0;
    for (int x = 0; x < b.width; ++x, p += 3) {
      if (pattern == Pattern::kBlackRuns) {
        if (run == 0) black = !black, run = rng.in(4, 48);
        --run;
      } else {
        black = !previous_black && rng.next() % 4 == 0;
        previous_black = black;
      }
      if (black) {
        p[0] = p[1] = p[2] = 0;
      } else {
        put_visible(p, rng);
      }
    }
  }
}

inline void fill_pattern(PixelBlock& b, Pattern pattern, uint64_t seed) {
  fill_pattern(PixelSpan{b.data(), b.width(), b.height(), b.stride()}, pattern, seed);
}

// The sweep's sprite of width w in the block's first w columns, drawn in
// `pattern` at w x the block's height (so the same for every block), and
// its padding out to the block's width: black for a transparent pattern,
// random pixels for the opaque one.
inline void fill_sweep_sprite(const PixelSpan& b, int w, Pattern pattern) {
  const int stride = static_cast<int>(row_stride(w));
  std::vector<uint8_t> sprite(static_cast<size_t>(stride) * b.height);
  fill_pattern(PixelSpan{sprite.data(), w, b.height, stride}, pattern,
               5000 + static_cast<uint64_t>(w));
  Rng rng(6000 + static_cast<uint64_t>(w));
  for (int row = 0; row < b.height; ++row) {
    uint8_t* p = b.data + static_cast<size_t>(row) * b.stride;
    std::memcpy(p, sprite.data() + static_cast<size_t>(row) * stride, 3 * static_cast<size_t>(w));
    for (int x = w; x < b.width; ++x) {
      if (pattern == Pattern::kOpaque) {
        put_visible(p + 3 * x, rng);
      } else {
        p[3 * x] = p[3 * x + 1] = p[3 * x + 2] = 0;
      }
    }
  }
}

inline void fill_sweep_sprite(PixelBlock& b, int w, Pattern pattern) {
  fill_sweep_sprite(PixelSpan{b.data(), b.width(), b.height(), b.stride()}, w, pattern);
}

// The circle as the table walk any such module would write: every index from
// a full turn down to 0 by the power-of-two step, a bounds test, three bytes.
// Kept out of line and out of interprocedural constant propagation, so that it
// works on run-time arguments as the command does.
__attribute__((noinline, noipa)) inline void circle_table_walk(const int32_t* sin,
                                                               const int32_t* cos, uint8_t* pixels,
                                                               int width, int height, int cx,
                                                               int cy, int r, uint32_t color) {
  int q = 11520 / (8 * r), halvings = 0;
  while (q > 0) q >>= 1, ++halvings;
  const int step = halvings > 0 ? 1 << (halvings - 1) : 1;
  const int64_t stride = row_stride(width);
  const PixelBytes c = pixel_bytes(color);
  for (int i = 11520; i >= 0; i -= step) {
    const int x = cx + ((sin[i] * r) >> 16);
    const int y = cy + ((cos[i] * r) >> 16);
    if (x < 0 || y < 0 || x >= width || y >= height) continue;
    store_pixel(pixels + (height - 1 - y) * stride + 3 * x, c);
  }
}

// Times per call gathered in one process, turned into result lines.
class Results {
 public:
  explicit Results(std::string build) : build_(std::move(build)) {}

  void info(const std::string& name, const std::string& value) { infos_.push_back({name, value}); }
  void text(const std::string& row, const std::string& impl, const std::string& metric,
            const std::string& value) {
    texts_.push_back({row + "|" + impl + "|" + metric, value});
  }
  void value(const std::string& row, const std::string& impl, const std::string& metric, double v) {
    values_.push_back({row + "|" + impl + "|" + metric, v});
  }

  static std::string row(const std::string& command, const std::string& mode,
                         const std::string& size) {
    return command + "|" + mode + "|" + size;
  }

  // One copy case: pixels and calls per second, the ratio to memcpy of the same bytes
  // in this process, and the speed-up over the `baseline` impl's time.
  void copy_case(const std::string& row, const std::string& impl, double seconds, int64_t pixels,
                 double memcpy_seconds, double baseline_seconds) {
    value(row, impl, "mpx_s", static_cast<double>(pixels) / seconds / 1e6);
    value(row, impl, "calls_s", 1.0 / seconds);
    if (memcpy_seconds > 0) value(row, impl, "x_memcpy", seconds / memcpy_seconds);
    if (baseline_seconds > 0) value(row, impl, "speedup", baseline_seconds / seconds);
  }

  void write(std::FILE* out) const {
    for (const auto& [k, v] : infos_) std::fprintf(out, "info|%s\t%s\n", k.c_str(), v.c_str());
    for (const auto& [k, v] : values_)
      std::fprintf(out, "%s|%s\t%.6g\n", build_.c_str(), k.c_str(), v);
    for (const auto& [k, v] : texts_)
      std::fprintf(out, "%s|%s\t%s\n", build_.c_str(), k.c_str(), v.c_str());
  }

 private:
  std::string build_;
  std::vector<std::pair<std::string, std::string>> infos_, texts_;
  std::vector<std::pair<std::string, double>> values_;
};

// Where two pixel blocks differ: empty when they match.
inline std::string compare_bytes(const uint8_t* a, const uint8_t* b, size_t n) {
  size_t differ = 0;
  int max_delta = 0;
  for (size_t i = 0; i < n; ++i) {
    if (a[i] == b[i]) continue;
    ++differ;
    const int d = a[i] > b[i] ? a[i] - b[i] : b[i] - a[i];
    if (d > max_delta) max_delta = d;
  }
  if (differ == 0) return {};
  char s[96];
  std::snprintf(s, sizeof s, "no: %.1f%% of bytes, max %d", 100.0 * differ / n, max_delta);
  return s;
}

}  // namespace vk::bench
