#pragma once
// Reads the export and import tables of a module mapped in memory.

#include <cstdint>
#include <string>
#include <vector>

#include "frame/platform/win32_api.h"

namespace vk::rig {

struct ExportEntry {
  std::string name;
  uint32_t ordinal;
};

struct PeTables {
  std::vector<ExportEntry> named_exports;  // in the order of the name table
  uint32_t function_count = 0;             // entries of the address table
  uint32_t ordinal_base = 0;
  std::vector<std::string> imported_dlls;  // lower case
};

PeTables read_pe_tables(HMODULE module);

}  // namespace vk::rig
