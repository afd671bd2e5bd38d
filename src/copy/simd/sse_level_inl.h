// What a level whose widest vector is 16 bytes adds to the 16-byte
// primitives (see rows_inl.h): everything but its black-pixel mask. Included
// inside the level's namespace after vec128_inl.h; includes nothing.

using V = V128;
using V16 = V128;

template <class W>
W narrow(V v) {
  return v;
}
V splat_u16(int v) { return _mm_set1_epi16(static_cast<short>(v)); }
V splat_u8(int v) { return _mm_set1_epi8(static_cast<char>(v)); }

// r ^ ((r ^ d) & black): d under black, r elsewhere. Kernels that give 0
// under black take the cheaper (black & d) | r.
V select(V black, V d, V r) { return xor_u8(r, and_u8(xor_u8(r, d), black)); }
constexpr bool kOrSelect = true;

bool is_zero(V v) { return _mm_movemask_epi8(_mm_cmpeq_epi8(v, zero<V>())) == 0xFFFF; }
