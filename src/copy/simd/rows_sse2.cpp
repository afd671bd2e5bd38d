// SSE2 rows: 16-byte vectors. SSE2 has no byte shuffle, so the black-pixel
// mask ORs each byte with its pixel's other two bytes, taken from unaligned
// loads one and two bytes either side.
#include <emmintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::sse2 {
namespace {

constexpr Level kLevel = Level::kSse2;

#include "copy/simd/vec128_inl.h"
// After the 16-byte primitives, which it builds on.
#include "copy/simd/sse_level_inl.h"

// The step is one block. Each byte of vector J is ORed with the two other
// bytes of its pixel: its next two (phase 0), the bytes either side (phase 1)
// or its two before (phase 2), read as the block's bytes 16J + i - 2 .. + 2;
// the pixel is black where the OR is 0. Before the row's first byte and after
// its last those neighbours belong to no pixel of the block and are masked
// off, so the row's first vector takes them as a byte shift of itself, and
// its last vector likewise.
struct BlackMask {
  // get<J>() loads bytes of the vectors either side of J, so every mask of
  // a step is taken before the step's first store: in place, that store
  // changes the bytes the next vector's mask would read.
  static constexpr bool kReadsAround = true;
  template <bool kHead, bool kEnd>
  struct Step {
    const uint8_t* src;
    explicit Step(const uint8_t* p) : src(p) {}
    template <int J>
    V get(V s) const {
      const uint8_t* p = src + 16 * J;
      V l1, l2, r1, r2;
      if constexpr (J == 0 && kHead) {
        l1 = _mm_slli_si128(s, 1);
        l2 = _mm_slli_si128(s, 2);
      } else {
        l1 = load<V>(p - 1);
        l2 = load<V>(p - 2);
      }
      if constexpr (J == 2 && kEnd) {
        r1 = _mm_srli_si128(s, 1);
        r2 = _mm_srli_si128(s, 2);
      } else {
        r1 = load<V>(p + 1);
        r2 = load<V>(p + 2);
      }
      return black_bytes<J>(s, l1, l2, r1, r2);
    }
  };
};

}  // namespace

#include "copy/simd/rows_inl.h"

}  // namespace vk::copy::simd::sse2
