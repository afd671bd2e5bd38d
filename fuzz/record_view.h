#pragma once
// The module's view of a script's record, as the backends build it: the
// fields the script set and the pixels they point at, no device context.

#include "frame/screen_record.h"
#include "session.h"

namespace vk::fuzz {

inline ScreenView view_of_fields(const RecordFields& f, uint8_t* pixels) {
  ScreenView v;
  v.width = f.width;
  v.height = f.height;
  v.palette_mode = f.palette_mode;
  v.dc = nullptr;
  v.pixels = pixels;
  v.window_width = f.window_width;
  v.window_height = f.window_height;
  v.cursor_x = f.cursor_x;
  v.cursor_y = f.cursor_y;
  v.copy_mode = f.copy_mode;
  v.color = f.color;
  return v;
}

}  // namespace vk::fuzz
