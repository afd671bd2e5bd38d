// The 32-bit build: a record is the interpreter's array of 32-bit words.
#include "frame/screen_record_words.h"

#include <cstdint>

#include "frame/screen_record.h"

namespace vk {

ScreenView view_of(const ScreenRecord* record) {
  const auto* words = reinterpret_cast<const uint32_t*>(record);
  auto as_int = [&](int word) { return static_cast<int32_t>(words[word]); };
  auto as_ptr = [&](int word) {
    return reinterpret_cast<void*>(static_cast<uintptr_t>(words[word]));
  };
  ScreenView v;
  v.width = as_int(record_word::kWidth);
  v.height = as_int(record_word::kHeight);
  v.palette_mode = as_int(record_word::kPaletteMode);
  v.dc = as_ptr(record_word::kDc);
  v.pixels = static_cast<uint8_t*>(as_ptr(record_word::kPixels));
  v.window_width = as_int(record_word::kWindowWidth);
  v.window_height = as_int(record_word::kWindowHeight);
  v.cursor_x = as_int(record_word::kCursorX);
  v.cursor_y = as_int(record_word::kCursorY);
  v.copy_mode = as_int(record_word::kCopyMode);
  v.color = words[record_word::kColor];
  return v;
}

}  // namespace vk
