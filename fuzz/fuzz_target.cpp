// libFuzzer entry: each input is a hostile script (see script.h), run at
// every instruction-set level this CPU has and checked call by call.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "native_backend.h"
#include "script.h"
#include "session.h"

namespace {

vk::fuzz::NativeBackend& backend() {
  static vk::fuzz::NativeBackend b;
  return b;
}

vk::fuzz::Session<vk::fuzz::NativeBackend>& session() {
  static vk::fuzz::Session<vk::fuzz::NativeBackend> s(backend());
  return s;
}

void print_commands() {
  std::fprintf(stderr, "vorlisk: %llu commands executed\n",
               static_cast<unsigned long long>(session().commands()));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::fprintf(stderr, "vorlisk: levels");
  for (int w = 0; w < backend().worlds(); ++w) std::fprintf(stderr, " %s", backend().world_name(w));
  std::fprintf(stderr, "\n");
  std::atexit(print_commands);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  session().run(vk::fuzz::decode(data, size));
  return 0;
}
