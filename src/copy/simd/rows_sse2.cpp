// SSE2 rows. Compiled with the baseline flags of each build.
#include <emmintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::sse2 {

void fill_rows(RowTable&) {}

}  // namespace vk::copy::simd::sse2
