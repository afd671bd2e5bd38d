// The primitives on 16-byte vectors (see rows_inl.h), for every level: the
// 16-byte levels' only width and the 32-byte level's narrower one. Included
// inside the level's namespace after its intrinsics header; includes
// nothing.

using V128 = __m128i;

// Declared for every width; each width's file defines its own.
template <class W>
W load(const uint8_t* p);
template <class W>
W zero();
template <class W>
W ones();

template <>
V128 load<V128>(const uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const V128*>(p));
}
void store(uint8_t* p, V128 v) { _mm_storeu_si128(reinterpret_cast<V128*>(p), v); }
// The low N bytes of a vector, N = 8, 4 or 3, and nothing around them; the
// bytes above them are 0 on loading.
template <int N>
V128 load_low(const uint8_t* p) {
  if constexpr (N == 8) {
    return _mm_loadl_epi64(reinterpret_cast<const V128*>(p));
  } else {
    uint32_t v = 0;
    __builtin_memcpy(&v, p, N);
    return _mm_cvtsi32_si128(static_cast<int>(v));
  }
}
template <int N>
void store_low(uint8_t* p, V128 v) {
  if constexpr (N == 8) {
    _mm_storel_epi64(reinterpret_cast<V128*>(p), v);
  } else {
    const auto x = static_cast<uint32_t>(_mm_cvtsi128_si32(v));
    __builtin_memcpy(p, &x, N);
  }
}
[[maybe_unused]] void stream(uint8_t* p, V128 v) {
  _mm_stream_si128(reinterpret_cast<V128*>(p), v);
}
void store_fence() { _mm_sfence(); }
// Always inlined: as an ordinary function the compiler finds it free of side
// effects and drops every call to it before it would inline one.
[[gnu::always_inline]] inline void prefetch(const uint8_t* p) { __builtin_prefetch(p, 0, 3); }

template <>
V128 zero<V128>() {
  return _mm_setzero_si128();
}
template <>
V128 ones<V128>() {
  return _mm_set1_epi8(-1);
}

V128 lo8(V128 a, V128 b) { return _mm_unpacklo_epi8(a, b); }
V128 hi8(V128 a, V128 b) { return _mm_unpackhi_epi8(a, b); }
V128 pack(V128 lo, V128 hi) { return _mm_packus_epi16(lo, hi); }
V128 add16(V128 a, V128 b) { return _mm_add_epi16(a, b); }
V128 sub16(V128 a, V128 b) { return _mm_sub_epi16(a, b); }
V128 mullo16(V128 a, V128 b) { return _mm_mullo_epi16(a, b); }
V128 mulhi16(V128 a, V128 b) { return _mm_mulhi_epu16(a, b); }
template <int N>
V128 shr16(V128 a) {
  return _mm_srli_epi16(a, N);
}
V128 adds8(V128 a, V128 b) { return _mm_adds_epu8(a, b); }
V128 subs8(V128 a, V128 b) { return _mm_subs_epu8(a, b); }
V128 and8(V128 a, V128 b) { return _mm_and_si128(a, b); }
V128 or8(V128 a, V128 b) { return _mm_or_si128(a, b); }
V128 xor8(V128 a, V128 b) { return _mm_xor_si128(a, b); }

// ---- Rows shorter than a block (16 pixels, 48 bytes), held as the block's
// three vectors with 0 after the row's bytes. The byte shifts take
// immediates, so each takes a case per pixel count; both go through memory
// as whole aligned vectors, which the loads after the stores get back
// without waiting.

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
