#pragma once
// The few platform calls the commands make: the millisecond timer, a pen and
// an ellipse on a device context, and the display DC with a block transfer.
// The DLL implements them over Windows (win32.cpp); the native build uses a
// recorder (recorder.cpp) that logs each call for tests.

#include <cstdint>

namespace vk::platform {

using Handle = void*;

// timeGetTime: milliseconds since system start, wrapping modulo 2^32.
uint32_t tick_ms();

// CreatePen(PS_SOLID, 1, color).
Handle create_solid_pen(uint32_t color);
// SelectObject; returns the object replaced.
Handle select_object(Handle dc, Handle object);
// Ellipse(dc, left, top, right, bottom).
void ellipse(Handle dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
// DeleteObject.
void delete_object(Handle object);

// CreateDCA("DISPLAY", nullptr, nullptr, nullptr).
Handle create_display_dc();
// BitBlt(..., SRCCOPY).
void bit_blt_copy(Handle dst, int32_t dst_x, int32_t dst_y, int32_t width, int32_t height,
                  Handle src, int32_t src_x, int32_t src_y);
// DeleteDC.
void delete_dc(Handle dc);

}  // namespace vk::platform
