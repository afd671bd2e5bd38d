#pragma once
// The native build's platform: every call is appended to a log, handles are
// small distinct numbers, and the clock reads whatever the test set.

#include <cstdint>
#include <string>
#include <vector>

#include "frame/platform/platform.h"

namespace vk::platform::recorder {

struct Call {
  std::string name;           // "CreatePen", "SelectObject", "Ellipse", ...
  std::vector<int64_t> args;  // handles as their numeric value
  int64_t result = 0;         // handle or value returned, 0 for none
};

// The calls made since the last reset, in order.
const std::vector<Call>& calls();
// Clears the log and the live-object count; the clock keeps its value.
void reset();
void set_tick(uint32_t ms);
// Objects created (pens, display DCs) and not yet deleted.
int live_objects();

}  // namespace vk::platform::recorder
