#pragma once
// The copy commands' tests, written once and instantiated with the native
// backend and with the real DLL under Wine.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "common/copy_checks.h"

namespace vk::testing {

template <class B>
class CopyCommands : public ::testing::Test {
 protected:
  B backend;
};
TYPED_TEST_SUITE_P(CopyCommands);

// Puts black pixels, and pixels with one or two zero bytes, into a buffer.
template <class Buf>
void sprinkle_black(Buf& b) {
  static const uint8_t kPatterns[][3] = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 7, 0},
                                         {0, 0, 255}, {0, 0, 0}, {255, 255, 255}};
  int k = 0;
  for (int y = 0; y < b.height(); ++y)
    for (int x = (y % 3); x < b.width(); x += 3, ++k) std::memcpy(b.at(x, y), kPatterns[k % 7], 3);
}

TYPED_TEST_P(CopyCommands, WindowClippingAndStoredOriginAreSharedByEveryCommand) {
  for (const OpRef& op : op_refs()) {
    for (const WindowCase& c : window_cases()) {
      // The screen copy tests the stored origin instead of the source's cursor.
      if (std::string(op.command) == "scgcopyB" && c.src_cursor_x != 0) continue;
      check_window_case(this->backend, c, op);
    }
  }
}

TYPED_TEST_P(CopyCommands, CopyModesChooseOpaqueTransparentOrNothing) {
  struct Mode {
    int32_t copy_mode;
    bool draws, transparent;
  } modes[] = {{0, true, false}, {1, true, false}, {-1, true, false}, {INT_MIN, true, false},
               {2, true, true},  {3, false, false}, {INT_MAX, false, false}};
  for (const OpRef& op : op_refs()) {
    for (const Mode& m : modes) {
      SCOPED_TRACE(std::string(op.command) + " copy_mode " + std::to_string(m.copy_mode));
      auto src = this->backend.make(9, 5);
      auto dst = this->backend.make(11, 6);
      src->fill_random(21);
      sprinkle_black(*src);
      dst->fill_random(22);
      dst->set_cursor(1, 1);
      dst->set_copy_mode(m.copy_mode);
      Image expected = image_of(*dst);
      Image source = image_of(*src);
      const bool draws = m.draws || !op.reads_copy_mode;
      const bool transparent = m.transparent && op.reads_copy_mode;
      if (draws) simulate(expected, source, {1, 0, 1, 1, 8, 5}, transparent, op.byte, op.drawing_arg);

      this->backend.gcopyA(src.get(), 1, 0);
      EXPECT_EQ(this->backend.run(op.command, *dst, 8, 5, op.drawing_arg), 0);
      EXPECT_EQ(first_difference(expected, dst->snapshot()), "");
      // Drawn or not, the origin is rewritten as after a finished copy.
      int32_t x, y;
      ASSERT_TRUE(probe_origin(this->backend, *src, &x, &y));
      EXPECT_EQ(x, 3);
      EXPECT_EQ(y, 4);
    }
  }
}

TYPED_TEST_P(CopyCommands, RowTailsLeaveThePaddingAlone) {
  // A source 5 wide (stride 16) into a destination 7 wide (stride 24): every
  // width from 1 to 5 moves 3w bytes a row and nothing else.
  for (const OpRef& op : op_refs()) {
    for (int w = 1; w <= 5; ++w) {
      for (int mode : {0, 2}) {
        SCOPED_TRACE(std::string(op.command) + " width " + std::to_string(w));
        auto src = this->backend.make(5, 4);
        auto dst = this->backend.make(7, 4);
        src->fill_random(31 + w);
        sprinkle_black(*src);
        src->fill_padding(0x5A);
        dst->fill_random(41 + w);
        dst->fill_padding(0xA5);
        dst->set_copy_mode(mode);
        Image expected = image_of(*dst);
        Image source = image_of(*src);
        simulate(expected, source, {0, 0, 0, 0, w, 4}, mode == 2 && op.reads_copy_mode, op.byte,
                 op.drawing_arg);
        this->backend.gcopyA(src.get(), 0, 0);
        EXPECT_EQ(this->backend.run(op.command, *dst, w, 4, op.drawing_arg), 0);
        EXPECT_EQ(first_difference(expected, dst->snapshot()), "");
        EXPECT_EQ(src->snapshot(), source.bytes);
      }
    }
  }
}

TYPED_TEST_P(CopyCommands, PlainCopyWithinOneBufferMovesRowsInOrder) {
  auto buf = this->backend.make(6, 4);  // stride 20: two padding bytes a row
  buf->fill_random(51);
  Image before = image_of(*buf);
  // One row down: row 1 is overwritten before it is read, so rows 1 and 2
  // both receive the old row 0.
  this->backend.gcopyA(buf.get(), 0, 0);
  buf->set_cursor(0, 1);
  EXPECT_EQ(this->backend.run("gcopyB", *buf, 6, 2, 0), 0);
  Image after = image_of(*buf);
  for (int y : {1, 2}) EXPECT_EQ(0, std::memcmp(after.at(0, y), before.at(0, 0), 18)) << y;
  EXPECT_EQ(0, std::memcmp(after.at(0, 3), before.at(0, 3), 18));

  // One row up: rows 0 and 1 receive the old rows 1 and 2.
  buf->fill_random(52);
  before = image_of(*buf);
  this->backend.gcopyA(buf.get(), 0, 1);
  buf->set_cursor(0, 0);
  EXPECT_EQ(this->backend.run("gcopyB", *buf, 6, 2, 0), 0);
  after = image_of(*buf);
  EXPECT_EQ(0, std::memcmp(after.at(0, 0), before.at(0, 1), 18));
  EXPECT_EQ(0, std::memcmp(after.at(0, 1), before.at(0, 2), 18));
  EXPECT_EQ(0, std::memcmp(after.at(0, 2), before.at(0, 2), 18));
}

TYPED_TEST_P(CopyCommands, OverlappingWindowsReadWhatWasAlreadyWritten) {
  struct Shift {
    int fx, fy, tx, ty;
  } shifts[] = {{0, 0, 1, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}, {0, 1, 0, 0},
                {0, 0, 1, 1}, {2, 1, 0, 0}, {0, 0, 0, 0}};
  for (const OpRef& op : op_refs()) {
    for (const Shift& sh : shifts) {
      for (int mode : {0, 2}) {
        SCOPED_TRACE(std::string(op.command) + " from (" + std::to_string(sh.fx) + "," +
                     std::to_string(sh.fy) + ") to (" + std::to_string(sh.tx) + "," +
                     std::to_string(sh.ty) + ") mode " + std::to_string(mode));
        auto buf = this->backend.make(13, 7);
        buf->fill_random(61);
        sprinkle_black(*buf);
        buf->set_copy_mode(mode);
        Image expected = image_of(*buf);
        const bool transparent = mode == 2 && op.reads_copy_mode;
        simulate(expected, expected, {sh.fx, sh.fy, sh.tx, sh.ty, 11, 5}, transparent, op.byte,
                 op.drawing_arg, std::string(op.command) == "gcopyB");
        this->backend.gcopyA(buf.get(), sh.fx, sh.fy);
        buf->set_cursor(sh.tx, sh.ty);
        EXPECT_EQ(this->backend.run(op.command, *buf, 11, 5, op.drawing_arg), 0);
        EXPECT_EQ(first_difference(expected, buf->snapshot()), "");
      }
    }
  }
}

TYPED_TEST_P(CopyCommands, NullSourceIsRefusedAndDrawsNothing) {
  for (const OpRef& op : op_refs()) {
    auto dst = this->backend.make(8, 8);
    dst->fill_random(71);
    const auto before = dst->snapshot();
    this->backend.gcopyA(nullptr, 0, 0);
    EXPECT_EQ(this->backend.run(op.command, *dst, 4, 4, op.drawing_arg), -1) << op.command;
    EXPECT_EQ(dst->snapshot(), before) << op.command;
  }
}


struct WorkedValue {
  const char* command;
  int s, d;
  int32_t arg;
  int expected;
};

// Each command's formula at the values a script author can check by hand,
// including the fourth arguments that are held to a range.
inline const std::vector<WorkedValue>& worked_values() {
  static const std::vector<WorkedValue> v = {
      {"scgcopyB", 200, 100, 256, 221}, {"scgcopyB", 200, 100, 255, 221},
      {"scgcopyB", 200, 100, 192, 191}, {"scgcopyB", 200, 100, 128, 160},
      {"scgcopyB", 200, 100, 64, 130},  {"scgcopyB", 200, 100, 1, 100},
      {"scgcopyB", 200, 100, 0, 100},   {"scgcopyB", 128, 128, 256, 192},
      {"scgcopyB", 255, 0, 256, 255},   {"scgcopyB", 255, 0, 255, 254},
      {"scgcopyB", 0, 123, 256, 123},   {"scgcopyB", 200, 100, 257, 221},
      {"scgcopyB", 255, 0, 258, 255},   {"scgcopyB", 255, 0, INT_MAX, 255},
      {"scgcopyB", 1, 0, -1, 0},        {"scgcopyB", 200, 100, INT_MIN, 100},
      {"adgcopyB", 200, 100, 256, 255}, {"adgcopyB", 100, 100, 256, 200},
      {"adgcopyB", 100, 100, 255, 199}, {"adgcopyB", 200, 100, 128, 200},
      {"adgcopyB", 200, 100, 1, 100},   {"adgcopyB", 200, 100, 300, 255},
      {"adgcopyB", 100, 100, 257, 200}, {"adgcopyB", 255, 0, 2, 1},
      {"adgcopyB", 0, 77, 256, 77},     {"adgcopyB", 255, 255, INT_MAX, 255},
      {"algcopyB", 200, 100, 128, 150}, {"algcopyB", 200, 100, 1, 100},
      {"algcopyB", 200, 100, 64, 125},  {"algcopyB", 200, 100, 192, 175},
      {"algcopyB", 200, 100, 255, 199}, {"algcopyB", 255, 0, 255, 254},
      {"algcopyB", 0, 255, 1, 254},     {"algcopyB", 0, 100, 128, 50},
      {"bcgcopyB", 200, 7, 50, 250},    {"bcgcopyB", 200, 7, 100, 255},
      {"bcgcopyB", 200, 7, -50, 150},   {"bcgcopyB", 10, 7, -50, 0},
      {"bcgcopyB", 128, 7, 1, 129},     {"bcgcopyB", 128, 7, -1, 127},
      {"bcgcopyB", 0, 7, 300, 255},     {"bcgcopyB", 255, 7, -256, 0},
      {"bcgcopyB", 0, 7, 40, 40},       {"bcgcopyB", 255, 7, -255, 0},
      {"bcgcopyB", 0, 7, INT_MAX, 255}, {"bcgcopyB", 255, 7, INT_MIN, 0},
      {"hlgcopyB", 128, 200, 0, 200},   {"hlgcopyB", 127, 200, 0, 198},
      {"hlgcopyB", 64, 100, 0, 50},     {"hlgcopyB", 200, 100, 0, 156},
      {"hlgcopyB", 255, 100, 0, 199},   {"hlgcopyB", 255, 200, 0, 255},
      {"hlgcopyB", 255, 255, 0, 255},   {"hlgcopyB", 1, 127, 0, 0},
      {"hlgcopyB", 0, 99, 0, 0},        {"hlgcopyB", 255, 30, -7, 59},
      {"andgcopyB", 0xF0, 0x3C, 0, 0x30}, {"orgcopyB", 0xF0, 0x3C, 0, 0xFC},
      {"notgcopyB", 0xF0, 0x3C, 0, 0x0F}, {"notgcopyB", 0x3C, 0xF0, 0, 0xC3},
      {"andgcopyB", 0xFF, 0x5A, 9, 0x5A}, {"orgcopyB", 0xFF, 0x5A, 9, 0xFF},
      {"notgcopyB", 0xFF, 0x5A, 9, 0x00},
  };
  return v;
}

TYPED_TEST_P(CopyCommands, WorkedValuesOfEveryFormula) {
  auto src = this->backend.make(1, 1);
  auto dst = this->backend.make(1, 1);
  for (const WorkedValue& w : worked_values()) {
    SCOPED_TRACE(std::string(w.command) + " s=" + std::to_string(w.s) + " d=" +
                 std::to_string(w.d) + " arg=" + std::to_string(w.arg));
    std::memset(src->at(0, 0), w.s, 3);
    std::memset(dst->at(0, 0), w.d, 3);
    this->backend.gcopyA(src.get(), 0, 0);
    EXPECT_EQ(this->backend.run(w.command, *dst, 1, 1, w.arg), 0);
    const uint8_t* p = dst->at(0, 0);
    EXPECT_EQ(p[0], w.expected);
    EXPECT_EQ(p[1], w.expected);
    EXPECT_EQ(p[2], w.expected);
  }
}

// How a command treats its fourth argument and the entry check, compared
// with the plain copy on the same setup.
TYPED_TEST_P(CopyCommands, RefusalsHandOversAndEntryCheckVariants) {
  enum Outcome { kRefused, kNothing, kSameAsPlain, kBlends };
  struct Case {
    const char* command;
    int32_t arg;
    Outcome outcome;
    bool stored_origin_beyond_source = false;
    bool source_cursor_beyond_source = false;
  } cases[] = {
      {"adgcopyB", 0, kRefused},          {"adgcopyB", -1, kRefused},
      {"adgcopyB", INT_MIN, kRefused},    {"adgcopyB", 1, kNothing},
      {"algcopyB", 0, kRefused},          {"algcopyB", -1, kNothing},
      {"algcopyB", INT_MIN, kNothing},    {"algcopyB", 255, kBlends},
      {"algcopyB", 256, kSameAsPlain},    {"algcopyB", 257, kSameAsPlain},
      {"algcopyB", INT_MAX, kSameAsPlain}, {"bcgcopyB", 0, kSameAsPlain},
      {"bcgcopyB", 1, kBlends},           {"scgcopyB", 0, kNothing},
      {"scgcopyB", 128, kRefused, true},  {"gcopyB", 0, kNothing, true},
      {"adgcopyB", 128, kNothing, true},  {"scgcopyB", 128, kBlends, false, true},
      {"gcopyB", 0, kRefused, false, true}, {"hlgcopyB", 0, kRefused, false, true},
  };
  for (const Case& c : cases) {
    for (int mode : {0, 2}) {
      SCOPED_TRACE(std::string(c.command) + " arg " + std::to_string(c.arg) + " mode " +
                   std::to_string(mode));
      // A destination position of (-2, -1) moves the origin, so a hand-over
      // that saw a moved origin would show.
      auto run = [&](const char* command, int32_t arg, std::vector<uint8_t>* bytes,
                     int32_t* ox, int32_t* oy) {
        auto src = this->backend.make(16, 12);
        auto dst = this->backend.make(14, 10);
        src->fill_random(81);
        sprinkle_black(*src);
        dst->fill_random(82);
        dst->set_cursor(-2, -1);
        dst->set_copy_mode(mode);
        if (c.source_cursor_beyond_source) src->set_cursor(17, 0);
        const int32_t origin_x = c.stored_origin_beyond_source ? 17 : 3;
        this->backend.gcopyA(src.get(), origin_x, 2);
        const int32_t r = this->backend.run(command, *dst, 9, 7, arg);
        *bytes = dst->snapshot();
        *ox = *oy = -1;
        probe_origin(this->backend, *src, ox, oy);
        return r;
      };
      std::vector<uint8_t> bytes, plain_bytes, untouched;
      int32_t ox, oy, plain_ox, plain_oy;
      const int32_t r = run(c.command, c.arg, &bytes, &ox, &oy);
      auto fresh = this->backend.make(14, 10);
      fresh->fill_random(82);
      untouched = fresh->snapshot();
      const int32_t origin_x = c.stored_origin_beyond_source ? 17 : 3;
      switch (c.outcome) {
        case kRefused:
          EXPECT_EQ(r, -1);
          EXPECT_TRUE(bytes == untouched);
          EXPECT_EQ(ox, origin_x);
          EXPECT_EQ(oy, 2);
          break;
        case kNothing:
          EXPECT_EQ(r, 0);
          EXPECT_TRUE(bytes == untouched);
          if (c.arg < 0) {  // refused before the window is planned: origin as on entry
            EXPECT_EQ(ox, origin_x);
            EXPECT_EQ(oy, 2);
          }
          break;
        case kSameAsPlain: {
          const int32_t pr = run("gcopyB", 0, &plain_bytes, &plain_ox, &plain_oy);
          EXPECT_EQ(r, pr);
          EXPECT_TRUE(bytes == plain_bytes);
          EXPECT_EQ(ox, plain_ox);
          EXPECT_EQ(oy, plain_oy);
          break;
        }
        case kBlends:
          EXPECT_EQ(r, 0);
          EXPECT_FALSE(bytes == untouched);
          break;
      }
    }
  }
}

REGISTER_TYPED_TEST_SUITE_P(CopyCommands, WindowClippingAndStoredOriginAreSharedByEveryCommand,
                            CopyModesChooseOpaqueTransparentOrNothing,
                            RowTailsLeaveThePaddingAlone,
                            PlainCopyWithinOneBufferMovesRowsInOrder,
                            OverlappingWindowsReadWhatWasAlreadyWritten,
                            NullSourceIsRefusedAndDrawsNothing, WorkedValuesOfEveryFormula,
                            RefusalsHandOversAndEntryCheckVariants);

}  // namespace vk::testing
