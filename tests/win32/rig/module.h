#pragma once
// Loads the real module and calls its commands the way the host does: by
// export name, through a thunk that checks the stack pointer and the
// callee-saved registers after the call. The 32-bit module takes four 32-bit
// arguments by stdcall; the 64-bit one takes four 64-bit slots by the x64
// convention, integers sign-extended.

#include <cstdint>
#include <string>

#include "frame/command_table.h"
#include "frame/platform/win32_api.h"

namespace vk::rig {

// One argument slot as the host passes it: 4 bytes in 32-bit code, 8 in
// 64-bit code.
using Arg = uintptr_t;

#if defined(__i386__)
inline constexpr bool kWin64 = false;
using Command = int32_t(__stdcall*)(Arg, Arg, Arg, Arg);
// Every alignment the 32-bit host may leave, and an odd one.
inline constexpr uint32_t kStackPhases[] = {0, 4, 8, 12, 1};
#else
inline constexpr bool kWin64 = true;
using Command = int32_t (*)(Arg, Arg, Arg, Arg);
// The two phases modulo 32 of a 16-byte aligned stack.
inline constexpr uint32_t kStackPhases[] = {0, 16};
#endif

// The module under test: vorlisk.dll or vorlisk_64.dll.
inline constexpr const char* kDllFile = kWin64 ? "vorlisk_64.dll" : "vorlisk.dll";

// The name the rig calls: "_vk_<name>@16" in the 32-bit module, the bare
// "vk_<name>" in the 64-bit one (which also exports the first, the name the
// interpreter's compiler asks for).
std::string export_name(const char* command);
std::string decorated_name(const char* command);

class Module {
 public:
  // Loads the module from the working directory (tests run in the build
  // directory); aborts on failure.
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
  bool stack_ok = false;      // the stack pointer is back where it was
  bool registers_ok = false;  // every callee-saved register preserved
};

// Calls `fn` with the slots as given, the stack pointer at the call at
// `phase` (one of kStackPhases) past a 16-byte (32-bit) or 32-byte (64-bit)
// boundary.
CallResult checked_call(Command fn, Arg a1, Arg a2, Arg a3, Arg a4, uint32_t phase = 0);

// The slot the host fills for an argument of this kind: pointers whole,
// integers as their low 32 bits sign-extended.
Arg host_slot(commands::ArgKind kind, Arg value);

// Calls the named command with its arguments in host slots, through
// checked_call, and fails the current test on a broken calling convention.
int32_t call(const char* name, Arg a1, Arg a2, Arg a3, Arg a4);

template <class T>
Arg address(T* p) {
  return reinterpret_cast<Arg>(p);
}

}  // namespace vk::rig
