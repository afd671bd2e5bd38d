#include "rig/module.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

extern "C" int32_t vk_checked_call(void* fn, const vk::rig::Arg* args, uint32_t phase,
                                   uint32_t* failures);

namespace vk::rig {

std::string decorated_name(const char* command) { return std::string("_vk_") + command + "@16"; }

std::string export_name(const char* command) {
  return kWin64 ? std::string("vk_") + command : decorated_name(command);
}

Module::Module() {
  const std::string path = std::string(".\\") + kDllFile;
  module_ = LoadLibraryA(path.c_str());
  if (module_ == nullptr) {
    std::fprintf(stderr, "cannot load %s (error %lu)\n", path.c_str(), GetLastError());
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
  return reinterpret_cast<Command>(reinterpret_cast<void*>(p));
}

Module& module() {
  static Module m;
  return m;
}

CallResult checked_call(Command fn, Arg a1, Arg a2, Arg a3, Arg a4, uint32_t phase) {
  const Arg args[4] = {a1, a2, a3, a4};
  uint32_t failures = 0;
  CallResult r;
  r.value = vk_checked_call(reinterpret_cast<void*>(fn), args, phase, &failures);
  r.stack_ok = (failures & 1) == 0;
  r.registers_ok = (failures & 2) == 0;
  return r;
}

Arg host_slot(commands::ArgKind kind, Arg value) {
  using commands::ArgKind;
  if (kind == ArgKind::kRecord || kind == ArgKind::kVariable) return value;
  return static_cast<Arg>(static_cast<intptr_t>(static_cast<int32_t>(value)));
}

int32_t call(const char* name, Arg a1, Arg a2, Arg a3, Arg a4) {
  const commands::CommandInfo* info = commands::find_command(name);
  if (info == nullptr) {
    ADD_FAILURE() << "unknown command " << name;
    return 0;
  }
  const auto& k = info->args;
  const CallResult r = checked_call(module().command(name), host_slot(k[0], a1),
                                    host_slot(k[1], a2), host_slot(k[2], a3), host_slot(k[3], a4));
  EXPECT_TRUE(r.stack_ok) << name << " left the stack pointer moved";
  EXPECT_TRUE(r.registers_ok) << name << " changed a callee-saved register";
  return r.value;
}

}  // namespace vk::rig
