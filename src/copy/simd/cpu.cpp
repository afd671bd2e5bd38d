#include "copy/simd/cpu.h"

namespace vk::copy::simd {

// The compiler's own detection, which for AVX2 also checks that the OS saves
// the YMM registers. Initialising it again is harmless and cheap; the module
// may ask before the runtime's constructors have run.
CpuFeatures cpu_features() {
  __builtin_cpu_init();
  CpuFeatures f;
#define VK_DETECT(id, name, flags) f.name = __builtin_cpu_supports(#name) != 0;
  VK_ROW_LEVELS(VK_DETECT)
#undef VK_DETECT
  return f;
}

}  // namespace vk::copy::simd
