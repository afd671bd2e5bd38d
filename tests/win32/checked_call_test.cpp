// The call thunk that every Wine test calls the module through checks the
// calling convention: these callees break it on purpose, one register or one
// stack slot each, and the thunk must say so; a callee that changes only the
// registers a callee may change passes.
#include <gtest/gtest.h>

#include <cstdint>

#include "rig/module.h"

extern "C" {
void vk_callee_good();
#if defined(__i386__)
void vk_callee_flip_ebx();
void vk_callee_flip_esi();
void vk_callee_flip_edi();
void vk_callee_flip_ebp();
void vk_callee_ret_0();
void vk_callee_ret_12();
void vk_callee_ret_20();
#else
void vk_callee_flip_rbx();
void vk_callee_flip_rbp();
void vk_callee_flip_rsi();
void vk_callee_flip_rdi();
void vk_callee_flip_r12();
void vk_callee_flip_r13();
void vk_callee_flip_r14();
void vk_callee_flip_r15();
void vk_callee_flip_xmm6();
void vk_callee_flip_xmm7();
void vk_callee_flip_xmm8();
void vk_callee_flip_xmm9();
void vk_callee_flip_xmm10();
void vk_callee_flip_xmm11();
void vk_callee_flip_xmm12();
void vk_callee_flip_xmm13();
void vk_callee_flip_xmm14();
void vk_callee_flip_xmm15();
void vk_callee_pop_extra();
void vk_callee_push_extra();
#endif
}

namespace {

using vk::rig::CallResult;
using vk::rig::checked_call;
using vk::rig::Command;
using vk::rig::kStackPhases;

struct Fault {
  const char* what;
  void (*fn)();
  bool stack_ok, registers_ok;  // what the thunk must report
};

const Fault kFaults[] = {
#if defined(__i386__)
    {"ebx", vk_callee_flip_ebx, true, false},
    {"esi", vk_callee_flip_esi, true, false},
    {"edi", vk_callee_flip_edi, true, false},
    {"ebp", vk_callee_flip_ebp, true, false},
    {"arguments left on the stack", vk_callee_ret_0, false, true},
    {"one argument word left", vk_callee_ret_12, false, true},
    {"one word too many removed", vk_callee_ret_20, false, true},
#else
    {"rbx", vk_callee_flip_rbx, true, false},
    {"rbp", vk_callee_flip_rbp, true, false},
    {"rsi", vk_callee_flip_rsi, true, false},
    {"rdi", vk_callee_flip_rdi, true, false},
    {"r12", vk_callee_flip_r12, true, false},
    {"r13", vk_callee_flip_r13, true, false},
    {"r14", vk_callee_flip_r14, true, false},
    {"r15", vk_callee_flip_r15, true, false},
    {"xmm6", vk_callee_flip_xmm6, true, false},
    {"xmm7", vk_callee_flip_xmm7, true, false},
    {"xmm8", vk_callee_flip_xmm8, true, false},
    {"xmm9", vk_callee_flip_xmm9, true, false},
    {"xmm10", vk_callee_flip_xmm10, true, false},
    {"xmm11", vk_callee_flip_xmm11, true, false},
    {"xmm12", vk_callee_flip_xmm12, true, false},
    {"xmm13", vk_callee_flip_xmm13, true, false},
    {"xmm14", vk_callee_flip_xmm14, true, false},
    {"xmm15", vk_callee_flip_xmm15, true, false},
    {"returns with rsp 8 bytes high", vk_callee_pop_extra, false, true},
    {"returns with rsp 8 bytes low", vk_callee_push_extra, false, true},
#endif
};

Command as_command(void (*fn)()) { return reinterpret_cast<Command>(reinterpret_cast<void*>(fn)); }

TEST(CheckedCall, PassesACalleeThatKeepsTheConvention) {
  for (uint32_t phase : kStackPhases) {
    const CallResult r = checked_call(as_command(vk_callee_good), 1, 2, 3, 4, phase);
    EXPECT_EQ(r.value, 0x12345678) << "phase " << phase;
    EXPECT_TRUE(r.stack_ok) << "phase " << phase;
    EXPECT_TRUE(r.registers_ok) << "phase " << phase;
  }
}

TEST(CheckedCall, CatchesEveryBrokenRegisterAndStack) {
  for (const Fault& f : kFaults) {
    for (uint32_t phase : kStackPhases) {
      const CallResult r = checked_call(as_command(f.fn), 1, 2, 3, 4, phase);
      EXPECT_EQ(r.stack_ok, f.stack_ok) << f.what << ", phase " << phase;
      EXPECT_EQ(r.registers_ok, f.registers_ok) << f.what << ", phase " << phase;
    }
  }
}

}  // namespace
