// AVX2 rows: the only file compiled with -mavx2, reached only through the row
// table when the CPU and the OS support AVX2. Includes nothing with inline
// functions but the intrinsics; every helper here is file-local.
//
// Each gives exactly the bytes of its operation's scalar row, with the same
// formulas as the SSE2 rows. A row is a whole number of 16-pixel blocks:
// pairs of them (96 bytes, three 32-byte vectors), then at most one single
// block as a 32-byte and a 16-byte vector. Blocks start on pixel boundaries.
// The opaque plain copy's rows are block copies of any length.
//
// Rows get only disjoint source and destination bytes, so the order of loads
// and stores within a row is free, and a transparent block may load a
// destination byte and store it back unchanged. The transparent rows do not
// branch on the pixels.
#include <immintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::avx2 {
namespace {

using V1 = __m128i;
using V2 = __m256i;

// Wrappers overloaded on the vector width, so one kernel serves both.
V1 load1(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const V1*>(p)); }
V2 load2(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V2*>(p)); }
void store(uint8_t* p, V1 v) { _mm_storeu_si128(reinterpret_cast<V1*>(p), v); }
void store(uint8_t* p, V2 v) { _mm256_storeu_si256(reinterpret_cast<V2*>(p), v); }

template <class V>
V narrow(V2 v);
template <>
V2 narrow<V2>(V2 v) {
  return v;
}
template <>
V1 narrow<V1>(V2 v) {
  return _mm256_castsi256_si128(v);
}
template <class V>
V zero() {
  return narrow<V>(_mm256_setzero_si256());
}
template <class V>
V ones() {
  return narrow<V>(_mm256_set1_epi8(-1));
}

// Within each 128-bit lane, as the 128-bit forms: a pack undoes the unpacks.
V1 lo8(V1 a, V1 b) { return _mm_unpacklo_epi8(a, b); }
V2 lo8(V2 a, V2 b) { return _mm256_unpacklo_epi8(a, b); }
V1 hi8(V1 a, V1 b) { return _mm_unpackhi_epi8(a, b); }
V2 hi8(V2 a, V2 b) { return _mm256_unpackhi_epi8(a, b); }
V1 pack(V1 lo, V1 hi) { return _mm_packus_epi16(lo, hi); }
V2 pack(V2 lo, V2 hi) { return _mm256_packus_epi16(lo, hi); }
V1 add16(V1 a, V1 b) { return _mm_add_epi16(a, b); }
V2 add16(V2 a, V2 b) { return _mm256_add_epi16(a, b); }
V1 sub16(V1 a, V1 b) { return _mm_sub_epi16(a, b); }
V2 sub16(V2 a, V2 b) { return _mm256_sub_epi16(a, b); }
V1 mullo16(V1 a, V1 b) { return _mm_mullo_epi16(a, b); }
V2 mullo16(V2 a, V2 b) { return _mm256_mullo_epi16(a, b); }
V1 mulhi16(V1 a, V1 b) { return _mm_mulhi_epu16(a, b); }
V2 mulhi16(V2 a, V2 b) { return _mm256_mulhi_epu16(a, b); }
template <int N>
V1 shr16(V1 a) {
  return _mm_srli_epi16(a, N);
}
template <int N>
V2 shr16(V2 a) {
  return _mm256_srli_epi16(a, N);
}
V1 adds8(V1 a, V1 b) { return _mm_adds_epu8(a, b); }
V2 adds8(V2 a, V2 b) { return _mm256_adds_epu8(a, b); }
V1 subs8(V1 a, V1 b) { return _mm_subs_epu8(a, b); }
V2 subs8(V2 a, V2 b) { return _mm256_subs_epu8(a, b); }
V1 and8(V1 a, V1 b) { return _mm_and_si128(a, b); }
V2 and8(V2 a, V2 b) { return _mm256_and_si256(a, b); }
V1 or8(V1 a, V1 b) { return _mm_or_si128(a, b); }
V2 or8(V2 a, V2 b) { return _mm256_or_si256(a, b); }
V1 xor8(V1 a, V1 b) { return _mm_xor_si128(a, b); }
V2 xor8(V2 a, V2 b) { return _mm256_xor_si256(a, b); }

// ---- Kernels: new bytes from source bytes s and destination bytes d.

struct PlainK {
  explicit PlainK(const RowParams&) {}
  template <class V>
  V operator()(V s, V) const {
    return s;
  }
};

struct AndK {
  explicit AndK(const RowParams&) {}
  template <class V>
  V operator()(V s, V d) const {
    return and8(s, d);
  }
};

struct OrK {
  explicit OrK(const RowParams&) {}
  template <class V>
  V operator()(V s, V d) const {
    return or8(s, d);
  }
};

struct NotK {
  explicit NotK(const RowParams&) {}
  template <class V>
  V operator()(V s, V) const {
    return xor8(s, ones<V>());
  }
};

// s' = (s * rate) >> 8, the high half of (s << 8) * rate; rate 0..256.
template <class V>
V scaled_lo(V s, V rate) {
  return mulhi16(lo8(zero<V>(), s), rate);
}
template <class V>
V scaled_hi(V s, V rate) {
  return mulhi16(hi8(zero<V>(), s), rate);
}

// Screen: with a = 256 - s' and b = 256 - d, p = a * b lies in 1..65536 and
// v = 65536 - p in 0..65535, so v is -p modulo 2^16: the wrapping product of
// a and d - 256. d - 256 is d unpacked with 0xFF as its high byte. The byte
// is v >> 8.
struct ScreenK {
  V2 rate;
  explicit ScreenK(const RowParams& p) : rate(_mm256_set1_epi16(static_cast<short>(p.value))) {}
  template <class V>
  V operator()(V s, V d) const {
    const V c256 = narrow<V>(_mm256_set1_epi16(256)), r = narrow<V>(rate);
    const V lo = mullo16(sub16(c256, scaled_lo(s, r)), lo8(d, ones<V>()));
    const V hi = mullo16(sub16(c256, scaled_hi(s, r)), hi8(d, ones<V>()));
    return pack(shr16<8>(lo), shr16<8>(hi));
  }
};

// Screen at rate 256: s' = s.
struct ScreenFullK {
  explicit ScreenFullK(const RowParams&) {}
  template <class V>
  V operator()(V s, V d) const {
    const V c256 = narrow<V>(_mm256_set1_epi16(256));
    const V lo = mullo16(sub16(c256, lo8(s, zero<V>())), lo8(d, ones<V>()));
    const V hi = mullo16(sub16(c256, hi8(s, zero<V>())), hi8(d, ones<V>()));
    return pack(shr16<8>(lo), shr16<8>(hi));
  }
};

// Add: s' + d held at 255 is the unsigned saturating byte add.
struct AddK {
  V2 rate;
  explicit AddK(const RowParams& p) : rate(_mm256_set1_epi16(static_cast<short>(p.value))) {}
  template <class V>
  V operator()(V s, V d) const {
    const V r = narrow<V>(rate);
    return adds8(pack(scaled_lo(s, r), scaled_hi(s, r)), d);
  }
};

// Add at rate 256: s' = s.
struct AddFullK {
  explicit AddFullK(const RowParams&) {}
  template <class V>
  V operator()(V s, V d) const {
    return adds8(s, d);
  }
};

// Alpha: s * rate + d * (256 - rate) is at most 255 * 256, so the unsigned
// 16-bit sum is exact and its logical shift is the truncating >> 8.
struct AlphaK {
  V2 rate, inv;
  explicit AlphaK(const RowParams& p)
      : rate(_mm256_set1_epi16(static_cast<short>(p.value))),
        inv(_mm256_set1_epi16(static_cast<short>(256 - p.value))) {}
  template <class V>
  V operator()(V s, V d) const {
    const V r = narrow<V>(rate), ir = narrow<V>(inv), z = zero<V>();
    const V lo = add16(mullo16(lo8(s, z), r), mullo16(lo8(d, z), ir));
    const V hi = add16(mullo16(hi8(s, z), r), mullo16(hi8(d, z), ir));
    return pack(shr16<8>(lo), shr16<8>(hi));
  }
};

// Brightness: s + amount held to 0..255 is a saturating add of amount, or a
// saturating subtract of -amount, as unsigned bytes.
struct BrightenK {
  V2 amount;
  explicit BrightenK(const RowParams& p) : amount(_mm256_set1_epi8(static_cast<char>(p.value))) {}
  template <class V>
  V operator()(V s, V) const {
    return adds8(s, narrow<V>(amount));
  }
};
struct DarkenK {
  V2 amount;
  explicit DarkenK(const RowParams& p) : amount(_mm256_set1_epi8(static_cast<char>(-p.value))) {}
  template <class V>
  V operator()(V s, V) const {
    return subs8(s, narrow<V>(amount));
  }
};

// Multiply: (s * d) >> 7 is at most 508; the signed-to-unsigned pack holds
// it at 255 as the cap table does.
struct MultiplyK {
  explicit MultiplyK(const RowParams&) {}
  template <class V>
  V operator()(V s, V d) const {
    const V z = zero<V>();
    const V lo = mullo16(lo8(s, z), lo8(d, z));
    const V hi = mullo16(hi8(s, z), hi8(d, z));
    return pack(shr16<7>(lo), shr16<7>(hi));
  }
};

// ---- Row loops.

// The two cache lines of each buffer kPrefetchAhead bytes on from a 96-byte
// step; prefetches never fault, wherever they point.
void prefetch_ahead(const uint8_t* src, const uint8_t* dst) {
  _mm_prefetch(reinterpret_cast<const char*>(src + kPrefetchAhead), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(src + kPrefetchAhead + 64), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(dst + kPrefetchAhead), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(dst + kPrefetchAhead + 64), _MM_HINT_T0);
}

// The byte count is a multiple of 48: pairs of blocks as three 32-byte
// vectors, then at most one block as a 32-byte and a 16-byte vector.
// kFar: the window is past the caches (see kPrefetchAhead).
template <bool kFar, class K>
void opaque_row(const K& k, const uint8_t* src, uint8_t* dst, size_t pixels) {
  const size_t n = pixels * 3;
  size_t i = 0;
  for (; i + 96 <= n; i += 96) {
    if constexpr (kFar) prefetch_ahead(src + i, dst + i);
    const V2 s0 = load2(src + i), s1 = load2(src + i + 32), s2 = load2(src + i + 64);
    const V2 d0 = load2(dst + i), d1 = load2(dst + i + 32), d2 = load2(dst + i + 64);
    store(dst + i, k(s0, d0));
    store(dst + i + 32, k(s1, d1));
    store(dst + i + 64, k(s2, d2));
  }
  if (i < n) {
    store(dst + i, k(load2(src + i), load2(dst + i)));
    store(dst + i + 32, k(load1(src + i + 32), load1(dst + i + 32)));
  }
}

// The transparent mask goes through one byte per pixel. A shuffle puts each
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
// Byte j of 32-byte vector k of a 96-byte pair takes the byte of pixel
// (32k + j) / 3, which sits at byte ((32k + j) / 3) % 16 of the lane that
// holds that pixel's block.
alignas(32) constexpr int8_t kSpread[3][32] = {
    {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4,  5,
     5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10},
    {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15,
     0,  0,  0,  1,  1,  1,  2,  2,  2,  3,  3,  3,  4,  4,  4,  5},
    {5,  5,  6,  6,  6,  7,  7,  7,  8,  8,  8,  9,  9,  9,  10, 10,
     10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15}};

V2 const2(const int8_t* p) { return _mm256_load_si256(reinterpret_cast<const V2*>(p)); }
V1 const1(const int8_t* p) { return _mm_load_si128(reinterpret_cast<const V1*>(p)); }

// Pixels p..p+7, p's first byte at `px`, each in the low three bytes of a
// 32-bit lane with 0 above, in the order p..p+3 (low lane), p+4..p+7 (high
// lane). kInside: the 4 bytes before px are in the row.
template <bool kInside>
V2 pixel_lanes(const uint8_t* px) {
  if constexpr (kInside) {
    return _mm256_shuffle_epi8(load2(px - 4), const2(kEightPixels));
  } else {
    const V2 v = _mm256_inserti128_si256(_mm256_castsi128_si256(load1(px)), load1(px + 8), 1);
    return _mm256_shuffle_epi8(v, const2(kEdgePixels));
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
V2 black_pixels(V2 packed, int k) {
  const V2 black = _mm256_cmpeq_epi8(packed, _mm256_setzero_si256());
  return _mm256_permutevar8x32_epi32(black,
                                     _mm256_load_si256(reinterpret_cast<const V2*>(kGather[k])));
}

// black ? d : k(s, d), bytewise. The AND of a black source is 0, so its
// select is d & (s | black); the others blend.
V2 visible(const AndK&, V2 s, V2 d, V2 black) { return and8(d, or8(s, black)); }
V1 visible(const AndK&, V1 s, V1 d, V1 black) { return and8(d, or8(s, black)); }
template <class K>
V2 visible(const K& k, V2 s, V2 d, V2 black) {
  return _mm256_blendv_epi8(k(s, d), d, black);
}
template <class K>
V1 visible(const K& k, V1 s, V1 d, V1 black) {
  return _mm_blendv_epi8(k(s, d), d, black);
}

// One pair of blocks, 32 pixels. kHead / kEnd: it starts / ends the row.
template <class K, bool kHead, bool kEnd>
[[gnu::always_inline]] inline void transparent_pair(const K& k, const uint8_t* src, uint8_t* dst) {
  const V2 b0 = pixel_lanes<!kHead>(src), b1 = pixel_lanes<true>(src + 24);
  const V2 b2 = pixel_lanes<true>(src + 48), b3 = pixel_lanes<!kEnd>(src + 72);
  const V2 px =
      black_pixels(_mm256_packs_epi16(_mm256_packs_epi32(b0, b1), _mm256_packs_epi32(b2, b3)), 1);
  const V2 m0 = _mm256_shuffle_epi8(_mm256_permute2x128_si256(px, px, 0x00), const2(kSpread[0]));
  store(dst, visible(k, load2(src), load2(dst), m0));
  const V2 m1 = _mm256_shuffle_epi8(px, const2(kSpread[1]));
  store(dst + 32, visible(k, load2(src + 32), load2(dst + 32), m1));
  const V2 m2 = _mm256_shuffle_epi8(_mm256_permute2x128_si256(px, px, 0x11), const2(kSpread[2]));
  store(dst + 64, visible(k, load2(src + 64), load2(dst + 64), m2));
}

// One block, 16 pixels, that ends the row: a 32-byte and a 16-byte vector.
template <class K, bool kHead>
[[gnu::always_inline]] inline void transparent_block(const K& k, const uint8_t* src, uint8_t* dst) {
  const V2 w = _mm256_packs_epi32(pixel_lanes<!kHead>(src), pixel_lanes<false>(src + 24));
  const V2 px = black_pixels(_mm256_packs_epi16(w, w), 0);  // pixels 0..15 in both lanes
  store(dst, visible(k, load2(src), load2(dst), _mm256_shuffle_epi8(px, const2(kSpread[0]))));
  const V1 black = _mm_shuffle_epi8(_mm256_castsi256_si128(px), const1(kSpread[1]));
  store(dst + 32, visible(k, load1(src + 32), load1(dst + 32), black));
}

// Pairs of blocks, then at most one block.
template <bool kFar, class K>
void transparent_row(const K& k, const uint8_t* src, uint8_t* dst, size_t pixels) {
  const size_t pairs = pixels / 32;
  const bool block = pixels % 32 != 0;
  if (pairs == 0) {
    transparent_block<K, true>(k, src, dst);
    return;
  }
  if (pairs == 1 && !block) {
    transparent_pair<K, true, true>(k, src, dst);
    return;
  }
  transparent_pair<K, true, false>(k, src, dst);
  size_t i = 1;
  for (src += 96, dst += 96; i + 1 < pairs; ++i, src += 96, dst += 96) {
    if constexpr (kFar) prefetch_ahead(src, dst);
    transparent_pair<K, false, false>(k, src, dst);
  }
  if (i < pairs) {
    if (block) {
      transparent_pair<K, false, false>(k, src, dst);
    } else {
      transparent_pair<K, false, true>(k, src, dst);
    }
    src += 96;
    dst += 96;
  }
  if (block) transparent_block<K, false>(k, src, dst);
}

// The plain copy's row: 128 bytes a step, then 32, and the last 32 bytes of
// the row once more, ending on its last byte; shorter rows move a 16-, 8- or
// 4-byte piece from each end, or 3 bytes. Pieces that overlap write the same
// bytes twice, which is harmless since the source is not the destination.
void copy_row(const uint8_t* src, uint8_t* dst, size_t n) {
  if (n >= 32) {
    size_t i = 0;
    for (; i + 128 <= n; i += 128) {
      const V2 a = load2(src + i), b = load2(src + i + 32);
      const V2 c = load2(src + i + 64), e = load2(src + i + 96);
      store(dst + i, a);
      store(dst + i + 32, b);
      store(dst + i + 64, c);
      store(dst + i + 96, e);
    }
    for (; i + 32 <= n; i += 32) store(dst + i, load2(src + i));
    if (i < n) store(dst + n - 32, load2(src + n - 32));
  } else if (n >= 16) {
    const V1 a = load1(src), b = load1(src + n - 16);
    store(dst, a);
    store(dst + n - 16, b);
  } else if (n >= 8) {
    const V1 a = _mm_loadl_epi64(reinterpret_cast<const V1*>(src));
    const V1 b = _mm_loadl_epi64(reinterpret_cast<const V1*>(src + n - 8));
    _mm_storel_epi64(reinterpret_cast<V1*>(dst), a);
    _mm_storel_epi64(reinterpret_cast<V1*>(dst + n - 8), b);
  } else if (n >= 4) {
    uint32_t a, b;
    __builtin_memcpy(&a, src, 4);
    __builtin_memcpy(&b, src + n - 4, 4);
    __builtin_memcpy(dst, &a, 4);
    __builtin_memcpy(dst + n - 4, &b, 4);
  } else {
    for (size_t i = 0; i < n; ++i) dst[i] = src[i];
  }
}

// The plain copy's row for windows of kStreamBytes and more, n >= 256: the
// first 32 bytes as they are, then streaming stores from dst's first 32-byte
// boundary on, then the last 32 bytes as they are.
void stream_row(const uint8_t* src, uint8_t* dst, size_t n) {
  store(dst, load2(src));
  size_t i = 32 - (reinterpret_cast<uintptr_t>(dst) & 31);
  for (; i + 128 <= n; i += 128) {
    const V2 a = load2(src + i), b = load2(src + i + 32);
    const V2 c = load2(src + i + 64), e = load2(src + i + 96);
    _mm256_stream_si256(reinterpret_cast<V2*>(dst + i), a);
    _mm256_stream_si256(reinterpret_cast<V2*>(dst + i + 32), b);
    _mm256_stream_si256(reinterpret_cast<V2*>(dst + i + 64), c);
    _mm256_stream_si256(reinterpret_cast<V2*>(dst + i + 96), e);
  }
  for (; i + 32 <= n; i += 32) _mm256_stream_si256(reinterpret_cast<V2*>(dst + i), load2(src + i));
  if (i < n) store(dst + n - 32, load2(src + n - 32));
}

template <class K>
void opaque_window(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                   ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p) {
  const K k(p);
  if (pixels * 3 * rows >= kStreamBytes) {
    for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
      opaque_row<true>(k, src, dst, pixels);
    }
    return;
  }
  for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
    opaque_row<false>(k, src, dst, pixels);
  }
}

template <class K>
void transparent_window(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                        ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p) {
  const K k(p);
  if (pixels * 3 * rows >= kStreamBytes) {
    for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
      transparent_row<true>(k, src, dst, pixels);
    }
    return;
  }
  for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
    transparent_row<false>(k, src, dst, pixels);
  }
}

}  // namespace

void plain_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                  ptrdiff_t ds, const RowParams&) {
  const size_t n = pixels * 3;
  if (n >= 256 && n * rows >= kStreamBytes) {
    for (size_t r = 0; r < rows; ++r, src -= ss, dst -= ds) stream_row(src, dst, n);
    _mm_sfence();
    return;
  }
  if (copy_end_to_end(src, dst, n, rows, ss, ds)) return;
  for (size_t r = 0; r < rows; ++r, src -= ss, dst -= ds) copy_row(src, dst, n);
}

void plain_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                       ptrdiff_t ds, const RowParams& p) {
  transparent_window<PlainK>(src, dst, pixels, rows, ss, ds, p);
}

void screen_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                   ptrdiff_t ds, const RowParams& p) {
  if (p.value == 256) {
    opaque_window<ScreenFullK>(src, dst, pixels, rows, ss, ds, p);
  } else {
    opaque_window<ScreenK>(src, dst, pixels, rows, ss, ds, p);
  }
}

void add_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                ptrdiff_t ds, const RowParams& p) {
  if (p.value == 256) {
    opaque_window<AddFullK>(src, dst, pixels, rows, ss, ds, p);
  } else {
    opaque_window<AddK>(src, dst, pixels, rows, ss, ds, p);
  }
}

void alpha_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                  ptrdiff_t ds, const RowParams& p) {
  opaque_window<AlphaK>(src, dst, pixels, rows, ss, ds, p);
}
void alpha_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                       ptrdiff_t ds, const RowParams& p) {
  transparent_window<AlphaK>(src, dst, pixels, rows, ss, ds, p);
}

void brightness_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                       ptrdiff_t ds, const RowParams& p) {
  if (p.value >= 0) {
    opaque_window<BrightenK>(src, dst, pixels, rows, ss, ds, p);
  } else {
    opaque_window<DarkenK>(src, dst, pixels, rows, ss, ds, p);
  }
}
void brightness_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                            ptrdiff_t ss, ptrdiff_t ds, const RowParams& p) {
  if (p.value >= 0) {
    transparent_window<BrightenK>(src, dst, pixels, rows, ss, ds, p);
  } else {
    transparent_window<DarkenK>(src, dst, pixels, rows, ss, ds, p);
  }
}

void multiply_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                     ptrdiff_t ds, const RowParams& p) {
  opaque_window<MultiplyK>(src, dst, pixels, rows, ss, ds, p);
}
void multiply_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                          ptrdiff_t ss, ptrdiff_t ds, const RowParams& p) {
  transparent_window<MultiplyK>(src, dst, pixels, rows, ss, ds, p);
}

void and_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                ptrdiff_t ds, const RowParams& p) {
  opaque_window<AndK>(src, dst, pixels, rows, ss, ds, p);
}
void and_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                     ptrdiff_t ds, const RowParams& p) {
  transparent_window<AndK>(src, dst, pixels, rows, ss, ds, p);
}

void or_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
               ptrdiff_t ds, const RowParams& p) {
  opaque_window<OrK>(src, dst, pixels, rows, ss, ds, p);
}

void not_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                ptrdiff_t ds, const RowParams& p) {
  opaque_window<NotK>(src, dst, pixels, rows, ss, ds, p);
}
void not_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                     ptrdiff_t ds, const RowParams& p) {
  transparent_window<NotK>(src, dst, pixels, rows, ss, ds, p);
}

}  // namespace vk::copy::simd::avx2
