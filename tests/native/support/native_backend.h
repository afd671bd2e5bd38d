/*
 * A test makes buffers, fills their pixels, sets cursor, modes and colour in their records, and
 * then has the backend run a command on them. Each buffer enters itself in one shared list when
 * built and leaves it when destroyed, which is how the check after a command reaches buffers the
 * command was never given. The module state belongs to the backend and goes into each call, so
 * what one command leaves there meets the next.
 */
#pragma once
// The native build's test backend: buffers with guard bytes around their
// pixel block, records that view them, and the commands called directly.
// After every call the guards of every live buffer are checked.

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/command_table.h"
#include "frame/commands.h"
#include "frame/native_record.h"
#include "frame/pixel_layout.h"

namespace vk::testing {

class NativeBuffer;
// The buffers that exist now, whichever backend made them.
inline std::vector<const NativeBuffer*>& live_buffers() {
  // Built on first use, inside a buffer's constructor, so it outlives even buffers with static
  // lifetime.
  static std::vector<const NativeBuffer*> buffers;
  return buffers;
}

class NativeBuffer {
 public:
  static constexpr size_t kGuard = 64;
  static constexpr uint8_t kGuardByte = 0xC5;

  NativeBuffer(int width, int height, int32_t palette_mode = 0)
      : width_(width), height_(height), stride_(static_cast<int>(row_stride(width))) {
    // The record points into this block, so the vector must not be resized afterwards. The pixels
    // start as the guard byte too, not as black.
    storage_.assign(size_bytes() + 2 * kGuard, kGuardByte);
    record_.view.width = width;
    record_.view.height = height;
    record_.view.palette_mode = palette_mode;
    record_.view.pixels = storage_.data() + kGuard;
    live_buffers().push_back(this);
  }
  ~NativeBuffer() { std::erase(live_buffers(), this); }
  // A copy's record would still point at the first buffer's pixels, and the copy would be missing
  // from the list.
  NativeBuffer(const NativeBuffer&) = delete;
  NativeBuffer& operator=(const NativeBuffer&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  int stride() const { return stride_; }
  size_t size_bytes() const { return static_cast<size_t>(stride_) * height_; }
  uint8_t* pixels() { return storage_.data() + kGuard; }
  // Rows lie bottom first: with height 4, y = 0 starts 3 strides in and y = 3 at the block's
  // start.
  uint8_t* at(int x, int y) { return pixels() + (height_ - 1 - y) * stride_ + 3 * x; }

  ScreenRecord* record() { return &record_; }
  void set_cursor(int32_t x, int32_t y) {
    record_.view.cursor_x = x;
    record_.view.cursor_y = y;
  }
  void set_copy_mode(int32_t mode) { record_.view.copy_mode = mode; }
  void set_palette_mode(int32_t mode) { record_.view.palette_mode = mode; }
  void set_color(uint32_t color) { record_.view.color = color; }
  // Makes this record describe `other`'s pixels (or its own again).
  void view_pixels_of(NativeBuffer& other) {
    // Only the record changes; pixels(), snapshot() and the guards stay with this buffer's own
    // storage, and `other` must outlive the use.
    record_.view.width = other.width_;
    record_.view.height = other.height_;
    record_.view.pixels = other.pixels();
  }

  void fill_random(uint32_t seed) {
    // A xorshift state of zero would stay zero; adding 1 starts seed 0 at 1.
    uint32_t x = seed * 2654435761u + 1;
    for (size_t i = 0; i < size_bytes(); ++i) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      pixels()[i] = static_cast<uint8_t>(x >> 8);
    }
  }
  void fill(uint8_t v) { std::memset(pixels(), v, size_bytes()); }
  void fill_padding(uint8_t canary) {
    // Writes nothing where three bytes a pixel already fill the stride.
    for (int r = 0; r < height_; ++r)
      for (int b = 3 * width_; b < stride_; ++b) pixels()[r * stride_ + b] = canary;
  }
  std::vector<uint8_t> snapshot() const {
    const uint8_t* p = storage_.data() + kGuard;
    return std::vector<uint8_t>(p, p + size_bytes());
  }
  bool guards_intact() const {
    for (size_t i = 0; i < kGuard; ++i) {
      if (storage_[i] != kGuardByte || storage_[kGuard + size_bytes() + i] != kGuardByte)
        return false;
    }
    return true;
  }

 private:
  int width_, height_, stride_;
  std::vector<uint8_t> storage_;
  ScreenRecord record_{};
};

class NativeBackend {
 public:
  using Buffer = NativeBuffer;
  static constexpr const char* kName = "native";

  NativeBackend() : state_(std::make_unique<ModuleState>()) {}
  ModuleState& state() { return *state_; }

  std::unique_ptr<Buffer> make(int w, int h, int32_t palette_mode = 0) {
    return std::make_unique<Buffer>(w, h, palette_mode);
  }
  int32_t gcopyA(Buffer* src, int32_t x, int32_t y) {
    const int32_t result = commands::vk_gcopyA(*state_, src ? src->record() : nullptr, x, y, 0);
    expect_guards_intact("gcopyA");
    return result;
  }
  int32_t run(const std::string& command, Buffer& dst, int32_t w, int32_t h, int32_t arg) {
    if (const commands::RecordFn fn = commands::record_command(command)) {
      const int32_t result = fn(*state_, dst.record(), w, h, arg);
      expect_guards_intact(command);
      return result;
    }
    // The failure is not fatal: the test goes on with a result of 0.
    ADD_FAILURE() << "unknown command " << command;
    return 0;
  }

 private:
  // Nothing a command does may reach the bytes before or after any buffer's
  // pixel block.
  static void expect_guards_intact(const std::string& command) {
    // Damaged guards are not restored, so later calls report them again; the first failure names
    // the command that did it.
    for (const NativeBuffer* b : live_buffers()) {
      EXPECT_TRUE(b->guards_intact()) << command << " wrote outside the pixels of a "
                                      << b->width() << "x" << b->height() << " buffer";
    }
  }

  std::unique_ptr<ModuleState> state_;
};

}  // namespace vk::testing
