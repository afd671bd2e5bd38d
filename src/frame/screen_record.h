#pragma once
// The interpreter's record of one off-screen buffer, seen through the eleven
// fields the commands read. Commands never write a record.

#include <cstdint>

namespace vk {

// Opaque to the portable code: a pointer handed over by the interpreter.
// Each build supplies view_of(), which reads the fields of one record.
struct ScreenRecord;

struct ScreenView {
  int32_t width = 0;
  int32_t height = 0;
  int32_t palette_mode = 0;   // 0: 24-bit pixels; anything else: palette buffer
  void* dc = nullptr;         // device context whose surface is `pixels`
  uint8_t* pixels = nullptr;  // memory row 0 = bottom row of the picture
  int32_t window_width = 0;
  int32_t window_height = 0;
  int32_t cursor_x = 0;
  int32_t cursor_y = 0;
  int32_t copy_mode = 0;
  uint32_t color = 0;  // 0x00BBGGRR
};

// Reads the fields of `record` as they stand now.
ScreenView view_of(const ScreenRecord* record);

}  // namespace vk
