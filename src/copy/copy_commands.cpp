// The copy source and the nine B copy commands, each one op on the driver.
#include "frame/commands.h"

#include "copy/driver.h"
#include "copy/ops/add.h"
#include "copy/ops/alpha.h"
#include "copy/ops/brightness.h"
#include "copy/ops/logic.h"
#include "copy/ops/multiply.h"
#include "copy/ops/plain.h"
#include "copy/ops/screen.h"

namespace vk::commands {

using copy::run_b_copy;

int32_t vk_gcopyA(ModuleState& s, Record src, int32_t x, int32_t y, int32_t) {
  s.copy_source = {src, x, y};
  return 0;
}

int32_t vk_gcopyB(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) {
  return run_b_copy<copy::ops::Plain>(s, d, w, h, a);
}
int32_t vk_scgcopyB(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) {
  return run_b_copy<copy::ops::Screen>(s, d, w, h, a);
}
int32_t vk_adgcopyB(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) {
  return run_b_copy<copy::ops::Add>(s, d, w, h, a);
}
int32_t vk_algcopyB(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) {
  return run_b_copy<copy::ops::Alpha>(s, d, w, h, a);
}
int32_t vk_bcgcopyB(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) {
  return run_b_copy<copy::ops::Brightness>(s, d, w, h, a);
}
int32_t vk_hlgcopyB(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) {
  return run_b_copy<copy::ops::Multiply>(s, d, w, h, a);
}
int32_t vk_andgcopyB(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) {
  return run_b_copy<copy::ops::And>(s, d, w, h, a);
}
int32_t vk_orgcopyB(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) {
  return run_b_copy<copy::ops::Or>(s, d, w, h, a);
}
int32_t vk_notgcopyB(ModuleState& s, Record d, int32_t w, int32_t h, int32_t a) {
  return run_b_copy<copy::ops::Not>(s, d, w, h, a);
}

}  // namespace vk::commands
