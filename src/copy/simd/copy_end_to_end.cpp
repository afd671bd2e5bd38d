#include <cstring>

#include "copy/simd/rows.h"

namespace vk::copy::simd {

bool copy_end_to_end(const uint8_t* src, uint8_t* dst, size_t row_bytes, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride) {
  const auto n = static_cast<ptrdiff_t>(row_bytes);
  if (rows == 0) return false;
  const size_t span = row_bytes * rows;
  // Row r starts at src - r * stride: with a stride of n the window's lowest
  // byte is the last row's, with -n the first row's.
  const uint8_t* s_lo = src;
  uint8_t* d_lo = dst;
  if (src_stride == n && dst_stride == n) {
    s_lo -= row_bytes * (rows - 1);
    d_lo -= row_bytes * (rows - 1);
  } else if (src_stride != -n || dst_stride != -n) {
    return false;
  }
  // The C library's copy takes only bytes that are not its own source.
  const auto s = reinterpret_cast<uintptr_t>(s_lo), d = reinterpret_cast<uintptr_t>(d_lo);
  if (s < d + span && d < s + span) return false;
  std::memcpy(d_lo, s_lo, span);
  return true;
}

}  // namespace vk::copy::simd
