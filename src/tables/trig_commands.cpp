#include "frame/commands.h"

namespace vk::commands {

// TODO(tables)
int32_t vk_sin(ModuleState&, Variable, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_cos(ModuleState&, Variable, int32_t, int32_t, int32_t) { return 0; }

}  // namespace vk::commands
