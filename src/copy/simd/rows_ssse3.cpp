// SSSE3 rows: 16-byte vectors, and the byte shuffle for the black-pixel mask.
// The only file compiled with -mssse3, reached only through the row table
// when the CPU has SSSE3.
#include <tmmintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::ssse3 {
namespace {

constexpr Level kLevel = Level::kSsse3;

#include "copy/simd/vec128_inl.h"
// After the 16-byte primitives, which it builds on.
#include "copy/simd/sse_level_inl.h"

// Four pixels' three bytes each into the low three bytes of a 32-bit lane, 0
// above them: from bytes 0..11 of a vector, or from bytes 4..15.
alignas(16) constexpr int8_t kLanesLow[16] = {0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1};
alignas(16) constexpr int8_t kLanesHigh[16] = {4,  5,  6,  -1, 7,  8,  9,  -1,
                                               10, 11, 12, -1, 13, 14, 15, -1};
// Byte i of vector j of a block takes the byte of its pixel, (16j + i) / 3.
alignas(16) constexpr int8_t kSpread[3][16] = {
    {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
    {5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10},
    {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15}};

V shuffle(V v, const int8_t* indices) {
  return _mm_shuffle_epi8(v, _mm_load_si128(reinterpret_cast<const V*>(indices)));
}

// The step is one block. Its 16 pixels go into 32-bit lanes from the loads at
// bytes 0, 12 and 24 (pixels 0-3, 4-7, 8-11 at bytes 0..11) and 32 (pixels
// 12-15 at bytes 4..15), all inside the block, so the row's ends need no
// care. The signed packs of the lanes leave one byte a pixel that is 0
// exactly where the pixel is black (a lane of 1..0xFFFFFF saturates to a
// positive word and byte); one compare marks them and a shuffle spreads each
// pixel's mark over its three bytes.
struct BlackMask {
  static constexpr bool kReadsAround = false;  // the constructor loads all it needs
  template <bool, bool>
  struct Step {
    V pixels;  // 0xFF at the black pixels of the block, one byte a pixel
    explicit Step(const uint8_t* src) {
      const V a = shuffle(load<V>(src), kLanesLow), b = shuffle(load<V>(src + 12), kLanesLow);
      const V c = shuffle(load<V>(src + 24), kLanesLow), e = shuffle(load<V>(src + 32), kLanesHigh);
      const V packed = _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, e));
      pixels = _mm_cmpeq_epi8(packed, zero<V>());
    }
    template <int J>
    V get(V) const {
      return shuffle(pixels, kSpread[J]);
    }
  };
};

}  // namespace

#include "copy/simd/rows_inl.h"

}  // namespace vk::copy::simd::ssse3
