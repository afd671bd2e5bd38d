#pragma once
// Word positions of the fields in the interpreter's 32-bit record. Only the
// 32-bit frame and the Win32 tests use them.

namespace vk::record_word {

inline constexpr int kWidth = 1;
inline constexpr int kHeight = 2;
inline constexpr int kPaletteMode = 3;
inline constexpr int kDc = 4;
inline constexpr int kPixels = 5;
inline constexpr int kWindowWidth = 20;
inline constexpr int kWindowHeight = 21;
inline constexpr int kCursorX = 27;
inline constexpr int kCursorY = 28;
inline constexpr int kCopyMode = 35;
inline constexpr int kColor = 40;
inline constexpr int kCount = 41;  // a record holds at least this many words

}  // namespace vk::record_word
