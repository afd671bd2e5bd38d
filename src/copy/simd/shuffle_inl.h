// What the levels with a byte shuffle (SSSE3, AVX2) share on 16-byte
// vectors: the black mask of a block from four 12-byte groups, and rows
// shorter than a block (see rows_inl.h). Included inside the level's
// namespace after vec128_inl.h; includes nothing.

// Four pixels' three bytes each into the low three bytes of a 32-bit lane, 0
// above them: from bytes 0..11 of a vector, or from bytes 4..15.
alignas(16) constexpr int8_t kLanesLow[16] = {0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1};
alignas(16) constexpr int8_t kLanesHigh[16] = {4,  5,  6,  -1, 7,  8,  9,  -1,
                                               10, 11, 12, -1, 13, 14, 15, -1};
// Byte i of vector j of a block takes the byte of its pixel, (16j + i) / 3.
alignas(16) constexpr int8_t kBlockSpread[3][16] = {
    {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5},
    {5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10},
    {10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15}};

[[gnu::always_inline]] inline V128 shuffle_u8(V128 v, const int8_t* indices) {
  return _mm_shuffle_epi8(v, _mm_load_si128(reinterpret_cast<const V128*>(indices)));
}

// 0xFF at the block's black pixels, one byte a pixel, from its bytes 0..11,
// 12..23, 24..35 (each at bytes 0..11 of a vector) and 36..47 (at bytes
// 4..15). The signed packs of the lanes leave one byte a pixel that is 0
// exactly where the pixel is black (a lane of 1..0xFFFFFF saturates to a
// positive word and byte).
[[gnu::always_inline]] inline V128 block_black_pixels(V128 a, V128 b, V128 c, V128 e) {
  a = shuffle_u8(a, kLanesLow), b = shuffle_u8(b, kLanesLow);
  c = shuffle_u8(c, kLanesLow), e = shuffle_u8(e, kLanesHigh);
  const V128 packed = _mm_packs_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, e));
  return _mm_cmpeq_epi8(packed, _mm_setzero_si128());
}

// ---- Rows shorter than a block, held as the block's three vectors with 0
// after the row's bytes.

// Bytes moved k places down (toward byte 0) or up, 0 shifted in, for k in
// 0..16: a shuffle through a window of indices, -1 on either side.
alignas(16) constexpr int8_t kByteWindow[48] = {
    -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0,  1,  2,  3,  4,  5,  6,  7,
    8,  9,  10, 11, 12, 13, 14, 15, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
[[gnu::always_inline]] inline V128 bytes_down(V128 v, size_t k) {
  return _mm_shuffle_epi8(v, load<V128>(reinterpret_cast<const uint8_t*>(kByteWindow) + 16 + k));
}
[[gnu::always_inline]] inline V128 bytes_up(V128 v, size_t k) {
  return _mm_shuffle_epi8(v, load<V128>(reinterpret_cast<const uint8_t*>(kByteWindow) + 16 - k));
}

// The row's `pixels` (0..15) pixels at p into c[0..2]: pieces from either
// end, the last moved into place.
[[gnu::always_inline]] inline void gather_short(const uint8_t* p, size_t pixels, V128* c) {
  const size_t n = 3 * pixels;
  const V128 z = _mm_setzero_si128();
  if (n >= 32) {
    c[0] = load<V128>(p), c[1] = load<V128>(p + 16);
    c[2] = bytes_down(load<V128>(p + n - 16), 48 - n);
  } else if (n >= 16) {
    c[0] = load<V128>(p), c[1] = bytes_down(load<V128>(p + n - 16), 32 - n), c[2] = z;
  } else if (n >= 8) {
    c[0] = _mm_or_si128(load_low<8>(p), bytes_up(load_low<8>(p + n - 8), n - 8));
    c[1] = c[2] = z;
  } else if (n >= 4) {
    c[0] = _mm_or_si128(load_low<4>(p), bytes_up(load_low<4>(p + n - 4), n - 4));
    c[1] = c[2] = z;
  } else {
    c[0] = n == 3 ? load_low<3>(p) : z, c[1] = c[2] = z;
  }
}

// Stores the first `pixels` pixels of c[0..2] at p, and nothing after them.
[[gnu::always_inline]] inline void scatter_short(uint8_t* p, size_t pixels, const V128* c) {
  const size_t n = 3 * pixels;
  if (n >= 32) {
    store(p, c[0]);
    store(p + 16, c[1]);
    store(p + n - 16, _mm_or_si128(bytes_down(c[1], n - 32), bytes_up(c[2], 48 - n)));
  } else if (n >= 16) {
    store(p, c[0]);
    store(p + n - 16, _mm_or_si128(bytes_down(c[0], n - 16), bytes_up(c[1], 32 - n)));
  } else if (n >= 8) {
    store_low<8>(p, c[0]);
    store_low<8>(p + n - 8, bytes_down(c[0], n - 8));
  } else if (n >= 4) {
    store_low<4>(p, c[0]);
    store_low<4>(p + n - 4, bytes_down(c[0], n - 4));
  } else if (n == 3) {
    store_low<3>(p, c[0]);
  }
}

// The black masks of the first kVectors vectors of the block held in c.
template <int kVectors>
struct ShortMasks {
  V128 m[kVectors];
  [[gnu::always_inline]] explicit ShortMasks(const V128* c) {
    const V128 pixels = block_black_pixels(c[0], _mm_alignr_epi8(c[1], c[0], 12),
                                           _mm_alignr_epi8(c[2], c[1], 8), c[2]);
    _Pragma("GCC unroll 3") for (int j = 0; j < kVectors; ++j) m[j] =
        shuffle_u8(pixels, kBlockSpread[j]);
  }
};
