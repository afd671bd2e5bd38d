#pragma once
// What the exact ops, the driver and the fast rows share: the operations'
// ids, the copy variants, the prepared fourth argument and the row shapes.
// Plain types only, no inline functions (compile-time ones aside): the
// per-instruction-set row files include this, and an inline function
// compiled there could become the copy the linker keeps.

#include <cstddef>
#include <cstdint>

namespace vk::copy {

namespace simd {
struct SkipState;
struct RowReport;
}  // namespace simd

// Every operation of the B copies, once: its op (copy/ops/), its command
// (without vk_), and whether it reads the copy mode, keeping the
// destination under the source's black pixels in the transparent mode, or
// draws black as any other colour whatever the mode. The ids, the count,
// the commands, each level's row table and the lists of the tests,
// benchmarks and fuzzer follow from it.
#define VK_COPY_OPS(X)                   \
  X(Plain, gcopyB, kReadsCopyMode)       \
  X(Screen, scgcopyB, kReadsCopyMode)    \
  X(Add, adgcopyB, kIgnoresCopyMode)     \
  X(Alpha, algcopyB, kReadsCopyMode)     \
  X(Brightness, bcgcopyB, kReadsCopyMode) \
  X(Multiply, hlgcopyB, kReadsCopyMode)  \
  X(And, andgcopyB, kReadsCopyMode)      \
  X(Or, orgcopyB, kIgnoresCopyMode)      \
  X(Not, notgcopyB, kReadsCopyMode)

enum class OpId : int {
#define VK_OP_ID(op, command, mode) k##op,
  VK_COPY_OPS(VK_OP_ID)
#undef VK_OP_ID
};

#define VK_OP_ONE(op, command, mode) +1
inline constexpr int kOpCount = 0 VK_COPY_OPS(VK_OP_ONE);
#undef VK_OP_ONE

enum class CopyMode : bool { kIgnoresCopyMode, kReadsCopyMode };
inline constexpr bool kOpReadsCopyMode[kOpCount] = {
#define VK_OP_MODE(op, command, mode) CopyMode::mode == CopyMode::kReadsCopyMode,
    VK_COPY_OPS(VK_OP_MODE)
#undef VK_OP_MODE
};
// Each operation's command, without vk_.
inline constexpr const char* kOpCommands[kOpCount] = {
#define VK_OP_COMMAND(op, command, mode) #command,
    VK_COPY_OPS(VK_OP_COMMAND)
#undef VK_OP_COMMAND
};

// Whether the operation has transparent rows of its own: it reads the copy
// mode. Evaluated at compile time only.
consteval bool reads_copy_mode(OpId op) { return kOpReadsCopyMode[static_cast<int>(op)]; }

enum class Variant : int { kOpaque = 0, kTransparent = 1 };

// An operation's prepared fourth argument and its lookup table, if any, and
// what the fast transparent rows may be handed besides (both null unless
// set by the caller).
struct RowParams {
  int32_t value = 0;
  const uint8_t* table = nullptr;
  // The transparent rows' skip choice, carried from call to call when the
  // driver hands a window over one row at a time; null: the call's rows are
  // the whole window and choose afresh.
  simd::SkipState* skip = nullptr;
  // Where the transparent rows write what each row did and found: tests
  // only.
  simd::RowReport* report = nullptr;
};

// Works `pixels` pixels of one row in rising address order.
using RowFn = void (*)(const uint8_t* src, uint8_t* dst, size_t pixels, const RowParams& p);

// Works `rows` rows of `pixels` pixels each, row r starting at
// src - r * src_stride and dst - r * dst_stride, each in rising address order.
using WindowFn = void (*)(const uint8_t* src, uint8_t* dst, size_t pixels, size_t rows,
                          ptrdiff_t src_stride, ptrdiff_t dst_stride, const RowParams& p);

}  // namespace vk::copy
