// Block transfers between a buffer's top-left corner and the display, through
// a display DC made and released within the call. Positions and the record's
// window size go to GDI unchanged; GDI clips and converts.
#include "frame/commands.h"
#include "frame/platform/platform.h"

namespace vk::commands {

int32_t vk_getdisp(ModuleState&, Record dst, int32_t x, int32_t y, int32_t) {
  const ScreenView v = view_of(dst);
  const platform::Handle display = platform::create_display_dc();
  platform::bit_blt_copy(v.dc, 0, 0, v.window_width, v.window_height, display, x, y);
  platform::delete_dc(display);
  return 0;
}

int32_t vk_dispdraw(ModuleState&, Record src, int32_t x, int32_t y, int32_t) {
  const ScreenView v = view_of(src);
  const platform::Handle display = platform::create_display_dc();
  platform::bit_blt_copy(display, x, y, v.window_width, v.window_height, v.dc, 0, 0);
  platform::delete_dc(display);
  return 0;
}

}  // namespace vk::commands
