#include "rig/pe_image.h"

#include <algorithm>
#include <cctype>

namespace vk::rig {

PeTables read_pe_tables(HMODULE module) {
  PeTables t;
  auto* base = reinterpret_cast<const uint8_t*>(module);
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  // The headers of this program's own architecture, which is the module's.
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const auto& dirs = nt->OptionalHeader.DataDirectory;

  const auto& ed = dirs[IMAGE_DIRECTORY_ENTRY_EXPORT];
  if (ed.VirtualAddress != 0) {
    auto* exp = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + ed.VirtualAddress);
    auto* names = reinterpret_cast<const uint32_t*>(base + exp->AddressOfNames);
    auto* ords = reinterpret_cast<const uint16_t*>(base + exp->AddressOfNameOrdinals);
    t.function_count = exp->NumberOfFunctions;
    t.ordinal_base = exp->Base;
    for (uint32_t i = 0; i < exp->NumberOfNames; ++i) {
      t.named_exports.push_back(
          {reinterpret_cast<const char*>(base + names[i]), exp->Base + ords[i]});
    }
  }

  const auto& id = dirs[IMAGE_DIRECTORY_ENTRY_IMPORT];
  if (id.VirtualAddress != 0) {
    auto* imp = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(base + id.VirtualAddress);
    for (; imp->Name != 0; ++imp) {
      std::string name = reinterpret_cast<const char*>(base + imp->Name);
      std::transform(name.begin(), name.end(), name.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      t.imported_dlls.push_back(name);
    }
  }
  return t;
}

}  // namespace vk::rig
