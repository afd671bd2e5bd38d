// SSE2 rows: each gives exactly the bytes of its operation's scalar row.
//
// A row is a whole number of 16-pixel blocks, 48 bytes or three vectors, so
// every block starts on a pixel boundary; the opaque plain copy's rows are
// block copies of any length. The per-byte formulas run on 16
// bytes at a time across pixel boundaries; the transparent rows build a mask
// of the bytes of black source pixels for each block and keep the
// destination under it, without branching on the pixels.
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

// kZeroAtBlack: the new byte is 0 wherever the source byte is 0, so a black
// pixel's new bytes are already 0 and the transparent select is an OR.
struct PlainK {
  static constexpr bool kZeroAtBlack = true;
  explicit PlainK(const RowParams&) {}
  V operator()(V s, V) const { return s; }
};

struct AndK {
  static constexpr bool kZeroAtBlack = true;
  explicit AndK(const RowParams&) {}
  V operator()(V s, V d) const { return _mm_and_si128(s, d); }
};

struct OrK {
  explicit OrK(const RowParams&) {}
  V operator()(V s, V d) const { return _mm_or_si128(s, d); }
};

struct NotK {
  static constexpr bool kZeroAtBlack = false;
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
  static constexpr bool kZeroAtBlack = false;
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
  static constexpr bool kZeroAtBlack = false;
  V amount;
  explicit BrightenK(const RowParams& p) : amount(_mm_set1_epi8(static_cast<char>(p.value))) {}
  V operator()(V s, V) const { return _mm_adds_epu8(s, amount); }
};
struct DarkenK {
  static constexpr bool kZeroAtBlack = true;
  V amount;
  explicit DarkenK(const RowParams& p) : amount(_mm_set1_epi8(static_cast<char>(-p.value))) {}
  V operator()(V s, V) const { return _mm_subs_epu8(s, amount); }
};

// Multiply: (s * d) >> 7 is at most 508; the signed-to-unsigned pack holds
// it at 255 as the cap table does.
struct MultiplyK {
  static constexpr bool kZeroAtBlack = true;
  explicit MultiplyK(const RowParams&) {}
  V operator()(V s, V d) const {
    const V lo = mullo16(lo8(s, zero()), lo8(d, zero()));
    const V hi = mullo16(hi8(s, zero()), hi8(d, zero()));
    return pack(shr16<7>(lo), shr16<7>(hi));
  }
};

// ---- Row loops.

// The cache line of each buffer kPrefetchAhead bytes on from a 48-byte
// block; prefetches never fault, wherever they point.
void prefetch_ahead(const uint8_t* src, const uint8_t* dst) {
  _mm_prefetch(reinterpret_cast<const char*>(src + kPrefetchAhead), _MM_HINT_T0);
  _mm_prefetch(reinterpret_cast<const char*>(dst + kPrefetchAhead), _MM_HINT_T0);
}

// A block a step, all six loads before the three stores. kFar: the window
// is past the caches (see kPrefetchAhead).
template <bool kFar, class K>
void opaque_row(const K& k, const uint8_t* src, uint8_t* dst, size_t pixels) {
  for (size_t i = 0; i < pixels; i += 16, src += 48, dst += 48) {
    if constexpr (kFar) prefetch_ahead(src, dst);
    const V s0 = load(src), s1 = load(src + 16), s2 = load(src + 32);
    const V d0 = load(dst), d1 = load(dst + 16), d2 = load(dst + 32);
    store(dst, k(s0, d0));
    store(dst + 16, k(s1, d1));
    store(dst + 32, k(s2, d2));
  }
}

// Masks of the bytes of vector k of a block by their phase within the pixel:
// byte j of vector k is byte 16k + j of the block, of phase
// (16k + j) % 3 = (j + k) % 3.
struct PhaseMasks {
  alignas(16) uint8_t first[3][16];      // phase 0, a pixel's first byte
  alignas(16) uint8_t last[3][16];       // phase 2
  alignas(16) uint8_t not_first[3][16];  // phases 1 and 2
  alignas(16) uint8_t not_last[3][16];   // phases 0 and 1
};
constexpr PhaseMasks make_phase_masks() {
  PhaseMasks m{};
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 16; ++j) {
      const int phase = (j + k) % 3;
      m.first[k][j] = phase == 0 ? 0xFF : 0;
      m.last[k][j] = phase == 2 ? 0xFF : 0;
      m.not_first[k][j] = phase != 0 ? 0xFF : 0;
      m.not_last[k][j] = phase != 2 ? 0xFF : 0;
    }
  }
  return m;
}
constexpr PhaseMasks kPhase = make_phase_masks();

V mask(const uint8_t* m) { return _mm_load_si128(reinterpret_cast<const V*>(m)); }

// 0xFF at the bytes of black pixels in vector k of a block, from its bytes s
// and their neighbours l1, l2, r1, r2 (byte j holds the block's byte 16k + j
// - 1, - 2, + 1, + 2). Each byte is ORed with the two other bytes of its
// pixel: its next two (phase 0), the bytes either side (phase 1) or its two
// before (phase 2); the pixel is black where the OR is 0.
template <int K>
V black_bytes(V s, V l1, V l2, V r1, V r2) {
  const V before = _mm_or_si128(_mm_and_si128(l1, mask(kPhase.not_first[K])),
                                _mm_and_si128(l2, mask(kPhase.last[K])));
  const V after = _mm_or_si128(_mm_and_si128(r1, mask(kPhase.not_last[K])),
                               _mm_and_si128(r2, mask(kPhase.first[K])));
  return _mm_cmpeq_epi8(_mm_or_si128(_mm_or_si128(before, after), s), zero());
}

// black ? d : k(s, d), bytewise. Where the kernel gives 0 for a source byte
// of 0, its bytes under black are 0 already and an OR puts d there.
template <class K>
void put_visible(const K& k, uint8_t* dst, V s, V black) {
  const V d = load(dst), r = k(s, d);
  if constexpr (K::kZeroAtBlack) {
    store(dst, _mm_or_si128(_mm_and_si128(black, d), r));
  } else {
    store(dst, _mm_xor_si128(r, _mm_and_si128(_mm_xor_si128(r, d), black)));
  }
}

// One 48-byte block. The neighbours are unaligned loads. Before the row's
// first byte and after its last they would lie outside the row; they belong
// to no pixel of the block there and are masked off, so the head block takes
// them as a byte shift of its first vector and the end block of its last.
template <class K, bool kHead, bool kEnd>
void transparent_block(const K& k, const uint8_t* src, uint8_t* dst) {
  const V s0 = load(src);
  const V l1 = kHead ? _mm_slli_si128(s0, 1) : load(src - 1);
  const V l2 = kHead ? _mm_slli_si128(s0, 2) : load(src - 2);
  put_visible(k, dst, s0, black_bytes<0>(s0, l1, l2, load(src + 1), load(src + 2)));
  const V s1 = load(src + 16);
  put_visible(k, dst + 16, s1,
              black_bytes<1>(s1, load(src + 15), load(src + 14), load(src + 17), load(src + 18)));
  const V s2 = load(src + 32);
  const V r1 = kEnd ? _mm_srli_si128(s2, 1) : load(src + 33);
  const V r2 = kEnd ? _mm_srli_si128(s2, 2) : load(src + 34);
  put_visible(k, dst + 32, s2, black_bytes<2>(s2, load(src + 31), load(src + 30), r1, r2));
}

template <bool kFar, class K>
void transparent_row(const K& k, const uint8_t* src, uint8_t* dst, size_t pixels) {
  if (pixels == 16) {
    transparent_block<K, true, true>(k, src, dst);
    return;
  }
  transparent_block<K, true, false>(k, src, dst);
  size_t i = 16;
  for (src += 48, dst += 48; i + 16 < pixels; i += 16, src += 48, dst += 48) {
    if constexpr (kFar) prefetch_ahead(src, dst);
    transparent_block<K, false, false>(k, src, dst);
  }
  transparent_block<K, false, true>(k, src, dst);
}

// The plain copy's row: 64 bytes a step, then 16, and the last 16 bytes of
// the row once more, ending on its last byte; shorter rows move an 8- or
// 4-byte piece from each end, or 3 bytes. Pieces that overlap write the same
// bytes twice, which is harmless since the source is not the destination.
void copy_row(const uint8_t* src, uint8_t* dst, size_t n) {
  if (n >= 16) {
    size_t i = 0;
    for (; i + 64 <= n; i += 64) {
      const V a = load(src + i), b = load(src + i + 16);
      const V c = load(src + i + 32), e = load(src + i + 48);
      store(dst + i, a);
      store(dst + i + 16, b);
      store(dst + i + 32, c);
      store(dst + i + 48, e);
    }
    for (; i + 16 <= n; i += 16) store(dst + i, load(src + i));
    if (i < n) store(dst + n - 16, load(src + n - 16));
  } else if (n >= 8) {
    const V a = _mm_loadl_epi64(reinterpret_cast<const V*>(src));
    const V b = _mm_loadl_epi64(reinterpret_cast<const V*>(src + n - 8));
    _mm_storel_epi64(reinterpret_cast<V*>(dst), a);
    _mm_storel_epi64(reinterpret_cast<V*>(dst + n - 8), b);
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
// first 16 bytes as they are, then streaming stores from dst's first 16-byte
// boundary on, then the last 16 bytes as they are.
void stream_row(const uint8_t* src, uint8_t* dst, size_t n) {
  store(dst, load(src));
  size_t i = 16 - (reinterpret_cast<uintptr_t>(dst) & 15);
  for (; i + 64 <= n; i += 64) {
    const V a = load(src + i), b = load(src + i + 16);
    const V c = load(src + i + 32), e = load(src + i + 48);
    _mm_stream_si128(reinterpret_cast<V*>(dst + i), a);
    _mm_stream_si128(reinterpret_cast<V*>(dst + i + 16), b);
    _mm_stream_si128(reinterpret_cast<V*>(dst + i + 32), c);
    _mm_stream_si128(reinterpret_cast<V*>(dst + i + 48), e);
  }
  for (; i + 16 <= n; i += 16) _mm_stream_si128(reinterpret_cast<V*>(dst + i), load(src + i));
  if (i < n) store(dst + n - 16, load(src + n - 16));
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

}  // namespace vk::copy::simd::sse2
