#pragma once

#include <cstdint>

#include "frame/screen_record.h"

namespace vk {

// Set by vk_gcopyA; the origin is rewritten by every B copy command.
struct CopySource {
  const ScreenRecord* record = nullptr;
  int32_t x = 0;
  int32_t y = 0;
};

}  // namespace vk
