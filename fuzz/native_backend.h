#pragma once
// The native worlds of a hostile session: one per instruction-set level this
// CPU has, each with its own module state (its rows forced to that level),
// its own records, and its own memory, reserved inaccessible and opened page
// by page for each script's regions, so that every region has an
// inaccessible page on either side.

#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "copy/simd/row_table.h"
#include "frame/command_table.h"
#include "frame/native_record.h"
#include "frame/platform/recorder.h"
#include "record_view.h"
#include "session.h"

namespace vk::fuzz {

// The fuzzer keeps its own list of the commands and its own reference of
// each B copy, written apart from the module's code; its B copies are the
// module's operations, in their order, so that an operation added to the
// module is fuzzed too.
constexpr bool copies_match_the_module() {
  if (static_cast<int>(reference::CopyOp::kNot) + 1 != copy::kOpCount) return false;
  for (int i = 0; i < copy::kOpCount; ++i) {
    const std::string_view ours = op_name(static_cast<Op>(static_cast<int>(Op::kGcopyB) + i));
    if (ours.substr(0, 3) != "vk_" || ours.substr(3) != copy::kOpCommands[i]) return false;
  }
  return true;
}
static_assert(copies_match_the_module(), "the fuzzer's B copies differ from VK_COPY_OPS");

class NativeBackend {
 public:
  static constexpr bool kSettableClock = true;

  NativeBackend()
      : page_(static_cast<size_t>(sysconf(_SC_PAGESIZE))),
        slot_pages_(static_cast<size_t>(kLargeBlockBytes + 64) / page_ + 2) {
    for (copy::simd::Level level : copy::simd::kLevels) {
      if (copy::simd::cpu_supports(level)) worlds_.push_back(make_world(level));
    }
  }
  ~NativeBackend() {
    for (World& w : worlds_) munmap(w.memory, w.memory_bytes);
  }
  NativeBackend(const NativeBackend&) = delete;
  NativeBackend& operator=(const NativeBackend&) = delete;

  int worlds() const { return static_cast<int>(worlds_.size()); }
  const char* world_name(int w) const { return copy::simd::level_name(worlds_[w].level); }
  size_t page_size() const { return page_; }

  uint8_t* open_region(int w, int slot, size_t bytes) {
    uint8_t* p = slot_start(w, slot);
    if (bytes > slot_pages_ * page_ || mprotect(p, bytes, PROT_READ | PROT_WRITE) != 0) {
      std::fprintf(stderr, "cannot open a region of %zu bytes\n", bytes);
      std::abort();
    }
    worlds_[w].open[slot] = bytes;
    return p;
  }
  void close_region(int w, int slot) {
    size_t& bytes = worlds_[w].open[slot];
    if (bytes != 0) mprotect(slot_start(w, slot), bytes, PROT_NONE);
    bytes = 0;
  }
  uint8_t* forbidden(int w) { return worlds_[w].memory + page_ / 2; }
  int32_t* variable(int w) {
    return reinterpret_cast<int32_t*>(variable_page(w) + page_ - sizeof(int32_t));
  }

  void write_record(int w, int i, const RecordFields& f, uint8_t* pixels) {
    worlds_[w].records[i].view = view_of_fields(f, pixels);
  }
  bool record_matches(int w, int i, const RecordFields& f, uint8_t* pixels) {
    const ScreenView& v = worlds_[w].records[i].view;
    const ScreenView e = view_of_fields(f, pixels);
    return v.width == e.width && v.height == e.height && v.palette_mode == e.palette_mode &&
           v.dc == e.dc && v.pixels == e.pixels && v.window_width == e.window_width &&
           v.window_height == e.window_height && v.cursor_x == e.cursor_x &&
           v.cursor_y == e.cursor_y && v.copy_mode == e.copy_mode && v.color == e.color;
  }

  int32_t call(int w, const Step& st) {
    if (!is_command(st.op)) return 0;
    // "vk_gcopyB" is the table's "gcopyB".
    const commands::CommandInfo* c = commands::find_command(op_name(st.op) + 3);
    ModuleState& s = *worlds_[w].state;
    const ScreenRecord* rec = st.record == kNoRecord ? nullptr : &worlds_[w].records[st.record];
    const auto& a = st.arg;
    int32_t result;
    if (c->entry.record != nullptr) {
      result = c->entry.record(s, rec, a[1], a[2], a[3]);
    } else if (c->entry.variable != nullptr) {
      result = c->entry.variable(s, variable(w), a[1], a[2], a[3]);
    } else {
      result = c->entry.integer(s, a[0], a[1], a[2], a[3]);
    }
    return touches_platform(st.op) ? platform_call(result) : result;
  }

  void set_tick(uint32_t ms) { platform::recorder::set_tick(ms); }
  uint32_t tick_now() const { return 0; }

  // The recorder's count of objects created and not deleted by the call.
  std::string platform_error() {
    std::string e = platform_error_;
    platform_error_.clear();
    return e;
  }

  const tables::Tables& tables() const { return worlds_[0].state->tables; }

  // A failure aborts (so the fuzzer keeps the input) unless told to go on.
  void keep_going() { abort_on_failure_ = false; }
  const std::string& last_failure() const { return last_failure_; }
  void fail(const std::string& report) {
    last_failure_ = report;
    if (!abort_on_failure_) return;
    std::fprintf(stderr, "hostile session failed: %s\n", report.c_str());
    std::fflush(stderr);
    std::abort();
  }

 private:
  static constexpr int kMaxRecords = 2 * kMaxBuffers + 2;

  struct World {
    copy::simd::Level level;
    std::unique_ptr<ModuleState> state;
    std::array<ScreenRecord, kMaxRecords> records{};
    uint8_t* memory = nullptr;
    size_t memory_bytes = 0;
    std::array<size_t, kMaxBuffers> open{};
  };

  // Memory: a guard page, then per slot its pages and a guard page, then the
  // variable's page and a last guard page.
  World make_world(copy::simd::Level level) {
    World w;
    w.level = level;
    w.state = std::make_unique<ModuleState>();
    w.state->row_table = copy::simd::row_table_for(level);
    w.memory_bytes = (1 + kMaxBuffers * (slot_pages_ + 1) + 2) * page_;
    void* p = mmap(nullptr, w.memory_bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) {
      std::perror("mmap");
      std::abort();
    }
    w.memory = static_cast<uint8_t*>(p);
    if (mprotect(w.memory + (1 + kMaxBuffers * (slot_pages_ + 1)) * page_, page_,
                 PROT_READ | PROT_WRITE) != 0) {
      std::perror("mprotect");
      std::abort();
    }
    return w;
  }

  uint8_t* slot_start(int w, int slot) {
    return worlds_[w].memory + (1 + slot * (slot_pages_ + 1)) * page_;
  }
  uint8_t* variable_page(int w) {
    return worlds_[w].memory + (1 + kMaxBuffers * (slot_pages_ + 1)) * page_;
  }

  // The commands that reach the platform: GDI, the display, the clock.
  static bool touches_platform(Op op) {
    return op == Op::kCircleGDIB || op == Op::kTickcountA || op == Op::kTickcountB ||
           op == Op::kGetdisp || op == Op::kDispdraw;
  }
  int32_t platform_call(int32_t result) {
    if (platform::recorder::live_objects() != 0) {
      platform_error_ =
          std::to_string(platform::recorder::live_objects()) + " platform objects left undeleted";
    }
    platform::recorder::reset();
    return result;
  }

  size_t page_;
  size_t slot_pages_;  // the largest block plus the slack of its placement
  std::vector<World> worlds_;
  std::string platform_error_;
  bool abort_on_failure_ = true;
  std::string last_failure_;
};

}  // namespace vk::fuzz
