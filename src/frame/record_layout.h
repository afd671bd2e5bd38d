#pragma once
// Where the interpreter's record of a buffer keeps the fields the commands
// read. The 32-bit runtime's record is an array of 32-bit words; the 64-bit
// runtime's holds its device-context handle and pixel pointer in 8 bytes
// each, which moves every field after them. The module reads the layout of
// the runtime it is built for; tests fill records of either.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "frame/screen_record.h"

namespace vk {

struct FieldAt {
  uint16_t offset;  // bytes from the start of the record
  uint8_t bytes;    // 4, or 8 for the 64-bit runtime's handle and pointer
};

struct RecordLayout {
  const char* name;
  FieldAt width, height, palette_mode, dc, pixels;
  FieldAt window_width, window_height, cursor_x, cursor_y, copy_mode, color;
  size_t min_bytes;  // a record holds at least this many bytes
};

// Words 1-5, 20, 21, 27, 28, 35 and 40; 41 words in all.
inline constexpr RecordLayout kRecordLayout32 = {"32-bit", {4, 4},   {8, 4},  {12, 4},  {16, 4},
                                                 {20, 4},  {80, 4},  {84, 4}, {108, 4}, {112, 4},
                                                 {140, 4}, {160, 4}, 164};

inline constexpr RecordLayout kRecordLayout64 = {"64-bit", {4, 4},   {8, 4},   {12, 4},  {16, 8},
                                                 {24, 8},  {124, 4}, {128, 4}, {152, 4}, {156, 4},
                                                 {184, 4}, {224, 4}, 228};

// The layout of the runtime whose pointers are as wide as this build's.
inline constexpr const RecordLayout& kTargetLayout =
    sizeof(void*) == 8 ? kRecordLayout64 : kRecordLayout32;

// Fields are little-endian and may be read at any alignment.
inline uint64_t load_field(const uint8_t* record, FieldAt f) {
  uint64_t v = 0;
  std::memcpy(&v, record + f.offset, f.bytes);
  return v;
}

inline void store_field(uint8_t* record, FieldAt f, uint64_t v) {
  std::memcpy(record + f.offset, &v, f.bytes);
}

// Reads the eleven fields. Pointers narrower than this build's are
// zero-extended; the module only ever reads its own target's layout.
inline ScreenView load_view(const uint8_t* record, const RecordLayout& l) {
  auto int_at = [&](FieldAt f) { return static_cast<int32_t>(load_field(record, f)); };
  auto ptr_at = [&](FieldAt f) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(load_field(record, f)));
  };
  ScreenView v;
  v.width = int_at(l.width);
  v.height = int_at(l.height);
  v.palette_mode = int_at(l.palette_mode);
  v.dc = ptr_at(l.dc);
  v.pixels = static_cast<uint8_t*>(ptr_at(l.pixels));
  v.window_width = int_at(l.window_width);
  v.window_height = int_at(l.window_height);
  v.cursor_x = int_at(l.cursor_x);
  v.cursor_y = int_at(l.cursor_y);
  v.copy_mode = int_at(l.copy_mode);
  v.color = static_cast<uint32_t>(load_field(record, l.color));
  return v;
}

// Writes the eleven fields and no other byte. Pointers wider than the
// layout's keep their low bytes.
inline void store_view(uint8_t* record, const RecordLayout& l, const ScreenView& v) {
  auto int_to = [&](FieldAt f, int32_t x) { store_field(record, f, static_cast<uint32_t>(x)); };
  auto ptr_to = [&](FieldAt f, const void* p) {
    store_field(record, f, static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)));
  };
  int_to(l.width, v.width);
  int_to(l.height, v.height);
  int_to(l.palette_mode, v.palette_mode);
  ptr_to(l.dc, v.dc);
  ptr_to(l.pixels, v.pixels);
  int_to(l.window_width, v.window_width);
  int_to(l.window_height, v.window_height);
  int_to(l.cursor_x, v.cursor_x);
  int_to(l.cursor_y, v.cursor_y);
  int_to(l.copy_mode, v.copy_mode);
  store_field(record, l.color, v.color);
}

}  // namespace vk
