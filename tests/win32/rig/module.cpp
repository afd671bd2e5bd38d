#include "rig/module.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

extern "C" int32_t vk_checked_call(void* fn, const uint32_t* args, uint32_t misalign,
                                   uint32_t* failures);

namespace vk::rig {

std::string export_name(const char* command) {
  return std::string("_vk_") + command + "@16";
}

Module::Module() {
  module_ = LoadLibraryA(".\\vorlisk.dll");
  if (module_ == nullptr) {
    std::fprintf(stderr, "cannot load .\\vorlisk.dll (error %lu)\n", GetLastError());
    std::abort();
  }
}

Module::~Module() {
  if (module_ != nullptr) FreeLibrary(module_);
}

Command Module::command(const char* name) const {
  FARPROC p = GetProcAddress(module_, export_name(name).c_str());
  if (p == nullptr) {
    std::fprintf(stderr, "missing export %s\n", export_name(name).c_str());
    std::abort();
  }
  return reinterpret_cast<Command>(p);
}

Module& module() {
  static Module m;
  return m;
}

CallResult checked_call(Command fn, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4,
                        uint32_t misalign) {
  const uint32_t args[4] = {a1, a2, a3, a4};
  uint32_t failures = 0;
  CallResult r;
  r.value = vk_checked_call(reinterpret_cast<void*>(fn), args, misalign & 15, &failures);
  r.stack_ok = (failures & 1) == 0;
  r.registers_ok = (failures & 2) == 0;
  return r;
}

int32_t call(const char* name, uint32_t a1, uint32_t a2, uint32_t a3, uint32_t a4) {
  const CallResult r = checked_call(module().command(name), a1, a2, a3, a4);
  EXPECT_TRUE(r.stack_ok) << name << " left the stack pointer moved";
  EXPECT_TRUE(r.registers_ok) << name << " changed a callee-saved register";
  return r.value;
}

}  // namespace vk::rig
