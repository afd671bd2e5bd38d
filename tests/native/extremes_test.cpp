// Every command with one argument at an extreme, at every instruction-set
// level this CPU has, on pixel blocks between inaccessible pages, each call
// checked against the reference rules byte for byte.
#include "fuzz/extremes.h"

#include <gtest/gtest.h>

#include "fuzz/native_backend.h"
#include "fuzz/session.h"

namespace vk::fuzz {
namespace {

TEST(Extremes, EveryCommandWithOneArgumentAtAnExtreme) {
  NativeBackend backend;
  backend.keep_going();
  Session<NativeBackend> session(backend);
  for (const ExtremeCase& c : extreme_cases()) {
    EXPECT_TRUE(session.run(c.script)) << c.name << "\n" << backend.last_failure();
  }
}

}  // namespace
}  // namespace vk::fuzz
