#pragma once
// The instruction-set levels of the fast rows. Constants only: the per-level
// row files include this.

namespace vk::copy::simd {

// Every level above the scalar one, once, in rising order: its enumerator;
// its name, which is its row file's (rows_<name>.cpp), the namespace of its
// rows and the CPU feature as the compiler's __builtin_cpu_supports names it;
// and the compiler flags of its row file, which the build reads from here.
// Each CPU that has a level has every level before it.
#define VK_ROW_LEVELS(X)       \
  X(kSse2, sse2, "")           \
  X(kSsse3, ssse3, "-mssse3")  \
  X(kAvx2, avx2, "-mavx2")

#define VK_LEVEL_ID(id, name, flags) id,
enum class Level : int { kScalar, VK_ROW_LEVELS(VK_LEVEL_ID) };
inline constexpr Level kLevels[] = {Level::kScalar, VK_ROW_LEVELS(Level::VK_LEVEL_ID)};
#undef VK_LEVEL_ID

}  // namespace vk::copy::simd
