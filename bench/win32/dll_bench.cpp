// The real module under Wine: loads vorlisk.dll (or vorlisk_64.dll from the
// 64-bit build), calls its exports by their decorated names as the
// interpreter does, and times each copy case with
// QueryPerformanceCounter against one memcpy of the same bytes in this
// process. Every picture is what the interpreter hands the module: a 24-bit
// bottom-up DIB section selected into a memory DC, its record pointing at the
// section's bits. The module runs at the level it picks. The same cases also
// run through the linked core with each level forced, in the module's own
// code (32-bit or 64-bit). At 1920x1080, within one buffer and for the
// sprites, each transparent case is also timed against the core's branch-free
// transparent rows at the same level, batch for batch in turn.
//
// "1920x1080 in one buffer" copies a 1920x1080 picture onto itself, the
// window (1912x1072) 8 pixels up and 8 left of its source. The copy changes
// its own source, so the picture is restored from its pattern before each
// call, untimed, and each call is timed alone. Its memcpy is a memmove of
// the picture's rows by 8 rows within the picture.
//
//   vorlisk_bench_win32 [--dll=PATH] [--out=FILE] [--batch=SECONDS]
//                       [--size=NAME] [--command=NAME] [--mode=NAME]
//                       [--against=PATH] [--aa] [--dll-only]
//                       [--shapes[=LIST]] [--widths=LIST] [--sweep-batch=SECONDS]
//
// --size, --command and --mode keep only the cases of that size, command
// (gcopyB, ...) or mode (opaque, "transparent, black runs", ...), for quick
// looks at one part of the table. A size matches its whole name or the name's
// first word: --size=1920x1080 keeps "1920x1080" and "1920x1080 in one
// buffer", --size=32x32 the 32x32 sprite.
//
// --against=PATH times each case through the module at PATH too (another
// build's, under another file name: one file name loads one module), batch
// for batch in turn with this one, and writes this one's time over that one's
// (x_against).
//
// --aa copies the module to <name>_aa.dll beside it and times that copy the
// same way (x_aa): two identical modules, so the spread of x_aa over the
// cases is the noise of the comparison. With --against, the three modules
// take their batches in turn.
//
// --dll-only skips the core's forced levels: only the module's own cells,
// its branch-free comparison and the comparisons above.
//
// --shapes times the shapes scripts draw instead of the cases above, each
// through the module against a reference call, batch for batch in turn
// (bench_cases.h): "sweep", sprites of every width of --widths (default
// 1-130) against the same sprites padded to the width rounded up to 16
// (black for the transparent ones), for gcopyB, algcopyB 128,
// bcgcopyB +40 and andgcopyB unless --command names another; "inplace",
// "left", "right", "up" and "down", a 640x480 and a 1920x1080 picture copied
// onto itself in place, 4 pixels left or right within its rows or 4 rows up
// or down, every command, against the same window copied between two
// buffers holding the same picture. Every buffer shape changes its own
// source, so both it and its reference restore their destination from the
// picture before each call, untimed. --shapes alone takes them all, or a
// comma-separated list. Each shape's line gives its time (dll ns_call), its
// reference's (dll_ref ns_call) and its time over its reference's (x_ref);
// with --against, the other build's (against, against_ref) and this one's
// time over the other's (x_against); with --aa, x_aa. The sweep's batches
// are --sweep-batch seconds (default 0.002): its calls are short, its cells
// many. --size, --command and --mode keep their shapes as they keep cases.

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench_cases.h"
#include "copy/simd/row_table.h"
#include "frame/command_table.h"
#include "frame/commands.h"
#include "frame/module_state.h"
#include "rig/dib_buffer.h"

namespace vk::bench {
namespace {

namespace simd = copy::simd;
using Picture = rig::DibBuffer;
using rig::Arg;
// Four argument slots: 32-bit by stdcall, or 64-bit by the x64 convention.
using Export = rig::Command;
using PortableFn = commands::RecordFn;

PortableFn portable(const std::string& name) {
  if (PortableFn fn = commands::record_command(name)) return fn;
  std::fprintf(stderr, "unknown command %s\n", name.c_str());
  std::abort();
}

// An integer as the host passes it: sign-extended into its slot.
Arg slot(int32_t v) { return static_cast<Arg>(static_cast<intptr_t>(v)); }

PixelSpan span_of(Picture& p) { return {p.pixels(), p.width(), p.height(), p.stride()}; }

class Dll {
 public:
  explicit Dll(const std::string& path) : path_(path), module_(LoadLibraryA(path.c_str())) {
    if (module_ == nullptr) {
      std::fprintf(stderr, "cannot load %s (error %lu)\n", path.c_str(), GetLastError());
      std::exit(1);
    }
  }
  Export get(const std::string& command) const {
    const std::string name = "_vk_" + command + "@16";
    auto fn =
        reinterpret_cast<Export>(reinterpret_cast<void*>(GetProcAddress(module_, name.c_str())));
    if (fn == nullptr) {
      std::fprintf(stderr, "%s is not exported by %s\n", name.c_str(), path_.c_str());
      std::exit(1);
    }
    return fn;
  }
  HMODULE handle() const { return module_; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  HMODULE module_;
};

// The module file copied beside itself as <name>_aa.dll.
std::string copy_beside(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  const size_t dot = path.rfind('.');
  const bool has_ext = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  const std::string copy =
      has_ext ? path.substr(0, dot) + "_aa" + path.substr(dot) : path + "_aa.dll";
  if (!CopyFileA(path.c_str(), copy.c_str(), FALSE)) {
    std::fprintf(stderr, "cannot copy %s to %s (error %lu)\n", path.c_str(), copy.c_str(),
                 GetLastError());
    std::exit(1);
  }
  return copy;
}

// Loads a module to time against this one: it must be a module of its own.
std::unique_ptr<Dll> second_module(const Dll& first, const std::string& path) {
  auto other = std::make_unique<Dll>(path);
  if (other->handle() == first.handle()) {
    std::fprintf(stderr, "%s loads as the same module as %s: give it another file name\n",
                 path.c_str(), first.path().c_str());
    std::exit(1);
  }
  return other;
}

// Keeps the compiler from dropping or merging the timed work.
inline void barrier() { __asm__ __volatile__("" ::: "memory"); }

double g_batch = 0.01, g_sweep_batch = 0.002;
std::string g_only_size, g_only_command, g_only_mode, g_against;
bool g_aa = false, g_dll_only = false;
std::set<std::string> g_shapes;
std::vector<int> g_widths;

bool size_kept(const std::string& name) {
  const std::string& f = g_only_size;
  if (f.empty() || name == f) return true;
  return name.size() > f.size() && name.compare(0, f.size(), f) == 0 && name[f.size()] == ' ';
}

double now() {
  static const double freq = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) / freq;
}

// One timed call. A call that changes its own source has a reset that
// restores its picture before each call, untimed; each call is then timed
// alone.
struct Call {
  std::function<void()> run;
  std::function<void()> reset;
};

// Seconds per call over a batch of n calls. With `lead_in`, a call with a
// reset first makes one call untimed, so that the batch does not pay for
// what the batch before it left in the caches.
double batch_seconds(const Call& c, int64_t n, bool lead_in = false) {
  if (lead_in && c.reset) c.reset(), c.run(), barrier();
  if (!c.reset) {
    const double t0 = now();
    for (int64_t i = 0; i < n; ++i) c.run(), barrier();
    return (now() - t0) / static_cast<double>(n);
  }
  double total = 0;
  for (int64_t i = 0; i < n; ++i) {
    c.reset(), barrier();
    const double t0 = now();
    c.run(), barrier();
    total += now() - t0;
  }
  return total / static_cast<double>(n);
}

// How many calls make a batch of at least `batch` seconds of timed work, or
// with `settled`, of work and resets: a call far cheaper than its reset
// would otherwise make a batch of mostly resets.
int64_t calls_per_batch(const Call& c, double batch = g_batch, bool settled = false) {
  int64_t n = 1;
  for (;;) {
    const double start = now();
    double t = batch_seconds(c, n) * static_cast<double>(n);
    if (settled) t = now() - start;
    if (t >= batch || n >= (int64_t{1} << 30)) break;
    const double want = t > 0 ? n * batch * 1.2 / t : n * 10.0;
    n = std::max(n + 1, std::min(n * 10, static_cast<int64_t>(want)));
  }
  return n;
}

void warm(const Call& c) {
  if (c.reset) c.reset();
  c.run();
}

// Seconds per call: the median of five batches of at least g_batch seconds.
double seconds_per_call(const Call& c) {
  warm(c);
  const int64_t n = calls_per_batch(c);
  std::array<double, 5> batches;
  for (double& b : batches) b = batch_seconds(c, n);
  std::sort(batches.begin(), batches.end());
  return batches[2];
}

// Calls timed in turn, batch by batch, each batch of the same number of
// calls: as many as make a batch of the first call. Each round starts one
// further along, so that no call always comes first. With `settled`, for
// calls with resets: as many as make a batch, resets included, of the
// costliest call (they may differ by thousands of times, as a copy in place
// that returns at once and one that works each pixel), and each batch led
// in by one call untimed. In turn, each call follows the same one but at a
// round's start; past the caches, a batch of a few calls would otherwise
// carry some of that one's cost. The median of each call's batches, and
// the median over the rounds of the first call's batch over each call's
// (ratio[0] is 1), and of any call's over any other's.
constexpr int kRounds = 7;
struct Rounds {
  std::vector<double> seconds, ratio;
  std::vector<std::array<double, kRounds>> batches;  // each call's, round by round

  double ratio_of(size_t i, size_t j) const {
    std::array<double, kRounds> r;
    for (int k = 0; k < kRounds; ++k) r[k] = batches[i][k] / batches[j][k];
    std::sort(r.begin(), r.end());
    return r[kRounds / 2];
  }
};
Rounds in_turn(const std::vector<Call>& calls, double batch = g_batch, bool settled = false) {
  for (const Call& c : calls) warm(c);
  int64_t n = calls_per_batch(calls[0], batch, settled);
  if (settled) {
    for (size_t i = 1; i < calls.size(); ++i) {
      n = std::min(n, calls_per_batch(calls[i], batch, true));
    }
  }
  const size_t k = calls.size();
  Rounds out;
  out.batches.resize(k);
  for (int r = 0; r < kRounds; ++r) {
    for (size_t j = 0; j < k; ++j) {
      const size_t i = (r + j) % k;
      out.batches[i][r] = batch_seconds(calls[i], n, settled);
    }
  }
  for (size_t i = 0; i < k; ++i) {
    std::array<double, kRounds> t = out.batches[i];
    std::sort(t.begin(), t.end());
    out.seconds.push_back(t[kRounds / 2]);
    out.ratio.push_back(out.ratio_of(0, i));
  }
  return out;
}

// A level's core as the module runs it, and with branch-free transparent
// rows.
struct LevelState {
  simd::Level level;
  std::string name;
  std::unique_ptr<ModuleState> state, branch_free;
};

// The copy within one buffer: its picture, and the window's offset from its
// source (the source origin; the destination is at 0, 0).
inline constexpr int kInBufferWidth = 1920, kInBufferHeight = 1080, kInBufferShift = 8;
inline constexpr const char* kInBufferName = "1920x1080 in one buffer";

// One size column: separate source and destination pictures of `size`, or
// the copy within one buffer.
struct Layout {
  std::string name;
  Size size;
  bool in_buffer;
  bool paired() const { return in_buffer || size.paired(); }
  bool measures(const Mode& m) const { return in_buffer || measured(size, m); }
};

class Bench {
 public:
  Bench(const std::string& dll_path, Results& results)
      : dll_(dll_path), results_(results), gcopyA_(dll_.get("gcopyA")) {
    if (!g_against.empty()) other_ = second_module(dll_, g_against);
    if (g_aa) aa_ = second_module(dll_, copy_beside(dll_path));
    for (simd::Level level : simd::kLevels) {
      if (!simd::cpu_supports(level)) continue;
      LevelState ls{level, simd::level_name(level), std::make_unique<ModuleState>(),
                    std::make_unique<ModuleState>()};
      ls.state->row_table = simd::row_table_for(level);
      ls.branch_free->row_table = simd::row_table_for(level, simd::TransparentRows::kBranchFree);
      levels_.push_back(std::move(ls));
    }
    // The module picks its level with the same detection code as the core.
    results_.info("dll_level", simd::level_name(simd::best_level()));
    std::string names;
    for (const LevelState& ls : levels_) names += (names.empty() ? "" : " ") + ls.name;
    results_.info("win32_levels", names);
    if (other_) results_.info("against", other_->path());
    if (aa_) results_.info("aa", aa_->path());
  }

  void copies();
  void empty_op();
  void circle();
  void shapes();

 private:
  // One command in one mode: where the call reads and writes.
  struct Case {
    const Command* command;
    const Mode* mode;
    Arg src, dst;  // the records as the host passes them
    const ScreenRecord *src_record, *dst_record;
    int32_t origin_x, origin_y, w, h;
    std::function<void()> reset;
  };
  // A w x h window from src's (origin_x, origin_y) to dst's cursor.
  static Case case_of(const Command& command, const Mode& mode, const Picture& src,
                      const Picture& dst, int32_t origin_x, int32_t origin_y, int32_t w, int32_t h,
                      std::function<void()> reset = {}) {
    return {&command,
            &mode,
            src.record_arg(),
            dst.record_arg(),
            src.record(),
            dst.record(),
            origin_x,
            origin_y,
            w,
            h,
            std::move(reset)};
  }
  struct Timed {
    std::string row;
    double dll, dll_branch_free = 0;
    std::vector<double> levels, branch_free;
  };

  void layout(const Layout& l);
  Timed time_case(const Case& c, const std::string& size_name, bool paired);
  Call module_call(const Dll& m, const Case& c) const;
  void time_shape(const Case& shape, const Case& reference, const std::string& size_name,
                  double batch);
  void sweep();
  void buffer_shapes(const ShapeBuffer& b);

  Dll dll_;
  std::unique_ptr<Dll> other_, aa_;
  Results& results_;
  Export gcopyA_;
  std::vector<LevelState> levels_;
  uint64_t seed_ = 1001;
};

// One case through module m as the host makes it: gcopyA, then the command.
Call Bench::module_call(const Dll& m, const Case& c) const {
  const Arg w = slot(c.w), h = slot(c.h), arg = slot(c.command->arg);
  const Arg ox = slot(c.origin_x), oy = slot(c.origin_y);
  const Export a = m.get("gcopyA"), b = m.get(c.command->name);
  return Call{[=, &c] {
                a(c.src, ox, oy, 0);
                b(c.dst, w, h, arg);
              },
              c.reset};
}

Bench::Timed Bench::time_case(const Case& c, const std::string& size_name, bool paired) {
  const Command& cmd = *c.command;
  Timed t{Results::row(cmd.label, c.mode->name, size_name), 0, 0, {}, {}};
  const PortableFn pfn = portable(cmd.name);
  auto core_call = [&](ModuleState& st) {
    return Call{[&c, &cmd, pfn, p = &st] {
                  commands::vk_gcopyA(*p, c.src_record, c.origin_x, c.origin_y, 0);
                  pfn(*p, c.dst_record, c.w, c.h, cmd.arg);
                },
                c.reset};
  };
  // Transparent rows against their branch-free variant at the same level:
  // the DLL at the level it picks, and each level of the core.
  const bool pair = paired && c.mode->copy_mode == 2 && cmd.reads_copy_mode;

  // The module's own time, and each comparison, in one round of turns.
  std::vector<Call> calls = {module_call(dll_, c)};
  const size_t bf = pair ? calls.size() : 0;
  if (pair) calls.push_back(core_call(*levels_.back().branch_free));
  const size_t against = other_ ? calls.size() : 0;
  if (other_) calls.push_back(module_call(*other_, c));
  const size_t aa = aa_ ? calls.size() : 0;
  if (aa_) calls.push_back(module_call(*aa_, c));
  if (calls.size() == 1) {
    t.dll = seconds_per_call(calls[0]);
  } else {
    const Rounds r = in_turn(calls);
    t.dll = r.seconds[0];
    if (bf) t.dll_branch_free = r.ratio[bf];
    if (against) results_.value(t.row, "dll", "x_against", r.ratio[against]);
    if (aa) results_.value(t.row, "dll", "x_aa", r.ratio[aa]);
  }
  if (g_dll_only) return t;
  for (LevelState& ls : levels_) {
    if (pair && ls.level != simd::Level::kScalar) {
      const Rounds r = in_turn({core_call(*ls.state), core_call(*ls.branch_free)});
      t.levels.push_back(r.seconds[0]);
      t.branch_free.push_back(r.ratio[1]);
    } else {
      t.levels.push_back(seconds_per_call(core_call(*ls.state)));
      t.branch_free.push_back(0);
    }
  }
  return t;
}

void Bench::layout(const Layout& l) {
  const Size& z = l.size;
  // Separate buffers: a source per mode and one destination. Within one
  // buffer: one picture, filled with each mode's pattern in turn and kept
  // as it was before each call.
  std::array<std::unique_ptr<Picture>, kModes.size()> src;
  std::unique_ptr<Picture> dst;
  if (l.in_buffer) {
    dst = std::make_unique<Picture>(z.dst_w, z.dst_h);
  } else {
    for (size_t m = 0; m < kModes.size(); ++m) {
      src[m] = std::make_unique<Picture>(z.src_w, z.src_h);
      fill_pattern(span_of(*src[m]), kModes[m].pattern, seed_++);
    }
    dst = std::make_unique<Picture>(z.dst_w, z.dst_h);
    fill_pattern(span_of(*dst), Pattern::kOpaque, seed_++);
    dst->set_cursor(z.dst_x, z.dst_y);
  }
  const int32_t shift = l.in_buffer ? kInBufferShift : 0;
  const int32_t w = z.w() - shift, h = z.h() - shift;
  // The bytes of the window's rows; within one buffer, whole rows moved by
  // the window's offset in the same picture.
  const auto target = l.in_buffer ? nullptr : std::make_unique<Picture>(w, h);
  const size_t bytes =
      l.in_buffer ? static_cast<size_t>(dst->stride()) * h : static_cast<size_t>(row_stride(w)) * h;
  auto time_memcpy = [&] {
    if (l.in_buffer) {
      uint8_t* p = dst->pixels();
      const size_t offset = static_cast<size_t>(dst->stride()) * shift;
      return seconds_per_call(Call{[=] { std::memmove(p, p + offset, bytes); }, {}});
    }
    return seconds_per_call(
        Call{[&] { std::memcpy(target->pixels(), src[0]->pixels(), bytes); }, {}});
  };
  // memcpy runs before each group of cases (one command in one mode) and
  // after the last: each group's ratio uses the two around it.
  std::vector<double> memcpy_times;
  std::vector<Timed> timed;
  std::vector<uint8_t> pristine;
  for (const Command& c : kCommands) {
    if (!g_only_command.empty() && g_only_command != c.name) continue;
    for (size_t m = 0; m < kModes.size(); ++m) {
      if (!l.measures(kModes[m])) continue;
      if (!g_only_mode.empty() && g_only_mode != kModes[m].name) continue;
      Case k{&c, &kModes[m], 0, dst->record_arg(), nullptr, dst->record(), shift, shift, w, h, {}};
      dst->set_copy_mode(kModes[m].copy_mode);
      if (l.in_buffer) {
        fill_pattern(span_of(*dst), kModes[m].pattern, seed_++);
        pristine = dst->snapshot();
        Picture* p = dst.get();
        k.reset = [p, &pristine] { std::memcpy(p->pixels(), pristine.data(), pristine.size()); };
        k.src = dst->record_arg(), k.src_record = dst->record();
      } else {
        k.src = src[m]->record_arg(), k.src_record = src[m]->record();
      }
      memcpy_times.push_back(time_memcpy());
      timed.push_back(time_case(k, l.name, l.paired()));
    }
  }
  memcpy_times.push_back(time_memcpy());
  std::vector<double> sorted = memcpy_times;
  std::sort(sorted.begin(), sorted.end());
  results_.value(Results::row("memcpy", "-", l.name), "memcpy", "gb_s",
                 static_cast<double>(bytes) / sorted[sorted.size() / 2] / 1e9);
  const int64_t pixels = int64_t{w} * h;
  for (size_t g = 0; g < timed.size(); ++g) {
    const Timed& t = timed[g];
    const double mc = (memcpy_times[g] + memcpy_times[g + 1]) / 2;
    const double scalar = t.levels.empty() ? 0.0 : t.levels[0];
    results_.copy_case(t.row, "dll", t.dll, pixels, mc, scalar);
    if (t.dll_branch_free > 0) results_.value(t.row, "dll", "x_branch_free", t.dll_branch_free);
    for (size_t i = 0; i < t.levels.size(); ++i) {
      results_.copy_case(t.row, levels_[i].name, t.levels[i], pixels, mc, i == 0 ? 0 : scalar);
      if (t.branch_free[i] > 0) {
        results_.value(t.row, levels_[i].name, "x_branch_free", t.branch_free[i]);
      }
    }
  }
  std::fprintf(stderr, "%s done\n", l.name.c_str());
}

void Bench::copies() {
  std::vector<Layout> layouts;
  for (const Size& z : kSizes) {
    layouts.push_back({z.name, z, false});
    if (z.src_w == kInBufferWidth && z.src_h == kInBufferHeight && !z.sprite()) {
      layouts.push_back({kInBufferName, z, true});
    }
  }
  for (const Layout& l : layouts) {
    if (size_kept(l.name)) layout(l);
  }
}

// The driver's own cost: a call whose window is empty.
void Bench::empty_op() {
  Picture a(640, 480), b(640, 480);
  const Export gcopyB = dll_.get("gcopyB");
  const std::string row = kEmptyOpRow;
  const double module = seconds_per_call(Call{[&] {
                                                gcopyA_(a.record_arg(), 0, 0, 0);
                                                gcopyB(b.record_arg(), 0, 0, 0);
                                              },
                                              {}});
  results_.value(row, "dll", "ns_call", 1e9 * module);
  if (g_dll_only) return;
  for (LevelState& ls : levels_) {
    ModuleState& st = *ls.state;
    const double core = seconds_per_call(Call{[&] {
                                                commands::vk_gcopyA(st, a.record(), 0, 0, 0);
                                                commands::vk_gcopyB(st, b.record(), 0, 0, 0);
                                              },
                                              {}});
    results_.value(row, ls.name, "ns_call", 1e9 * core);
  }
}

// The circle through the module against the table walk in this program.
void Bench::circle() {
  const int n = kCircleBuffer, c = kCircleBuffer / 2;
  const Export circleA = dll_.get("circleA");
  Picture a(n, n), b(n, n);
  a.set_cursor(c, c);
  a.set_color(kCircleColor);
  const tables::Tables& t = levels_[0].state->tables;
  uint8_t* walk_pixels = b.pixels();
  auto walk = [&] {
    circle_table_walk(t.sin.data(), t.cos.data(), walk_pixels, n, n, c, c, kCircleRadius,
                      kCircleColor);
  };
  circleA(a.record_arg(), slot(kCircleRadius), 0, 0);
  walk();
  const std::string diff = compare_bytes(a.pixels(), b.pixels(), a.size_bytes());
  const std::string row = kCircleRow;
  results_.text(row, "walk", "match", diff.empty() ? "yes" : diff);
  const double module =
      seconds_per_call(Call{[&] { circleA(a.record_arg(), slot(kCircleRadius), 0, 0); }, {}});
  const double plain = seconds_per_call(Call{walk, {}});
  results_.value(row, "dll", "ns_call", module * 1e9);
  results_.value(row, "dll", "x_walk", module / plain);
  results_.value(row, "walk", "ns_call", plain * 1e9);
  if (g_dll_only) return;
  for (LevelState& ls : levels_) {
    ModuleState& st = *ls.state;
    const double core = seconds_per_call(
        Call{[&] { commands::vk_circleA(st, a.record(), kCircleRadius, 0, 0); }, {}});
    results_.value(row, ls.name, "ns_call", core * 1e9);
    results_.value(row, ls.name, "x_walk", core / plain);
  }
}

// A shape and its reference through each module in turn: this module's shape
// and reference, the other build's, and the copy's shape.
void Bench::time_shape(const Case& shape, const Case& reference, const std::string& size_name,
                       double batch) {
  const std::string row = Results::row(shape.command->label, shape.mode->name, size_name);
  std::vector<Call> calls = {module_call(dll_, shape), module_call(dll_, reference)};
  const size_t against = other_ ? calls.size() : 0;
  if (other_) {
    calls.push_back(module_call(*other_, shape));
    calls.push_back(module_call(*other_, reference));
  }
  const size_t aa = aa_ ? calls.size() : 0;
  if (aa_) calls.push_back(module_call(*aa_, shape));
  const Rounds r = in_turn(calls, batch, static_cast<bool>(shape.reset));
  results_.value(row, "dll", "ns_call", 1e9 * r.seconds[0]);
  results_.value(row, "dll_ref", "ns_call", 1e9 * r.seconds[1]);
  results_.value(row, "dll", "x_ref", r.ratio_of(0, 1));
  if (against) {
    results_.value(row, "against", "ns_call", 1e9 * r.seconds[against]);
    results_.value(row, "against_ref", "ns_call", 1e9 * r.seconds[against + 1]);
    results_.value(row, "against", "x_ref", r.ratio_of(against, against + 1));
    results_.value(row, "dll", "x_against", r.ratio_of(0, against));
  }
  if (aa) results_.value(row, "dll", "x_aa", r.ratio_of(0, aa));
}

bool command_kept(const Command& c, bool sweep) {
  return g_only_command.empty() ? !sweep || in_sweep(c) : g_only_command == c.name;
}
bool mode_kept(const Mode& m) { return g_only_mode.empty() || g_only_mode == m.name; }

// Sprites of each width onto one picture, against the same sprites padded
// to the width rounded up to 16.
void Bench::sweep() {
  Picture dst(kSweepDstW, kSweepDstH);
  fill_pattern(span_of(dst), Pattern::kOpaque, seed_++);
  dst.set_cursor(kSweepX, kSweepY);
  for (const Mode& mode : kSweepModes) {
    if (!mode_kept(mode)) continue;
    // Each width's sprite and its padded reference.
    std::vector<std::unique_ptr<Picture>> sprites(kSweepMaxWidth + 1), padded(kSweepMaxWidth + 1);
    for (int w : g_widths) {
      sprites[w] = std::make_unique<Picture>(w, kSweepHeight);
      padded[w] = std::make_unique<Picture>(sweep_reference(w), kSweepHeight);
      fill_sweep_sprite(span_of(*sprites[w]), w, mode.pattern);
      fill_sweep_sprite(span_of(*padded[w]), w, mode.pattern);
    }
    dst.set_copy_mode(mode.copy_mode);
    for (const Command& cmd : kCommands) {
      if (!command_kept(cmd, true)) continue;
      for (int w : g_widths) {
        const std::string name = sweep_size_name(w);
        if (!size_kept(name)) continue;
        const Picture& s = *sprites[w];
        const Picture& r = *padded[w];
        time_shape(case_of(cmd, mode, s, dst, 0, 0, w, kSweepHeight),
                   case_of(cmd, mode, r, dst, 0, 0, r.width(), kSweepHeight), name, g_sweep_batch);
      }
      std::fprintf(stderr, "sweep: %s, %s done\n", cmd.label, mode.name);
    }
  }
}

// One picture copied within itself in each shape, against the same window
// copied between two buffers holding the same picture. Both restore their
// destination from the picture before each call.
void Bench::buffer_shapes(const ShapeBuffer& b) {
  Picture one(b.w, b.h), ref_src(b.w, b.h), ref_dst(b.w, b.h);
  std::vector<uint8_t> picture;
  auto restore = [&picture](Picture* p) {
    return [p, &picture] { std::memcpy(p->pixels(), picture.data(), picture.size()); };
  };
  for (const Mode& mode : kBufferShapeModes) {
    if (!mode_kept(mode)) continue;
    fill_pattern(span_of(one), mode.pattern, seed_++);
    picture = one.snapshot();
    std::memcpy(ref_src.pixels(), picture.data(), picture.size());
    std::memcpy(ref_dst.pixels(), picture.data(), picture.size());
    one.set_copy_mode(mode.copy_mode);
    ref_dst.set_copy_mode(mode.copy_mode);
    for (const BufferShape& shape : kBufferShapes) {
      const std::string name = buffer_shape_name(b, shape);
      if (g_shapes.count(shape.key) == 0 || !size_kept(name)) continue;
      one.set_cursor(shape.dst_x, shape.dst_y);
      ref_dst.set_cursor(shape.dst_x, shape.dst_y);
      const int32_t w = b.w - shape.less_w, h = b.h - shape.less_h;
      for (const Command& cmd : kCommands) {
        if (!command_kept(cmd, false)) continue;
        time_shape(
            case_of(cmd, mode, one, one, shape.src_x, shape.src_y, w, h, restore(&one)),
            case_of(cmd, mode, ref_src, ref_dst, shape.src_x, shape.src_y, w, h, restore(&ref_dst)),
            name, g_batch);
      }
      std::fprintf(stderr, "%s, %s done\n", name.c_str(), mode.name);
    }
  }
}

void Bench::shapes() {
  std::string names;
  for (const std::string& s : g_shapes) names += (names.empty() ? "" : ",") + s;
  results_.info("shapes", names);
  // A buffer shape's calls are timed one by one: the counter's tick bounds
  // how finely a call that returns at once is seen.
  LARGE_INTEGER f;
  QueryPerformanceFrequency(&f);
  results_.info("counter_hz", std::to_string(f.QuadPart));
  if (g_shapes.count("sweep")) sweep();
  for (const ShapeBuffer& b : kShapeBuffers) buffer_shapes(b);
}

int run(const std::string& dll_path, std::FILE* out) {
  Results results(sizeof(void*) == 8 ? "win64" : "win32");
  Bench bench(dll_path, results);
  if (!g_shapes.empty()) {
    bench.shapes();
    results.write(out);
    return 0;
  }
  bench.copies();
  // The driver's own cost and the circle belong to no size or command.
  if (g_only_size.empty() && g_only_command.empty() && g_only_mode.empty()) {
    bench.empty_op();
    bench.circle();
  }
  results.write(out);
  return 0;
}

}  // namespace
}  // namespace vk::bench

int main(int argc, char** argv) {
  std::string dll = "vorlisk.dll", out_path, widths = "1-130";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--dll=", 6) == 0) {
      dll = argv[i] + 6;
    } else if (std::strncmp(argv[i], "--out=", 6) == 0) {
      out_path = argv[i] + 6;
    } else if (std::strncmp(argv[i], "--batch=", 8) == 0) {
      vk::bench::g_batch = std::atof(argv[i] + 8);
    } else if (std::strncmp(argv[i], "--size=", 7) == 0) {
      vk::bench::g_only_size = argv[i] + 7;
    } else if (std::strncmp(argv[i], "--command=", 10) == 0) {
      vk::bench::g_only_command = argv[i] + 10;
    } else if (std::strncmp(argv[i], "--mode=", 7) == 0) {
      vk::bench::g_only_mode = argv[i] + 7;
    } else if (std::strncmp(argv[i], "--against=", 10) == 0) {
      vk::bench::g_against = argv[i] + 10;
    } else if (std::strcmp(argv[i], "--aa") == 0) {
      vk::bench::g_aa = true;
    } else if (std::strcmp(argv[i], "--dll-only") == 0) {
      vk::bench::g_dll_only = true;
    } else if (std::strcmp(argv[i], "--shapes") == 0 ||
               std::strncmp(argv[i], "--shapes=", 9) == 0) {
      vk::bench::g_shapes = vk::bench::parse_shapes(argv[i][8] == '=' ? argv[i] + 9 : "");
      if (vk::bench::g_shapes.empty()) {
        std::fprintf(stderr, "%s: not all, sweep, inplace, left, right, up or down\n", argv[i]);
        return 2;
      }
    } else if (std::strncmp(argv[i], "--widths=", 9) == 0) {
      widths = argv[i] + 9;
    } else if (std::strncmp(argv[i], "--sweep-batch=", 14) == 0) {
      vk::bench::g_sweep_batch = std::atof(argv[i] + 14);
    } else {
      std::fprintf(stderr,
                   "usage: %s [--dll=PATH] [--out=FILE] [--batch=SECONDS] [--size=NAME] "
                   "[--command=NAME] [--mode=NAME] [--against=PATH] [--aa] [--dll-only] "
                   "[--shapes[=LIST]] [--widths=LIST] [--sweep-batch=SECONDS]\n",
                   argv[0]);
      return 2;
    }
  }
  vk::bench::g_widths = vk::bench::parse_widths(widths);
  if (vk::bench::g_widths.empty()) {
    std::fprintf(stderr, "--widths=%s: not widths or ranges of 1 to %d\n", widths.c_str(),
                 vk::bench::kSweepMaxWidth);
    return 2;
  }
  std::FILE* out = out_path.empty() ? stdout : std::fopen(out_path.c_str(), "w");
  if (out == nullptr) {
    std::perror(out_path.c_str());
    return 1;
  }
  const int rc = vk::bench::run(dll, out);
  if (out != stdout) std::fclose(out);
  return rc;
}
