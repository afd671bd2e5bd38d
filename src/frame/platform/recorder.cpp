#include "frame/platform/recorder.h"

namespace vk::platform {
namespace recorder {
namespace {

struct Log {
  std::vector<Call> calls;
  uint32_t tick = 0;
  int live = 0;
  int64_t next_handle = 0x1000;
};

Log& log() {
  static Log l;
  return l;
}

int64_t record(std::string name, std::vector<int64_t> args, int64_t result = 0) {
  log().calls.push_back({std::move(name), std::move(args), result});
  return result;
}

int64_t as_int(Handle h) { return static_cast<int64_t>(reinterpret_cast<intptr_t>(h)); }
Handle as_handle(int64_t v) { return reinterpret_cast<Handle>(static_cast<intptr_t>(v)); }

}  // namespace

const std::vector<Call>& calls() { return log().calls; }

void reset() {
  log().calls.clear();
  log().live = 0;
}

void set_tick(uint32_t ms) { log().tick = ms; }

int live_objects() { return log().live; }

}  // namespace recorder

using recorder::as_handle;
using recorder::as_int;
using recorder::log;
using recorder::record;

uint32_t tick_ms() {
  record("timeGetTime", {}, log().tick);
  return log().tick;
}

Handle create_solid_pen(uint32_t color) {
  ++log().live;
  return as_handle(record("CreatePen", {0 /*PS_SOLID*/, 1, color}, log().next_handle++));
}

Handle select_object(Handle dc, Handle object) {
  // The replaced object is reported as a handle derived from the DC, so a test
  // can check that it is selected back.
  return as_handle(record("SelectObject", {as_int(dc), as_int(object)}, as_int(dc) + 1));
}

void ellipse(Handle dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  record("Ellipse", {as_int(dc), left, top, right, bottom});
}

void delete_object(Handle object) {
  --log().live;
  record("DeleteObject", {as_int(object)});
}

Handle create_display_dc() {
  ++log().live;
  return as_handle(record("CreateDCA", {}, log().next_handle++));
}

void bit_blt_copy(Handle dst, int32_t dst_x, int32_t dst_y, int32_t width, int32_t height,
                  Handle src, int32_t src_x, int32_t src_y) {
  record("BitBlt", {as_int(dst), dst_x, dst_y, width, height, as_int(src), src_x, src_y,
                    0x00CC0020 /*SRCCOPY*/});
}

void delete_dc(Handle dc) {
  --log().live;
  record("DeleteDC", {as_int(dc)});
}

}  // namespace vk::platform
