// SSE2 rows: each gives exactly the bytes of its operation's scalar row.
#include <emmintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::sse2 {}  // namespace vk::copy::simd::sse2
