#pragma once
// Every operation of VK_COPY_OPS, each in the list's place.

#include "copy/ops/add.h"
#include "copy/ops/alpha.h"
#include "copy/ops/brightness.h"
#include "copy/ops/logic.h"
#include "copy/ops/multiply.h"
#include "copy/ops/plain.h"
#include "copy/ops/screen.h"

namespace vk::copy::ops {

#define VK_OP_IN_PLACE(op, command, mode) \
  static_assert(op::kId == OpId::k##op, #op " carries another operation's id");
VK_COPY_OPS(VK_OP_IN_PLACE)
#undef VK_OP_IN_PLACE

}  // namespace vk::copy::ops
