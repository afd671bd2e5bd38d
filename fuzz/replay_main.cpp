// Replays fuzz inputs as regression cases: every file given, and every file
// under each directory given, in name order. -v prints each step.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "native_backend.h"
#include "script.h"
#include "session.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  bool verbose = false;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "-v") == 0) {
      verbose = true;
    } else if (fs::is_directory(argv[i])) {
      for (const auto& e : fs::recursive_directory_iterator(argv[i])) {
        if (e.is_regular_file()) inputs.push_back(e.path());
      }
    } else {
      inputs.emplace_back(argv[i]);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fprintf(stderr, "usage: %s [-v] FILE|DIR...\n", argv[0]);
    return 2;
  }

  vk::fuzz::NativeBackend backend;
  vk::fuzz::Session<vk::fuzz::NativeBackend> session(backend);
  if (verbose) session.set_trace(stdout);
  for (const fs::path& p : inputs) {
    std::ifstream in(p, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (verbose) std::printf("== %s\n", p.c_str());
    session.run(vk::fuzz::decode(bytes.data(), bytes.size()));
  }
  std::printf("replayed %zu inputs, %llu commands, at levels", inputs.size(),
              static_cast<unsigned long long>(session.commands()));
  for (int w = 0; w < backend.worlds(); ++w) std::printf(" %s", backend.world_name(w));
  std::printf("\n");
  return 0;
}
