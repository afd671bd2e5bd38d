#pragma once
// The instruction-set levels and the shape of the row table. Plain types and
// constants only, no inline functions: the per-level row files include this.

#include <cstddef>
#include <cstdint>

#include "copy/row_types.h"

namespace vk::copy::simd {

// The levels in rising order. Adding one means a row file of its primitives,
// its CPU feature bit, its compiler flag and an entry in kLevels.
enum class Level : int { kScalar, kSse2, kSsse3, kAvx2 };
inline constexpr Level kLevels[] = {Level::kScalar, Level::kSse2, Level::kSsse3, Level::kAvx2};

// A fast window function works windows of rows of whole blocks of `block`
// pixels; the driver finishes each row's tail with the operation's scalar row.
struct FastWindow {
  WindowFn fn = nullptr;
  size_t block = 1;
};

// How the transparent rows treat steps whose pixels are all black. The module
// runs kSkipping: each row decides from the row above whether to skip them.
// kBranchFree works every step through its mask, without a branch on the
// picture; tests and benchmarks run it beside kSkipping on the same picture.
enum class TransparentRows { kSkipping, kBranchFree };

// Each operation's fast rows by variant; fn null: the scalar row only.
using RowSlots = FastWindow[kOpCount][2];

// 16 pixels: 48 bytes, the smallest run of whole pixels that fills whole
// 16-byte vectors. Every level's rows take whole blocks.
inline constexpr size_t kBlockPixels = 16;

// Windows of at least this many bytes are past the caches: source and
// destination together then outgrow the last-level cache of most desktop
// CPUs. There the opaque plain copy streams its stores (rows of at least 256
// bytes), which saves the destination's reads for ownership, a third of the
// memory traffic; smaller windows keep ordinary stores, since they may well
// be in the cache already.
inline constexpr size_t kStreamBytes = size_t{1} << 24;

// The other rows of windows past the caches have three streams (source and
// destination read, destination written). Where the kernel multiplies, its
// arithmetic leaves too few misses in flight for the hardware prefetchers,
// so those rows prefetch both buffers this many bytes ahead; the byte-wise
// kernels (logic, saturating adds, the plain copy's masked rows) keep up
// without it and measured slower with it, and in the cache it would only
// add instructions.
inline constexpr size_t kPrefetchAhead = 2048;

}  // namespace vk::copy::simd
