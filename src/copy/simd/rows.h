#pragma once
// Each instruction set's file adds its rows to a table. Only declarations
// here: nothing inline may be compiled under another file's -m flags.

#include "copy/simd/row_table.h"

namespace vk::copy::simd {
namespace sse2 {
void fill_rows(RowTable& table);
}
namespace avx2 {
void fill_rows(RowTable& table);
}
}  // namespace vk::copy::simd
