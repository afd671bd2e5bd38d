#pragma once
// The 24 commands as portable functions. Each takes the module state and the
// command's four arguments; the 32-bit frame exports them under their
// decorated names. Results follow the host's convention: 0 done, -n reports n.

#include <cstdint>

#include "copy/row_interface.h"
#include "frame/module_state.h"
#include "frame/screen_record.h"

namespace vk::commands {

using Record = const ScreenRecord*;
using Variable = int32_t*;

// Copy source and the B copy commands, one for each operation of
// VK_COPY_OPS (copy/): the fourth argument is the operation's rate or amount,
// or unused.
int32_t vk_gcopyA(ModuleState& s, Record src, int32_t x, int32_t y, int32_t unused);
#define VK_B_COPY_DECLARATION(op, command, mode) \
  int32_t vk_##command(ModuleState& s, Record dst, int32_t w, int32_t h, int32_t arg);
VK_COPY_OPS(VK_B_COPY_DECLARATION)
#undef VK_B_COPY_DECLARATION

// Trigonometry (tables/).
int32_t vk_sin(ModuleState& s, Variable out, int32_t angle, int32_t unused3, int32_t unused4);
int32_t vk_cos(ModuleState& s, Variable out, int32_t angle, int32_t unused3, int32_t unused4);

// Points, circles and ellipses (draw/).
int32_t vk_pset(ModuleState& s, Record dst, int32_t x, int32_t y, int32_t unused);
int32_t vk_circleA(ModuleState& s, Record dst, int32_t radius, int32_t mode, int32_t unused);
int32_t vk_circleBA(ModuleState& s, int32_t x, int32_t y, int32_t unused3, int32_t unused4);
int32_t vk_circleBB(ModuleState& s, Record dst, int32_t x, int32_t y, int32_t mode);
int32_t vk_circleGDIB(ModuleState& s, Record dst, int32_t x, int32_t y, int32_t unused);

// Collision, distance and ticks (util/).
int32_t vk_chkcollA(ModuleState& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t vk_chkcollB(ModuleState& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t vk_chklen(ModuleState& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t vk_tickcountA(ModuleState& s, int32_t start, int32_t unused2, int32_t unused3,
                      int32_t unused4);
int32_t vk_tickcountB(ModuleState& s, Variable out, int32_t start, int32_t unused3,
                      int32_t unused4);

// Desktop transfer (desktop/).
int32_t vk_getdisp(ModuleState& s, Record dst, int32_t x, int32_t y, int32_t unused);
int32_t vk_dispdraw(ModuleState& s, Record src, int32_t x, int32_t y, int32_t unused);

}  // namespace vk::commands
