#pragma once
// Runs hostile scripts against the module and checks every call.
//
// The session keeps a model of everything a command may read or change: the
// bytes of each buffer's guarded region, the records, the module's stored
// values and the variable a command writes. Each command runs on the model
// through the reference rules, then in every world of the backend (natively,
// one world per instruction-set level, each with its own copy of the buffers
// and its own module state; in the DLL, the one module). After the call the
// world must hold exactly the model's result, its variable and the bytes of
// the destination and the source regions; after the script, every byte of
// every region, every record and the stored collision rectangle (probed by
// vk_chkcollB) must match.
//
// A Backend provides:
//   int worlds(); const char* world_name(int);
//   size_t page_size();
//   uint8_t* open_region(int world, int slot, size_t bytes): page-aligned,
//     accessible, with an inaccessible page on either side; close_region().
//   uint8_t* forbidden(int world): an address in an inaccessible page.
//   int32_t* variable(int world): 4 bytes followed by an inaccessible page.
//   void write_record(int world, int index, const RecordFields&, uint8_t* pixels);
//   bool record_matches(int world, int index, const RecordFields&, uint8_t* pixels);
//   int32_t call(int world, const Step&): the command with the step's record
//     (or the world's variable) in its first argument.
//   static constexpr bool kSettableClock; void set_tick(uint32_t);
//   uint32_t tick_now(): the clock, where it cannot be set.
//   std::string platform_error(): what went wrong in the platform calls of
//     the last command (objects left undeleted), or empty.
//   const tables::Tables& tables();
//   void fail(const std::string& report).

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "reference.h"
#include "script.h"
#include "tables/tables.h"

namespace vk::fuzz {

// What a record holds; `region` -1 means its pixels lie in inaccessible memory.
struct RecordFields {
  int32_t width = 0, height = 0, palette_mode = 0;
  int region = -1;
  int64_t offset = 0;  // of the first pixel byte into the region
  int32_t window_width = 0, window_height = 0;
  int32_t cursor_x = 0, cursor_y = 0, copy_mode = 0;
  uint32_t color = 0;
};

enum class FirstArg { kRecord, kVariable, kInteger };

constexpr FirstArg first_arg(Op op) {
  switch (op) {
    case Op::kSin:
    case Op::kCos:
    case Op::kTickcountB:
      return FirstArg::kVariable;
    case Op::kCircleBA:
    case Op::kChkcollA:
    case Op::kChkcollB:
    case Op::kChklen:
    case Op::kTickcountA:
      return FirstArg::kInteger;
    default:
      return FirstArg::kRecord;
  }
}

inline constexpr uint8_t kCanary = 0xC3;  // padding and the slack around a block
inline constexpr int32_t kVariableSentinel = 0x5EED5EED;

// A small deterministic generator for fills and initial record values.
class Mixer {
 public:
  explicit Mixer(uint32_t seed) : x_(seed * 2654435761u + 0x9E3779B9u) {}
  uint32_t next() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 17;
    x_ ^= x_ << 5;
    return x_;
  }

 private:
  uint32_t x_;
};

template <class Backend>
class Session {
 public:
  explicit Session(Backend& backend) : b_(backend) {}

  // Prints every step and its result to `out` (null: quiet).
  void set_trace(std::FILE* out) { trace_ = out; }
  uint64_t commands() const { return commands_; }

  // Runs the script; false after the first failure, reported to the backend.
  bool run(const Script& script) {
    failed_ = false;
    begin(script.layout);
    for (size_t i = 0; i < script.steps.size() && !failed_; ++i) {
      run_step(script.steps[i], "step " + std::to_string(i));
    }
    if (!failed_) finish();
    close();
    return !failed_;
  }

 private:
  struct Region {
    std::vector<uint8_t> shadow;
    int64_t block = 0, block_bytes = 0;  // the pixel block inside the region
    std::vector<uint8_t*> live;          // per world
  };

  // --- set-up and tear-down ------------------------------------------------

  void begin(const Layout& layout) {
    layout_ = layout;
    const int64_t page = static_cast<int64_t>(b_.page_size());
    regions_.assign(layout.buffers, Region{});
    for (int i = 0; i < layout.buffers; ++i) {
      const BufferShape& s = layout.shapes[i];
      Region& r = regions_[i];
      r.block_bytes = reference::stride_of(s.width) * s.height;
      const int64_t lead = s.placement == Placement::kMisaligned ? s.misalign : 0;
      const int64_t pages = (r.block_bytes + lead + page - 1) / page;
      r.block = s.placement == Placement::kEndAtGuard ? pages * page - r.block_bytes : lead;
      r.shadow.assign(static_cast<size_t>(pages * page), kCanary);
      fill_block(r, s);
      r.live.resize(b_.worlds());
      for (int w = 0; w < b_.worlds(); ++w) {
        r.live[w] = b_.open_region(w, i, r.shadow.size());
        std::memcpy(r.live[w], r.shadow.data(), r.shadow.size());
      }
    }

    Mixer m(layout.record_seed);
    records_.assign(layout.record_count(), RecordFields{});
    for (int i = 0; i < layout.buffers; ++i) {
      RecordFields& f = records_[2 * i];
      f.width = layout.shapes[i].width;
      f.height = layout.shapes[i].height;
      f.region = i;
      f.offset = regions_[i].block;
      f.window_width = f.width;
      f.window_height = f.height;
      f.color = m.next();
      records_[2 * i + 1] = f;
      records_[2 * i + 1].color = m.next();
    }
    RecordFields& pal = records_[layout.palette_record()];
    pal.palette_mode = 1 + static_cast<int32_t>(m.next() % 3);
    pal.width = edge_value(static_cast<uint8_t>(m.next()));
    pal.height = edge_value(static_cast<uint8_t>(m.next()));
    pal.color = m.next();
    RecordFields& empty = records_[layout.empty_record()];
    empty.width = -static_cast<int32_t>(m.next() % 3);
    empty.height = edge_value(static_cast<uint8_t>(m.next()));
    if (m.next() & 1) std::swap(empty.width, empty.height);
    empty.color = m.next();
    for (int w = 0; w < b_.worlds(); ++w) {
      for (int i = 0; i < layout.record_count(); ++i) write_record(w, i);
      *b_.variable(w) = kVariableSentinel;
    }
    variable_ = kVariableSentinel;

    // The values held at load, set through the commands that store them.
    source_ = -1;
    origin_ = {};
    collision_ = {0, 0, 0, 0};
    corner_x_ = corner_y_ = 0;
    for (int w = 0; w < b_.worlds(); ++w) {
      b_.call(w, Step{Op::kGcopyA, kNoRecord, {0, 0, 0, 0}});
      b_.call(w, Step{Op::kChkcollA, 0, {0, 0, 0, 0}});
      b_.call(w, Step{Op::kCircleBA, 0, {0, 0, 0, 0}});
    }
    tick_ = 0;
    if constexpr (Backend::kSettableClock) b_.set_tick(tick_);
  }

  // Random bytes, then often black pixels and 0 / 255 bytes on purpose, since
  // random data almost never makes a black pixel; padding holds the canary.
  static void fill_block(Region& r, const BufferShape& s) {
    Mixer m(s.fill_seed);
    uint8_t* block = r.shadow.data() + r.block;
    const uint32_t style = s.fill_seed & 3;
    for (int64_t i = 0; i < r.block_bytes; ++i) {
      const uint32_t v = m.next();
      uint8_t byte = static_cast<uint8_t>(v >> 8);
      if (style == 1 && (v & 3) == 0) byte = (v & 4) ? 255 : 0;
      if (style == 2) byte = (v & 16) ? 0 : static_cast<uint8_t>(byte | 0x80);
      block[i] = byte;
    }
    const int64_t stride = reference::stride_of(s.width);
    for (int64_t y = 0; y < s.height; ++y) {
      for (int64_t x = 0; x < s.width; ++x) {
        uint8_t* p = block + y * stride + 3 * x;
        if (style != 0 && (m.next() & 7) == 0) p[0] = p[1] = p[2] = 0;
      }
      std::memset(block + y * stride + 3 * s.width, kCanary, stride - 3 * s.width);
    }
  }

  // Every region, the records, the variable, and the stored values.
  void finish() {
    label_ = "after the script";
    has_step_ = false;
    for (int w = 0; w < b_.worlds() && !failed_; ++w) {
      for (int i = 0; i < layout_.buffers; ++i) compare_region(w, i, nullptr);
      for (int i = 0; i < layout_.record_count(); ++i) {
        if (!b_.record_matches(w, i, records_[i], pixels_of(w, records_[i]))) {
          report(w, "the module changed record " + std::to_string(i));
        }
      }
      if (*b_.variable(w) != variable_) report(w, "the variable changed");
    }
    if (!failed_) probe_stored_values();
  }

  // The stored collision rectangle, tested against itself and its corners,
  // shows whether anything overwrote it.
  void probe_stored_values() {
    const reference::Rect& s = collision_;
    const std::array<int32_t, 4> probes[] = {
        {s.x1, s.y1, s.x2, s.y2}, {s.x1, s.y1, s.x1, s.y1}, {s.x2, s.y2, s.x2, s.y2}};
    for (const auto& p : probes) run_step(Step{Op::kChkcollB, 0, p}, "probe");
  }

  void close() {
    for (int i = 0; i < static_cast<int>(regions_.size()); ++i) {
      for (int w = 0; w < b_.worlds(); ++w) b_.close_region(w, i);
    }
    regions_.clear();
  }

  // --- steps ---------------------------------------------------------------

  uint8_t* pixels_of(int w, const RecordFields& f) {
    return f.region < 0 ? b_.forbidden(w) : regions_[f.region].live[w] + f.offset;
  }
  void write_record(int w, int i) { b_.write_record(w, i, records_[i], pixels_of(w, records_[i])); }
  void write_record_everywhere(int i) {
    for (int w = 0; w < b_.worlds(); ++w) write_record(w, i);
  }

  reference::Surface surface(int i) {
    const RecordFields& f = records_[i];
    reference::Surface s;
    s.width = f.width;
    s.height = f.height;
    s.palette_mode = f.palette_mode;
    s.cursor_x = f.cursor_x;
    s.cursor_y = f.cursor_y;
    s.copy_mode = f.copy_mode;
    s.color = f.color;
    s.pixels = f.region < 0 ? nullptr : regions_[f.region].shadow.data() + f.offset;
    return s;
  }

  void run_step(const Step& st, std::string label) {
    current_ = st;
    label_ = std::move(label);
    has_step_ = true;
    step(st);
  }

  void step(const Step& st) {
    if (!is_command(st.op)) return change_record(st);
    run_command(st);
  }

  void change_record(const Step& st) {
    const int i = st.record;
    RecordFields& f = records_[i];
    const bool palette = i == layout_.palette_record(), empty = i == layout_.empty_record();
    switch (st.op) {
      case Op::kSetCursor:
        f.cursor_x = st.arg[0], f.cursor_y = st.arg[1];
        break;
      case Op::kSetCopyMode:
        f.copy_mode = st.arg[0];
        break;
      case Op::kSetPaletteMode:
        f.palette_mode = st.arg[0];
        if (palette && f.palette_mode == 0) f.palette_mode = 1;
        break;
      case Op::kSetColor:
        f.color = static_cast<uint32_t>(st.arg[0]);
        break;
      case Op::kSetWindow:
        f.window_width = st.arg[0], f.window_height = st.arg[1];
        break;
      case Op::kSetGeometry:
        if (palette) {
          f.width = st.arg[0], f.height = st.arg[1];
        } else if (empty) {
          f.width = st.arg[0], f.height = st.arg[1];
          if (f.width > 0 && f.height > 0) f.height = -f.height / 2;
        } else if (i % 2 == 1) {
          reshape_view(f, st.arg);
        }
        break;
      case Op::kSetTick:
        tick_ = static_cast<uint32_t>(st.arg[0]);
        if constexpr (Backend::kSettableClock) b_.set_tick(tick_);
        break;
      default:
        break;
    }
    trace("%s record %d: %d %d %d\n", op_name(st.op), i, st.arg[0], st.arg[1], st.arg[2]);
    if (st.op != Op::kSetTick) write_record_everywhere(i);
  }

  // A second view of a block: any geometry whose rows fit inside it.
  void reshape_view(RecordFields& f, const std::array<int32_t, 4>& a) {
    const int64_t bytes = regions_[f.region].block_bytes;
    auto magnitude = [](int32_t v) { return static_cast<int64_t>(v < 0 ? -int64_t{v} : v); };
    const int64_t width = 1 + magnitude(a[0]) % (bytes / 3);
    const int64_t stride = reference::stride_of(width);
    int64_t start = magnitude(a[2]) % 16;
    if (start + stride > bytes) start = 0;
    const int64_t height = 1 + magnitude(a[1]) % ((bytes - start) / stride);
    f.width = static_cast<int32_t>(width);
    f.height = static_cast<int32_t>(height);
    f.offset = regions_[f.region].block + start;
  }

  struct Expected {
    int32_t result = 0;
    bool result_is_tick = false;    // vk_tickcountA where the clock cannot be set
    bool variable_is_tick = false;  // vk_tickcountB likewise
    int dst_region = -1, src_region = -1;
    reference::Window window;
  };

  void run_command(const Step& st) {
    ++commands_;
    const Expected e = model(st);
    for (int w = 0; w < b_.worlds() && !failed_; ++w) {
      uint32_t before = 0, after = 0;
      if constexpr (!Backend::kSettableClock) before = b_.tick_now();
      const int32_t result = b_.call(w, st);
      if constexpr (!Backend::kSettableClock)
        after = b_.tick_now();
      else
        before = after = tick_;
      if (w == 0)
        trace("%s(%s, %d, %d, %d) = %d\n", op_name(st.op), first_arg_text(st).c_str(), st.arg[1],
              st.arg[2], st.arg[3], result);
      if (e.result_is_tick) {
        const uint32_t tick = static_cast<uint32_t>(st.arg[0]) - static_cast<uint32_t>(result);
        if (!tick_within(tick, before, after)) {
          report(w, "result " + std::to_string(result) + " is no elapsed time");
        }
      } else if (result != e.result) {
        report(w, "result " + std::to_string(result) + ", expected " + std::to_string(e.result));
      }
      const int32_t var = *b_.variable(w);
      if (e.variable_is_tick) {
        if (!tick_within(static_cast<uint32_t>(var) + static_cast<uint32_t>(st.arg[1]), before,
                         after)) {
          report(w, "stored " + std::to_string(var) + ", no elapsed time");
        }
        *b_.variable(w) = variable_;
      } else if (var != variable_) {
        report(w, "variable " + std::to_string(var) + ", expected " + std::to_string(variable_));
      }
      const std::string platform = b_.platform_error();
      if (!platform.empty()) report(w, platform);
      if (e.dst_region >= 0) compare_region(w, e.dst_region, &e);
      if (e.src_region >= 0 && e.src_region != e.dst_region) compare_region(w, e.src_region, &e);
    }
  }

  static bool tick_within(uint32_t tick, uint32_t before, uint32_t after) {
    return tick - before <= after - before;
  }

  int record_region(uint8_t i) const { return i == kNoRecord ? -1 : records_[i].region; }

  // Runs the step on the model and says what the worlds must show.
  Expected model(const Step& st) {
    Expected e;
    const auto& a = st.arg;
    reference::CopyOp copy_op;
    if (copy_op_of(st.op, &copy_op)) {
      reference::Surface src_surface;
      if (source_ >= 0) src_surface = surface(source_);
      const reference::Surface dst = surface(st.record);
      const auto out = reference::copy(copy_op, source_ >= 0 ? &src_surface : nullptr, dst, origin_,
                                       a[1], a[2], a[3]);
      e.result = out.result;
      e.window = out.window;
      e.dst_region = record_region(st.record);
      e.src_region = source_ >= 0 ? records_[source_].region : -1;
      current_dst_ = st.record;
      return e;
    }
    const tables::Tables& t = b_.tables();
    switch (st.op) {
      case Op::kGcopyA:
        source_ = st.record == kNoRecord ? -1 : st.record;
        origin_ = {a[1], a[2]};
        break;
      case Op::kSin:
        variable_ = reference::script_value(t.sin[reference::angle_index(a[1])]);
        break;
      case Op::kCos:
        variable_ = reference::script_value(t.cos[reference::angle_index(a[1])]);
        break;
      case Op::kPset: {
        const reference::Surface v = surface(st.record);
        if (v.palette_mode == 0) reference::plot(v, a[1], a[2]);
        e.dst_region = record_region(st.record);
        break;
      }
      case Op::kCircleA:
        reference::circle(surface(st.record), t.sin, t.cos, a[1], a[2]);
        e.dst_region = record_region(st.record);
        break;
      case Op::kCircleBA:
        corner_x_ = a[0], corner_y_ = a[1];
        break;
      case Op::kCircleBB:
        reference::ellipse(surface(st.record), t.sin, t.cos, corner_x_, corner_y_, a[1], a[2],
                           a[3]);
        e.dst_region = record_region(st.record);
        break;
      case Op::kChkcollA:
        collision_ = {a[0], a[1], a[2], a[3]};
        break;
      case Op::kChkcollB: {
        const reference::Rect t_rect{a[0], a[1], a[2], a[3]};
        e.result = reference::collision(collision_, t_rect);
        if (const char* wrong = reference::collision_meaning_error(collision_, t_rect, e.result)) {
          report(0, std::string("collision reference contradicts its meaning: ") + wrong);
        }
        break;
      }
      case Op::kChklen:
        e.result = -reference::scaled_distance(a[0], a[1], a[2], a[3]);
        break;
      case Op::kTickcountA:
        e.result = static_cast<int32_t>(static_cast<uint32_t>(a[0]) - tick_);
        e.result_is_tick = !Backend::kSettableClock;
        break;
      case Op::kTickcountB:
        variable_ = static_cast<int32_t>(tick_ - static_cast<uint32_t>(a[1]));
        e.variable_is_tick = !Backend::kSettableClock;
        break;
      case Op::kCircleGDIB:
      case Op::kGetdisp:
      case Op::kDispdraw:
        // GDI's work on the record's DC, which is no pixel block of ours.
        e.dst_region = record_region(st.record);
        break;
      default:
        break;
    }
    return e;
  }

  // --- checks and reports --------------------------------------------------

  void compare_region(int w, int i, const Expected* e) {
    const Region& r = regions_[i];
    const uint8_t* live = r.live[w];
    if (std::memcmp(live, r.shadow.data(), r.shadow.size()) == 0) return;
    size_t at = 0;
    while (live[at] == r.shadow[at]) ++at;
    std::string where = "region " + std::to_string(i) + " byte " + std::to_string(at) + " (" +
                        describe_byte(i, static_cast<int64_t>(at), e) + "): expected " +
                        std::to_string(r.shadow[at]) + ", actual " + std::to_string(live[at]);
    report(w, where);
  }

  // Where a byte lies: before or after the block, or its row and byte in the
  // buffer's own view, and whether the copy window holds it.
  std::string describe_byte(int i, int64_t at, const Expected* e) {
    const Region& r = regions_[i];
    if (at < r.block) return "slack before the block";
    if (at >= r.block + r.block_bytes) return "slack after the block";
    const BufferShape& s = layout_.shapes[i];
    const int64_t stride = reference::stride_of(s.width);
    const int64_t row = (at - r.block) / stride, byte = (at - r.block) % stride;
    std::string text = "memory row " + std::to_string(row) + " byte " + std::to_string(byte);
    if (byte >= 3 * s.width) text += ", row padding";
    if (e != nullptr && e->dst_region == i) {
      const RecordFields& d = records_[current_dst_];
      if (d.offset == r.block && d.width == s.width) {
        text += e->window.holds(row, byte) ? ", inside the window" : ", outside the window";
      }
    }
    if (e != nullptr && e->dst_region != i) text += ", not the destination";
    return text;
  }

  std::string first_arg_text(const Step& st) const {
    switch (first_arg(st.op)) {
      case FirstArg::kVariable:
        return "var";
      case FirstArg::kInteger:
        return std::to_string(st.arg[0]);
      case FirstArg::kRecord:
        return st.record == kNoRecord ? "null" : "record " + std::to_string(st.record);
    }
    return "";
  }

  void report(int w, const std::string& what) {
    if (failed_) return;
    failed_ = true;
    const Step& st = current_;
    std::string text = std::string(b_.world_name(w)) + ": " + label_;
    if (has_step_) {
      text += " " + std::string(op_name(st.op)) + "(" + first_arg_text(st) + ", " +
              std::to_string(st.arg[1]) + ", " + std::to_string(st.arg[2]) + ", " +
              std::to_string(st.arg[3]) + ")";
    }
    text += ": " + what + "\n  layout:";
    for (int i = 0; i < layout_.buffers; ++i) {
      const BufferShape& s = layout_.shapes[i];
      text += " " + std::to_string(s.width) + "x" + std::to_string(s.height) + "/" +
              std::to_string(static_cast<int>(s.placement));
    }
    text += "\n  source record " + std::to_string(source_) + ", origin (" +
            std::to_string(origin_.x) + ", " + std::to_string(origin_.y) + ")";
    for (int i = 0; i < static_cast<int>(records_.size()); ++i) {
      const RecordFields& f = records_[i];
      text += "\n  record " + std::to_string(i) + ": " + std::to_string(f.width) + "x" +
              std::to_string(f.height) + " palette " + std::to_string(f.palette_mode) + " region " +
              std::to_string(f.region) + "+" + std::to_string(f.offset) + " cursor (" +
              std::to_string(f.cursor_x) + ", " + std::to_string(f.cursor_y) + ") copy_mode " +
              std::to_string(f.copy_mode);
    }
    b_.fail(text);
  }

  template <class... A>
  void trace(const char* format, A... args) {
    if (trace_ != nullptr) std::fprintf(trace_, format, args...);
  }

  Backend& b_;
  std::FILE* trace_ = nullptr;
  uint64_t commands_ = 0;
  bool failed_ = false;
  std::string label_;  // which step runs, for reports
  Step current_;
  bool has_step_ = false;
  int current_dst_ = 0;

  Layout layout_;
  std::vector<Region> regions_;
  std::vector<RecordFields> records_;
  int source_ = -1;
  reference::StoredOrigin origin_;
  reference::Rect collision_{0, 0, 0, 0};
  int32_t corner_x_ = 0, corner_y_ = 0;
  int32_t variable_ = kVariableSentinel;
  uint32_t tick_ = 0;
};

}  // namespace vk::fuzz
