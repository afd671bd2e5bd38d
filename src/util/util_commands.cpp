#include "frame/commands.h"

namespace vk::commands {

// TODO(util)
int32_t vk_chkcollA(ModuleState&, int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_chkcollB(ModuleState&, int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_chklen(ModuleState&, int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_tickcountA(ModuleState&, int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_tickcountB(ModuleState&, Variable, int32_t, int32_t, int32_t) { return 0; }

}  // namespace vk::commands
