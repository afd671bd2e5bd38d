#include "frame/platform/platform.h"

// windows.h first: the multimedia header builds on its types.
#include "frame/platform/win32_api.h"
// clang-format off
#include <mmsystem.h>
// clang-format on

namespace vk::platform {

uint32_t tick_ms() { return timeGetTime(); }

Handle create_solid_pen(uint32_t color) { return CreatePen(PS_SOLID, 1, color); }

Handle select_object(Handle dc, Handle object) {
  return SelectObject(static_cast<HDC>(dc), static_cast<HGDIOBJ>(object));
}

void ellipse(Handle dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  Ellipse(static_cast<HDC>(dc), left, top, right, bottom);
}

void delete_object(Handle object) { DeleteObject(static_cast<HGDIOBJ>(object)); }

Handle create_display_dc() { return CreateDCA("DISPLAY", nullptr, nullptr, nullptr); }

void bit_blt_copy(Handle dst, int32_t dst_x, int32_t dst_y, int32_t width, int32_t height,
                  Handle src, int32_t src_x, int32_t src_y) {
  BitBlt(static_cast<HDC>(dst), dst_x, dst_y, width, height, static_cast<HDC>(src), src_x, src_y,
         SRCCOPY);
}

void delete_dc(Handle dc) { DeleteDC(static_cast<HDC>(dc)); }

}  // namespace vk::platform
