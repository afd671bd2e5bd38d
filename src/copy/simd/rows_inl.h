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
//   zero<W>, ones<W>, narrow<W>(V), splat_u16, splat_u8
//                          constants (16-bit or byte lanes), and a V constant
//                          seen as a W
//   lo_u8, hi_u8, pack, add_u16, sub_u16, mullo_u16, mulhi_u16, shr_u16<N>,
//   adds_u8, subs_u8, and_u8, or_u8, xor_u8
//                          byte unpacks with a second vector, the unsigned
//                          saturating pack, arithmetic on 16-bit lanes,
//                          saturating byte arithmetic and the logic, at
//                          either width; the suffix is the lane, never the
//                          vector (V16 is a 16-byte vector)
//   select(black, d, r)    black ? d : r, bytewise
//   is_zero                whether every byte of a V is 0
//   kOrSelect              whether (black & d) | r beats select() where r is
//                          0 under black
//   BlackMask              0xFF at the bytes of black source pixels:
//     Step<kEnd>(src)         for the step (three V vectors) at src; it reads
//                             no byte before the step (in place, the step
//                             before has just stored it, and a load would
//                             wait for the store), and with kEnd none after
//                             it. get<J>(s): vector J's mask, s its source
//                             bytes. kReadsAround: get() loads bytes of the
//                             vectors either side of J.
//     Block<kInside>(src)     levels whose step is two blocks only: the
//                             block at src, reading nothing outside it, or
//                             with kInside up to 4 bytes before it;
//                             first() the V vector's mask and rest() the V16
//                             vector's after it
//   gather_short, scatter_short, ShortMasks<kVectors>
//                             rows shorter than a block held in a block's
//                             three 16-byte vectors (see short_block)
//
// A step is three V vectors, sizeof(V) pixels: one 48-byte block of 16
// pixels with 16-byte vectors, two with 32-byte ones. Every row has one
// shape at every level: whole steps, then, where its width is not a whole
// number of steps, one partial step, worked by the same vector code:
//   - opaque rows, whose kernels work each byte on its own, end on the
//     row's last vector, which ends on its last byte and may overlap the
//     vector before it; rows shorter than a vector take two 16-, 8- or
//     4-byte pieces from either end, or one 3-byte pixel;
//   - transparent rows, whose black mask needs whole pixels, end on the
//     step that ends on the row's last byte (or, where a step is two blocks
//     and the rest fits in one, that block); a row shorter than a step is
//     two overlapping blocks where a step is two blocks, and where it is
//     shorter than a block, its bytes gathered into a block's vectors,
//     worked there and scattered back.
// No byte outside the row is read or written.
//
// Rows get source and destination bytes that are disjoint, the same bytes
// (in place), or the destination before the source within one row (a move
// to the left). Working forward, every step loads all of its inputs before
// its first store, and a row's closing piece, which overlaps what comes
// before it, is worked from loads taken before those bytes are stored: so
// no load reads a byte that the row has already written, and the bytes are
// those of the rows between separate buffers. A transparent row may load a
// destination byte and store it back unchanged.

namespace {

#include "copy/simd/kernels_inl.h"

constexpr size_t kStepBytes = 3 * sizeof(V);
constexpr size_t kStepPixels = sizeof(V);
constexpr size_t kBlockBytes = 3 * kBlockPixels;
constexpr bool kStepIsTwoBlocks = kStepPixels == 2 * kBlockPixels;
static_assert(kStepPixels == kBlockPixels || kStepIsTwoBlocks);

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

// A row shorter than a vector: a piece from either end, the second
// overlapping the first, both worked before either is stored.
template <class K>
[[gnu::always_inline]] inline void opaque_short(const K& k, const uint8_t* src, uint8_t* dst,
                                                size_t n) {
  if constexpr (sizeof(V) > 16) {
    if (n >= 16) {
      const V16 a = k(load<V16>(src), load<V16>(dst));
      const V16 b = k(load<V16>(src + n - 16), load<V16>(dst + n - 16));
      store(dst, a);
      store(dst + n - 16, b);
      return;
    }
  }
  auto pieces = [&]<int N>() __attribute__((always_inline)) {
    const V16 a = k(load_low<N>(src), load_low<N>(dst));
    const V16 b = k(load_low<N>(src + n - N), load_low<N>(dst + n - N));
    store_low<N>(dst, a);
    store_low<N>(dst + n - N, b);
  };
  if (n >= 8) {
    pieces.template operator()<8>();
  } else if (n >= 4) {
    pieces.template operator()<4>();
  } else if (n == 3) {
    store_low<3>(dst, k(load_low<3>(src), load_low<3>(dst)));
  }
}

// How an opaque row closes, the same for every row of a window: on its
// whole vectors, on a last 16-byte vector or on a last vector that ends on
// the row's last byte, or as a row shorter than a vector.
enum class Close { kWhole, kHalf, kVector, kShort };
constexpr Close close_of(size_t n) {
  const size_t rest = n % sizeof(V);
  if (n < sizeof(V)) return Close::kShort;
  if (rest == 0) return Close::kWhole;
  return sizeof(V) > 16 && rest <= 16 ? Close::kHalf : Close::kVector;
}

// Steps, then whole vectors, then the closing vector, worked before the
// row's first store, since it may overlap the vector before it.
template <bool kFar, Close kClose, class K>
[[gnu::always_inline]] inline void opaque_row(const K& k, const uint8_t* src, uint8_t* dst,
                                              size_t pixels) {
  constexpr size_t w = sizeof(V);
  const size_t n = pixels * 3;
  if constexpr (kClose == Close::kShort) {
    opaque_short(k, src, dst, n);
  } else {
    [[maybe_unused]] V last;
    [[maybe_unused]] V16 last16;
    if constexpr (kClose == Close::kHalf) {
      last16 = k(load<V16>(src + n - 16), load<V16>(dst + n - 16));
    } else if constexpr (kClose == Close::kVector) {
      last = k(load<V>(src + n - w), load<V>(dst + n - w));
    }
    size_t i = 0;
    for (; i + kStepBytes <= n; i += kStepBytes) {
      if constexpr (kFar) prefetch_step(src + i, dst + i);
      opaque_step(k, src + i, dst + i);
    }
    for (; i + w <= n; i += w) store(dst + i, k(load<V>(src + i), load<V>(dst + i)));
    if constexpr (kClose == Close::kHalf) {
      store(dst + n - 16, last16);
    } else if constexpr (kClose == Close::kVector) {
      store(dst + n - w, last);
    }
  }
}

// ---- Transparent rows.

// black ? d : k(s, d), bytewise, in the fewest operations the kernel allows.
template <class K, class W>
[[gnu::always_inline]] inline W visible(const K& k, W s, W d, W black) {
  if constexpr (requires { k.visible(s, d, black); }) {
    return k.visible(s, d, black);
  } else if constexpr (kOrSelect && K::kZeroAtBlack) {
    return or_u8(and_u8(black, d), k(s, d));
  } else {
    return select(black, d, k(s, d));
  }
}

// The OR of the source bytes of the `kSteps` steps at src: 0 where every
// pixel is black. Loads and ORs only, so a branch on it resolves as soon as
// the loads arrive.
template <size_t kSteps = 1>
[[gnu::always_inline]] inline V source_or(const uint8_t* src) {
  V any = load<V>(src);
  for (size_t i = 1; i < 3 * kSteps; ++i) any = or_u8(any, load<V>(src + i * sizeof(V)));
  return any;
}
template <size_t kSteps = 1>
[[gnu::always_inline]] inline bool all_black(const uint8_t* src) {
  return is_zero(source_or<kSteps>(src));
}

// A step through its black mask: black pixels keep their destination bytes.
// A kernel that keeps the destination byte under a source byte of 0 draws a
// black pixel as it should be left, so it needs no mask at all. Returns the
// OR of the step's source bytes when kCount asks for it, else 0: from the
// vectors it has loaded, since loading them again after the stores could
// wait for them.
template <class K, bool kEnd, bool kCount = false, class M = BlackMask>
[[gnu::always_inline]] inline V masked_step(const K& k, const uint8_t* src, uint8_t* dst) {
  constexpr size_t w = sizeof(V);
  if constexpr (K::kKeepsAtZero) {
    const V s0 = load<V>(src), s1 = load<V>(src + w), s2 = load<V>(src + 2 * w);
    const V d0 = load<V>(dst), d1 = load<V>(dst + w), d2 = load<V>(dst + 2 * w);
    store(dst, k(s0, d0));
    store(dst + w, k(s1, d1));
    store(dst + 2 * w, k(s2, d2));
    return kCount ? or_u8(or_u8(s0, s1), s2) : zero<V>();
  } else if constexpr (M::kReadsAround) {
    // Every mask before the first store, which would change the bytes the
    // next vector's mask reads.
    const typename M::template Step<kEnd> black(src);
    const V s0 = load<V>(src), s1 = load<V>(src + w), s2 = load<V>(src + 2 * w);
    const V m0 = black.template get<0>(s0), m1 = black.template get<1>(s1),
            m2 = black.template get<2>(s2);
    store(dst, visible(k, s0, load<V>(dst), m0));
    store(dst + w, visible(k, s1, load<V>(dst + w), m1));
    store(dst + 2 * w, visible(k, s2, load<V>(dst + 2 * w), m2));
    return kCount ? or_u8(or_u8(s0, s1), s2) : zero<V>();
  } else {
    // The mask loaded whole; each source vector just before its use, so
    // that few stay live. No store touches a byte a later load reads.
    const typename M::template Step<kEnd> black(src);
    const V s0 = load<V>(src);
    store(dst, visible(k, s0, load<V>(dst), black.template get<0>(s0)));
    const V s1 = load<V>(src + w);
    store(dst + w, visible(k, s1, load<V>(dst + w), black.template get<1>(s1)));
    const V any = or_u8(s0, s1), s2 = load<V>(src + 2 * w);
    store(dst + 2 * w, visible(k, s2, load<V>(dst + 2 * w), black.template get<2>(s2)));
    return kCount ? or_u8(any, s2) : zero<V>();
  }
}

// ---- The pieces that close a transparent row: worked from loads alone,
// stored later by put().

// A step's new bytes.
struct StepOut {
  V r0, r1, r2;
};
// A block's, where a step is two blocks.
struct BlockOut {
  V first;
  V16 rest;
};
[[gnu::always_inline]] inline void put(uint8_t* dst, const StepOut& o) {
  store(dst, o.r0);
  store(dst + sizeof(V), o.r1);
  store(dst + 2 * sizeof(V), o.r2);
}
[[gnu::always_inline]] inline void put(uint8_t* dst, const BlockOut& o) {
  store(dst, o.first);
  store(dst + sizeof(V), o.rest);
}

// The step at src; it reads nothing outside itself.
template <class K, class M = BlackMask>
[[gnu::always_inline]] inline StepOut step_out(const K& k, const uint8_t* src, const uint8_t* dst) {
  constexpr size_t w = sizeof(V);
  const V s0 = load<V>(src), s1 = load<V>(src + w), s2 = load<V>(src + 2 * w);
  const V d0 = load<V>(dst), d1 = load<V>(dst + w), d2 = load<V>(dst + 2 * w);
  if constexpr (K::kKeepsAtZero) {
    return {k(s0, d0), k(s1, d1), k(s2, d2)};
  } else {
    const typename M::template Step<true> black(src);
    return {visible(k, s0, d0, black.template get<0>(s0)),
            visible(k, s1, d1, black.template get<1>(s1)),
            visible(k, s2, d2, black.template get<2>(s2))};
  }
}

// The block (16 pixels) at src, which is the step where a step is one
// block; it reads nothing outside itself, or with kInside, where a step is
// two blocks, up to 4 bytes before itself.
template <class K, bool kInside = false, class M = BlackMask>
[[gnu::always_inline]] inline auto block_out(const K& k, const uint8_t* src, const uint8_t* dst) {
  if constexpr (!kStepIsTwoBlocks) {
    return step_out(k, src, dst);
  } else {
    constexpr size_t w = sizeof(V);
    const V s0 = load<V>(src), d0 = load<V>(dst);
    const V16 s1 = load<V16>(src + w), d1 = load<V16>(dst + w);
    if constexpr (K::kKeepsAtZero) {
      return BlockOut{k(s0, d0), k(s1, d1)};
    } else {
      const typename M::template Block<kInside> black(src);
      return BlockOut{visible(k, s0, d0, black.first()), visible(k, s1, d1, black.rest())};
    }
  }
}

// A row shorter than a block: its bytes gathered into a block's three
// 16-byte vectors, 0 after them, worked there with the black mask taken by
// shifts across the vectors, and the row's bytes scattered back. Source and
// destination are both read before anything is written.
template <int kVectors, class K>
[[gnu::always_inline]] inline void short_block(const K& k, const uint8_t* src, uint8_t* dst,
                                               size_t pixels) {
  alignas(16) V16 s[3], d[3], r[3];
  gather_short(src, pixels, s);
  V16 any = s[0];
  _Pragma("GCC unroll 3") for (int j = 1; j < kVectors; ++j) any = or_u8(any, s[j]);
  if (is_zero(any)) return;  // all black
  gather_short(dst, pixels, d);
  if constexpr (K::kKeepsAtZero) {
    _Pragma("GCC unroll 3") for (int j = 0; j < kVectors; ++j) r[j] = k(s[j], d[j]);
  } else {
    const ShortMasks<kVectors> black(s);
    _Pragma("GCC unroll 3") for (int j = 0; j < kVectors; ++j) r[j] =
        visible(k, s[j], d[j], black.m[j]);
  }
  scatter_short(dst, pixels, r);
}
// Only the vectors that hold the row's bytes are worked.
template <class K>
[[gnu::always_inline]] inline void short_block(const K& k, const uint8_t* src, uint8_t* dst,
                                               size_t pixels) {
  if (pixels <= 5) return short_block<1>(k, src, dst, pixels);
  if (pixels <= 10) return short_block<2>(k, src, dst, pixels);
  short_block<3>(k, src, dst, pixels);
}

// A row shorter than a step: two blocks from either end, overlapping, both
// worked before either is stored, or a short block.
template <class K>
[[gnu::always_inline]] inline void short_row(const K& k, const uint8_t* src, uint8_t* dst,
                                             size_t pixels) {
  const size_t n = 3 * pixels;
  if constexpr (kStepIsTwoBlocks) {
    if (pixels >= kBlockPixels) {
      const uint8_t* b_src = src + n - kBlockBytes;
      if (is_zero(or_u8(or_u8(load<V>(src), load<V>(src + kBlockBytes - sizeof(V))),
                      or_u8(load<V>(b_src), load<V>(b_src + kBlockBytes - sizeof(V))))))
        return;  // all black
      const BlockOut a = block_out(k, src, dst);
      if (pixels == kBlockPixels) return put(dst, a);
      const BlockOut b = block_out(k, b_src, dst + n - kBlockBytes);
      put(dst, a);
      put(dst + n - kBlockBytes, b);
      return;
    }
  }
  short_block(k, src, dst, pixels);
}
// A window of such rows, which have no units to skip; out of line, once for
// each kernel, and the kernel by value (see WindowCursor).
template <class K>
[[gnu::noinline]] void short_transparent_rows(const K k, const uint8_t* src, uint8_t* dst,
                                              size_t pixels, size_t rows, ptrdiff_t src_stride,
                                              ptrdiff_t dst_stride) {
  for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
    short_row(k, src, dst, pixels);
  }
}

// A transparent row is seen as units (see skip_choice.h): its first step,
// the middle steps kUnitSteps at a time, the steps left over before the last
// one by one, and its last step; the piece that closes a row is not a unit.
// transparent_row walks that shape once for every kind of row; the walk
// says what is done with each step and each unit. Finer tests than a unit
// would mispredict more often on pictures with short black runs than they
// save.
constexpr size_t kUnitSteps = kUnitPixels / kStepPixels;
constexpr size_t kUnitBytes = kUnitSteps * kStepBytes;
static_assert(kUnitSteps * kStepPixels == kUnitPixels);

// kFar: the window is past the caches. Whether it is, is decided once for
// all its rows; each row's walk then takes the loop over its middle units
// compiled for it, since even a predicted test at every unit slowed the
// skipping rows (docs/performance.md, "What the code's choices measured"). The rest of
// the row is compiled once.
template <bool kFar>
[[gnu::always_inline]] inline void prefetch_unit(const uint8_t* src, const uint8_t* dst) {
  if constexpr (kFar) {
    for (size_t j = 0; j < kUnitSteps; ++j)
      prefetch_step(src + j * kStepBytes, dst + j * kStepBytes);
  }
}

// The row's last whole step at src and the `rest` < kStepPixels pixels
// after it. They are closed by the step that ends on the row's last byte,
// or, where a step is two blocks and the rest fits in one, by that block:
// it may overlap the last whole step, so it is worked before that step's
// stores and stored after them. The last whole step reads nothing after
// itself (the rest may be shorter than what a step would read ahead).
template <class Walk, class K>
[[gnu::always_inline]] inline void last_step(Walk& walk, const K& k, const uint8_t* src,
                                             uint8_t* dst, size_t rest) {
  if (rest == 0) return walk.template step<true>(k, src, dst);
  const uint8_t* src_end = src + kStepBytes + 3 * rest;
  uint8_t* dst_end = dst + kStepBytes + 3 * rest;
  // A walk that skips black steps skips a black piece too.
  if constexpr (kStepIsTwoBlocks) {
    if (rest <= kBlockPixels) {
      const uint8_t* at = src_end - kBlockBytes;
      const bool skip = Walk::kSkips && is_zero(or_u8(load<V>(at), load<V>(src_end - sizeof(V))));
      if (rest == kBlockPixels) {
        // The block starts where the step ends: it is worked after it.
        walk.template step<false>(k, src, dst);
        if (!skip) put(dst_end - kBlockBytes, block_out<K, true>(k, at, dst_end - kBlockBytes));
        return;
      }
      BlockOut piece{};
      if (!skip) piece = block_out(k, at, dst_end - kBlockBytes);
      walk.template step<true>(k, src, dst);
      if (!skip) put(dst_end - kBlockBytes, piece);
      return;
    }
  }
  const uint8_t* at = src_end - kStepBytes;
  const bool skip = Walk::kSkips && all_black(at);
  StepOut piece{};
  if (!skip) piece = step_out(k, at, dst_end - kStepBytes);
  walk.template step<true>(k, src, dst);
  if (!skip) put(dst_end - kStepBytes, piece);
}

template <class Walk, class K>
[[gnu::always_inline]] inline void transparent_row(Walk& walk, const K& k, const uint8_t* src,
                                                   uint8_t* dst, size_t pixels) {
  if (pixels < kStepPixels) return short_transparent_rows(k, src, dst, pixels, 1, 0, 0);
  const size_t steps = pixels / kStepPixels, rest = pixels % kStepPixels;
  if (steps > 1) {
    walk.template step<false>(k, src, dst);
    // The middle units: steps 1 .. i - 1, i the first step after them.
    size_t i = walk.units(k, src, dst, steps);
    src += i * kStepBytes, dst += i * kStepBytes;
    for (; i + 1 < steps; ++i, src += kStepBytes, dst += kStepBytes) {
      walk.template step<false>(k, src, dst);
    }
  }
  last_step(walk, k, src, dst, rest);
}

// Every step through its mask, without a branch on the picture; kCount: it
// also counts what it finds, without one.
template <bool kCount>
struct MaskEvery {
  static constexpr bool kSkips = false;
  bool far;
  FindingsCounter count{};
  template <bool kEnd, class K>
  [[gnu::always_inline]] void step(const K& k, const uint8_t* src, uint8_t* dst) {
    const V any = masked_step<K, kEnd, kCount>(k, src, dst);
    if constexpr (kCount) count.add(is_zero(any));
  }
  // The middle units of a row of `steps` steps at src; returns the step
  // after them.
  template <class K>
  [[gnu::always_inline]] size_t units(const K& k, const uint8_t* src, uint8_t* dst, size_t steps) {
    return far ? units_of<true>(k, src, dst, steps) : units_of<false>(k, src, dst, steps);
  }
  template <bool kFar, class K>
  [[gnu::always_inline]] size_t units_of(const K& k, const uint8_t* src, uint8_t* dst,
                                         size_t steps) {
    size_t i = 1;
    for (src += kStepBytes, dst += kStepBytes; i + kUnitSteps < steps;
         i += kUnitSteps, src += kUnitBytes, dst += kUnitBytes) {
      prefetch_unit<kFar>(src, dst);
      V any = masked_step<K, false, kCount>(k, src, dst);
      for (size_t j = 1; j < kUnitSteps; ++j) {
        any = or_u8(any, masked_step<K, false, kCount>(k, src + j * kStepBytes,
                                                            dst + j * kStepBytes));
      }
      if constexpr (kCount) count.add(is_zero(any));
    }
    return i;
  }
};

// A unit whose source bytes are all 0 is skipped: nothing to load, work or
// store. The units go by runs: those with colour up to the next black one,
// then the black ones up to the next with colour, so where black comes in
// long runs the branches mispredict about once at either end of a run.
// What a sprite's rows, which never choose, count: nothing.
struct NoCount {
  [[gnu::always_inline]] void add(bool) {}
  [[gnu::always_inline]] RowFindings finish() const { return {}; }
};

template <class Count = FindingsCounter>
struct SkipBlack {
  static constexpr bool kSkips = true;
  bool far;
  Count count{};
  template <bool kEnd, class K>
  [[gnu::always_inline]] void step(const K& k, const uint8_t* src, uint8_t* dst) {
    const bool black = all_black(src);
    if (!black) masked_step<K, kEnd>(k, src, dst);
    count.add(black);
  }
  template <class K>
  [[gnu::always_inline]] size_t units(const K& k, const uint8_t* src, uint8_t* dst, size_t steps) {
    return far ? units_of<true>(k, src, dst, steps) : units_of<false>(k, src, dst, steps);
  }
  template <bool kFar, class K>
  [[gnu::always_inline]] size_t units_of(const K& k, const uint8_t* src, uint8_t* dst,
                                         size_t steps) {
    size_t i = 1;
    auto at = [](size_t j) { return j * kStepBytes; };
    while (i + kUnitSteps < steps) {
      for (; i + kUnitSteps < steps && !all_black<kUnitSteps>(src + at(i)); i += kUnitSteps) {
        prefetch_unit<kFar>(src + at(i), dst + at(i));
        for (size_t j = 0; j < kUnitSteps; ++j) {
          masked_step<K, false>(k, src + at(i + j), dst + at(i + j));
        }
        count.add(false);
      }
      if (i + kUnitSteps >= steps) break;
      do {
        prefetch_unit<kFar>(src + at(i), dst + at(i));
        count.add(true);
        i += kUnitSteps;
      } while (i + kUnitSteps < steps && all_black<kUnitSteps>(src + at(i)));
    }
    return i;
  }
};

// The rows of a window that is not a sprite are walked by loops of one kind
// of row each, each loop out of line, which hand over to each other where
// the choice changes: with the kinds of row inlined together into one loop,
// each was compiled with fewer registers and ran slower, and a call for
// every row slowed the skipping rows of a sprite sheet. The loops take the
// kernel by value: one reached through a reference may lie where the rows
// store, so its constants were loaded again at every step. Each of these
// measured (docs/performance.md, "What the code's choices measured"). The
// cursor moves over a window's rows, a pointer pair a row.
struct WindowCursor {
  const uint8_t* src;
  uint8_t* dst;
  size_t pixels, rows;
  ptrdiff_t src_stride, dst_stride;
  bool far;  // past the caches: the rows prefetch
  void next() { src -= src_stride, dst -= dst_stride; }
};

// A row walked by Walk, and what it found.
template <class Walk, class K>
[[gnu::always_inline]] inline RowFindings walk_row(const K& k, const uint8_t* src, uint8_t* dst,
                                                   size_t pixels, bool far = false) {
  Walk walk{far};
  transparent_row(walk, k, src, dst, pixels);
  return walk.count.finish();
}

template <class K>
[[gnu::noinline]] RowFindings counting_row(const K k, const WindowCursor& at) {
  return walk_row<MaskEvery<true>>(k, at.src, at.dst, at.pixels, at.far);
}

// Branch-free rows, counting or not, from row r on while the choice says so;
// returns the row after the last.
template <class K>
[[gnu::noinline]] size_t branch_free_rows(const K k, WindowCursor& at, size_t r, SkipState& s,
                                          RowReport* report) {
  for (; r < at.rows; ++r, at.next()) {
    const RowWork work = next_work(s);
    if (work == RowWork::kSkip) break;
    RowFindings found{};
    if (work == RowWork::kCount) {
      found = counting_row(k, at);
    } else {
      walk_row<MaskEvery<false>>(k, at.src, at.dst, at.pixels, at.far);
    }
    after_row(s, work, found, learnt_run_cost<K>());
    report_row(report, work, found, learnt_run_cost<K>());
  }
  return r;
}

// Skipping rows from row r on while the choice holds (every row of a
// sprite); returns the row after the last.
template <class K>
[[gnu::noinline]] size_t skipping_rows(const K k, WindowCursor& at, size_t r, SkipState& s,
                                       RowReport* report) {
  for (; r < at.rows && next_work(s) == RowWork::kSkip; ++r, at.next()) {
    const RowFindings found = walk_row<SkipBlack<>>(k, at.src, at.dst, at.pixels, at.far);
    after_row(s, RowWork::kSkip, found, learnt_run_cost<K>());
    report_row(report, RowWork::kSkip, found, learnt_run_cost<K>());
  }
  return r;
}

// The rows of a window that chooses: each row does what the choice says,
// and the choice learns from what it found. Also a sprite's rows when they
// report what they found, all skipping, and the rows that tests and
// benchmarks ask to be branch-free.
template <class K>
[[gnu::noinline]] void chosen_rows(const K& k, WindowCursor at, const RowParams& p,
                                   bool branch_free) {
  SkipState own = start_window(at.pixels * 3 * at.rows);
  SkipState& s = p.skip != nullptr ? *p.skip : own;
  if (branch_free) s = always_branch_free();
  // Each loop is entered only for a row it works: a window handed over a row
  // at a time calls one of them a row.
  size_t r = 0;
  while (r < at.rows) {
    if (next_work(s) == RowWork::kSkip) {
      r = skipping_rows(k, at, r, s, p.report);
    } else {
      r = branch_free_rows(k, at, r, s, p.report);
    }
  }
}

// A sprite's rows of exactly kSteps steps, skipping their black steps.
template <size_t kSteps, class K>
[[gnu::always_inline]] inline void short_sprite_rows(const K& k, const uint8_t* src, uint8_t* dst,
                                                     size_t rows, ptrdiff_t src_stride,
                                                     ptrdiff_t dst_stride) {
  static_assert(kSteps == 1 || kSteps == 2);
  for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
    SkipBlack<NoCount> walk{false};
    walk.template step<kSteps == 1>(k, src, dst);
    if constexpr (kSteps == 2)
      walk.template step<true>(k, src + kStepBytes, dst + kStepBytes);
  }
}

// A window's transparent rows. The choice is the window's own, or the one
// the caller carries from call to call (RowParams::skip). A sprite skips in
// every row, in one loop with the row inlined; a window past the caches is
// never a sprite. kRows: the module's rows, or those of tests and
// benchmarks, which are branch-free in every row.
template <TransparentRows kRows, class K>
void transparent_rows(const K& k, const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                      ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p, bool far) {
  if (pixels < kStepPixels && p.report == nullptr) {
    return short_transparent_rows(k, src, dst, pixels, rows, src_stride, dst_stride);
  }
  constexpr bool kBranchFree = kRows == TransparentRows::kBranchFree;
  if (!kBranchFree && !far) {
    const bool sprite = p.skip != nullptr ? p.skip->sprite : start_window(pixels * 3 * rows).sprite;
    if (sprite && p.report == nullptr) {
      // Rows of one or two steps (32- and 64-pixel sprites at AVX2) in loops
      // of their own: the whole row's walk around them slowed the 32-bit
      // build's 32x32 sprites (docs/performance.md, "What the code's choices measured").
      if (pixels == kStepPixels) {
        return short_sprite_rows<1>(k, src, dst, rows, src_stride, dst_stride);
      }
      if (pixels == 2 * kStepPixels) {
        return short_sprite_rows<2>(k, src, dst, rows, src_stride, dst_stride);
      }
      for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
        walk_row<SkipBlack<NoCount>>(k, src, dst, pixels);
      }
      return;
    }
  }
  chosen_rows(k, WindowCursor{src, dst, pixels, rows, src_stride, dst_stride, far}, p, kBranchFree);
}

// ---- The plain copy's opaque rows.

// Whole vectors from byte i on while they fit, four a step, then `last`, the
// row's last vector, ending on its last byte, loaded before the row's first
// store: it may overlap the vector before it, whose bytes a move to the left
// has changed by then. kStream: streaming stores, dst + i aligned; the last
// vector, which need not be, takes an ordinary store.
template <bool kStream>
[[gnu::always_inline]] inline void copy_vectors(const uint8_t* src, uint8_t* dst, size_t i,
                                                size_t n, V last) {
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
  if (i < n) store(dst + n - w, last);
}

// Rows shorter than a vector move a 16-, 8- or 4-byte piece from each end,
// or 3 bytes, the pieces overlapping, both loaded before either is stored.
[[gnu::always_inline]] inline void copy_row(const uint8_t* src, uint8_t* dst, size_t n) {
  constexpr size_t w = sizeof(V);
  if (n >= w) {
    copy_vectors<false>(src, dst, 0, n, load<V>(src + n - w));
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

// For windows of kStreamBytes and more, n >= 256: the bytes up to dst's
// first vector boundary as a short row, then streaming stores from there.
void stream_row(const uint8_t* src, uint8_t* dst, size_t n) {
  constexpr size_t w = sizeof(V);
  const V last = load<V>(src + n - w);
  const size_t head = w - (reinterpret_cast<uintptr_t>(dst) & (w - 1));
  copy_row(src, dst, head);
  copy_vectors<true>(src, dst, head, n, last);
}

// ---- Windows.

// A window of one row is one of many handed over a row at a time, in their
// order (one within one buffer whose spans overlap: its rows fall in memory,
// where the hardware prefetchers do not look); its strides say where the
// next row lies. Transparent rows fetch its first lines before they work
// their own, which made them faster; opaque rows measured slower with the
// fetch, and do without (docs/performance.md).
[[gnu::always_inline]] inline void prefetch_next_row_start(const uint8_t* src, const uint8_t* dst) {
  for (size_t off = 0; off < kNextRowStartBytes; off += 64) {
    prefetch(src + off);
    prefetch(dst + off);
  }
}

// Whether the window is past the caches is decided once for all its rows;
// there the rows prefetch where the kernel says so for this level and
// variant.
template <bool kTransparent, class K, TransparentRows kRows = TransparentRows::kChoosing>
void window(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
            ptrdiff_t dst_stride, const RowParams& p) {
  const K k(p);
  const bool far = K::prefetches(kTransparent) && pixels * 3 * rows >= kStreamBytes;
  if constexpr (kTransparent) {
    if (rows == 1) prefetch_next_row_start(src - src_stride, dst - dst_stride);
    transparent_rows<kRows>(k, src, dst, pixels, rows, src_stride, dst_stride, p, far);
  } else {
    // Opaque rows prefetch every step: their loops are compiled both ways.
    auto each_row = [&]<bool kFar>() {
      auto rows_of = [&]<Close kClose>() __attribute__((always_inline)) {
        for (size_t r = 0; r < rows; ++r, src -= src_stride, dst -= dst_stride) {
          opaque_row<kFar, kClose>(k, src, dst, pixels);
        }
      };
      switch (close_of(pixels * 3)) {
        case Close::kWhole:
          return rows_of.template operator()<Close::kWhole>();
        case Close::kHalf:
          if constexpr (sizeof(V) > 16) return rows_of.template operator()<Close::kHalf>();
          return;
        case Close::kVector:
          return rows_of.template operator()<Close::kVector>();
        case Close::kShort:
          return rows_of.template operator()<Close::kShort>();
      }
    };
    if constexpr (K::prefetches(false)) {
      if (far) return each_row.template operator()<true>();
    }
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
template <class KIf, class KElse, bool (*kPick)(const RowParams&)>
struct Picked;
constexpr bool full_rate(const RowParams& p) { return p.value == 256; }
constexpr bool brightens(const RowParams& p) { return p.value >= 0; }

// Each operation's kernel at this level. An operation of VK_COPY_OPS without
// one here fails to compile; one whose rows stay scalar names void.
template <OpId>
struct OpKernel;
template <> struct OpKernel<OpId::kPlain> { using type = PlainK; };
template <> struct OpKernel<OpId::kScreen> { using type = Picked<ScreenFullK, ScreenK, full_rate>; };
template <> struct OpKernel<OpId::kAdd> { using type = Picked<AddFullK, AddK, full_rate>; };
template <> struct OpKernel<OpId::kAlpha> { using type = AlphaK; };
template <> struct OpKernel<OpId::kBrightness> { using type = Picked<BrightenK, DarkenK, brightens>; };
template <> struct OpKernel<OpId::kMultiply> { using type = MultiplyK; };
template <> struct OpKernel<OpId::kAnd> { using type = AndK; };
template <> struct OpKernel<OpId::kOr> { using type = OrK; };
template <> struct OpKernel<OpId::kNot> { using type = NotK; };

// The window function of kernel K in either variant (and, for the
// transparent one, for kRows).
template <bool kTransparent, class K, TransparentRows kRows = TransparentRows::kChoosing>
struct WindowOf {
  static constexpr WindowFn fn = window<kTransparent, K, kRows>;
};
template <>
struct WindowOf<false, PlainK> {
  static constexpr WindowFn fn = plain_opaque_window;
};
template <bool kTransparent, class KIf, class KElse, bool (*kPick)(const RowParams&),
          TransparentRows kRows>
struct WindowOf<kTransparent, Picked<KIf, KElse, kPick>, kRows> {
  static void fn(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t ss,
                 ptrdiff_t ds, const RowParams& p) {
    if (kPick(p)) {
      window<kTransparent, KIf, kRows>(src, dst, pixels, rows, ss, ds, p);
    } else {
      window<kTransparent, KElse, kRows>(src, dst, pixels, rows, ss, ds, p);
    }
  }
};

// This level's entries of the row table, operation kOp's and those after it.
template <int kOp = 0>
void fill(RowSlots& slots, TransparentRows t) {
  if constexpr (kOp < kOpCount) {
    constexpr OpId op = static_cast<OpId>(kOp);
    using K = typename OpKernel<op>::type;
    if constexpr (!__is_same(K, void)) {
      slots[kOp][static_cast<int>(Variant::kOpaque)] = {WindowOf<false, K>::fn};
      if constexpr (kOpReadsCopyMode[kOp]) {
        slots[kOp][static_cast<int>(Variant::kTransparent)] = {
            t == TransparentRows::kBranchFree
                ? WindowOf<true, K, TransparentRows::kBranchFree>::fn
                : WindowOf<true, K>::fn};
      }
    }
    fill<kOp + 1>(slots, t);
  }
}

}  // namespace

size_t fill_rows(RowSlots& slots, TransparentRows t) {
  fill(slots, t);
  return kStepPixels;
}
