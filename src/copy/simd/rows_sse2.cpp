// SSE2 rows: 16-byte vectors. SSE2 has no byte shuffle, so the black-pixel
// mask ORs each byte with its pixel's other two bytes, taken from unaligned
// loads one and two bytes either side.
#include <emmintrin.h>

#include "copy/simd/rows.h"

namespace vk::copy::simd::sse2 {
namespace {

#include "copy/simd/vec128_inl.h"
// After the 16-byte primitives, which it builds on.
#include "copy/simd/sse_level_inl.h"

// Masks of the bytes of vector j of a block by their phase within the
// pixel: byte i of vector j is byte 16j + i of the block, of phase
// (16j + i) % 3 = (i + j) % 3.
struct PhaseMasks {
  alignas(16) uint8_t first[3][16];  // phase 0, a pixel's first byte
  alignas(16) uint8_t last[3][16];   // phase 2, its last
};
constexpr PhaseMasks make_phase_masks() {
  PhaseMasks m{};
  for (int j = 0; j < 3; ++j) {
    for (int i = 0; i < 16; ++i) {
      m.first[j][i] = (i + j) % 3 == 0 ? 0xFF : 0;
      m.last[j][i] = (i + j) % 3 == 2 ? 0xFF : 0;
    }
  }
  return m;
}
constexpr PhaseMasks kPhase = make_phase_masks();
inline V128 phase_mask(const uint8_t* m) {
  return _mm_load_si128(reinterpret_cast<const V128*>(m));
}

// 0xFF at the bytes of vector J of a block whose pixel is black, from the
// vector s and its bytes one and two either side, l1, l2, r1, r2: each byte
// is ORed with the other two bytes of its pixel, its next two (phase 0), the
// bytes either side (phase 1) or its two before (phase 2).
template <int J>
[[gnu::always_inline]] inline V128 black_bytes(V128 s, V128 l1, V128 l2, V128 r1, V128 r2) {
  const V128 first = phase_mask(kPhase.first[J]), last = phase_mask(kPhase.last[J]);
  const V128 before = _mm_or_si128(_mm_andnot_si128(first, l1), _mm_and_si128(l2, last));
  const V128 after = _mm_or_si128(_mm_andnot_si128(last, r1), _mm_and_si128(r2, first));
  return _mm_cmpeq_epi8(_mm_or_si128(_mm_or_si128(before, after), s), _mm_setzero_si128());
}

// The step is one block. Each byte of vector J is ORed with the two other
// bytes of its pixel: its next two (phase 0), the bytes either side (phase 1)
// or its two before (phase 2), read as the block's bytes 16J + i - 2 .. + 2;
// the pixel is black where the OR is 0. Before the block's first byte and
// after its last those neighbours belong to no pixel of the block and are
// masked off, so its first vector takes them as a byte shift of itself, and
// its last vector likewise: a load there would read bytes the step before
// has just stored, in place, and wait for the store.
struct BlackMask {
  // get<J>() loads bytes of the vectors either side of J, so every mask of
  // a step is taken before the step's first store: in place, that store
  // changes the bytes the next vector's mask would read.
  static constexpr bool kReadsAround = true;
  template <bool>
  struct Step {
    const uint8_t* src;
    explicit Step(const uint8_t* p) : src(p) {}
    template <int J>
    V get(V s) const {
      const uint8_t* p = src + 16 * J;
      V l1, l2, r1, r2;
      if constexpr (J == 0) {
        l1 = _mm_slli_si128(s, 1);
        l2 = _mm_slli_si128(s, 2);
      } else {
        l1 = load<V>(p - 1);
        l2 = load<V>(p - 2);
      }
      if constexpr (J == 2) {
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

// ---- Rows shorter than a block (see rows_inl.h), held as the block's three
// vectors with 0 after the row's bytes. SSE2's byte shifts take immediates,
// so the gather and the scatter take a case per pixel count.

// The row's `pixels` pixels at p into c[0..2].
[[gnu::always_inline]] inline void gather_short(const uint8_t* p, size_t pixels, V128* c) {
  auto take = [&]<int kN>() __attribute__((always_inline)) {
    if constexpr (kN >= 32) {
      c[0] = load<V128>(p);
      c[1] = load<V128>(p + 16);
      c[2] = _mm_srli_si128(load<V128>(p + kN - 16), 48 - kN);
    } else if constexpr (kN >= 16) {
      c[0] = load<V128>(p);
      c[1] = _mm_srli_si128(load<V128>(p + kN - 16), 32 - kN);
      c[2] = zero<V128>();
    } else {
      if constexpr (kN >= 8) {
        c[0] = _mm_or_si128(load_low<8>(p), _mm_slli_si128(load_low<8>(p + kN - 8), kN - 8));
      } else if constexpr (kN >= 4) {
        c[0] = _mm_or_si128(load_low<4>(p), _mm_slli_si128(load_low<4>(p + kN - 4), kN - 4));
      } else {
        c[0] = load_low<3>(p);
      }
      c[1] = c[2] = zero<V128>();
    }
  };
  switch (pixels) {
    case 1:
      return take.template operator()<3>();
    case 2:
      return take.template operator()<6>();
    case 3:
      return take.template operator()<9>();
    case 4:
      return take.template operator()<12>();
    case 5:
      return take.template operator()<15>();
    case 6:
      return take.template operator()<18>();
    case 7:
      return take.template operator()<21>();
    case 8:
      return take.template operator()<24>();
    case 9:
      return take.template operator()<27>();
    case 10:
      return take.template operator()<30>();
    case 11:
      return take.template operator()<33>();
    case 12:
      return take.template operator()<36>();
    case 13:
      return take.template operator()<39>();
    case 14:
      return take.template operator()<42>();
    case 15:
      return take.template operator()<45>();
    default:
      c[0] = c[1] = c[2] = zero<V128>();
  }
}

// Stores the first `pixels` pixels of c[0..2] at p, and nothing after them.
[[gnu::always_inline]] inline void scatter_short(uint8_t* p, size_t pixels, const V128* c) {
  auto put = [&]<int kN>() __attribute__((always_inline)) {
    if constexpr (kN >= 32) {
      store(p, c[0]);
      store(p + 16, c[1]);
      store(p + kN - 16,
            _mm_or_si128(_mm_srli_si128(c[1], kN - 32), _mm_slli_si128(c[2], 48 - kN)));
    } else if constexpr (kN >= 16) {
      store(p, c[0]);
      store(p + kN - 16,
            _mm_or_si128(_mm_srli_si128(c[0], kN - 16), _mm_slli_si128(c[1], 32 - kN)));
    } else if constexpr (kN >= 8) {
      store_low<8>(p, c[0]);
      store_low<8>(p + kN - 8, _mm_srli_si128(c[0], kN - 8));
    } else if constexpr (kN >= 4) {
      store_low<4>(p, c[0]);
      store_low<4>(p + kN - 4, _mm_srli_si128(c[0], kN - 4));
    } else {
      store_low<3>(p, c[0]);
    }
  };
  switch (pixels) {
    case 1:
      return put.template operator()<3>();
    case 2:
      return put.template operator()<6>();
    case 3:
      return put.template operator()<9>();
    case 4:
      return put.template operator()<12>();
    case 5:
      return put.template operator()<15>();
    case 6:
      return put.template operator()<18>();
    case 7:
      return put.template operator()<21>();
    case 8:
      return put.template operator()<24>();
    case 9:
      return put.template operator()<27>();
    case 10:
      return put.template operator()<30>();
    case 11:
      return put.template operator()<33>();
    case 12:
      return put.template operator()<36>();
    case 13:
      return put.template operator()<39>();
    case 14:
      return put.template operator()<42>();
    case 15:
      return put.template operator()<45>();
    default:
      return;
  }
}

// 0xFF at the bytes of the black pixels of the block held in c[0..2]: each
// byte ORed with the other two bytes of its pixel, its next two (a pixel's
// first byte), the bytes either side (its second) or its two before (its
// third), taken by byte shifts across the three vectors. Byte i of vector j
// is byte 16j + i of the block, of phase (i + j) % 3.
// The black masks of the first kVectors vectors of the block held in c, the
// neighbours taken by byte shifts across the vectors; the bytes after them
// are 0.
template <int kVectors>
struct ShortMasks {
  V128 m[kVectors];
  [[gnu::always_inline]] explicit ShortMasks(const V128* c) {
    const V128 z = zero<V128>();
    auto mask = [&]<int J>() __attribute__((always_inline)) {
      const V128 prev = J > 0 ? c[J - 1] : z, next = J + 1 < kVectors ? c[J + 1] : z, s = c[J];
      m[J] = black_bytes<J>(s, _mm_or_si128(_mm_slli_si128(s, 1), _mm_srli_si128(prev, 15)),
                            _mm_or_si128(_mm_slli_si128(s, 2), _mm_srli_si128(prev, 14)),
                            _mm_or_si128(_mm_srli_si128(s, 1), _mm_slli_si128(next, 15)),
                            _mm_or_si128(_mm_srli_si128(s, 2), _mm_slli_si128(next, 14)));
    };
    mask.template operator()<0>();
    if constexpr (kVectors > 1) mask.template operator()<1>();
    if constexpr (kVectors > 2) mask.template operator()<2>();
  }
};

}  // namespace

#include "copy/simd/rows_inl.h"

}  // namespace vk::copy::simd::sse2
