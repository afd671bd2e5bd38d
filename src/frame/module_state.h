#pragma once
// Everything the module keeps between calls, as one object. The DLL holds a
// single static instance; tests construct their own.

#include <array>
#include <cstdint>

#include "copy/copy_source.h"
#include "copy/simd/row_table.h"
#include "frame/screen_record.h"
#include "frame/stdcall.h"
#include "tables/tables.h"

namespace vk {

// Stored by vk_chkcollA for vk_chkcollB.
struct CollisionRect {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Stored by vk_circleBA for vk_circleBB and vk_circleGDIB.
struct EllipseCorner {
  int32_t x = 0, y = 0;
};

using ExitCallback = void(VK_STDCALL*)(uint32_t, uint32_t, uint32_t, uint32_t);

// 32 slots, the function pointers first and then the argument groups. No
// command fills a slot; the walk at unload calls the filled ones in order.
struct ExitCallbacks {
  static constexpr int kSlots = 32;
  std::array<ExitCallback, kSlots> functions;
  std::array<std::array<uint32_t, 4>, kSlots> arguments;

  void clear_functions();
  void walk() const;
};

class ModuleState {
 public:
  // Builds the tables, clears the exit slots, picks the row functions.
  ModuleState();
  ModuleState(const ModuleState&) = delete;
  ModuleState& operator=(const ModuleState&) = delete;

  const tables::Tables tables;
  ExitCallbacks exits;
  copy::simd::RowTable row_table;  // the fast rows for this CPU

  CopySource copy_source;
  CollisionRect collision;
  EllipseCorner ellipse_corner;
};

// The module's one instance, constructed while the module loads.
ModuleState& module_state();

}  // namespace vk
