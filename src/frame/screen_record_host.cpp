// The DLL: a record is the interpreter's, laid out as its runtime lays it.
#include "frame/record_layout.h"
#include "frame/screen_record.h"

namespace vk {

ScreenView view_of(const ScreenRecord* record) {
  return load_view(reinterpret_cast<const uint8_t*>(record), kTargetLayout);
}

}  // namespace vk
