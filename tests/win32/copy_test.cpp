#include "common/copy_suite.h"
#include "rig/copy_backend.h"

namespace vk::testing {
INSTANTIATE_TYPED_TEST_SUITE_P(Dll, CopyCommands, DllBackend);
}  // namespace vk::testing
