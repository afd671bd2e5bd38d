// Merges the result lines of several benchmark processes into one markdown
// table: the median of each value over the processes, with its spread.
//
//   vorlisk_bench_report [--info=NAME=VALUE]... FILE...
//
// A result line is "build|command|mode|size|impl|metric<TAB>value", or
// "info|name<TAB>value". Rows keep the order in which they first appear.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "copy/simd/row_table.h"

namespace {

// Gathers samples from all input files into one Data, then renders them as a table. read_file()
// files each value under its row and, within the row, under build, impl and metric, so that lines
// from different programs meet in the same row. Medians and spreads are worked out only when
// cell() builds its text, so every file has to be read before print() runs. print() starts from a
// full list of candidate columns and keeps those that some row fills. Info values travel
// separately and supply the heading and the DLL column's title.
struct Series {
  std::vector<double> values;
  std::vector<std::string> texts;

  // Sorts a copy, so the samples stay as read. There must be at least one value, since n / 2 - 1
  // wraps around at n = 0; callers test for that first. An even count averages the middle two: 1,
  // 2, 4, 10 gives 3.
  double median() const {
    std::vector<double> v = values;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  // Half the range, in percent of the median.
  double spread() const {
    // The iterators are dereferenced, so values must not be empty here either. Samples 0.9, 1.0
    // and 1.2 have a range of 0.3 around a median of 1.0, which gives 15. A median of zero or less
    // gives 0 instead of a division.
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    const double m = median();
    return m > 0 ? 50.0 * (*hi - *lo) / m : 0.0;
  }
};

struct Row {
  std::string command, mode, size;
  std::map<std::string, Series> series;  // "build|impl|metric"
};

struct Data {
  std::vector<Row> rows;
  // Maps "command|mode|size" to a position in rows. Positions stay valid when the vector grows,
  // where pointers would not; rows must therefore never be reordered or erased without rebuilding
  // this map.
  std::map<std::string, size_t> index;
  std::map<std::string, std::vector<std::string>> info;
};

// Empty parts in the middle are kept, but getline yields nothing after a final separator: "a||b"
// gives three parts, "a|" only one. An empty string gives none.
std::vector<std::string> split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, sep)) parts.push_back(part);
  return parts;
}

void add_info(Data& d, const std::string& name, const std::string& value) {
  auto& v = d.info[name];
  // Processes on one machine report the same facts, so a repeated value is kept once, in order of
  // first appearance.
  if (std::find(v.begin(), v.end(), value) == v.end()) v.push_back(value);
}

bool read_file(Data& d, const std::string& path) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    // The Windows programs write text with CRLF line ends.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    // Only the first tab separates, so a value may itself contain tabs.
    const std::string key = line.substr(0, tab), value = line.substr(tab + 1);
    const auto f = split(key, '|');
    if (f.size() == 2 && f[0] == "info") {
      add_info(d, f[1], value);
      continue;
    }
    if (f.size() != 6) continue;
    // Build and impl are left out of the row key; they choose the series inside the row instead.
    const std::string row_key = f[1] + "|" + f[2] + "|" + f[3];
    // The size is taken before the push below, so it is the new row's own position: the third
    // distinct key gets 2. For a known key nothing is inserted and the stored position is used.
    auto [it, added] = d.index.try_emplace(row_key, d.rows.size());
    if (added) d.rows.push_back({f[1], f[2], f[3], {}});
    Series& s = d.rows[it->second].series[f[0] + "|" + f[4] + "|" + f[5]];
    // "match" is the one metric whose value is text; the others are parsed as numbers, so a new
    // textual metric needs a case here.
    if (f[5] == "match") {
      s.texts.push_back(value);
    } else {
      s.values.push_back(std::strtod(value.c_str(), nullptr));
    }
  }
  return true;
}

// kCell shows throughput, ratio and marks; kRatio drops the throughput and the star; kSpeedup and
// kMatch each show a single metric.
enum class Kind { kCell, kRatio, kSpeedup, kMatch };

struct Column {
  std::string header;
  std::string build;
  std::vector<std::string> impls;  // the first one a row has is shown
  Kind kind;
};

// The format must consume exactly one double. Output beyond 63 characters is cut off.
std::string format(const char* f, double v) {
  char s[64];
  std::snprintf(s, sizeof s, f, v);
  return s;
}

std::string spread_of(const Series& s) {
  // A single sample has no range, so no spread is shown for it.
  return s.values.size() > 1 ? " ±" + format("%.0f", s.spread()) + "%" : "";
}

std::string nanoseconds(const Series& s) {
  const double ns = s.median();
  // The unit follows the median: 850 prints as "850 ns", 1500 as "1.5 µs". The spread is a
  // percentage and needs no conversion.
  return (ns < 1000 ? format("%.0f ns", ns) : format("%.1f µs", ns / 1000)) + spread_of(s);
}

// The cell of one column in one row; empty when the row has nothing there.
std::string cell(const Row& row, const Column& c) {
  // Impls are tried in order, and the first with data for this kind of column supplies the whole
  // cell; values of two impls are never mixed.
  for (const std::string& impl : c.impls) {
    const std::string base = c.build + "|" + impl + "|";
    auto find = [&](const char* metric) -> const Series* {
      auto it = row.series.find(base + metric);
      return it == row.series.end() ? nullptr : &it->second;
    };
    if (c.kind == Kind::kMatch) {
      if (const Series* m = find("match"); m && !m->texts.empty()) return m->texts.front();
      continue;
    }
    if (c.kind == Kind::kSpeedup) {
      if (const Series* s = find("speedup"); s && !s->values.empty()) {
        return format("%.1f×", s->median());
      }
      continue;
    }
    // A ratio to memcpy marks a copy case, so it is tested before the plain rate and the plain
    // time. A full cell reads like "850 · 1.25× ±3% · 0.98 bf ±1%".
    if (const Series* r = find("x_memcpy"); r && !r->values.empty()) {
      std::string text = format("%.2f×", r->median()) + spread_of(*r);
      if (const Series* b = find("x_branch_free"); b && !b->values.empty()) {
        text += " · " + format("%.2f", b->median()) + " bf" + spread_of(*b);
      }
      if (c.kind == Kind::kCell) {
        const Series* calls = find("calls_s");
        const bool sprite = row.size.find("sprite") != std::string::npos;
        // Sprites show calls per second, 250000 as "250k calls/s"; a sprite without that metric
        // falls back to Mpx/s.
        if (sprite && calls && !calls->values.empty()) {
          text = format("%.0fk calls/s", calls->median() / 1000) + " · " + text;
        } else if (const Series* p = find("mpx_s"); p && !p->values.empty()) {
          text = format("%.0f", p->median()) + " · " + text;
        }
        // The star needs a median of exactly 0: samples 0 and 1 give 0.5 and no star. A missing
        // metric gives none either.
        if (const Series* f = find("fast_row"); f && !f->values.empty() && f->median() == 0) {
          text += " *";
        }
      }
      return text;
    }
    // Reached by rows without a memcpy ratio, such as the memcpy rows themselves, which is why
    // several columns list "memcpy" as a fallback impl.
    if (const Series* g = find("gb_s"); g && !g->values.empty()) {
      return format("%.1f GB/s", g->median()) + spread_of(*g);
    }
    if (const Series* n = find("ns_call"); n && !n->values.empty()) {
      std::string text = nanoseconds(*n);
      if (const Series* w = find("x_walk"); w && !w->values.empty()) {
        text += " · " + format("%.2f×", w->median()) + " walk";
      }
      return text;
    }
  }
  return {};
}

// An unknown name gives an empty string, which callers take as a sign to leave the item out.
// Differing values are joined, as in "a, b".
std::string info_of(const Data& d, const std::string& name) {
  auto it = d.info.find(name);
  if (it == d.info.end()) return {};
  std::string joined;
  for (const std::string& v : it->second) joined += (joined.empty() ? "" : ", ") + v;
  return joined;
}

void print(const Data& d, std::ostream& out) {
  const std::string dll_level = info_of(d, "dll_level");
  namespace simd = vk::copy::simd;
  std::vector<Column> all = {{"native scalar", "native", {"scalar", "memcpy"}, Kind::kCell}};
  for (simd::Level level : simd::kLevels) {
    // Scalar already has the first column, and a speed-up over itself would say nothing.
    if (level == simd::Level::kScalar) continue;
    const std::string name = simd::level_name(level);
    all.push_back({"native " + name, "native", {name}, Kind::kCell});
    all.push_back({name + " ↑", "native", {name}, Kind::kSpeedup});
  }
  all.push_back({"OpenCV / walk", "native", {"opencv", "walk"}, Kind::kCell});
  all.push_back({"OpenCV bytes", "native", {"opencv", "walk"}, Kind::kMatch});
  all.push_back({"DLL (" + (dll_level.empty() ? std::string("its level") : dll_level) + ")",
                 "win32",
                 {"dll", "memcpy"},
                 Kind::kCell});
  all.push_back({"DLL ↑", "win32", {"dll"}, Kind::kSpeedup});
  all.push_back({"64-bit DLL", "win64", {"dll", "memcpy"}, Kind::kCell});
  for (simd::Level level : simd::kLevels) {
    const std::string name = simd::level_name(level);
    all.push_back({"32-bit " + name, "win32", {name}, Kind::kRatio});
  }
  std::vector<Column> columns;
  for (const Column& c : all) {
    // Uses the same cell() as the printing below, so a column is dropped exactly when each of its
    // cells would be a dash.
    const bool used = std::any_of(d.rows.begin(), d.rows.end(),
                                  [&](const Row& r) { return !cell(r, c).empty(); });
    if (used) columns.push_back(c);
  }

  out << "| command | mode | size |";
  for (const Column& c : columns) out << " " << c.header << " |";
  out << "\n|---|---|---|";
  // One rule per kept column, after the three fixed ones; the count must match the header for the
  // table to render.
  for (size_t i = 0; i < columns.size(); ++i) out << "---|";
  out << "\n";
  for (const Row& r : d.rows) {
    out << "| " << r.command << " | " << r.mode << " | " << r.size << " |";
    for (const Column& c : columns) {
      const std::string text = cell(r, c);
      out << " " << (text.empty() ? "–" : text) << " |";
    }
    out << "\n";
  }
}

// Explains the marks that cell() and the column titles write, so a change to either belongs here
// too.
constexpr const char* kLegend =
    "- A copy cell is Mpx/s · the time per call ÷ the time of one memcpy of the same bytes "
    "timed in the same process: the median over the processes, ± half their range in percent "
    "of the median. `*`: that level has no fast row for the operation yet, so the exact scalar "
    "row ran.\n"
    "- bf: at 1920×1080 and for the sprites, a transparent case's time over that of the "
    "branch-free transparent rows at the same level, timed batch for batch in turn in the same "
    "process: the median of the pairs' ratios, then over the processes (the DLL against the "
    "core's rows at the level the DLL picks).\n"
    "- ↑: speed-up over the exact scalar level in the same process; for the DLL, over the "
    "32-bit core forced to scalar.\n"
    "- native: the portable commands in x86-64 code, each level forced. DLL: the real "
    "module's exports called by their decorated names under Wine, at the level the module "
    "picks. 64-bit DLL: vorlisk_64.dll the same way, from a 64-bit program under 64-bit Wine. "
    "32-bit: the same cases through the core linked into the Win32 program, each level "
    "forced.\n"
    "- Each call is vk_gcopyA with origin (0, 0), then the B command. Full sizes copy a whole "
    "buffer onto another of the same size; a sprite copies a 32×32 or 64×64 source onto the "
    "middle of a 640×480 buffer, against a memcpy of its 3072 or 12288 bytes, and its cell "
    "gives calls per second in place of Mpx/s.\n"
    "- Coin-flip runs: each row cut into runs of 1 to 64 pixels, each black or visible by a "
    "fair coin (about 30% of the 32-pixel units all black, at random); coin-flip bands: each "
    "row's runs repeated over a band of 8 to 16 rows, as in tile maps. Both at 1920×1080 and "
    "for the sprites only.\n"
    "- Black runs: alternating black and visible runs of 4 to 48 pixels. Isolated black: "
    "about one pixel in five, never two side by side. One visible pixel in eight has one or "
    "two zero bytes. Sprite sheet: 64×64 cells, each a filled disc of radius 16 to 31 "
    "centred in it, black around (about half the pixels); a sprite is the middle of a cell. "
    "adgcopyB and orgcopyB do not read copy_mode: their transparent rows run "
    "the opaque operation.\n"
    "- OpenCV: the closest operation, on one thread, over the same buffers (the transparent "
    "copy builds its mask per call); its bytes are compared with the exact level on a fresh "
    "640×480 case.\n"
    "- memcpy rows: that memcpy's own rate. Empty op: a call whose window is 0×0 (copy "
    "source, entry check and window planning, no row). Circle: time per call, and its ratio to a "
    "plain table walk written in the benchmark and timed in the same process; the walk column "
    "says whether the two draw the same bytes.\n";

}  // namespace

int main(int argc, char** argv) {
  Data d;
  int files = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--info=", 0) == 0) {
      // The search starts past the prefix, whose own '=' is at index 6. Only the next '=' splits,
      // so "--info=cpu=X=Y" gives the name cpu and the value "X=Y".
      const size_t eq = a.find('=', 7);
      if (eq != std::string::npos) add_info(d, a.substr(7, eq - 7), a.substr(eq + 1));
      continue;
    }
    if (!read_file(d, a)) {
      std::cerr << "cannot read " << a << "\n";
      // Nothing has been printed yet, so an unreadable file leaves no partial report on stdout.
      return 1;
    }
    ++files;
  }
  if (files == 0) {
    std::cerr << "usage: " << argv[0] << " [--info=NAME=VALUE]... FILE...\n";
    return 2;
  }

  std::ostream& out = std::cout;
  out << "# Copy benchmark\n\n";
  std::vector<std::string> head;
  // Adds an item only if its info is present, so the separators below fall only between items that
  // exist.
  auto put = [&](const std::string& label, const std::string& name) {
    const std::string v = info_of(d, name);
    if (!v.empty()) head.push_back(label + v);
  };
  put("CPU: ", "cpu");
  put("native levels: ", "native_levels");
  put("32-bit levels: ", "win32_levels");
  put("the DLL picks ", "dll_level");
  put("OpenCV ", "opencv");
  put("", "wine");
  put("", "runs");
  put("", "date");
  put("commit ", "commit");
  for (size_t i = 0; i < head.size(); ++i) out << (i ? " · " : "") << head[i];
  out << "\n\n";
  const std::string note = info_of(d, "note");
  if (!note.empty()) out << note << "\n\n";
  print(d, out);
  out << "\n" << kLegend;
  return 0;
}
