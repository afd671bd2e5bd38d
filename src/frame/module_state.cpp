#include "frame/module_state.h"

#include <cstdlib>

namespace vk {

void ExitCallbacks::clear_functions() { functions.fill(nullptr); }

void ExitCallbacks::walk() const {
  for (int i = 0; i < kSlots; ++i) {
    if (functions[i] != nullptr) {
      const auto& a = arguments[i];
      functions[i](a[0], a[1], a[2], a[3]);
    }
  }
}

ModuleState::ModuleState() : row_table(copy::simd::best_row_table()) { exits.clear_functions(); }

namespace {

ModuleState g_state;

void exit_walk() { g_state.exits.walk(); }

// Registered right after the state is built, so it runs at unload.
const int g_exit_walk_registered = (std::atexit(exit_walk), 0);

}  // namespace

ModuleState& module_state() { return g_state; }

}  // namespace vk
