#pragma once
// The rows each instruction-set file provides. Declarations only: the AVX2
// file is compiled with -mavx2, so nothing it sees may be an inline function
// another file could share. row_table.cpp puts these into the row table.
//
// Each function works a window of rows (see WindowFn), every row a nonzero
// multiple of kBlockPixels pixels, whose source bytes are disjoint from its
// destination bytes. Screen, add and or leave a destination byte
// under a source byte of 0 unchanged, so their opaque rows give the
// transparent rows' bytes too. The opaque plain copy is a block copy and
// takes rows of any nonzero number of pixels.

#include "copy/simd/row_types.h"

namespace vk::copy::simd {

// 16 pixels: 48 bytes, the smallest run of whole pixels that fills whole
// 16-byte vectors.
inline constexpr size_t kBlockPixels = 16;

// The opaque plain copy stores a window of at least this many bytes (rows of
// at least 256 bytes) past the caches: its source and destination together
// then outgrow a 32 MB last-level cache, and skipping the destination's reads
// for ownership saves a third of the memory traffic. Smaller windows keep
// ordinary stores, since they may well be in the cache already.
inline constexpr size_t kStreamBytes = size_t{1} << 24;

// Rows of the blends and of the transparent copies in windows of at least
// kStreamBytes are past the caches too. There the rows' three streams (source
// and destination read, destination written) leave too few misses in flight
// for the hardware prefetchers, so they prefetch both buffers this many bytes
// ahead; in the cache that would only add instructions.
inline constexpr size_t kPrefetchAhead = 2048;

// The opaque plain copy of a window below kStreamBytes whose rows lie end to
// end in both buffers (each stride is the row's length): one call of the C
// library's copy, which is tuned for the CPU it runs on, for the whole
// window. Returns false, copying nothing, for any other window.
bool copy_end_to_end(const uint8_t* src, uint8_t* dst, size_t row_bytes, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride);

namespace sse2 {
void plain_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                  ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void plain_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                       ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void screen_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                   ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void add_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
                ptrdiff_t dst_stride, const RowParams& p);
void alpha_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                  ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void alpha_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                       ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void brightness_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                       ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void brightness_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                            ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void multiply_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void multiply_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                          ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void and_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
                ptrdiff_t dst_stride, const RowParams& p);
void and_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void or_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
               ptrdiff_t dst_stride, const RowParams& p);
void not_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
                ptrdiff_t dst_stride, const RowParams& p);
void not_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
}  // namespace sse2

namespace avx2 {
void plain_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                  ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void plain_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                       ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void screen_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                   ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void add_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
                ptrdiff_t dst_stride, const RowParams& p);
void alpha_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                  ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void alpha_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                       ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void brightness_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                       ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void brightness_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                            ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void multiply_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void multiply_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                          ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void and_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
                ptrdiff_t dst_stride, const RowParams& p);
void and_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
void or_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
               ptrdiff_t dst_stride, const RowParams& p);
void not_opaque(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows, ptrdiff_t src_stride,
                ptrdiff_t dst_stride, const RowParams& p);
void not_transparent(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                     ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);
}  // namespace avx2

}  // namespace vk::copy::simd
