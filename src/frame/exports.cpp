// The 24 exported entry points. Each only forwards to the portable command.
// Exported names come from the module definition file of the target.
//
// 32-bit: stdcall, four 32-bit arguments on the stack. The host may call with
// a stack aligned to 4 bytes, so each entry realigns it before any SSE code
// can spill to it.
// 64-bit: the Windows x64 convention, four 64-bit slots in rcx, rdx, r8, r9.
// Integers arrive sign-extended and are read as their low 32 bits; records
// and variables are full pointers.

#include <cstdint>

#include "frame/commands.h"

#if defined(__i386__)
#define VK_ENTRY extern "C" __attribute__((stdcall, force_align_arg_pointer)) int32_t
#else
#define VK_ENTRY extern "C" int32_t
#endif

using vk::module_state;
using Record = const vk::ScreenRecord*;
using Variable = int32_t*;
namespace c = vk::commands;

// clang-format off: one line per command reads as the export table it is.
VK_ENTRY vk_gcopyA(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_gcopyA(module_state(), r, a, b, d); }
VK_ENTRY vk_gcopyB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_gcopyB(module_state(), r, a, b, d); }
VK_ENTRY vk_scgcopyB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_scgcopyB(module_state(), r, a, b, d); }
VK_ENTRY vk_adgcopyB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_adgcopyB(module_state(), r, a, b, d); }
VK_ENTRY vk_algcopyB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_algcopyB(module_state(), r, a, b, d); }
VK_ENTRY vk_bcgcopyB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_bcgcopyB(module_state(), r, a, b, d); }
VK_ENTRY vk_hlgcopyB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_hlgcopyB(module_state(), r, a, b, d); }
VK_ENTRY vk_andgcopyB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_andgcopyB(module_state(), r, a, b, d); }
VK_ENTRY vk_orgcopyB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_orgcopyB(module_state(), r, a, b, d); }
VK_ENTRY vk_notgcopyB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_notgcopyB(module_state(), r, a, b, d); }

VK_ENTRY vk_sin(Variable v, int32_t a, int32_t b, int32_t d) { return c::vk_sin(module_state(), v, a, b, d); }
VK_ENTRY vk_cos(Variable v, int32_t a, int32_t b, int32_t d) { return c::vk_cos(module_state(), v, a, b, d); }

VK_ENTRY vk_pset(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_pset(module_state(), r, a, b, d); }
VK_ENTRY vk_circleA(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_circleA(module_state(), r, a, b, d); }
VK_ENTRY vk_circleBA(int32_t x, int32_t a, int32_t b, int32_t d) { return c::vk_circleBA(module_state(), x, a, b, d); }
VK_ENTRY vk_circleBB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_circleBB(module_state(), r, a, b, d); }
VK_ENTRY vk_circleGDIB(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_circleGDIB(module_state(), r, a, b, d); }

VK_ENTRY vk_chkcollA(int32_t x, int32_t a, int32_t b, int32_t d) { return c::vk_chkcollA(module_state(), x, a, b, d); }
VK_ENTRY vk_chkcollB(int32_t x, int32_t a, int32_t b, int32_t d) { return c::vk_chkcollB(module_state(), x, a, b, d); }
VK_ENTRY vk_chklen(int32_t x, int32_t a, int32_t b, int32_t d) { return c::vk_chklen(module_state(), x, a, b, d); }
VK_ENTRY vk_tickcountA(int32_t x, int32_t a, int32_t b, int32_t d) { return c::vk_tickcountA(module_state(), x, a, b, d); }
VK_ENTRY vk_tickcountB(Variable v, int32_t a, int32_t b, int32_t d) { return c::vk_tickcountB(module_state(), v, a, b, d); }

VK_ENTRY vk_getdisp(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_getdisp(module_state(), r, a, b, d); }
VK_ENTRY vk_dispdraw(Record r, int32_t a, int32_t b, int32_t d) { return c::vk_dispdraw(module_state(), r, a, b, d); }
// clang-format on
