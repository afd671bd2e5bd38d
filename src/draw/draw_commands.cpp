// vk_pset, the plotted circle and ellipse, and the ellipse drawn through GDI.
#include "draw/canvas.h"
#include "draw/outline.h"
#include "frame/commands.h"
#include "frame/platform/platform.h"

namespace vk::commands {

using draw::Canvas;
using draw::Outline;

int32_t vk_pset(ModuleState&, Record dst, int32_t x, int32_t y, int32_t) {
  const ScreenView v = view_of(dst);
  if (Canvas::plottable(v)) Canvas(v).plot(x, y);
  return 0;
}

int32_t vk_circleA(ModuleState& s, Record dst, int32_t radius, int32_t mode, int32_t) {
  if (radius <= 0 || mode != 0) return 0;
  const ScreenView v = view_of(dst);
  if (!Canvas::plottable(v)) return 0;
  const Canvas canvas(v);
  const Outline circle{v.cursor_x, v.cursor_y, radius, radius};
  draw::walk_outline(s.tables, circle, [&](auto x, auto y) { canvas.plot(x, y); });
  return 0;
}

int32_t vk_circleBA(ModuleState& s, int32_t x, int32_t y, int32_t, int32_t) {
  s.ellipse_corner = {x, y};
  return 0;
}

int32_t vk_circleBB(ModuleState& s, Record dst, int32_t x, int32_t y, int32_t mode) {
  if (mode != 0) return 0;
  const Outline box = draw::box_outline(s.ellipse_corner.x, s.ellipse_corner.y, x, y);
  if (box.rx == 0 && box.ry == 0) return 0;
  const ScreenView v = view_of(dst);
  if (!Canvas::plottable(v)) return 0;
  const Canvas canvas(v);
  draw::walk_outline(s.tables, box, [&](auto px, auto py) { canvas.plot(px, py); });
  return 0;
}

// GDI draws the box between the stored corner and (x, y) as given, with a
// one-pixel pen in the record's colour and whatever brush the DC holds. The
// DC gets its own pen back before the new one is deleted.
int32_t vk_circleGDIB(ModuleState& s, Record dst, int32_t x, int32_t y, int32_t) {
  const ScreenView v = view_of(dst);
  const platform::Handle pen = platform::create_solid_pen(v.color);
  const platform::Handle kept = platform::select_object(v.dc, pen);
  platform::ellipse(v.dc, s.ellipse_corner.x, s.ellipse_corner.y, x, y);
  platform::select_object(v.dc, kept);
  platform::delete_object(pen);
  return 0;
}

}  // namespace vk::commands
