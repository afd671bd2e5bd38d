#include "frame/commands.h"

namespace vk::commands {

// TODO(draw)
int32_t vk_pset(ModuleState&, Record, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_circleA(ModuleState&, Record, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_circleBA(ModuleState&, int32_t, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_circleBB(ModuleState&, Record, int32_t, int32_t, int32_t) { return 0; }
int32_t vk_circleGDIB(ModuleState&, Record, int32_t, int32_t, int32_t) { return 0; }

}  // namespace vk::commands
