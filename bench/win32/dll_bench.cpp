// The real module under Wine: loads vorlisk.dll (or vorlisk_64.dll from the
// 64-bit build), calls its exports by their decorated names as the
// interpreter does, and times each copy case with
// QueryPerformanceCounter against one memcpy of the same bytes in this
// process. The module runs at the level it picks. The same cases also run
// through the linked core with each level forced, in the module's own code
// (32-bit or 64-bit). At 1920x1080 and for the sprites, each transparent
// case is also timed against the core's branch-free transparent rows at the
// same level, batch for batch in turn.
//
//   vorlisk_bench_win32 [--dll=PATH] [--out=FILE] [--batch=SECONDS]
//                       [--size=NAME] [--command=NAME] [--mode=NAME]
//                       [--against=PATH]
//
// --size, --command and --mode keep only the cases of that size (640x480,
// ...), command (gcopyB, ...) or mode (opaque, ...), for quick looks at one
// part of the table. --against times each case through the module at PATH
// too (another build's, under another file name), batch for batch in turn
// with this one, and writes this one's time over that one's.

#include <windows.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench_cases.h"
#include "common/record_filler.h"
#include "copy/simd/row_table.h"
#include "frame/command_table.h"
#include "frame/commands.h"
#include "frame/module_state.h"

namespace vk::bench {
namespace {

namespace simd = copy::simd;
// Four argument slots: 32-bit by stdcall, or 64-bit by the x64 convention.
#if defined(__i386__)
using Export = int32_t(__stdcall*)(uintptr_t, uintptr_t, uintptr_t, uintptr_t);
#else
using Export = int32_t (*)(uintptr_t, uintptr_t, uintptr_t, uintptr_t);
#endif
using PortableFn = commands::RecordFn;

PortableFn portable(const std::string& name) {
  if (PortableFn fn = commands::record_command(name)) return fn;
  std::fprintf(stderr, "unknown command %s\n", name.c_str());
  std::abort();
}

// An integer as the host passes it: sign-extended into its slot.
uintptr_t slot(int32_t v) { return static_cast<uintptr_t>(static_cast<intptr_t>(v)); }

// The interpreter's record in the module's layout, the fields the commands
// read set.
struct HostRecord {
  testing::FilledRecord record;

  HostRecord() = default;
  HostRecord(const PixelBlock& b, int cursor_x = 0, int cursor_y = 0, int copy_mode = 0,
             uint32_t color = 0) {
    ScreenView v;
    v.width = b.width();
    v.height = b.height();
    v.pixels = const_cast<uint8_t*>(b.data());
    v.window_width = b.width();
    v.window_height = b.height();
    v.cursor_x = cursor_x;
    v.cursor_y = cursor_y;
    v.copy_mode = copy_mode;
    v.color = color;
    record.set(v);
  }
  uintptr_t arg() const { return reinterpret_cast<uintptr_t>(record.get()); }
  const ScreenRecord* get() const { return record.get(); }
};

class Dll {
 public:
  explicit Dll(const std::string& path) : module_(LoadLibraryA(path.c_str())) {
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
      std::fprintf(stderr, "%s is not exported\n", name.c_str());
      std::exit(1);
    }
    return fn;
  }

 private:
  HMODULE module_;
};

// Keeps the compiler from dropping or merging the timed work.
inline void barrier() { __asm__ __volatile__("" ::: "memory"); }

double g_batch = 0.01;
std::string g_only_size, g_only_command, g_only_mode, g_against;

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

// How many calls of f make a batch of at least g_batch seconds.
int64_t calls_per_batch(const std::function<void()>& f) {
  int64_t n = 1;
  for (;;) {
    const double t0 = now();
    for (int64_t i = 0; i < n; ++i) f(), barrier();
    const double t = now() - t0;
    if (t >= g_batch || n >= (int64_t{1} << 30)) break;
    const double want = t > 0 ? n * g_batch * 1.2 / t : n * 10.0;
    n = std::max(n + 1, std::min(n * 10, static_cast<int64_t>(want)));
  }
  return n;
}

// Seconds per call: the median of five batches of at least g_batch seconds.
double seconds_per_call(const std::function<void()>& f) {
  f();
  const int64_t n = calls_per_batch(f);
  std::array<double, 5> batches;
  for (double& b : batches) {
    const double t0 = now();
    for (int64_t i = 0; i < n; ++i) f(), barrier();
    b = (now() - t0) / static_cast<double>(n);
  }
  std::sort(batches.begin(), batches.end());
  return batches[2];
}

// Seconds per call of f and of g, timed in alternate batches of the same
// number of calls, and the median over the pairs of f's batch over g's.
struct Paired {
  double f, g, ratio;
};
Paired paired_seconds(const std::function<void()>& f, const std::function<void()>& g) {
  f(), g();
  const int64_t n = calls_per_batch(f);
  constexpr int kPairs = 7;
  std::array<double, kPairs> tf, tg, ratio;
  for (int k = 0; k < kPairs; ++k) {
    double t0 = now();
    for (int64_t i = 0; i < n; ++i) f(), barrier();
    tf[k] = (now() - t0) / static_cast<double>(n);
    t0 = now();
    for (int64_t i = 0; i < n; ++i) g(), barrier();
    tg[k] = (now() - t0) / static_cast<double>(n);
    ratio[k] = tf[k] / tg[k];
  }
  for (auto* a : {&tf, &tg, &ratio}) std::sort(a->begin(), a->end());
  return {tf[kPairs / 2], tg[kPairs / 2], ratio[kPairs / 2]};
}

// A level's core as the module runs it, and with branch-free transparent
// rows.
struct LevelState {
  simd::Level level;
  std::string name;
  std::unique_ptr<ModuleState> state, branch_free;
};

int run(const std::string& dll_path, std::FILE* out) {
  const Dll dll(dll_path);
  const std::unique_ptr<Dll> other = g_against.empty() ? nullptr : std::make_unique<Dll>(g_against);
  const Export gcopyA = dll.get("gcopyA");
  const Export circleA = dll.get("circleA");

  std::vector<LevelState> levels;
  for (simd::Level level : simd::kLevels) {
    if (!simd::cpu_supports(level)) continue;
    LevelState ls{level, simd::level_name(level), std::make_unique<ModuleState>(),
                  std::make_unique<ModuleState>()};
    ls.state->row_table = simd::row_table_for(level);
    ls.branch_free->row_table = simd::row_table_for(level, simd::TransparentRows::kBranchFree);
    levels.push_back(std::move(ls));
  }

  Results results(sizeof(void*) == 8 ? "win64" : "win32");
  // The module picks its level with the same detection code as the core.
  results.info("dll_level", simd::level_name(simd::best_level()));
  std::string names;
  for (const LevelState& ls : levels) names += (names.empty() ? "" : " ") + ls.name;
  results.info("win32_levels", names);

  uint64_t seed = 1001;
  for (const Size& z : kSizes) {
    if (!g_only_size.empty() && g_only_size != z.name) continue;
    std::array<PixelBlock, kModes.size()> src;
    for (size_t m = 0; m < kModes.size(); ++m) {
      src[m] = PixelBlock(z.src_w, z.src_h);
      fill_pattern(src[m], kModes[m].pattern, seed++);
    }
    PixelBlock dst(z.dst_w, z.dst_h), target(z.src_w, z.src_h);
    fill_pattern(dst, Pattern::kOpaque, seed++);
    const size_t bytes = z.memcpy_bytes();
    auto time_memcpy = [&] {
      return seconds_per_call([&] { std::memcpy(target.data(), src[0].data(), bytes); });
    };
    // memcpy runs before each group of cases (one command in one mode) and
    // after the last: each group's ratio uses the two around it.
    std::vector<double> memcpy_times;

    // Ratios to the branch-free rows: 0 where not timed.
    struct Timed {
      std::string row;
      double dll, dll_branch_free = 0;
      std::vector<double> levels, branch_free;
    };
    std::vector<Timed> timed;
    for (const Command& c : kCommands) {
      if (!g_only_command.empty() && g_only_command != c.name) continue;
      const Export fn = dll.get(c.name);
      const PortableFn pfn = portable(c.name);
      for (size_t m = 0; m < kModes.size(); ++m) {
        if (!measured(z, kModes[m])) continue;
        if (!g_only_mode.empty() && g_only_mode != kModes[m].name) continue;
        memcpy_times.push_back(time_memcpy());
        const HostRecord s(src[m]);
        const HostRecord d(dst, z.dst_x, z.dst_y, kModes[m].copy_mode);
        const uintptr_t w = slot(z.w()), h = slot(z.h()), arg = slot(c.arg);
        Timed t{Results::row(c.label, kModes[m].name, z.name), 0, 0, {}, {}};
        const auto dll_call = [&] {
          gcopyA(s.arg(), 0, 0, 0);
          fn(d.arg(), w, h, arg);
        };
        auto core_call = [&](ModuleState& st) {
          return [&, p = &st] {
            commands::vk_gcopyA(*p, s.get(), 0, 0, 0);
            pfn(*p, d.get(), z.w(), z.h(), c.arg);
          };
        };
        // Transparent rows against their branch-free variant at the same
        // level: the DLL at the level it picks, and each level of the core.
        const bool pair = z.paired() && kModes[m].copy_mode == 2 && c.reads_copy_mode;
        LevelState& best = levels.back();
        if (other) {
          const Export ofn = other->get(c.name), ogcopyA = other->get("gcopyA");
          const Paired p = paired_seconds(dll_call, [&] {
            ogcopyA(s.arg(), 0, 0, 0);
            ofn(d.arg(), w, h, arg);
          });
          results.value(t.row, "dll", "x_against", p.ratio);
        }
        if (pair) {
          const Paired p = paired_seconds(dll_call, core_call(*best.branch_free));
          t.dll = p.f;
          t.dll_branch_free = p.ratio;
        } else {
          t.dll = seconds_per_call(dll_call);
        }
        for (LevelState& ls : levels) {
          if (pair && ls.level != simd::Level::kScalar) {
            const Paired p = paired_seconds(core_call(*ls.state), core_call(*ls.branch_free));
            t.levels.push_back(p.f);
            t.branch_free.push_back(p.ratio);
          } else {
            t.levels.push_back(seconds_per_call(core_call(*ls.state)));
            t.branch_free.push_back(0);
          }
        }
        timed.push_back(std::move(t));
      }
    }
    memcpy_times.push_back(time_memcpy());
    std::vector<double> sorted = memcpy_times;
    std::sort(sorted.begin(), sorted.end());
    results.value(Results::row("memcpy", "-", z.name), "memcpy", "gb_s",
                  static_cast<double>(bytes) / sorted[sorted.size() / 2] / 1e9);
    for (size_t g = 0; g < timed.size(); ++g) {
      const Timed& t = timed[g];
      const double mc = (memcpy_times[g] + memcpy_times[g + 1]) / 2;
      const double scalar = t.levels.empty() ? 0.0 : t.levels[0];
      results.copy_case(t.row, "dll", t.dll, z.pixels(), mc, scalar);
      if (t.dll_branch_free > 0) results.value(t.row, "dll", "x_branch_free", t.dll_branch_free);
      for (size_t i = 0; i < levels.size(); ++i) {
        results.copy_case(t.row, levels[i].name, t.levels[i], z.pixels(), mc, i == 0 ? 0 : scalar);
        if (t.branch_free[i] > 0) {
          results.value(t.row, levels[i].name, "x_branch_free", t.branch_free[i]);
        }
      }
    }
    std::fprintf(stderr, "%s done\n", z.name);
  }

  // The driver's own cost and the circle belong to no size or command.
  const bool filtered = !g_only_size.empty() || !g_only_command.empty() || !g_only_mode.empty();

  // The driver's own cost: a call whose window is empty.
  if (!filtered) {
    PixelBlock a(640, 480), b(640, 480);
    const HostRecord s(a), d(b);
    const Export gcopyB = dll.get("gcopyB");
    const std::string row = kEmptyOpRow;
    results.value(row, "dll", "ns_call", 1e9 * seconds_per_call([&] {
                                           gcopyA(s.arg(), 0, 0, 0);
                                           gcopyB(d.arg(), 0, 0, 0);
                                         }));
    for (LevelState& ls : levels) {
      ModuleState& st = *ls.state;
      results.value(row, ls.name, "ns_call", 1e9 * seconds_per_call([&] {
                                               commands::vk_gcopyA(st, s.get(), 0, 0, 0);
                                               commands::vk_gcopyB(st, d.get(), 0, 0, 0);
                                             }));
    }
  }

  // The circle through the module against the table walk in this program.
  if (!filtered) {
    const int n = kCircleBuffer, c = kCircleBuffer / 2;
    PixelBlock a(n, n), b(n, n);
    const HostRecord r(a, c, c, 0, kCircleColor);
    const tables::Tables& t = levels[0].state->tables;
    auto walk = [&] {
      circle_table_walk(t.sin.data(), t.cos.data(), b.data(), n, n, c, c, kCircleRadius,
                        kCircleColor);
    };
    circleA(r.arg(), slot(kCircleRadius), 0, 0);
    walk();
    const std::string diff = compare_bytes(a.data(), b.data(), a.bytes());
    const std::string row = kCircleRow;
    results.text(row, "walk", "match", diff.empty() ? "yes" : diff);
    const double module = seconds_per_call([&] { circleA(r.arg(), slot(kCircleRadius), 0, 0); });
    const double plain = seconds_per_call(walk);
    results.value(row, "dll", "ns_call", module * 1e9);
    results.value(row, "dll", "x_walk", module / plain);
    results.value(row, "walk", "ns_call", plain * 1e9);
    for (LevelState& ls : levels) {
      ModuleState& st = *ls.state;
      const double core =
          seconds_per_call([&] { commands::vk_circleA(st, r.get(), kCircleRadius, 0, 0); });
      results.value(row, ls.name, "ns_call", core * 1e9);
      results.value(row, ls.name, "x_walk", core / plain);
    }
  }

  results.write(out);
  return 0;
}

}  // namespace
}  // namespace vk::bench

int main(int argc, char** argv) {
  std::string dll = "vorlisk.dll", out_path;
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
    } else {
      std::fprintf(stderr,
                   "usage: %s [--dll=PATH] [--out=FILE] [--batch=SECONDS] [--size=NAME] "
                   "[--command=NAME] [--mode=NAME] [--against=PATH]\n",
                   argv[0]);
      return 2;
    }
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
