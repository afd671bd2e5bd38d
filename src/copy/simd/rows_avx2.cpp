// AVX2 rows. The only file compiled with -mavx2; reached only through the
// row table when the CPU and the OS support AVX2.
#include <immintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::avx2 {

void fill_rows(RowTable&) {}

}  // namespace vk::copy::simd::avx2
