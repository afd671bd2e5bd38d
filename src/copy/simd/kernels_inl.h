// The nine operations' vector kernels, written once for every level.
//
// Included by each level's row file inside that level's namespace, after the
// level has defined its primitives (see rows_inl.h), so every level compiles
// its own copy of every kernel. Includes nothing: a standard header opened
// inside a namespace breaks.
//
// A kernel maps source bytes s and destination bytes d, a vector W of either
// width the level has, to the new bytes, each byte by its operation's formula
// across pixel boundaries. Constants are held at the widest width V and
// narrowed to W. Every kernel is forced inline: at -O2 the compiler called
// the alpha and screen kernels out of line from some rows, one call per
// vector. kZeroAtBlack: the new byte is 0 wherever the source byte is
// 0, so under a black pixel the kernel's bytes are 0 already. kKeepsAtZero:
// the new byte is the destination byte wherever the source byte is 0, so
// under a black pixel the kernel leaves the destination as it is.
// Every kernel says whether its rows prefetch past the caches
// (memory_tuning.h), by variant, through the base it derives
// from. With the rows rising in memory, as the driver walks them, the
// hardware prefetchers keep up with the byte-wise kernels' opaque rows and
// with the multiply's, which measured slower with prefetches on two
// machines; every transparent row, and the opaque rows of the screen, alpha
// and additive blends, measured faster with them, or even, on both
// (docs/performance.md, "What the code's choices measured"). Measured at AVX2 only; the other
// levels follow.
// kLearntRunCost, where a kernel has one: what a run of black units that the
// row before had too costs its skipping rows, in units of its work
// (skip_choice.h); nothing unless said. The byte-wise kernels' work (the
// plain copy, AND, NOT, brightness) is little more than the select, so
// predicted branches still cost them: skipping on bands of repeated rows
// measured slower for them at no cost, and still lost at a cost of one
// unit, while the kernels that multiply gained there (same page).
constexpr int32_t kByteWiseLearntRunCost = 2;
struct PrefetchesPastCaches {
  static constexpr bool prefetches(bool /*transparent*/) { return true; }
};
struct PrefetchesTransparentRows {
  static constexpr bool prefetches(bool transparent) { return transparent; }
};

struct PlainK : PrefetchesTransparentRows {
  static constexpr int32_t kLearntRunCost = kByteWiseLearntRunCost;
  static constexpr bool kZeroAtBlack = true;
  static constexpr bool kKeepsAtZero = false;
  explicit PlainK(const RowParams&) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W) const {
    return s;
  }
};

struct AndK : PrefetchesTransparentRows {
  static constexpr int32_t kLearntRunCost = kByteWiseLearntRunCost;
  static constexpr bool kZeroAtBlack = true;
  static constexpr bool kKeepsAtZero = false;
  explicit AndK(const RowParams&) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W d) const {
    return and_u8(s, d);
  }
  // black ? d : s & d is d & (s | black).
  template <class W>
  [[gnu::always_inline]] W visible(W s, W d, W black) const {
    return and_u8(d, or_u8(s, black));
  }
};

struct OrK : PrefetchesTransparentRows {
  static constexpr bool kZeroAtBlack = false;
  static constexpr bool kKeepsAtZero = true;
  explicit OrK(const RowParams&) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W d) const {
    return or_u8(s, d);
  }
};

struct NotK : PrefetchesTransparentRows {
  static constexpr int32_t kLearntRunCost = kByteWiseLearntRunCost;
  static constexpr bool kZeroAtBlack = false;
  static constexpr bool kKeepsAtZero = false;
  explicit NotK(const RowParams&) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W) const {
    return xor_u8(s, ones<W>());
  }
};

// s' = (s * rate) >> 8, the high half of (s << 8) * rate; rate 0..256.
template <class W>
W scaled_lo(W s, W rate) {
  return mulhi_u16(lo_u8(zero<W>(), s), rate);
}
template <class W>
W scaled_hi(W s, W rate) {
  return mulhi_u16(hi_u8(zero<W>(), s), rate);
}

// Screen: with a = 256 - s' and b = 256 - d, p = a * b lies in 1..65536 and
// v = 65536 - p in 0..65535, so v is -p modulo 2^16: the wrapping product of
// a and d - 256. d - 256 is d unpacked with 0xFF as its high byte. The byte
// is v >> 8.
struct ScreenK : PrefetchesPastCaches {
  static constexpr bool kZeroAtBlack = false;
  static constexpr bool kKeepsAtZero = true;
  V rate, c256;
  explicit ScreenK(const RowParams& p) : rate(splat_u16(p.value)), c256(splat_u16(256)) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W d) const {
    const W r = narrow<W>(rate), c = narrow<W>(c256);
    const W lo = mullo_u16(sub_u16(c, scaled_lo(s, r)), lo_u8(d, ones<W>()));
    const W hi = mullo_u16(sub_u16(c, scaled_hi(s, r)), hi_u8(d, ones<W>()));
    return pack(shr_u16<8>(lo), shr_u16<8>(hi));
  }
};

// Screen at rate 256: s' = s.
struct ScreenFullK : PrefetchesPastCaches {
  static constexpr bool kZeroAtBlack = false;
  static constexpr bool kKeepsAtZero = true;
  V c256;
  explicit ScreenFullK(const RowParams&) : c256(splat_u16(256)) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W d) const {
    const W c = narrow<W>(c256);
    const W lo = mullo_u16(sub_u16(c, lo_u8(s, zero<W>())), lo_u8(d, ones<W>()));
    const W hi = mullo_u16(sub_u16(c, hi_u8(s, zero<W>())), hi_u8(d, ones<W>()));
    return pack(shr_u16<8>(lo), shr_u16<8>(hi));
  }
};

// Add: s' + d held at 255 is the unsigned saturating byte add.
struct AddK : PrefetchesPastCaches {
  static constexpr bool kZeroAtBlack = false;
  static constexpr bool kKeepsAtZero = true;
  V rate;
  explicit AddK(const RowParams& p) : rate(splat_u16(p.value)) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W d) const {
    const W r = narrow<W>(rate);
    return adds_u8(pack(scaled_lo(s, r), scaled_hi(s, r)), d);
  }
};

// Add at rate 256: s' = s.
struct AddFullK : PrefetchesTransparentRows {
  static constexpr bool kZeroAtBlack = false;
  static constexpr bool kKeepsAtZero = true;
  explicit AddFullK(const RowParams&) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W d) const {
    return adds_u8(s, d);
  }
};

// Alpha: s * rate + d * (256 - rate) is at most 255 * 256, so the unsigned
// 16-bit sum is exact and its logical shift is the truncating >> 8.
struct AlphaK : PrefetchesPastCaches {
  static constexpr bool kZeroAtBlack = false;
  static constexpr bool kKeepsAtZero = false;
  V rate, inv;
  explicit AlphaK(const RowParams& p) : rate(splat_u16(p.value)), inv(splat_u16(256 - p.value)) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W d) const {
    const W r = narrow<W>(rate), ir = narrow<W>(inv), z = zero<W>();
    const W lo = add_u16(mullo_u16(lo_u8(s, z), r), mullo_u16(lo_u8(d, z), ir));
    const W hi = add_u16(mullo_u16(hi_u8(s, z), r), mullo_u16(hi_u8(d, z), ir));
    return pack(shr_u16<8>(lo), shr_u16<8>(hi));
  }
};

// Brightness: s + amount held to 0..255 is a saturating add of amount, or a
// saturating subtract of -amount, as unsigned bytes.
struct BrightenK : PrefetchesTransparentRows {
  static constexpr int32_t kLearntRunCost = kByteWiseLearntRunCost;
  static constexpr bool kZeroAtBlack = false;
  static constexpr bool kKeepsAtZero = false;
  V amount;
  explicit BrightenK(const RowParams& p) : amount(splat_u8(p.value)) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W) const {
    return adds_u8(s, narrow<W>(amount));
  }
};
struct DarkenK : PrefetchesTransparentRows {
  static constexpr int32_t kLearntRunCost = kByteWiseLearntRunCost;
  static constexpr bool kZeroAtBlack = true;
  static constexpr bool kKeepsAtZero = false;
  V amount;
  explicit DarkenK(const RowParams& p) : amount(splat_u8(-p.value)) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W) const {
    return subs_u8(s, narrow<W>(amount));
  }
};

// Multiply: (s * d) >> 7 is at most 508; the signed-to-unsigned pack holds
// it at 255 as the cap table does.
struct MultiplyK : PrefetchesTransparentRows {
  static constexpr bool kZeroAtBlack = true;
  static constexpr bool kKeepsAtZero = false;
  explicit MultiplyK(const RowParams&) {}
  template <class W>
  [[gnu::always_inline]] W operator()(W s, W d) const {
    const W z = zero<W>();
    const W lo = mullo_u16(lo_u8(s, z), lo_u8(d, z));
    const W hi = mullo_u16(hi_u8(s, z), hi_u8(d, z));
    return pack(shr_u16<7>(lo), shr_u16<7>(hi));
  }
};
