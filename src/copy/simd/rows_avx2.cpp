// AVX2 rows: the only file compiled with -mavx2, reached only through the row
// table when the CPU and the OS support AVX2. Includes nothing with inline
// functions but the intrinsics; every helper here is file-local.
//
// Each gives exactly the bytes of its operation's scalar row, with the same
// formulas as the SSE2 rows. A row is a whole number of 16-pixel blocks:
// pairs of them (96 bytes, three 32-byte vectors), then at most one single
// block as a 32-byte and a 16-byte vector. Blocks start on pixel boundaries.
//
// Rows get only disjoint source and destination bytes, so the order of loads
// and stores within a row is free, and a transparent block may load a
// destination byte and store it back unchanged.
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

// The byte count is a multiple of 48: 32-byte vectors, then at most one
// 16-byte vector.
template <class K>
void opaque_rows(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  const K k(p);
  const size_t n = pixels * 3;
  size_t i = 0;
  for (; i + 32 <= n; i += 32) store(dst + i, k(load2(src + i), load2(dst + i)));
  if (i < n) store(dst + i, k(load1(src + i), load1(dst + i)));
}

// The transparent mask works on bit words with one bit per byte of the
// block, from the zero-byte compares: 32-bit words, which the 32-bit build
// keeps in single registers. Bit i of kStarts<w> is set where byte 32w + i
// of a run of whole pixels starts a pixel.
constexpr uint32_t kStarts0 = 0x49249249u;  // bits 0, 3, ..., 30
constexpr uint32_t kStarts1 = 0x92492492u;  // bits 1, 4, ..., 31
constexpr uint32_t kStarts2 = 0x24924924u;  // bits 2, 5, ..., 29

// The starts of black pixels: a pixel is black when the zero bits of its
// start and of the next two bytes are set.
[[gnu::always_inline]] inline uint32_t black_starts(uint32_t zero, uint32_t next, uint32_t starts) {
  return zero & (zero >> 1 | next << 31) & (zero >> 2 | next << 30) & starts;
}

uint32_t zero_byte_bits(V2 v) {
  return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_setzero_si256())));
}
uint32_t zero_byte_bits(V1 v) {
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())));
}

// Byte i of the result is 0xFF where bit i of the mask is set: each mask
// byte is copied to the eight bytes it governs, then each tests its own bit.
V2 expand_bits32(uint32_t bits) {
  const V2 spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,  //
                                     2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
  const V2 bit = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ull));
  const V2 v = _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(bits)), spread);
  return _mm256_cmpeq_epi8(_mm256_and_si256(v, bit), bit);
}
V1 expand_bits16(uint32_t bits) {
  const V1 spread = _mm_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1);
  const V1 bit = _mm_set1_epi64x(static_cast<long long>(0x8040201008040201ull));
  const V1 v = _mm_shuffle_epi8(_mm_set1_epi16(static_cast<short>(bits)), spread);
  return _mm_cmpeq_epi8(_mm_and_si128(v, bit), bit);
}

// keep ? d : r, bytewise.
V2 select(V2 keep, V2 d, V2 r) { return _mm256_blendv_epi8(r, d, keep); }
V1 select(V1 keep, V1 d, V1 r) { return _mm_blendv_epi8(r, d, keep); }

template <class K>
void transparent_rows(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  const K k(p);
  size_t i = 0;
  for (; i + 32 <= pixels; i += 32, src += 96, dst += 96) {
    const V2 s0 = load2(src), s1 = load2(src + 32), s2 = load2(src + 64);
    const uint32_t z0 = zero_byte_bits(s0), z1 = zero_byte_bits(s1), z2 = zero_byte_bits(s2);
    const uint32_t b0 = black_starts(z0, z1, kStarts0), b1 = black_starts(z1, z2, kStarts1),
                   b2 = black_starts(z2, 0, kStarts2);
    // Each black start spread over its pixel by multiplying by 0b111 (starts
    // are 3 bits apart, so there are no carries); the pixels at bytes 30..32
    // and 63..65 straddle two words.
    const uint32_t m0 = b0 * 7, m1 = b1 * 7 | b0 >> 30, m2 = b2 * 7 | (b1 >> 31) * 3;
    if ((m0 & m1 & m2) == 0xFFFFFFFFu) continue;
    if ((m0 | m1 | m2) == 0) {
      store(dst, k(s0, load2(dst)));
      store(dst + 32, k(s1, load2(dst + 32)));
      store(dst + 64, k(s2, load2(dst + 64)));
      continue;
    }
    const V2 d0 = load2(dst), d1 = load2(dst + 32), d2 = load2(dst + 64);
    store(dst, select(expand_bits32(m0), d0, k(s0, d0)));
    store(dst + 32, select(expand_bits32(m1), d1, k(s1, d1)));
    store(dst + 64, select(expand_bits32(m2), d2, k(s2, d2)));
  }
  if (i == pixels) return;
  // One 16-pixel block left: bytes 0..31 and 32..47.
  const V2 s0 = load2(src);
  const V1 s1 = load1(src + 32);
  const uint32_t z0 = zero_byte_bits(s0), z1 = zero_byte_bits(s1);
  const uint32_t b0 = black_starts(z0, z1, kStarts0), b1 = black_starts(z1, 0, kStarts1 & 0xFFFF);
  const uint32_t m0 = b0 * 7, m1 = b1 * 7 | b0 >> 30;
  if ((m0 & (m1 | 0xFFFF0000u)) == 0xFFFFFFFFu) return;
  const V2 d0 = load2(dst);
  const V1 d1 = load1(dst + 32);
  if ((m0 | m1) == 0) {
    store(dst, k(s0, d0));
    store(dst + 32, k(s1, d1));
    return;
  }
  store(dst, select(expand_bits32(m0), d0, k(s0, d0)));
  store(dst + 32, select(expand_bits16(m1), d1, k(s1, d1)));
}

}  // namespace

void plain_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  transparent_rows<PlainK>(src, dst, pixels, p);
}

void screen_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  if (p.value == 256) {
    opaque_rows<ScreenFullK>(src, dst, pixels, p);
  } else {
    opaque_rows<ScreenK>(src, dst, pixels, p);
  }
}

void add_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  if (p.value == 256) {
    opaque_rows<AddFullK>(src, dst, pixels, p);
  } else {
    opaque_rows<AddK>(src, dst, pixels, p);
  }
}

void alpha_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  opaque_rows<AlphaK>(src, dst, pixels, p);
}
void alpha_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  transparent_rows<AlphaK>(src, dst, pixels, p);
}

void brightness_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  if (p.value >= 0) {
    opaque_rows<BrightenK>(src, dst, pixels, p);
  } else {
    opaque_rows<DarkenK>(src, dst, pixels, p);
  }
}
void brightness_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  if (p.value >= 0) {
    transparent_rows<BrightenK>(src, dst, pixels, p);
  } else {
    transparent_rows<DarkenK>(src, dst, pixels, p);
  }
}

void multiply_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  opaque_rows<MultiplyK>(src, dst, pixels, p);
}
void multiply_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  transparent_rows<MultiplyK>(src, dst, pixels, p);
}

void and_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  opaque_rows<AndK>(src, dst, pixels, p);
}
void and_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  transparent_rows<AndK>(src, dst, pixels, p);
}

void or_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  opaque_rows<OrK>(src, dst, pixels, p);
}

void not_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  opaque_rows<NotK>(src, dst, pixels, p);
}
void not_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  transparent_rows<NotK>(src, dst, pixels, p);
}

}  // namespace vk::copy::simd::avx2
