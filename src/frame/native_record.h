#pragma once
// The native build's stand-in for the interpreter's record: the typed view
// itself. Tests, fuzzers and benchmarks build these.

#include "frame/screen_record.h"

namespace vk {

struct ScreenRecord {
  ScreenView view;
};

}  // namespace vk
