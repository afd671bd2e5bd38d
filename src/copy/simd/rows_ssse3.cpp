// SSSE3 rows: 16-byte vectors, and the byte shuffle for the black-pixel mask.
// The only file compiled with -mssse3, reached only through the row table
// when the CPU has SSSE3.
#include <tmmintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::ssse3 {
namespace {

#include "copy/simd/vec128_inl.h"
// After the 16-byte primitives, which it builds on.
#include "copy/simd/shuffle_inl.h"
#include "copy/simd/sse_level_inl.h"

// The step is one block. Its 16 pixels' marks come from the loads at bytes
// 0, 12, 24 and 32, all inside the block, so the row's ends need no care; a
// shuffle spreads each pixel's mark over its three bytes.
struct BlackMask {
  static constexpr bool kReadsAround = false;  // the constructor loads all it needs
  template <bool>
  struct Step {
    V pixels;  // 0xFF at the black pixels of the block, one byte a pixel
    explicit Step(const uint8_t* src)
        : pixels(block_black_pixels(load<V>(src), load<V>(src + 12), load<V>(src + 24),
                                    load<V>(src + 32))) {}
    template <int J>
    V get(V) const {
      return shuffle_u8(pixels, kBlockSpread[J]);
    }
  };
};

}  // namespace

#include "copy/simd/rows_inl.h"

}  // namespace vk::copy::simd::ssse3
