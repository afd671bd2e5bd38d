#include <cstring>

#include "copy/simd/rows.h"

namespace vk::copy::simd {

bool copy_end_to_end(const uint8_t* src, uint8_t* dst, size_t row_bytes, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride) {
  const auto n = static_cast<ptrdiff_t>(row_bytes);
  if (rows == 0) return false;
  // Row r starts at src - r * stride: with a stride of n the window's lowest
  // byte is the last row's, with -n the first row's.
  if (src_stride == n && dst_stride == n) {
    const size_t back = row_bytes * (rows - 1);
    std::memcpy(dst - back, src - back, row_bytes * rows);
    return true;
  }
  if (src_stride == -n && dst_stride == -n) {
    std::memcpy(dst, src, row_bytes * rows);
    return true;
  }
  return false;
}

}  // namespace vk::copy::simd
