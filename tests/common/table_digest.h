#pragma once
// One number that pins the sine and cosine tables: the native tests check it
// next to the MPFR reference, the Win32 tests check the 32-bit build against
// it.

#include <cstdint>

#include "tables/tables.h"

namespace vk::testing {

inline constexpr uint64_t kTablesDigest = 0x9861a188fa14ab9du;

// FNV-1a (64-bit) over the little-endian bytes of sin[0..11520], then
// cos[0..11520].
inline uint64_t tables_digest(const tables::Tables& t) {
  uint64_t h = 0xcbf29ce484222325u;
  for (const auto* table : {&t.sin, &t.cos}) {
    for (int32_t v : *table) {
      for (int byte = 0; byte < 4; ++byte) {
        h ^= (static_cast<uint32_t>(v) >> (8 * byte)) & 0xFF;
        h *= 0x100000001b3u;
      }
    }
  }
  return h;
}

}  // namespace vk::testing
