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
    if constexpr (N == 4) {
      uint32_t v;
      __builtin_memcpy(&v, p, 4);
      return _mm_cvtsi32_si128(static_cast<int>(v));
    } else {
      // Built in a register: the compiler would rather copy the 3 bytes into
      // a word on the stack and read it back whole, which waits for the
      // bytes' stores to leave the store buffer; the empty asm stops it.
      uint16_t lo;
      __builtin_memcpy(&lo, p, 2);
      uint32_t v = lo | static_cast<uint32_t>(p[2]) << 16;
      __asm__("" : "+r"(v));
      return _mm_cvtsi32_si128(static_cast<int>(v));
    }
  }
}
template <int N>
void store_low(uint8_t* p, V128 v) {
  if constexpr (N == 8) {
    _mm_storel_epi64(reinterpret_cast<V128*>(p), v);
  } else {
    const auto x = static_cast<uint32_t>(_mm_cvtsi128_si32(v));
    if constexpr (N == 4) {
      __builtin_memcpy(p, &x, 4);
    } else {
      const auto lo = static_cast<uint16_t>(x);
      __builtin_memcpy(p, &lo, 2);
      p[2] = static_cast<uint8_t>(x >> 16);
    }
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

V128 lo_u8(V128 a, V128 b) { return _mm_unpacklo_epi8(a, b); }
V128 hi_u8(V128 a, V128 b) { return _mm_unpackhi_epi8(a, b); }
V128 pack(V128 lo, V128 hi) { return _mm_packus_epi16(lo, hi); }
V128 add_u16(V128 a, V128 b) { return _mm_add_epi16(a, b); }
V128 sub_u16(V128 a, V128 b) { return _mm_sub_epi16(a, b); }
V128 mullo_u16(V128 a, V128 b) { return _mm_mullo_epi16(a, b); }
V128 mulhi_u16(V128 a, V128 b) { return _mm_mulhi_epu16(a, b); }
template <int N>
V128 shr_u16(V128 a) {
  return _mm_srli_epi16(a, N);
}
V128 adds_u8(V128 a, V128 b) { return _mm_adds_epu8(a, b); }
V128 subs_u8(V128 a, V128 b) { return _mm_subs_epu8(a, b); }
V128 and_u8(V128 a, V128 b) { return _mm_and_si128(a, b); }
V128 or_u8(V128 a, V128 b) { return _mm_or_si128(a, b); }
V128 xor_u8(V128 a, V128 b) { return _mm_xor_si128(a, b); }
