#pragma once
// Loads the real vorlisk.dll and calls its commands the way the host does:
// by decorated name, stdcall, four 32-bit arguments, through a thunk that
// checks the stack pointer and the callee-saved registers after the call.

#include <cstdint>
#include <string>

#include "frame/platform/win32_api.h"

namespace vk::rig {

using Command = int32_t(__stdcall*)(uint32_t, uint32_t, uint32_t, uint32_t);

inline constexpr const char* kCommandNames[24] = {
    "adgcopyB", "algcopyB", "andgcopyB", "bcgcopyB",  "chkcollA", "chkcollB",
    "chklen",   "circleA",  "circleBA",  "circleBB",  "circleGDIB", "cos",
    "dispdraw", "gcopyA",   "gcopyB",    "getdisp",   "hlgcopyB", "notgcopyB",
    "orgcopyB", "pset",     "scgcopyB",  "sin",       "tickcountA", "tickcountB"};

// "_vk_<name>@16"
std::string export_name(const char* command);

class Module {
 public:
  // Loads .\vorlisk.dll (tests run in the build directory); aborts on failure.
  Module();
  ~Module();
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  HMODULE handle() const { return module_; }
  // The command by its short name ("gcopyB"); aborts when it is missing.
  Command command(const char* name) const;

 private:
  HMODULE module_ = nullptr;
};

// The one module of the test program, loaded on first use.
Module& module();

struct CallResult {
  int32_t value = 0;
  bool stack_ok = false;      // esp after the call equals esp before the pushes
  bool registers_ok = false;  // ebx, esi, edi, ebp preserved
};

// Calls `fn` with the stack pointer at the call misaligned by `misalign`
// bytes (0 for a 16-byte aligned call).
CallResult checked_call(Command fn, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                        uint32_t misalign = 0);

// Calls the named command through checked_call and fails the current test on
// a broken calling convention. Pointers are passed as 32-bit words.
int32_t call(const char* name, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4);

template <class T>
uint32_t word(T* p) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p));
}

}  // namespace vk::rig
