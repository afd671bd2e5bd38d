// The copy commands at every level this CPU has, through the portable
// commands, against one memcpy of the same bytes timed in the same process;
// the closest OpenCV operation on the same buffers and whether its bytes
// match; the driver's empty op; the circle against a plain table walk.
//
//   vorlisk_bench_native --vk_out=FILE [--vk_min_time=SECONDS]
//                        [--vk_shapes[=LIST]] [--vk_widths=LIST] [benchmark flags]
//
// Google Benchmark prints its own table; FILE gets the result lines that
// tools/bench.sh turns into the report.
//
// --vk_shapes times the shapes scripts draw instead (bench_cases.h, as
// vorlisk_bench_win32 --shapes takes LIST and --widths), at the SSE2, SSSE3
// and AVX2 levels this CPU has, each shape right before its reference: the
// width sweep (each sprite, then the same sprite padded to the width rounded
// up to 16) and the buffers copied within themselves (then the same window
// between two buffers).
// Lines: <level> and <level>_ref ns_call, <level> x_ref. A buffer shape
// restores its picture before each call with the timer paused, for a fixed
// number of calls that keeps a case near --vk_min_time with its resets; a
// whole sweep is about 6000 cases, so give it --vk_min_time=0.01 or a few
// widths.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench_cases.h"
#include "copy/simd/row_table.h"
#include "frame/command_table.h"
#include "frame/module_state.h"
#include "frame/native_record.h"

#ifdef VK_BENCH_OPENCV
#include <opencv2/core.hpp>
#endif

namespace vk::bench {
namespace {

namespace simd = copy::simd;
using PortableFn = commands::RecordFn;

PortableFn portable(const char* name) { return commands::record_command(name); }

ScreenRecord record_of(const PixelBlock& b, int cursor_x = 0, int cursor_y = 0, int copy_mode = 0) {
  ScreenRecord r{};
  r.view.width = b.width();
  r.view.height = b.height();
  r.view.pixels = b.data();
  r.view.window_width = b.width();
  r.view.window_height = b.height();
  r.view.cursor_x = cursor_x;
  r.view.cursor_y = cursor_y;
  r.view.copy_mode = copy_mode;
  return r;
}

struct LevelState {
  simd::Level level;
  std::string name;
  std::unique_ptr<ModuleState> state;
};

// The buffers of one size: a source per pattern and one destination.
struct SizeBuffers {
  std::array<PixelBlock, kModes.size()> src;
  PixelBlock dst;
};

struct World {
  std::vector<LevelState> levels;
  std::vector<SizeBuffers> sizes;
  PixelBlock circle;
  PixelBlock memcpy_target;
};

World& world() {
  static World w;
  return w;
}

// One copy call as a script makes it: the source, then the B command.
void copy_call(ModuleState& s, const ScreenRecord& src, const ScreenRecord& dst, PortableFn fn,
               int w, int h, int32_t arg) {
  commands::vk_gcopyA(s, &src, 0, 0, 0);
  fn(s, &dst, w, h, arg);
}

#ifdef VK_BENCH_OPENCV

// Temporaries of the OpenCV operations, kept across calls so that none of
// them allocates after the first.
struct CvScratch {
  cv::Mat t, u, black, mask;
};

using CvOp = std::function<void(const cv::Mat& src, cv::Mat& dst, CvScratch& k)>;

// The closest OpenCV operation, or none.
CvOp cv_op(const Command& c, const Mode& m) {
  const std::string name = c.name;
  if (m.pattern != Pattern::kOpaque) {
    if (name != "gcopyB") return nullptr;
    // Mask built per call: the source may change between calls.
    return [](const cv::Mat& s, cv::Mat& d, CvScratch& k) {
      cv::inRange(s, cv::Scalar::all(0), cv::Scalar::all(0), k.black);
      cv::bitwise_not(k.black, k.mask);
      s.copyTo(d, k.mask);
    };
  }
  const double rate = c.arg / 256.0;
  if (name == "gcopyB") return [](const cv::Mat& s, cv::Mat& d, CvScratch&) { s.copyTo(d); };
  if (name == "scgcopyB") {
    return [rate](const cv::Mat& s, cv::Mat& d, CvScratch& k) {
      s.convertTo(k.t, CV_8U, rate);
      cv::bitwise_not(k.t, k.t);
      cv::bitwise_not(d, k.u);
      cv::multiply(k.t, k.u, k.t, 1.0 / 255);
      cv::bitwise_not(k.t, d);
    };
  }
  if (name == "adgcopyB" && c.arg >= 256) {
    return [](const cv::Mat& s, cv::Mat& d, CvScratch&) { cv::add(s, d, d); };
  }
  if (name == "adgcopyB") {
    return [rate](const cv::Mat& s, cv::Mat& d, CvScratch&) {
      cv::addWeighted(s, rate, d, 1.0, 0.0, d);
    };
  }
  if (name == "algcopyB") {
    return [rate](const cv::Mat& s, cv::Mat& d, CvScratch&) {
      cv::addWeighted(s, rate, d, 1.0 - rate, 0.0, d);
    };
  }
  if (name == "bcgcopyB") {
    const double amount = c.arg;
    return [amount](const cv::Mat& s, cv::Mat& d, CvScratch&) {
      cv::add(s, cv::Scalar::all(amount), d);
    };
  }
  if (name == "hlgcopyB") {
    return [](const cv::Mat& s, cv::Mat& d, CvScratch&) { cv::multiply(s, d, d, 1.0 / 128); };
  }
  if (name == "andgcopyB") {
    return [](const cv::Mat& s, cv::Mat& d, CvScratch&) { cv::bitwise_and(s, d, d); };
  }
  if (name == "orgcopyB") {
    return [](const cv::Mat& s, cv::Mat& d, CvScratch&) { cv::bitwise_or(s, d, d); };
  }
  if (name == "notgcopyB") {
    return [](const cv::Mat& s, cv::Mat& d, CvScratch&) { cv::bitwise_not(s, d); };
  }
  return nullptr;
}

cv::Mat mat_of(const PixelBlock& b) {
  return cv::Mat(b.height(), b.width(), CV_8UC3, b.data(), static_cast<size_t>(b.stride()));
}

// The destination window of `z` in memory order: the picture's rows
// dst_y .. dst_y + h - 1 are memory rows dst_h - dst_y - h .. dst_h - 1 - dst_y.
cv::Mat window_of(const PixelBlock& dst, const Size& z) {
  return mat_of(dst)(cv::Rect(z.dst_x, z.dst_h - z.dst_y - z.h(), z.w(), z.h()));
}

#endif  // VK_BENCH_OPENCV

// Seconds per iteration of every benchmark run, by name.
class CollectingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.iterations == 0) continue;
      seconds[r.run_name.function_name] =
          r.real_accumulated_time / static_cast<double>(r.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

double g_min_time = 0.1;

template <class F>
void add(const std::string& name, F body) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [body](benchmark::State& st) {
                                 for (auto _ : st) {
                                   body();
                                   benchmark::ClobberMemory();
                                 }
                               })
      ->UseRealTime()
      ->MinTime(g_min_time)
      ->Unit(benchmark::kMicrosecond);
}

// A case that restores its picture before each call, outside the timing: a
// fixed number of calls, since a call far cheaper than its reset would
// otherwise run until its own time alone reached the minimum.
void add_with_reset(const std::string& name, std::function<void()> body,
                    std::function<void()> reset, int64_t iterations) {
  benchmark::RegisterBenchmark(name.c_str(),
                               [body, reset](benchmark::State& st) {
                                 for (auto _ : st) {
                                   st.PauseTiming();
                                   reset();
                                   st.ResumeTiming();
                                   body();
                                   benchmark::ClobberMemory();
                                 }
                               })
      ->UseRealTime()
      ->Iterations(iterations)
      ->Unit(benchmark::kMicrosecond);
}

// memcpy of the window's bytes runs before each group of cases (one command
// in one mode) and after the last: each group's ratio uses the two around it.
std::string memcpy_name(const Size& z, size_t group) {
  return std::string("memcpy|-|") + z.name + "|" + std::to_string(group);
}

void setup_world() {
  World& w = world();
  for (simd::Level level : simd::kLevels) {
    if (!simd::cpu_supports(level)) continue;
    LevelState ls{level, simd::level_name(level), std::make_unique<ModuleState>()};
    ls.state->row_table = simd::row_table_for(level);
    w.levels.push_back(std::move(ls));
  }
  uint64_t seed = 1;
  for (const Size& z : kSizes) {
    SizeBuffers b;
    for (size_t m = 0; m < kModes.size(); ++m) {
      b.src[m] = PixelBlock(z.src_w, z.src_h);
      fill_pattern(b.src[m], kModes[m].pattern, seed++);
    }
    b.dst = PixelBlock(z.dst_w, z.dst_h);
    fill_pattern(b.dst, Pattern::kOpaque, seed++);
    w.sizes.push_back(std::move(b));
  }
  size_t largest = 0;
  for (const Size& z : kSizes) largest = std::max(largest, z.memcpy_bytes());
  w.memcpy_target = PixelBlock(static_cast<int>(largest / 3), 1);
  w.circle = PixelBlock(kCircleBuffer, kCircleBuffer);
}

void register_all() {
  World& w = world();
  for (size_t zi = 0; zi < kSizes.size(); ++zi) {
    const Size& z = kSizes[zi];
    SizeBuffers& b = w.sizes[zi];
    auto memcpy_body = [&b, &w, z] {
      std::memcpy(w.memcpy_target.data(), b.src[0].data(), z.memcpy_bytes());
    };
    size_t group = 0;
    for (const Command& c : kCommands) {
      const PortableFn fn = portable(c.name);
      for (size_t m = 0; m < kModes.size(); ++m) {
        if (!measured(z, kModes[m])) continue;
        add(memcpy_name(z, group++), memcpy_body);
        const Mode& mode = kModes[m];
        const ScreenRecord src = record_of(b.src[m]);
        const ScreenRecord dst = record_of(b.dst, z.dst_x, z.dst_y, mode.copy_mode);
        const std::string row = Results::row(c.label, mode.name, z.name);
        for (LevelState& ls : w.levels) {
          ModuleState* s = ls.state.get();
          add(row + "|" + ls.name, [=] { copy_call(*s, src, dst, fn, z.w(), z.h(), c.arg); });
        }
#ifdef VK_BENCH_OPENCV
        if (CvOp op = cv_op(c, mode)) {
          auto scratch = std::make_shared<CvScratch>();
          auto d = std::make_shared<cv::Mat>(window_of(b.dst, z));
          const cv::Mat s = mat_of(b.src[m]);
          add(row + "|opencv", [=] { op(s, *d, *scratch); });
        }
#endif
      }
    }
    add(memcpy_name(z, group), memcpy_body);
  }

  // The driver's own cost: a call whose window is empty.
  const ScreenRecord empty_src = record_of(w.sizes[0].src[0]);
  const ScreenRecord empty_dst = record_of(w.sizes[0].dst);
  for (LevelState& ls : w.levels) {
    ModuleState* s = ls.state.get();
    add(std::string(kEmptyOpRow) + "|" + ls.name,
        [=] { copy_call(*s, empty_src, empty_dst, commands::vk_gcopyB, 0, 0, 0); });
  }

  ScreenRecord circle = record_of(w.circle, kCircleBuffer / 2, kCircleBuffer / 2);
  circle.view.color = kCircleColor;
  const std::string circle_row = kCircleRow;
  for (LevelState& ls : w.levels) {
    ModuleState* s = ls.state.get();
    add(circle_row + "|" + ls.name,
        [=] { commands::vk_circleA(*s, &circle, kCircleRadius, 0, 0); });
  }
  const tables::Tables* t = &w.levels[0].state->tables;
  add(circle_row + "|walk", [=, &w] {
    circle_table_walk(t->sin.data(), t->cos.data(), w.circle.data(), kCircleBuffer, kCircleBuffer,
                      kCircleBuffer / 2, kCircleBuffer / 2, kCircleRadius, kCircleColor);
  });
}

// The shapes' pictures: the sweep's sprites and their padded references by
// mode and width, and its destination; per buffer size, one picture copied within itself and the
// two its reference copies between, and the picture they restore.
struct ShapeWorld {
  std::vector<std::vector<PixelBlock>> sprites, padded;  // [mode][width]
  PixelBlock sweep_dst;
  struct Buffers {
    PixelBlock one, ref_src, ref_dst;
    std::vector<uint8_t> picture;
  };
  std::vector<std::array<Buffers, kBufferShapeModes.size()>> buffers;  // per kShapeBuffers
};

ShapeWorld& shape_world() {
  static ShapeWorld w;
  return w;
}

// The levels with fast rows that this CPU has.
std::vector<LevelState*> shape_levels() {
  std::vector<LevelState*> out;
  for (LevelState& ls : world().levels) {
    if (ls.level != simd::Level::kScalar) out.push_back(&ls);
  }
  return out;
}

void register_shapes(const std::set<std::string>& shapes, const std::vector<int>& widths) {
  ShapeWorld& sw = shape_world();
  if (shapes.count("sweep")) {
    sw.sweep_dst = PixelBlock(kSweepDstW, kSweepDstH);
    fill_pattern(sw.sweep_dst, Pattern::kOpaque, 4000);
    sw.sprites.resize(kSweepModes.size());
    sw.padded.resize(kSweepModes.size());
    for (size_t m = 0; m < kSweepModes.size(); ++m) {
      sw.sprites[m].resize(kSweepMaxWidth + 1);
      sw.padded[m].resize(kSweepMaxWidth + 1);
      for (int w : widths) {
        sw.sprites[m][w] = PixelBlock(w, kSweepHeight);
        sw.padded[m][w] = PixelBlock(sweep_reference(w), kSweepHeight);
        fill_sweep_sprite(sw.sprites[m][w], w, kSweepModes[m].pattern);
        fill_sweep_sprite(sw.padded[m][w], w, kSweepModes[m].pattern);
      }
    }
    for (size_t m = 0; m < kSweepModes.size(); ++m) {
      const Mode& mode = kSweepModes[m];
      const ScreenRecord dst = record_of(sw.sweep_dst, kSweepX, kSweepY, mode.copy_mode);
      for (const Command& c : kCommands) {
        if (!in_sweep(c)) continue;
        const PortableFn fn = portable(c.name);
        for (int w : widths) {
          const int r = sweep_reference(w);
          const ScreenRecord src = record_of(sw.sprites[m][w]);
          const ScreenRecord ref = record_of(sw.padded[m][w]);
          const std::string row = Results::row(c.label, mode.name, sweep_size_name(w));
          for (LevelState* ls : shape_levels()) {
            ModuleState* s = ls->state.get();
            add(row + "|" + ls->name, [=] { copy_call(*s, src, dst, fn, w, kSweepHeight, c.arg); });
            add(row + "|" + ls->name + "_ref",
                [=] { copy_call(*s, ref, dst, fn, r, kSweepHeight, c.arg); });
          }
        }
      }
    }
  }
  sw.buffers.resize(kShapeBuffers.size());
  for (size_t bi = 0; bi < kShapeBuffers.size(); ++bi) {
    const ShapeBuffer& z = kShapeBuffers[bi];
    bool any = false;
    for (const BufferShape& shape : kBufferShapes) any = any || shapes.count(shape.key) > 0;
    if (!any) continue;
    // Near the minimum time with the resets, each taken at a few GB/s.
    const size_t bytes = static_cast<size_t>(row_stride(z.w)) * z.h;
    const auto iterations =
        std::max<int64_t>(8, static_cast<int64_t>(g_min_time * 2e9 / static_cast<double>(bytes)));
    for (size_t m = 0; m < kBufferShapeModes.size(); ++m) {
      const Mode& mode = kBufferShapeModes[m];
      ShapeWorld::Buffers& b = sw.buffers[bi][m];
      b.one = PixelBlock(z.w, z.h);
      fill_pattern(b.one, mode.pattern, 4100 + m);
      b.picture.assign(b.one.data(), b.one.data() + b.one.bytes());
      b.ref_src = PixelBlock(z.w, z.h);
      b.ref_dst = PixelBlock(z.w, z.h);
      std::memcpy(b.ref_src.data(), b.picture.data(), b.picture.size());
      std::memcpy(b.ref_dst.data(), b.picture.data(), b.picture.size());
      const auto restore = [&b](PixelBlock* p) {
        return [p, &b] { std::memcpy(p->data(), b.picture.data(), b.picture.size()); };
      };
      for (const BufferShape& shape : kBufferShapes) {
        if (shapes.count(shape.key) == 0) continue;
        const ScreenRecord one = record_of(b.one, shape.dst_x, shape.dst_y, mode.copy_mode);
        const ScreenRecord ref_src = record_of(b.ref_src);
        const ScreenRecord ref_dst = record_of(b.ref_dst, shape.dst_x, shape.dst_y, mode.copy_mode);
        const int w = z.w - shape.less_w, h = z.h - shape.less_h;
        const int ox = shape.src_x, oy = shape.src_y;
        for (const Command& c : kCommands) {
          const PortableFn fn = portable(c.name);
          const std::string row = Results::row(c.label, mode.name, buffer_shape_name(z, shape));
          for (LevelState* ls : shape_levels()) {
            ModuleState* s = ls->state.get();
            add_with_reset(
                row + "|" + ls->name,
                [=] {
                  commands::vk_gcopyA(*s, &one, ox, oy, 0);
                  fn(*s, &one, w, h, c.arg);
                },
                restore(&b.one), iterations);
            add_with_reset(
                row + "|" + ls->name + "_ref",
                [=] {
                  commands::vk_gcopyA(*s, &ref_src, ox, oy, 0);
                  fn(*s, &ref_dst, w, h, c.arg);
                },
                restore(&b.ref_dst), iterations);
          }
        }
      }
    }
  }
}

// Each shape's time, its reference's, and its time over its reference's.
void write_shapes(const std::map<std::string, double>& t, Results& out) {
  for (const auto& [name, seconds] : t) {
    const size_t bar = name.rfind('|');
    const std::string row = name.substr(0, bar), impl = name.substr(bar + 1);
    if (impl.size() > 4 && impl.compare(impl.size() - 4, 4, "_ref") == 0) continue;
    auto ref = t.find(name + "_ref");
    if (ref == t.end()) continue;
    out.value(row, impl, "ns_call", seconds * 1e9);
    out.value(row, impl + "_ref", "ns_call", ref->second * 1e9);
    out.value(row, impl, "x_ref", seconds / ref->second);
  }
}

// Byte checks on fresh buffers: OpenCV against the exact level, the circle
// against the table walk.
void check_bytes(Results& out) {
  World& w = world();
  ModuleState& exact = *w.levels[0].state;
#ifdef VK_BENCH_OPENCV
  const Size& z = kSizes[0];
  for (const Command& c : kCommands) {
    for (size_t m = 0; m < kModes.size(); ++m) {
      const CvOp op = cv_op(c, kModes[m]);
      if (!op) continue;
      PixelBlock src(z.src_w, z.src_h), ours(z.dst_w, z.dst_h), theirs(z.dst_w, z.dst_h);
      fill_pattern(src, kModes[m].pattern, 101);
      fill_pattern(ours, Pattern::kOpaque, 102);
      std::memcpy(theirs.data(), ours.data(), ours.bytes());
      copy_call(exact, record_of(src), record_of(ours, 0, 0, kModes[m].copy_mode), portable(c.name),
                z.w(), z.h(), c.arg);
      CvScratch k;
      cv::Mat d = mat_of(theirs);
      op(mat_of(src), d, k);
      const std::string diff = compare_bytes(ours.data(), theirs.data(), ours.bytes());
      for (const Size& each : kSizes) {
        out.text(Results::row(c.label, kModes[m].name, each.name), "opencv", "match",
                 diff.empty() ? "yes" : diff);
      }
    }
  }
#endif
  PixelBlock a(kCircleBuffer, kCircleBuffer), b(kCircleBuffer, kCircleBuffer);
  ScreenRecord r = record_of(a, kCircleBuffer / 2, kCircleBuffer / 2);
  r.view.color = kCircleColor;
  commands::vk_circleA(exact, &r, kCircleRadius, 0, 0);
  circle_table_walk(exact.tables.sin.data(), exact.tables.cos.data(), b.data(), kCircleBuffer,
                    kCircleBuffer, kCircleBuffer / 2, kCircleBuffer / 2, kCircleRadius,
                    kCircleColor);
  const std::string diff = compare_bytes(a.data(), b.data(), a.bytes());
  out.text(kCircleRow, "walk", "match", diff.empty() ? "yes" : diff);
}

void write_results(const std::map<std::string, double>& t, Results& out) {
  World& w = world();
  auto get = [&](const std::string& name) {
    auto it = t.find(name);
    return it == t.end() ? 0.0 : it->second;
  };
  for (const Size& z : kSizes) {
    std::vector<double> all;
    for (size_t g = 0; g <= kCommands.size() * kModes.size(); ++g) {
      if (const double s = get(memcpy_name(z, g)); s > 0) all.push_back(s);
    }
    if (!all.empty()) {
      std::sort(all.begin(), all.end());
      out.value(Results::row("memcpy", "-", z.name), "memcpy", "gb_s",
                static_cast<double>(z.memcpy_bytes()) / all[all.size() / 2] / 1e9);
    }
    size_t group = 0;
    for (const Command& c : kCommands) {
      for (const Mode& m : kModes) {
        const double before = get(memcpy_name(z, group)), after = get(memcpy_name(z, ++group));
        const double mc = (before > 0 && after > 0) ? (before + after) / 2 : before + after;
        const std::string row = Results::row(c.label, m.name, z.name);
        const double scalar = get(row + "|scalar");
        const auto variant = c.reads_copy_mode && m.copy_mode == 2 ? copy::Variant::kTransparent
                                                                   : copy::Variant::kOpaque;
        for (const LevelState& ls : w.levels) {
          const double s = get(row + "|" + ls.name);
          if (s <= 0) continue;
          out.copy_case(row, ls.name, s, z.pixels(), mc,
                        ls.level == simd::Level::kScalar ? 0.0 : scalar);
          if (ls.level != simd::Level::kScalar) {
            out.value(row, ls.name, "fast_row", ls.state->row_table.get(c.op, variant).fn ? 1 : 0);
          }
        }
        if (const double s = get(row + "|opencv"); s > 0) {
          out.copy_case(row, "opencv", s, z.pixels(), mc, 0.0);
        }
      }
    }
  }
  for (const LevelState& ls : w.levels) {
    if (const double s = get(std::string(kEmptyOpRow) + "|" + ls.name); s > 0) {
      out.value(kEmptyOpRow, ls.name, "ns_call", s * 1e9);
    }
  }
  const std::string circle_row = kCircleRow;
  const double walk = get(circle_row + "|walk");
  if (walk > 0) out.value(circle_row, "walk", "ns_call", walk * 1e9);
  for (const LevelState& ls : w.levels) {
    const double s = get(circle_row + "|" + ls.name);
    if (s <= 0) continue;
    out.value(circle_row, ls.name, "ns_call", s * 1e9);
    if (walk > 0) out.value(circle_row, ls.name, "x_walk", s / walk);
  }
}

}  // namespace
}  // namespace vk::bench

int main(int argc, char** argv) {
  using namespace vk::bench;
  std::string out_path, widths = "1-130";
  std::set<std::string> shapes;
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--vk_out=", 9) == 0) {
      out_path = argv[i] + 9;
    } else if (std::strcmp(argv[i], "--vk_shapes") == 0 ||
               std::strncmp(argv[i], "--vk_shapes=", 12) == 0) {
      shapes = parse_shapes(argv[i][11] == '=' ? argv[i] + 12 : "");
      if (shapes.empty()) {
        std::fprintf(stderr, "%s: not all, sweep, inplace, left, right, up or down\n", argv[i]);
        return 2;
      }
    } else if (std::strncmp(argv[i], "--vk_widths=", 12) == 0) {
      widths = argv[i] + 12;
    } else if (std::strncmp(argv[i], "--vk_min_time=", 14) == 0) {
      g_min_time = std::atof(argv[i] + 14);
    } else {
      rest.push_back(argv[i]);
    }
  }
  int rest_argc = static_cast<int>(rest.size());
  benchmark::Initialize(&rest_argc, rest.data());
  if (benchmark::ReportUnrecognizedArguments(rest_argc, rest.data())) return 2;

#ifdef VK_BENCH_OPENCV
  cv::setNumThreads(1);  // one core, as the module has
#endif
  const std::vector<int> sweep_widths = parse_widths(widths);
  if (sweep_widths.empty()) {
    std::fprintf(stderr, "--vk_widths=%s: not widths or ranges of 1 to %d\n", widths.c_str(),
                 kSweepMaxWidth);
    return 2;
  }
  setup_world();
  if (shapes.empty()) {
    register_all();
  } else {
    register_shapes(shapes, sweep_widths);
  }

  Results results("native");
  std::string levels;
  for (const LevelState& ls : world().levels) levels += (levels.empty() ? "" : " ") + ls.name;
  results.info("native_levels", levels);
#ifdef VK_BENCH_OPENCV
  results.info("opencv", CV_VERSION);
#endif
  if (shapes.empty()) check_bytes(results);

  CollectingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  if (shapes.empty()) {
    write_results(reporter.seconds, results);
  } else {
    write_shapes(reporter.seconds, results);
  }

  std::FILE* out = out_path.empty() ? stdout : std::fopen(out_path.c_str(), "w");
  if (out == nullptr) {
    std::perror(out_path.c_str());
    return 1;
  }
  results.write(out);
  if (out != stdout) std::fclose(out);
  return 0;
}
