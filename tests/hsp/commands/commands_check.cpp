// The other half of a command script run in the real interpreter.
//
//   commands_check pool DIR     writes DIR/pool.bin, the bytes the script
//                               loads into its buffers
//   commands_check verify DIR [COMMAND...]
//                               reads DIR/trace.txt and DIR/snap.bin (see
//                               trace.as) and checks every call the script
//                               made, and that it called each COMMAND
//
// Each command that works on pixels or values alone is computed again here
// by the module's portable code at the scalar level, from the bytes the
// buffers held before the call and the pos, gmode and color the script set,
// and its stat, its variable and the bytes of every buffer must come out
// equal. The rest are checked by what they must do: the ticks run forward
// and keep to the waits between them, what vk_dispdraw put on the desktop
// is what vk_getdisp reads back, and the GDI ellipse is compared with the
// interpreter's own drawing where the script asks for it ("same" lines).
// Every call, whatever its kind, must leave the buffers it does not draw in
// alone.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/record_filler.h"
#include "copy/simd/row_table.h"
#include "frame/command_table.h"
#include "frame/module_state.h"

namespace {

using vk::ScreenView;
using vk::commands::ArgKind;

constexpr size_t kPoolBytes = 65536;

// The pool: random bytes with runs of black pixels, of 255 and of near-black
// pixels, six bytes long so that each holds a whole pixel at any alignment.
std::vector<uint8_t> make_pool() {
  std::vector<uint8_t> pool(kPoolBytes);
  uint32_t x = 0x2545F491u;
  auto next = [&x] {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
  };
  for (size_t i = 0; i < pool.size();) {
    const uint32_t r = next();
    const uint32_t pick = (r >> 8) % 23;
    if (pick < 3 && i + 6 <= pool.size()) {
      const uint8_t run[3][6] = {
          {0, 0, 0, 0, 0, 0}, {255, 255, 255, 255, 255, 255}, {0, 0, 1, 0, 0, 1}};
      for (int k = 0; k < 6; ++k) pool[i + k] = run[pick][k];
      i += 6;
    } else {
      pool[i++] = static_cast<uint8_t>(r);
    }
  }
  return pool;
}

struct BufferState {
  int32_t id = 0, width = 0, height = 0, palette = 0, window_width = 0, window_height = 0;
  int32_t cx = 0, cy = 0, mode = 0;
  uint32_t color = 0;
  size_t offset = 0;  // of its bytes in snap.bin
  size_t bytes = 0;

  size_t stride() const {
    return palette ? (static_cast<size_t>(width) + 3) / 4 * 4
                   : (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
  }
};

struct Event {
  int line = 0;  // in trace.txt, from 1
  std::string kind, name;
  std::array<int32_t, 4> a{};
  int32_t stat = 0;
  int32_t cur = 0;
  std::vector<BufferState> buffers;

  const BufferState* buffer(int32_t id) const {
    for (const BufferState& b : buffers)
      if (b.id == id) return &b;
    return nullptr;
  }
};

bool read_file(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

class Checker {
 public:
  Checker(std::vector<Event> events, std::vector<uint8_t> snap, std::vector<uint8_t> pool)
      : events_(std::move(events)),
        snap_(std::move(snap)),
        pool_(std::move(pool)),
        state_(std::make_unique<vk::ModuleState>()) {
    state_->row_table = vk::copy::simd::row_table_for(vk::copy::simd::Level::kScalar);
  }

  // Checks every event and that each of `required` was called; prints each
  // fault and a summary. True when none.
  bool run(const std::vector<std::string>& required) {
    if (events_.empty() || events_.back().kind != "end") {
      fail(events_.empty() ? 0 : events_.back().line, "trace", "the script did not reach its end");
    }
    for (size_t k = 0; k < events_.size(); ++k) {
      const Event& e = events_[k];
      const Event* before = k > 0 ? &events_[k - 1] : nullptr;
      if (e.kind == "vk") {
        check_call(e, before);
      } else if (e.kind == "same") {
        check_same(e);
      } else if (e.kind == "hsp") {
        check_hsp(e, before);
      }
    }
    for (const std::string& name : required) {
      bool called = false;
      for (const Event& e : events_) called = called || (e.kind == "vk" && e.name == name);
      if (!called) fail(0, name, "never called");
    }
    std::printf(
        "%d calls: %d computed again, %d ticks, %d desktop, %d GDI; %d equal pairs; %d faults\n",
        calls_, computed_, ticks_, desktop_, gdi_, pairs_, faults_);
    return faults_ == 0;
  }

 private:
  const uint8_t* bytes_of(const BufferState& b) const { return snap_.data() + b.offset; }

  void fail(int line, const std::string& what, const std::string& message) {
    ++faults_;
    if (faults_ <= 40)
      std::printf("FAIL trace line %d, %s: %s\n", line, what.c_str(), message.c_str());
  }

  static std::string call_text(const Event& e) {
    return e.name + " " + std::to_string(e.a[0]) + ", " + std::to_string(e.a[1]) + ", " +
           std::to_string(e.a[2]) + ", " + std::to_string(e.a[3]);
  }

  // Compares a buffer's bytes, byte for byte; reports the first difference
  // as memory row, pixel and channel.
  void compare(const Event& e, const BufferState& b, const uint8_t* want, const char* what) {
    const uint8_t* got = bytes_of(b);
    size_t first = b.bytes, count = 0;
    for (size_t i = 0; i < b.bytes; ++i) {
      if (want[i] == got[i]) continue;
      if (count++ == 0) first = i;
    }
    if (count == 0) return;
    const size_t stride = b.stride(), px = b.palette ? 1 : 3;
    const size_t row = first / stride, in_row = first % stride;
    char where[160];
    std::snprintf(where, sizeof where,
                  "buffer %d (%s) byte %zu (memory row %zu = picture y %zu, x %zu, channel %zu)%s",
                  b.id, what, first, row, static_cast<size_t>(b.height) - 1 - row, in_row / px,
                  in_row % px, in_row >= static_cast<size_t>(b.width) * px ? " padding" : "");
    fail(e.line, call_text(e),
         std::string(where) + ": expected " + std::to_string(want[first]) + ", actual " +
             std::to_string(got[first]) + " (" + std::to_string(count) + " bytes differ)");
  }

  // Every buffer of `e` but `except` holds the bytes it held at `before`.
  void check_unchanged(const Event& e, const Event* before, int32_t except) {
    if (before == nullptr) return;
    for (const BufferState& b : e.buffers) {
      if (b.id == except) continue;
      const BufferState* p = before->buffer(b.id);
      if (p == nullptr || p->bytes != b.bytes) {
        fail(e.line, call_text(e), "buffer " + std::to_string(b.id) + " appeared or changed size");
        continue;
      }
      compare(e, b, bytes_of(*p), "untouched");
    }
  }

  void check_hsp(const Event& e, const Event* before) {
    if (e.name == "buffer") return;
    if (e.name == "load") {
      const BufferState* b = e.buffer(e.a[0]);
      const size_t off = static_cast<size_t>(e.a[1]);
      if (b == nullptr || off + b->bytes > pool_.size()) {
        fail(e.line, "load", "buffer or offset outside the pool");
        return;
      }
      compare(e, *b, pool_.data() + off, "loaded");
      check_unchanged(e, before, b->id);
      return;
    }
    if (e.name == "wait") waited_ += e.a[0];
    // Anything else is the interpreter's own drawing: its pixels are taken
    // as they are.
  }

  void check_same(const Event& e) {
    const BufferState* x = e.buffer(e.a[0]);
    const BufferState* y = e.buffer(e.a[1]);
    if (x == nullptr || y == nullptr || x->bytes != y->bytes || x->width != y->width) {
      fail(e.line, "same", "buffers missing or of different sizes");
      return;
    }
    ++pairs_;
    Event shown = e;
    shown.name = "buffer " + std::to_string(x->id) + " drawn by the module, buffer " +
                 std::to_string(y->id) + " by the interpreter";
    compare(shown, *y, bytes_of(*x), "against the module's");
  }

  void check_call(const Event& e, const Event* before) {
    ++calls_;
    const std::string& name = e.name;
    const vk::commands::CommandInfo* info =
        name.rfind("vk_", 0) == 0 ? vk::commands::find_command(name.substr(3)) : nullptr;
    if (info == nullptr || before == nullptr) {
      fail(e.line, name, "not a command, or no trace line before it");
      return;
    }
    if (name == "vk_tickcountA" || name == "vk_tickcountB") {
      check_tick(e, before);
    } else if (name == "vk_getdisp" || name == "vk_dispdraw") {
      check_desktop(e, before);
    } else if (name == "vk_circleGDIB") {
      // GDI draws it: the script compares it with the interpreter's circle.
      ++gdi_;
      if (e.stat != 0) fail(e.line, call_text(e), "stat " + std::to_string(e.stat));
      check_unchanged(e, before, e.cur);
    } else {
      compute_again(e, *before, *info);
    }
  }

  // The module's own command, at the scalar level, on copies of the bytes
  // before the call.
  void compute_again(const Event& e, const Event& before, const vk::commands::CommandInfo& info) {
    ++computed_;
    for (const BufferState& b : e.buffers) {
      const BufferState* p = before.buffer(b.id);
      if (p == nullptr || p->bytes != b.bytes) {
        fail(e.line, call_text(e), "buffer " + std::to_string(b.id) + " appeared or changed size");
        return;
      }
      std::unique_ptr<Slot>& slot = slots_[b.id];
      if (!slot) slot = std::make_unique<Slot>();
      slot->pixels.assign(bytes_of(*p), bytes_of(*p) + p->bytes);
      ScreenView v;
      v.width = b.width;
      v.height = b.height;
      v.palette_mode = b.palette;
      v.pixels = slot->pixels.data();
      v.window_width = b.window_width;
      v.window_height = b.window_height;
      v.cursor_x = b.cx;
      v.cursor_y = b.cy;
      v.copy_mode = b.mode;
      v.color = b.color;
      slot->record.set(v);
    }
    int32_t variable = 0;
    int32_t result = 0;
    const vk::commands::Entry& f = info.entry;
    if (info.args[0] == ArgKind::kRecord) {
      auto it = slots_.find(e.cur);
      if (it == slots_.end() || e.buffer(e.cur) == nullptr) {
        fail(e.line, call_text(e), "the current buffer is not traced");
        return;
      }
      result = f.record(*state_, it->second->record.get(), e.a[0], e.a[1], e.a[2]);
    } else if (info.args[0] == ArgKind::kVariable) {
      result = f.variable(*state_, &variable, e.a[1], e.a[2], e.a[3]);
      if (variable != e.a[0]) {
        fail(e.line, call_text(e),
             "variable: expected " + std::to_string(variable) + ", actual " +
                 std::to_string(e.a[0]));
      }
    } else {
      result = f.integer(*state_, e.a[0], e.a[1], e.a[2], e.a[3]);
    }
    // The interpreter turns a return of -n into stat n.
    if (result > 0) {
      fail(e.line, call_text(e), "the module returns " + std::to_string(result));
    } else if (e.stat != -result) {
      fail(e.line, call_text(e),
           "stat: expected " + std::to_string(-result) + ", actual " + std::to_string(e.stat));
    }
    for (const BufferState& b : e.buffers) compare(e, b, slots_[b.id]->pixels.data(), "drawn");
  }

  // now = value + start, in the timer's wrapping milliseconds: never
  // backwards, at least the waits traced since the last tick, and no more
  // than a few seconds a step.
  void check_tick(const Event& e, const Event* before) {
    ++ticks_;
    const bool a = e.name == "vk_tickcountA";
    const int32_t value = a ? e.stat : e.a[0];
    const int32_t start = a ? e.a[0] : e.a[1];
    const uint32_t now = static_cast<uint32_t>(value) + static_cast<uint32_t>(start);
    if (have_tick_) {
      const int32_t step = static_cast<int32_t>(now - last_tick_);
      if (step < waited_ || step > waited_ + 5000) {
        fail(e.line, call_text(e),
             "tick " + std::to_string(now) + " is " + std::to_string(step) +
                 " ms after the one before, with " + std::to_string(waited_) +
                 " ms of waits between");
      }
    }
    have_tick_ = true;
    last_tick_ = now;
    waited_ = 0;
    check_unchanged(e, before, -1);
  }

  void check_desktop(const Event& e, const Event* before) {
    ++desktop_;
    if (e.stat != 0) fail(e.line, call_text(e), "stat " + std::to_string(e.stat));
    const BufferState* b = e.buffer(e.cur);
    const BufferState* p = before->buffer(e.cur);
    if (b == nullptr || p == nullptr || p->bytes != b->bytes || b->palette) {
      fail(e.line, call_text(e), "the current buffer is not a traced full-colour buffer");
      return;
    }
    const int32_t x = e.a[0], y = e.a[1];
    const int32_t w = std::min(b->window_width, b->width),
                  h = std::min(b->window_height, b->height);
    const size_t stride = b->stride();
    // Picture (i, j) in the bottom-up rows.
    auto pixel_at = [&](int32_t i, int32_t j) {
      return (static_cast<size_t>(b->height) - 1 - j) * stride + 3 * static_cast<size_t>(i);
    };
    auto key = [](int32_t sx, int32_t sy) {
      return (static_cast<uint64_t>(static_cast<uint32_t>(sx)) << 32) | static_cast<uint32_t>(sy);
    };
    if (e.name == "vk_dispdraw") {
      for (int32_t j = 0; j < h; ++j)
        for (int32_t i = 0; i < w; ++i) {
          const uint8_t* s = bytes_of(*p) + pixel_at(i, j);
          screen_[key(x + i, y + j)] = {s[0], s[1], s[2]};
        }
      check_unchanged(e, before, -1);
      return;
    }
    // vk_getdisp: the window's pixels come from the desktop where the
    // script drew it; everything else keeps its bytes.
    std::vector<uint8_t> want(bytes_of(*p), bytes_of(*p) + p->bytes);
    size_t known = 0;
    for (int32_t j = 0; j < h; ++j)
      for (int32_t i = 0; i < w; ++i) {
        uint8_t* d = want.data() + pixel_at(i, j);
        auto it = screen_.find(key(x + i, y + j));
        const uint8_t* got = bytes_of(*b) + pixel_at(i, j);
        for (int c = 0; c < 3; ++c) d[c] = it != screen_.end() ? it->second[c] : got[c];
        known += it != screen_.end();
      }
    if (known == 0) fail(e.line, call_text(e), "reads nothing the script drew on the desktop");
    compare(e, *b, want.data(), "read from the desktop");
    check_unchanged(e, before, e.cur);
  }

  struct Slot {
    vk::testing::FilledRecord record;
    std::vector<uint8_t> pixels;
  };

  std::vector<Event> events_;
  std::vector<uint8_t> snap_, pool_;
  std::unique_ptr<vk::ModuleState> state_;
  std::map<int32_t, std::unique_ptr<Slot>> slots_;
  std::map<uint64_t, std::array<uint8_t, 3>> screen_;
  bool have_tick_ = false;
  uint32_t last_tick_ = 0;
  int32_t waited_ = 0;
  int faults_ = 0, calls_ = 0, computed_ = 0, ticks_ = 0, desktop_ = 0, gdi_ = 0, pairs_ = 0;
};

bool parse_trace(const std::string& path, size_t snap_bytes, std::vector<Event>& events) {
  std::ifstream f(path);
  if (!f) {
    std::printf("FAIL %s: missing\n", path.c_str());
    return false;
  }
  std::string text;
  int line = 0;
  while (std::getline(f, text)) {
    ++line;
    if (!text.empty() && text.back() == '\r') text.pop_back();
    if (text.empty()) continue;
    std::istringstream in(text);
    Event e;
    e.line = line;
    size_t offset = 0;
    int count = 0;
    in >> e.kind >> e.name >> e.a[0] >> e.a[1] >> e.a[2] >> e.a[3] >> e.stat >> e.cur >> offset >>
        count;
    for (int i = 0; i < count && in; ++i) {
      BufferState b;
      in >> b.id >> b.width >> b.height >> b.palette >> b.window_width >> b.window_height >> b.cx >>
          b.cy >> b.mode >> b.color;
      b.offset = offset;
      b.bytes = b.stride() * static_cast<size_t>(b.height);
      offset += b.bytes;
      e.buffers.push_back(b);
    }
    if (!in || offset > snap_bytes) {
      std::printf("FAIL trace line %d: cannot read \"%s\"\n", line, text.c_str());
      return false;
    }
    events.push_back(std::move(e));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s pool DIR | verify DIR [COMMAND...]\n", argv[0]);
    return 2;
  }
  const std::string mode = argv[1], dir = argv[2];
  if (mode == "pool") {
    const std::vector<uint8_t> pool = make_pool();
    std::ofstream f(dir + "/pool.bin", std::ios::binary);
    f.write(reinterpret_cast<const char*>(pool.data()), static_cast<std::streamsize>(pool.size()));
    return f ? 0 : 1;
  }
  std::vector<uint8_t> snap;
  std::vector<Event> events;
  if (!read_file(dir + "/snap.bin", snap)) {
    std::printf("FAIL %s/snap.bin: missing\n", dir.c_str());
    return 1;
  }
  if (!parse_trace(dir + "/trace.txt", snap.size(), events)) return 1;
  Checker checker(std::move(events), std::move(snap), make_pool());
  return checker.run(std::vector<std::string>(argv + 3, argv + argc)) ? 0 : 1;
}
