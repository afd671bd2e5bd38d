// The collision pair and the point distance.
#include "frame/commands.h"
#include "util/distance.h"

namespace vk::commands {

int32_t vk_chkcollA(ModuleState& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  s.collision = {x1, y1, x2, y2};
  return 0;
}

// The decision steps in their fixed order; corners are never reordered. With
// ordered corners: -3 when T lies inside S (edges included), -1 when the closed
// rectangles share a point otherwise, 0 when they are apart. The split on the
// first corner is deliberately asymmetric: T.y1 == S.y1 goes on to the x2 test
// only when T.x1 >= S.x1.
int32_t vk_chkcollB(ModuleState& s, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const CollisionRect& r = s.collision;
  if (x1 >= r.x1) {
    if (y1 < r.y1) return (x1 > r.x2 || y2 < r.y1) ? 0 : -1;
    if (x2 > r.x2) return (x1 > r.x2 || y1 > r.y2) ? 0 : -1;
    if (y2 <= r.y2) return -3;
    return y1 > r.y2 ? 0 : -1;
  }
  if (y1 <= r.y1) return (y2 < r.y1 || x2 < r.x1) ? 0 : -1;
  return (y1 > r.y2 || x2 < r.x1) ? 0 : -1;
}

// The true differences, so points any distance apart get their distance.
int32_t vk_chklen(ModuleState&, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return -util::scaled_distance(int64_t{x2} - x1, int64_t{y2} - y1);
}

}  // namespace vk::commands
