// SSE2 rows: each gives exactly the bytes of its operation's scalar row.
//
// A row is a whole number of 16-pixel blocks, 48 bytes or three vectors, so
// every block starts on a pixel boundary. The per-byte formulas run on 16
// bytes at a time across pixel boundaries; the transparent rows build a mask
// of the bytes of black source pixels for each block and keep the
// destination under it.
//
// Rows get only disjoint source and destination bytes, so the order of loads
// and stores within a row is free, and a transparent block may load a
// destination byte and store it back unchanged.
#include <emmintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::sse2 {
namespace {

using V = __m128i;

// Thin wrappers, spelled like the AVX2 file's, so the kernels read the same.
V load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
void store(uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
V zero() { return _mm_setzero_si128(); }
V ones() { return _mm_set1_epi8(-1); }
V lo8(V a, V b) { return _mm_unpacklo_epi8(a, b); }
V hi8(V a, V b) { return _mm_unpackhi_epi8(a, b); }
V pack(V lo, V hi) { return _mm_packus_epi16(lo, hi); }
V add16(V a, V b) { return _mm_add_epi16(a, b); }
V sub16(V a, V b) { return _mm_sub_epi16(a, b); }
V mullo16(V a, V b) { return _mm_mullo_epi16(a, b); }
V mulhi16(V a, V b) { return _mm_mulhi_epu16(a, b); }
template <int N>
V shr16(V a) {
  return _mm_srli_epi16(a, N);
}

// ---- Kernels: new bytes from 16 source bytes s and destination bytes d.

struct PlainK {
  explicit PlainK(const RowParams&) {}
  V operator()(V s, V) const { return s; }
};

struct AndK {
  explicit AndK(const RowParams&) {}
  V operator()(V s, V d) const { return _mm_and_si128(s, d); }
};

struct OrK {
  explicit OrK(const RowParams&) {}
  V operator()(V s, V d) const { return _mm_or_si128(s, d); }
};

struct NotK {
  explicit NotK(const RowParams&) {}
  V operator()(V s, V) const { return _mm_xor_si128(s, ones()); }
};

// s' = (s * rate) >> 8, the high half of (s << 8) * rate; rate 0..256.
V scaled_lo(V s, V rate) { return mulhi16(lo8(zero(), s), rate); }
V scaled_hi(V s, V rate) { return mulhi16(hi8(zero(), s), rate); }

// Screen: with a = 256 - s' and b = 256 - d, p = a * b lies in 1..65536 and
// v = 65536 - p in 0..65535, so v is -p modulo 2^16: the wrapping product of
// a and d - 256. d - 256 is d unpacked with 0xFF as its high byte. The byte
// is v >> 8.
struct ScreenK {
  V rate;
  explicit ScreenK(const RowParams& p) : rate(_mm_set1_epi16(static_cast<short>(p.value))) {}
  V operator()(V s, V d) const {
    const V c256 = _mm_set1_epi16(256);
    const V lo = mullo16(sub16(c256, scaled_lo(s, rate)), lo8(d, ones()));
    const V hi = mullo16(sub16(c256, scaled_hi(s, rate)), hi8(d, ones()));
    return pack(shr16<8>(lo), shr16<8>(hi));
  }
};

// Screen at rate 256: s' = s.
struct ScreenFullK {
  explicit ScreenFullK(const RowParams&) {}
  V operator()(V s, V d) const {
    const V c256 = _mm_set1_epi16(256);
    const V lo = mullo16(sub16(c256, lo8(s, zero())), lo8(d, ones()));
    const V hi = mullo16(sub16(c256, hi8(s, zero())), hi8(d, ones()));
    return pack(shr16<8>(lo), shr16<8>(hi));
  }
};

// Add: s' + d held at 255 is the unsigned saturating byte add.
struct AddK {
  V rate;
  explicit AddK(const RowParams& p) : rate(_mm_set1_epi16(static_cast<short>(p.value))) {}
  V operator()(V s, V d) const {
    return _mm_adds_epu8(pack(scaled_lo(s, rate), scaled_hi(s, rate)), d);
  }
};

// Add at rate 256: s' = s.
struct AddFullK {
  explicit AddFullK(const RowParams&) {}
  V operator()(V s, V d) const { return _mm_adds_epu8(s, d); }
};

// Alpha: s * rate + d * (256 - rate) is at most 255 * 256, so the unsigned
// 16-bit sum is exact and its logical shift is the truncating >> 8.
struct AlphaK {
  V rate, inv;
  explicit AlphaK(const RowParams& p)
      : rate(_mm_set1_epi16(static_cast<short>(p.value))),
        inv(_mm_set1_epi16(static_cast<short>(256 - p.value))) {}
  V operator()(V s, V d) const {
    const V lo = add16(mullo16(lo8(s, zero()), rate), mullo16(lo8(d, zero()), inv));
    const V hi = add16(mullo16(hi8(s, zero()), rate), mullo16(hi8(d, zero()), inv));
    return pack(shr16<8>(lo), shr16<8>(hi));
  }
};

// Brightness: s + amount held to 0..255 is a saturating add of amount, or a
// saturating subtract of -amount, as unsigned bytes.
struct BrightenK {
  V amount;
  explicit BrightenK(const RowParams& p) : amount(_mm_set1_epi8(static_cast<char>(p.value))) {}
  V operator()(V s, V) const { return _mm_adds_epu8(s, amount); }
};
struct DarkenK {
  V amount;
  explicit DarkenK(const RowParams& p) : amount(_mm_set1_epi8(static_cast<char>(-p.value))) {}
  V operator()(V s, V) const { return _mm_subs_epu8(s, amount); }
};

// Multiply: (s * d) >> 7 is at most 508; the signed-to-unsigned pack holds
// it at 255 as the cap table does.
struct MultiplyK {
  explicit MultiplyK(const RowParams&) {}
  V operator()(V s, V d) const {
    const V lo = mullo16(lo8(s, zero()), lo8(d, zero()));
    const V hi = mullo16(hi8(s, zero()), hi8(d, zero()));
    return pack(shr16<7>(lo), shr16<7>(hi));
  }
};

// ---- Row loops.

template <class K>
void opaque_rows(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  const K k(p);
  const size_t n = pixels * 3;
  for (size_t i = 0; i < n; i += 16) store(dst + i, k(load(src + i), load(dst + i)));
}

// The transparent mask works on bit words with one bit per byte of the
// block, from the zero-byte compares: 32-bit words, which the 32-bit build
// keeps in single registers. Bit i of kStarts<w> is set where byte 32w + i
// of a run of whole pixels starts a pixel.
constexpr uint32_t kStarts0 = 0x49249249u;  // bits 0, 3, ..., 30
constexpr uint32_t kStarts1 = 0x92492492u;  // bits 1, 4, ..., 31

// Keep bits of a 48-byte block: bit i of `lo` (bytes 0..31) or `hi` (bytes
// 32..47) is set where byte i belongs to a black source pixel.
struct Keep {
  uint32_t lo, hi;
};

// A pixel is black when the zero bits of its start and of the next two bytes
// are set. Each black start is spread over its pixel by multiplying by 0b111
// (starts are 3 bits apart, so there are no carries); the pixel at bytes
// 30..32 straddles the words.
[[gnu::always_inline]] inline Keep black_pixel_bytes(uint32_t zero_lo, uint32_t zero_hi) {
  const uint32_t lo =
      zero_lo & (zero_lo >> 1 | zero_hi << 31) & (zero_lo >> 2 | zero_hi << 30) & kStarts0;
  const uint32_t hi = zero_hi & (zero_hi >> 1) & (zero_hi >> 2) & (kStarts1 & 0xFFFF);
  return {lo * 7, hi * 7 | lo >> 30};
}

uint32_t zero_byte_bits(V v) {
  return static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, zero())));
}

// Byte masks of a 48-byte block: byte i of a vector is 0xFF where its bit
// of the keep bits is set.
struct KeepBytes {
  V m0, m1, m2;
};

// Each mask byte is copied to the eight bytes it governs, then each tests
// its own bit.
[[gnu::always_inline]] inline KeepBytes expand_bits(Keep keep) {
  const V bit = _mm_set_epi8(-128, 64, 32, 16, 8, 4, 2, 1, -128, 64, 32, 16, 8, 4, 2, 1);
  const V v = _mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(keep.lo)),
                                 _mm_cvtsi32_si128(static_cast<int>(keep.hi)));
  const V x = _mm_unpacklo_epi8(v, v);    // b0 b0 b1 b1 .. b7 b7
  const V lo = _mm_unpacklo_epi16(x, x);  // b0 x4 .. b3 x4
  const V hi = _mm_unpackhi_epi16(x, x);  // b4 x4 .. b7 x4
  const V m0 = _mm_and_si128(_mm_shuffle_epi32(lo, _MM_SHUFFLE(1, 1, 0, 0)), bit);
  const V m1 = _mm_and_si128(_mm_shuffle_epi32(lo, _MM_SHUFFLE(3, 3, 2, 2)), bit);
  const V m2 = _mm_and_si128(_mm_shuffle_epi32(hi, _MM_SHUFFLE(1, 1, 0, 0)), bit);
  return {_mm_cmpeq_epi8(m0, bit), _mm_cmpeq_epi8(m1, bit), _mm_cmpeq_epi8(m2, bit)};
}

// keep ? d : r, bytewise.
V select(V keep, V d, V r) { return _mm_xor_si128(r, _mm_and_si128(_mm_xor_si128(r, d), keep)); }

template <class K>
void transparent_rows(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p) {
  const K k(p);
  for (size_t i = 0; i < pixels; i += 16, src += 48, dst += 48) {
    const V s0 = load(src), s1 = load(src + 16), s2 = load(src + 32);
    const Keep keep =
        black_pixel_bytes(zero_byte_bits(s0) | zero_byte_bits(s1) << 16, zero_byte_bits(s2));
    if ((keep.lo & (keep.hi | 0xFFFF0000u)) == 0xFFFFFFFFu) continue;
    if ((keep.lo | keep.hi) == 0) {
      store(dst, k(s0, load(dst)));
      store(dst + 16, k(s1, load(dst + 16)));
      store(dst + 32, k(s2, load(dst + 32)));
      continue;
    }
    const KeepBytes m = expand_bits(keep);
    const V d0 = load(dst), d1 = load(dst + 16), d2 = load(dst + 32);
    store(dst, select(m.m0, d0, k(s0, d0)));
    store(dst + 16, select(m.m1, d1, k(s1, d1)));
    store(dst + 32, select(m.m2, d2, k(s2, d2)));
  }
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

}  // namespace vk::copy::simd::sse2
