// The copy source and the nine B copy commands, each one op on the driver.
#include "frame/commands.h"

#include "copy/driver.h"
#include "copy/ops/ops.h"

namespace vk::commands {

int32_t vk_gcopyA(ModuleState& s, Record src, int32_t x, int32_t y, int32_t) {
  s.copy_source = {src, x, y};
  return 0;
}

#define VK_B_COPY(op, command, mode)                                             \
  int32_t vk_##command(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) { \
    return copy::run_b_copy<copy::ops::op>(s, d, w, h, a);                       \
  }
VK_COPY_OPS(VK_B_COPY)
#undef VK_B_COPY

}  // namespace vk::commands
