#pragma once
// The rows each instruction-set file provides. Declarations only: the AVX2
// file is compiled with -mavx2, so nothing it sees may be an inline function
// another file could share. row_table.cpp puts these into the row table.

#include "copy/simd/row_types.h"

namespace vk::copy::simd {

namespace sse2 {
}  // namespace sse2

namespace avx2 {
}  // namespace avx2

}  // namespace vk::copy::simd
