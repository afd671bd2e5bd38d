// AVX2 rows: the only file compiled with -mavx2, reached only through the row
// table when the CPU and the OS support AVX2. Includes nothing with inline
// functions but the intrinsics.
#include <immintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::avx2 {}  // namespace vk::copy::simd::avx2
