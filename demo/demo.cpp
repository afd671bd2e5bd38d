// Loads vorlisk.dll as the interpreter does and lists its commands.
//   vorlisk_demo <path to vorlisk.dll> <output folder>
#include <cstdio>
#include <string>

#include "frame/platform/win32_api.h"

namespace {

const char* const kCommands[] = {
    "adgcopyB", "algcopyB", "andgcopyB", "bcgcopyB", "chkcollA",   "chkcollB",
    "chklen",   "circleA",  "circleBA",  "circleBB", "circleGDIB", "cos",
    "dispdraw", "gcopyA",   "gcopyB",    "getdisp",  "hlgcopyB",   "notgcopyB",
    "orgcopyB", "pset",     "scgcopyB",  "sin",      "tickcountA", "tickcountB"};

}  // namespace

int main(int argc, char** argv) {
  const char* dll = argc > 1 ? argv[1] : "vorlisk.dll";
  HMODULE module = LoadLibraryA(dll);
  if (module == nullptr) {
    std::fprintf(stderr, "cannot load %s (error %lu)\n", dll, GetLastError());
    return 1;
  }
  int found = 0;
  for (const char* name : kCommands) {
    const std::string exported = std::string("_vk_") + name + "@16";
    const bool present = GetProcAddress(module, exported.c_str()) != nullptr;
    std::printf("  %-20s %s\n", exported.c_str(), present ? "present" : "MISSING");
    found += present;
  }
  std::printf("%s: %d of 24 commands present\n", dll, found);
  FreeLibrary(module);
  return found == 24 ? 0 : 1;
}
