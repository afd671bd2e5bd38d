#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vk::testing {

// "" when equal, else where the first difference lies: its row and byte
// counted from `origin` in rows of `stride` bytes, or its distance before
// `origin`, with both values.
inline std::string first_difference(const std::vector<uint8_t>& want,
                                    const std::vector<uint8_t>& got, size_t origin, size_t stride) {
  for (size_t i = 0; i < want.size() && i < got.size(); ++i) {
    if (want[i] == got[i]) continue;
    const std::string values =
        ": expected " + std::to_string(want[i]) + ", actual " + std::to_string(got[i]);
    if (i < origin) return "margin byte -" + std::to_string(origin - i) + values;
    return "memory row " + std::to_string((i - origin) / stride) + " byte " +
           std::to_string((i - origin) % stride) + values;
  }
  if (want.size() != got.size()) {
    return "sizes " + std::to_string(want.size()) + " and " + std::to_string(got.size());
  }
  return "";
}

}  // namespace vk::testing
