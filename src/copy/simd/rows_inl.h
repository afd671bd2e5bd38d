// The row loops, window loops and row-table entries of every level, written
// once against the primitives each level's row file defines before it
// includes this inside its own namespace. Includes nothing itself (standard
// headers break inside a namespace); every level gets its own copy of every
// symbol here, so none can be linked from the wrong level.
//
// What a level defines first:
//   V, V16                 its widest vector and the 16-byte vector (the same
//                          type where the widest is 16 bytes)
//   load<W>, store         unaligned loads and stores of either width;
//   stream, store_fence    streaming stores of V and the fence after them;
//   prefetch               one cache line, never faulting
//   zero<W>, ones<W>, narrow<W>(V), splat16, splat8
//                          constants, and a V constant seen as a W
//   lo8, hi8, pack, add16, sub16, mullo16, mulhi16, shr16<N>, adds8, subs8,
//   and8, or8, xor8        byte unpacks with a second vector, the unsigned
//                          saturating pack, 16-bit arithmetic, saturating
//                          byte arithmetic and the logic, at either width
//   select(black, d, r)    black ? d : r, bytewise
//   is_zero                whether every byte of a V is 0
//   kOrSelect              whether (black & d) | r beats select() where r is
//                          0 under black
//   BlackMask              0xFF at the bytes of black source pixels:
//     Step<kHead, kEnd>(src)  for the step (three V vectors) at src; kHead /
//                             kEnd: it starts / ends the row, so no byte
//                             before / after it may be read.
//                             get<J>(s): vector J's mask, s its source bytes
//     Block<kHead>(src)       levels whose step is two blocks only: a lone
//                             block ending a row, first() the V vector's mask
//                             and rest() the V16 vector's after it
//
// A step is three V vectors, sizeof(V) pixels: one 48-byte block of 16
// pixels with 16-byte vectors, two with 32-byte ones. A row is a whole
// number of blocks: steps, then at most one lone block, V then V16. Blocks
// start on pixel boundaries.
//
// Rows get only disjoint source and destination bytes, so the order of loads
// and stores within a row is free, and a transparent row may load a
// destination byte and store it back unchanged.

namespace {

#include "copy/simd/kernels_inl.h"

constexpr size_t kStepBytes = 3 * sizeof(V);
constexpr size_t kStepPixels = sizeof(V);
constexpr bool kStepIsTwoBlocks = kStepPixels == 2 * kBlockPixels;

// The cache lines of both buffers kPrefetchAhead bytes on from a step.
[[gnu::always_inline]] inline void prefetch_step(const uint8_t* src, const uint8_t* dst) {
  for (size_t off = 0; off < kStepBytes; off += 64) {
    prefetch(src + kPrefetchAhead + off);
    prefetch(dst + kPrefetchAhead + off);
  }
}

// ---- Opaque rows: all six loads of a step before its three stores.

template <class K>
[[gnu::always_inline]] inline void opaque_step(const K& k, const uint8_t* src, uint8_t* dst) {
  constexpr size_t w = sizeof(V);
  const V s0 = load<V>(src), s1 = load<V>(src + w), s2 = load<V>(src + 2 * w);
  const V d0 = load<V>(dst), d1 = load<V>(dst + w), d2 = load<V>(dst + 2 * w);
  store(dst, k(s0, d0));
  store(dst + w, k(s1, d1));
  store(dst + 2 * w, k(s2, d2));
}

// A lone block ending the row, where a step is two blocks: V, then V16.
template <class K>
[[gnu::always_inline]] inline void opaque_block(const K& k, const uint8_t* src, uint8_t* dst) {
  constexpr size_t w = sizeof(V);
  store(dst, k(load<V>(src), load<V>(dst)));
  store(dst + w, k(load<V16>(src + w), load<V16>(dst + w)));
}

template <bool kFar, class K>
void opaque_row(const K& k, const uint8_t* src, uint8_t* dst, size_t pixels) {
  const size_t n = pixels * 3;
  size_t i = 0;
  for (; i + kStepBytes <= n; i += kStepBytes) {
    if constexpr (kFar) prefetch_step(src + i, dst + i);
    opaque_step(k, src + i, dst + i);
  }
  if constexpr (kStepIsTwoBlocks) {
    if (i < n) opaque_block(k, src + i, dst + i);
  }
}

// ---- Transparent rows.

// black ? d : k(s, d), bytewise, in the fewest operations the kernel allows.
template <class K, class W>
[[gnu::always_inline]] inline W visible(const K& k, W s, W d, W black) {
  if constexpr (requires { k.visible(s, d, black); }) {
    return k.visible(s, d, black);
  } else if constexpr (kOrSelect && K::kZeroAtBlack) {
    return or8(and8(black, d), k(s, d));
  } else {
    return select(black, d, k(s, d));
  }
}

// Whether every source byte of the `kSteps` steps at src is 0, so every
// pixel black.
template <size_t kSteps>
[[gnu::always_inline]] inline bool all_zero(const uint8_t* src) {
  V any = load<V>(src);
  for (size_t i = 1; i < 3 * kSteps; ++i) any = or8(any, load<V>(src + i * sizeof(V)));
  return is_zero(any);
}

// Steps tested together for black in the middle of a row: 96 bytes, 32
// pixels, at every level. Finer tests mispredict more often on pictures with
// short black runs than they save.
constexpr size_t kSkipSteps = kStepIsTwoBlocks ? 1 : 2;

// A step whose source bytes are all 0 is skipped: nothing to load, work or
// store. The test is loads and ORs only, so a mispredicted branch resolves
// early; any other step takes the masks and the select without
// branching. Deciding on the masks, or vector by vector, was measured
// slower: those branches follow the picture's edges, mispredict often, and
// resolve only at the end of the mask's shuffles.
//
// A kernel that keeps the destination byte under a source byte of 0 draws a
// black pixel as it should be left, so it needs no mask at all.
// kTested: the caller has tested it with its neighbour step, together, and
// found a source byte that is not 0 in one of them.
template <class K, bool kHead, bool kEnd, bool kTested = false, class M = BlackMask>
[[gnu::always_inline]] inline void transparent_step(const K& k, const uint8_t* src, uint8_t* dst) {
  constexpr size_t w = sizeof(V);
  if (!kTested && all_zero<1>(src)) return;
  if constexpr (K::kKeepsAtZero) {
    opaque_step(k, src, dst);
  } else {
    const typename M::template Step<kHead, kEnd> black(src);
    const V s0 = load<V>(src);
    store(dst, visible(k, s0, load<V>(dst), black.template get<0>(s0)));
    const V s1 = load<V>(src + w);
    store(dst + w, visible(k, s1, load<V>(dst + w), black.template get<1>(s1)));
    const V s2 = load<V>(src + 2 * w);
    store(dst + 2 * w, visible(k, s2, load<V>(dst + 2 * w), black.template get<2>(s2)));
  }
}

// A lone block ending the row, where a step is two blocks.
template <class K, bool kHead, class M = BlackMask>
[[gnu::always_inline]] inline void transparent_block(const K& k, const uint8_t* src, uint8_t* dst) {
  if constexpr (K::kKeepsAtZero) {
    opaque_block(k, src, dst);
  } else {
    constexpr size_t w = sizeof(V);
    const typename M::template Block<kHead> black(src);
    store(dst, visible(k, load<V>(src), load<V>(dst), black.first()));
    store(dst + w, visible(k, load<V16>(src + w), load<V16>(dst + w), black.rest()));
  }
}

// Steps, then at most one lone block.
template <bool kFar, class K>
void transparent_row(const K& k, const uint8_t* src, uint8_t* dst, size_t pixels) {
  const size_t steps = pixels / kStepPixels;
  const bool block = kStepIsTwoBlocks && pixels % kStepPixels != 0;
  if constexpr (kStepIsTwoBlocks) {
    if (steps == 0) {
      transparent_block<K, true>(k, src, dst);
      return;
    }
  }
  if (steps == 1 && !block) {
    transparent_step<K, true, true>(k, src, dst);
    return;
  }
  transparent_step<K, true, false>(k, src, dst);
  size_t i = 1;
  constexpr size_t kSkipBytes = kSkipSteps * kStepBytes;
  for (src += kStepBytes, dst += kStepBytes; i + kSkipSteps < steps;
       i += kSkipSteps, src += kSkipBytes, dst += kSkipBytes) {
    if constexpr (kFar) {
      for (size_t j = 0; j < kSkipSteps; ++j)
        prefetch_step(src + j * kStepBytes, dst + j * kStepBytes);
    }
    if (all_zero<kSkipSteps>(src)) continue;
    for (size_t j = 0; j < kSkipSteps; ++j) {
      transparent_step<K, false, false, true>(k, src + j * kStepBytes, dst + j * kStepBytes);
    }
  }
  // With two steps a test, one may be left before the last.
  for (; i + 1 < steps; ++i, src += kStepBytes, dst += kStepBytes) {
    transparent_step<K, false, false>(k, src, dst);
  }
  if (i < steps) {
    if (block) {
      transparent_step<K, false, false>(k, src, dst);
    } else {
      transparent_step<K, false, true>(k, src, dst);
    }
    src += kStepBytes;
    dst += kStepBytes;
  }
  if constexpr (kStepIsTwoBlocks) {
    if (block) transparent_block<K, false>(k, src, dst);
  }
}

// ---- The plain copy's opaque rows.

// Whole vectors from byte i on while they fit, four a step, then the last
// vector of the row once more, ending on its last byte: the bytes it shares
// with the one before are written twice, which is harmless since the source
// is not the destination. kStream: streaming stores, dst + i aligned; the
// last vector, which need not be, takes an ordinary store.
template <bool kStream>
[[gnu::always_inline]] inline void copy_vectors(const uint8_t* src, uint8_t* dst, size_t i,
                                                size_t n) {
  constexpr size_t w = sizeof(V);
  auto put = [](uint8_t* p, V v) {
    if constexpr (kStream) {
      stream(p, v);
    } else {
      store(p, v);
    }
  };
  for (; i + 4 * w <= n; i += 4 * w) {
    const V a = load<V>(src + i), b = load<V>(src + i + w);
    const V c = load<V>(src + i + 2 * w), e = load<V>(src + i + 3 * w);
    put(dst + i, a);
    put(dst + i + w, b);
    put(dst + i + 2 * w, c);
    put(dst + i + 3 * w, e);
  }
  for (; i + w <= n; i += w) put(dst + i, load<V>(src + i));
  if (i < n) store(dst + n - w, load<V>(src + n - w));
}

// Rows shorter than a vector move a 16-, 8- or 4-byte piece from each end,
// or 3 bytes, the pieces overlapping as above.
void copy_row(const uint8_t* src, uint8_t* dst, size_t n) {
  constexpr size_t w = sizeof(V);
  if (n >= w) {
    copy_vectors<false>(src, dst, 0, n);
  } else if (w > 16 && n >= 16) {
    const V16 a = load<V16>(src), b = load<V16>(src + n - 16);
    store(dst, a);
    store(dst + n - 16, b);
  } else if (n >= 8) {
    uint64_t a, b;
    __builtin_memcpy(&a, src, 8);
    __builtin_memcpy(&b, src + n - 8, 8);
    __builtin_memcpy(dst, &a, 8);
    __builtin_memcpy(dst + n - 8, &b, 8);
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

// For windows of kStreamBytes and more, n >= 256: the first vector as it is,
// then streaming stores from dst's first vector boundary on.
void stream_row(const uint8_t* src, uint8_t* dst, size_t n) {
  constexpr size_t w = sizeof(V);
  store(dst, load<V>(src));
  copy_vectors<true>(src, dst, w - (reinterpret_cast<uintptr_t>(dst) & (w - 1)), n);
}

// ---- Windows.

// Whether the window is past the caches is decided once for all its rows.
template <bool kTransparent, class K>
void window(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
            ptrdiff_t dst_stride, const RowParams& p) {
  const K k(p);
  auto each_row = [&]<bool kFar>() {
    for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
      if constexpr (kTransparent) {
        transparent_row<kFar>(k, src, dst, pixels);
      } else {
        opaque_row<kFar>(k, src, dst, pixels);
      }
    }
  };
  if (pixels * 3 * rows >= kStreamBytes) {
    each_row.template operator()<true>();
  } else {
    each_row.template operator()<false>();
  }
}

void plain_opaque_window(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                         ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams&) {
  const size_t n = pixels * 3;
  if (n >= 256 && n * rows >= kStreamBytes) {
    for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
      stream_row(src, dst, n);
    }
    store_fence();
    return;
  }
  if (copy_end_to_end(src, dst, n, rows, src_stride, dst_stride)) return;
  for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) copy_row(src, dst, n);
}

// Operations whose kernel depends on the prepared argument choose it once
// per window: KIf where kPick holds, KElse otherwise.
template <bool kTransparent, class KIf, class KElse, bool (*kPick)(const RowParams&)>
void picked_window(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                   ptrdiff_t ds, const RowParams& p) {
  if (kPick(p)) {
    window<kTransparent, KIf>(src, dst, pixels, rows, ss, ds, p);
  } else {
    window<kTransparent, KElse>(src, dst, pixels, rows, ss, ds, p);
  }
}
constexpr bool full_rate(const RowParams& p) { return p.value == 256; }
constexpr bool brightens(const RowParams& p) { return p.value >= 0; }

}  // namespace

// This level's entries of the row table. The additive and OR copies never
// read the copy mode, so they have opaque rows only.
void fill_rows(RowSlots& slots) {
  auto put = [&](OpId op, FastWindow opaque, WindowFn transparent) {
    slots[static_cast<int>(op)][static_cast<int>(Variant::kOpaque)] = opaque;
    slots[static_cast<int>(op)][static_cast<int>(Variant::kTransparent)] = {
        transparent, transparent ? kBlockPixels : 1};
  };
  auto blocks = [](WindowFn fn) { return FastWindow{fn, kBlockPixels}; };
  // The opaque plain copy's rows are block copies: rows of any length.
  put(OpId::kPlain, FastWindow{plain_opaque_window, 1}, window<true, PlainK>);
  put(OpId::kScreen, blocks(picked_window<false, ScreenFullK, ScreenK, full_rate>),
      picked_window<true, ScreenFullK, ScreenK, full_rate>);
  put(OpId::kAdd, blocks(picked_window<false, AddFullK, AddK, full_rate>), nullptr);
  put(OpId::kAlpha, blocks(window<false, AlphaK>), window<true, AlphaK>);
  put(OpId::kBrightness, blocks(picked_window<false, BrightenK, DarkenK, brightens>),
      picked_window<true, BrightenK, DarkenK, brightens>);
  put(OpId::kMultiply, blocks(window<false, MultiplyK>), window<true, MultiplyK>);
  put(OpId::kAnd, blocks(window<false, AndK>), window<true, AndK>);
  put(OpId::kOr, blocks(window<false, OrK>), nullptr);
  put(OpId::kNot, blocks(window<false, NotK>), window<true, NotK>);
}
