// AVX2 rows: 32-byte vectors, a step of two blocks, and 16-byte vectors for
// a block that closes a row. The only file compiled with -mavx2, reached
// only through the row table when the CPU and the OS support AVX2.
#include <immintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::avx2 {
namespace {

#include "copy/simd/vec128_inl.h"
// After the 16-byte primitives, which it builds on.
#include "copy/simd/shuffle_inl.h"

using V = __m256i;
using V16 = V128;

template <>
V load<V>(const uint8_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const V*>(p));
}
void store(uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
void stream(uint8_t* p, V v) { _mm256_stream_si256(reinterpret_cast<V*>(p), v); }

template <>
V zero<V>() {
  return _mm256_setzero_si256();
}
template <>
V ones<V>() {
  return _mm256_set1_epi8(-1);
}
template <class W>
W narrow(V v);
template <>
V narrow<V>(V v) {
  return v;
}
template <>
V16 narrow<V16>(V v) {
  return _mm256_castsi256_si128(v);
}
V splat_u16(int v) { return _mm256_set1_epi16(static_cast<short>(v)); }
V splat_u8(int v) { return _mm256_set1_epi8(static_cast<char>(v)); }

// Within each 128-bit lane, as the 16-byte forms: a pack undoes the unpacks.
V lo_u8(V a, V b) { return _mm256_unpacklo_epi8(a, b); }
V hi_u8(V a, V b) { return _mm256_unpackhi_epi8(a, b); }
V pack(V lo, V hi) { return _mm256_packus_epi16(lo, hi); }
V add_u16(V a, V b) { return _mm256_add_epi16(a, b); }
V sub_u16(V a, V b) { return _mm256_sub_epi16(a, b); }
V mullo_u16(V a, V b) { return _mm256_mullo_epi16(a, b); }
V mulhi_u16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
template <int N>
V shr_u16(V a) {
  return _mm256_srli_epi16(a, N);
}
V adds_u8(V a, V b) { return _mm256_adds_epu8(a, b); }
V subs_u8(V a, V b) { return _mm256_subs_epu8(a, b); }
V and_u8(V a, V b) { return _mm256_and_si256(a, b); }
V or_u8(V a, V b) { return _mm256_or_si256(a, b); }
V xor_u8(V a, V b) { return _mm256_xor_si256(a, b); }

V select(V black, V d, V r) { return _mm256_blendv_epi8(r, d, black); }
V16 select(V16 black, V16 d, V16 r) { return _mm_blendv_epi8(r, d, black); }
constexpr bool kOrSelect = false;

// One instruction and a flag: vptest.
bool is_zero(V v) { return _mm256_testz_si256(v, v) != 0; }
bool is_zero(V16 v) { return _mm_testz_si128(v, v) != 0; }

// The black-pixel mask goes through one byte per pixel. A shuffle puts each
// pixel's three bytes into the low three bytes of a 32-bit lane, 0 above
// them, and the pixel is black where that lane is 0. Each 128-bit lane of a
// 32-byte load holds four whole pixels: loaded from 4 bytes before pixel p,
// the low lane holds pixels p..p+3 at bytes 4..15 and the high lane p+4..p+7
// at bytes 0..11. Only at a row's ends, where those 4 bytes lie outside the
// row, two 16-byte loads go into the lanes instead: from pixel p, holding
// p..p+3 at bytes 0..11, and from 8 bytes on, holding p+4..p+7 at bytes
// 4..15; both stay within the eight pixels.
alignas(32) constexpr int8_t kEightPixels[32] = {4,  5,  6,  -1, 7,  8,  9, -1, 10, 11, 12,
                                                 -1, 13, 14, 15, -1, 0,  1, 2,  -1, 3,  4,
                                                 5,  -1, 6,  7,  8,  -1, 9, 10, 11, -1};
alignas(32) constexpr int8_t kEdgePixels[32] = {0,  1,  2,  -1, 3,  4,  5,  -1, 6,  7, 8,
                                                -1, 9,  10, 11, -1, 4,  5,  6,  -1, 7, 8,
                                                9,  -1, 10, 11, 12, -1, 13, 14, 15, -1};
// Byte i of 32-byte vector j of a step takes the byte of pixel (32j + i) / 3,
// which sits at byte ((32j + i) / 3) % 16 of the lane that holds that pixel's
// block.
alignas(32) constexpr int8_t kSpread[3][32] = {
    {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4,  5,
     5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10},
    {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15,
     0,  0,  0,  1,  1,  1,  2,  2,  2,  3,  3,  3,  4,  4,  4,  5},
    {5,  5,  6,  6,  6,  7,  7,  7,  8,  8,  8,  9,  9,  9,  10, 10,
     10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15}};

V const32(const int8_t* p) { return _mm256_load_si256(reinterpret_cast<const V*>(p)); }
V16 const16(const int8_t* p) { return _mm_load_si128(reinterpret_cast<const V16*>(p)); }

// Pixels p..p+7, p's first byte at `px`, each in the low three bytes of a
// 32-bit lane with 0 above, in the order p..p+3 (low lane), p+4..p+7 (high
// lane). kInside: the 4 bytes before px are in the row.
template <bool kInside>
V pixel_lanes(const uint8_t* px) {
  if constexpr (kInside) {
    return _mm256_shuffle_epi8(load<V>(px - 4), const32(kEightPixels));
  } else {
    const V v =
        _mm256_inserti128_si256(_mm256_castsi128_si256(load<V16>(px)), load<V16>(px + 8), 1);
    return _mm256_shuffle_epi8(v, const32(kEdgePixels));
  }
}

// The signed packs of four pixel_lanes results, pixels 0..7, 8..15, 16..23
// and 24..31, leave one byte a pixel that is 0 exactly where the pixel is
// black: a lane of 1..0xFFFFFF saturates to a positive word and byte. They
// leave the 32-bit groups of four pixels' bytes in the order 0-3, 8-11,
// 16-19, 24-27 | 4-7, 12-15, 20-23, 28-31; these indices gather pixels
// 0..15 into both lanes, or 0..15 | 16..31.
alignas(32) constexpr int32_t kGather[2][8] = {{0, 4, 1, 5, 0, 4, 1, 5}, {0, 4, 1, 5, 2, 6, 3, 7}};
// -1 at the black pixels of the packed bytes, gathered.
V black_pixels(V packed, int k) {
  const V black = _mm256_cmpeq_epi8(packed, zero<V>());
  return _mm256_permutevar8x32_epi32(black,
                                     _mm256_load_si256(reinterpret_cast<const V*>(kGather[k])));
}

struct BlackMask {
  static constexpr bool kReadsAround = false;  // the constructors load all they need
  // Two blocks, 32 pixels: one byte a pixel, pixels 0..15 | 16..31.
  template <bool kEnd>
  struct Step {
    V pixels;
    explicit Step(const uint8_t* src) {
      // The first group is never loaded from before the step: in place,
      // those bytes were just stored by the step before, and the load would
      // wait for the store.
      const V b0 = pixel_lanes<false>(src), b1 = pixel_lanes<true>(src + 24);
      const V b2 = pixel_lanes<true>(src + 48), b3 = pixel_lanes<!kEnd>(src + 72);
      pixels = black_pixels(
          _mm256_packs_epi16(_mm256_packs_epi32(b0, b1), _mm256_packs_epi32(b2, b3)), 1);
    }
    template <int J>
    V get(V) const {
      if constexpr (J == 0) {
        return _mm256_shuffle_epi8(_mm256_permute2x128_si256(pixels, pixels, 0x00),
                                   const32(kSpread[0]));
      } else if constexpr (J == 1) {
        return _mm256_shuffle_epi8(pixels, const32(kSpread[1]));
      } else {
        return _mm256_shuffle_epi8(_mm256_permute2x128_si256(pixels, pixels, 0x11),
                                   const32(kSpread[2]));
      }
    }
  };
  // One block, 16 pixels, its marks in both lanes, its first two vectors'
  // masks as one. With kInside, from the four bytes before it on, as a
  // step's (in place those may just have been stored, and the load waits
  // for the store, so only a block after a row's last step takes it);
  // otherwise the 16-byte levels' mask, which reads nothing outside the
  // block.
  template <bool kInside>
  struct Block {
    V pixels;
    explicit Block(const uint8_t* src) {
      if constexpr (kInside) {
        const V w = _mm256_packs_epi32(pixel_lanes<true>(src), pixel_lanes<false>(src + 24));
        pixels = black_pixels(_mm256_packs_epi16(w, w), 0);
      } else {
        const V16 p = block_black_pixels(load<V16>(src), load<V16>(src + 12), load<V16>(src + 24),
                                         load<V16>(src + 32));
        pixels = _mm256_inserti128_si256(_mm256_castsi128_si256(p), p, 1);
      }
    }
    // Pixels 0..15 are in both lanes, as kSpread[0] takes them.
    V first() const { return _mm256_shuffle_epi8(pixels, const32(kSpread[0])); }
    V16 rest() const {
      return _mm_shuffle_epi8(_mm256_castsi256_si128(pixels), const16(kBlockSpread[2]));
    }
  };
};

}  // namespace

#include "copy/simd/rows_inl.h"

}  // namespace vk::copy::simd::avx2
