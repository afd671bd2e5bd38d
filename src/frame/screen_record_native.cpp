#include "frame/native_record.h"

namespace vk {

ScreenView view_of(const ScreenRecord* record) { return record->view; }

}  // namespace vk
