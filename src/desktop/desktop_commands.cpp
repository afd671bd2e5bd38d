#include "frame/commands.h"

namespace vk::commands {

// TODO(desktop)
int32_t vk_getdisp(ModuleState&, Record, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_dispdraw(ModuleState&, Record, int32_t, int32_t, int32_t) { return 0; }

}  // namespace vk::commands
