#include "common/copy_suite.h"
#include "support/native_backend.h"

namespace vk::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Native, CopyCommands, NativeBackend);
}  // namespace vk::testing
