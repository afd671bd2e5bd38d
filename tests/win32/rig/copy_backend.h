#pragma once
// The Win32 test backend: DIB-section buffers and the real DLL's commands,
// called by decorated name. Same shape as the native backend, so one set of
// case tables runs in both builds.

#include <cstdint>
#include <memory>
#include <string>

#include "rig/dib_buffer.h"
#include "rig/module.h"

namespace vk::testing {

class DllBackend {
 public:
  using Buffer = rig::DibBuffer;
  static constexpr const char* kName = "dll";

  std::unique_ptr<Buffer> make(int w, int h, int32_t palette_mode = 0) {
    return std::make_unique<Buffer>(w, h, palette_mode);
  }
  int32_t gcopyA(Buffer* src, int32_t x, int32_t y) {
    return rig::call("gcopyA", src ? src->record_arg() : 0, static_cast<uint32_t>(x),
                     static_cast<uint32_t>(y), 0);
  }
  int32_t run(const std::string& command, Buffer& dst, int32_t w, int32_t h, int32_t arg) {
    return rig::call(command.c_str(), dst.record_arg(), static_cast<uint32_t>(w),
                     static_cast<uint32_t>(h), static_cast<uint32_t>(arg));
  }
};

}  // namespace vk::testing
