#pragma once
// Counts GDI objects the only way that also works under Wine (whose
// GetGuiResources answers 0): by how many pens the process can still create
// before its handle table is full. A leaked pen or DC makes the count smaller.

#include <vector>

#include "frame/platform/win32_api.h"

namespace vk::rig {

inline int creatable_pens(int limit = 1 << 20) {
  std::vector<HPEN> pens;
  while (static_cast<int>(pens.size()) < limit) {
    HPEN pen = CreatePen(PS_SOLID, 1, static_cast<COLORREF>(pens.size()));
    if (pen == nullptr) break;
    pens.push_back(pen);
  }
  for (HPEN pen : pens) DeleteObject(pen);
  return static_cast<int>(pens.size());
}

}  // namespace vk::rig
