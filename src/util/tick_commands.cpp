// Elapsed milliseconds against a start value the script keeps. Ticks and
// start values are taken as unsigned, so the differences wrap modulo 2^32 and
// stay right across the timer's wrap.
#include "frame/commands.h"
#include "frame/platform/platform.h"

namespace vk::commands {

int32_t vk_tickcountA(ModuleState&, int32_t start, int32_t, int32_t, int32_t) {
  const uint32_t tick = platform::tick_ms();
  return static_cast<int32_t>(static_cast<uint32_t>(start) - tick);
}

int32_t vk_tickcountB(ModuleState&, Variable out, int32_t start, int32_t, int32_t) {
  const uint32_t tick = platform::tick_ms();
  *out = static_cast<int32_t>(tick - static_cast<uint32_t>(start));
  return 0;
}

}  // namespace vk::commands
