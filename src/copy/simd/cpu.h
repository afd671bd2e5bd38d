#pragma once

#include "copy/simd/levels.h"

namespace vk::copy::simd {

// Which levels' features this CPU has, each named as in VK_ROW_LEVELS (for
// AVX2: the CPU has it and the OS saves the YMM registers).
struct CpuFeatures {
#define VK_FEATURE(id, name, flags) bool name = false;
  VK_ROW_LEVELS(VK_FEATURE)
#undef VK_FEATURE
};

CpuFeatures cpu_features();

}  // namespace vk::copy::simd
