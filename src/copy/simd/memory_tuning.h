#pragma once
// How the rows treat windows past the caches. Constants only: the per-level
// row files include this.

#include <cstddef>

namespace vk::copy::simd {

// Windows of at least this many bytes are past the caches: source and
// destination together then outgrow the last-level cache of most desktop
// CPUs. There the opaque plain copy streams its stores (rows of at least 256
// bytes), which saves the destination's reads for ownership, a third of the
// memory traffic; smaller windows keep ordinary stores, since they may well
// be in the cache already.
inline constexpr size_t kStreamBytes = size_t{1} << 24;

// The other rows of windows past the caches have three streams (source and
// destination read, destination written). Rows whose kernel says so
// (prefetches() in kernels_inl.h) prefetch both buffers this many bytes
// ahead. The distance matters more on some machines than on others: on one,
// 2 KiB ahead made the opaque blends slower than no prefetching at all,
// while 4 KiB ahead they were as fast or faster, and every prefetching row
// faster than at 2 KiB (docs/performance.md, "Two machines").
inline constexpr size_t kPrefetchAhead = 4096;

// A transparent window handed over a row at a time fetches this many bytes
// of the next row's start in each buffer (rows_inl.h), at every size.
inline constexpr size_t kNextRowStartBytes = 512;

}  // namespace vk::copy::simd
