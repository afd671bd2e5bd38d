// The shapes of the fast rows, byte for byte against the scalar rows at every
// level this CPU has, every operation in both variants: every width at every
// byte offset with canaries, windows clipped at each edge, windows moved
// within one buffer by every shift, pictures of 0x00 and 0xFF bytes with
// every pattern at every position, and windows against inaccessible pages;
// and the shape the driver reads from a window's addresses, and what it
// hands the fast rows for each.
//
// The Windows builds compile this file too (tests/win32/row_shapes_test.cpp).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/simd_cases.h"
#include "copy/driver.h"
#include "copy/window.h"
#include "copy/window_shape.h"
#include "frame/commands.h"
#include "frame/module_state.h"
#include "frame/pixel_layout.h"

#if defined(_WIN32)
#include "frame/platform/win32_api.h"
#else
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace vk::copy {
namespace {

using namespace simd_cases;

constexpr Variant kVariants[] = {Variant::kOpaque, Variant::kTransparent};

// One argument for every kernel the operations pick: the screen and additive
// copies below and at full rate, the brightness copy darkening and
// brightening.
constexpr int32_t kArgs[] = {-128, 128, 256};

const char* shape_name(WindowShape s) {
  switch (s) {
    case WindowShape::kApart:
      return "apart";
    case WindowShape::kInPlace:
      return "in place";
    case WindowShape::kLeftInRows:
      return "left in rows";
    case WindowShape::kRightInRows:
      return "right in rows";
    case WindowShape::kAcrossRows:
      return "across rows";
  }
  return "?";
}

// Where two copies of a buffer first differ, "" where they do not: within
// `rows` rows of `row_bytes` bytes, `stride` apart, the bottom one in memory
// starting at byte `bottom`, by row from the top and byte; in the padding
// after a row; or before or after them all.
std::string difference(const std::vector<uint8_t>& want, const std::vector<uint8_t>& got,
                       size_t bottom, size_t rows, size_t row_bytes, size_t stride,
                       const char* row_word = "row") {
  if (want == got) return "";
  if (want.size() != got.size()) return "buffer sizes differ";
  const size_t end = bottom + (rows - 1) * stride + row_bytes;
  for (size_t i = 0; i < want.size(); ++i) {
    if (want[i] == got[i]) continue;
    std::string at;
    if (i < bottom) {
      at = "byte " + std::to_string(bottom - i) + " before the rows";
    } else if (i >= end) {
      at = "byte " + std::to_string(i - end) + " after the rows";
    } else {
      const size_t row = rows - 1 - (i - bottom) / stride, b = (i - bottom) % stride;
      at = b >= row_bytes ? "padding byte " + std::to_string(b - row_bytes) + " after " + row_word +
                                " " + std::to_string(row)
                          : std::string(row_word) + " " + std::to_string(row) + " byte " +
                                std::to_string(b) + " (pixel " + std::to_string(b / 3) + ")";
    }
    return at + ": expected " + std::to_string(want[i]) + ", actual " + std::to_string(got[i]);
  }
  return "";
}

// A buffer's picture, margins and padding: its first difference.
std::string picture_difference(const Buffer& want, const Buffer& got) {
  return difference(want.storage, got.storage, Buffer::kMargin, static_cast<size_t>(want.height),
                    3 * static_cast<size_t>(want.width), want.stride, "picture row");
}

// ---- The cases: each operation at the parameters kArgs reach, in each
// variant it has, and for transparent rows both the module's rows, which
// choose whether to skip black, and the branch-free ones.

struct RowCase {
  size_t op_index;
  const OpCase* op;
  Prepared pr;
  Variant variant;
  bool branch_free;
  std::string label;  // op, variant, level, rows, argument
  int32_t copy_mode() const { return variant == Variant::kTransparent ? 2 : 0; }
};

std::vector<RowCase> row_cases(Level level) {
  std::vector<RowCase> out;
  for (size_t i = 0; i < op_cases().size(); ++i) {
    const OpCase& op = op_cases()[i];
    for (const Prepared& pr : reached(op, kArgs)) {
      for (Variant v : kVariants) {
        if (v == Variant::kTransparent && !op.reads_copy_mode) continue;
        for (bool branch_free : {false, true}) {
          if (branch_free && v == Variant::kOpaque) continue;
          const std::string label = std::string(op.name) + " " + variant_name(v) + " " +
                                    simd::level_name(level) + (branch_free ? " branch-free" : "") +
                                    " arg " + std::to_string(pr.arg);
          out.push_back({i, &op, pr, v, branch_free, label});
        }
      }
    }
  }
  return out;
}

class RowShapes : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    branch_free_ = simd::row_table_for(GetParam(), TransparentRows::kBranchFree);
    cases_ = row_cases(GetParam());
  }
  const RowTable& table(const RowCase& c) const { return c.branch_free ? branch_free_ : table_; }

  // Module states at the scalar level and at this level's two kinds of
  // transparent rows, for the whole commands.
  void make_states() {
    scalar_state_ = std::make_unique<ModuleState>();
    scalar_state_->row_table = scalar_;
    level_state_ = std::make_unique<ModuleState>();
    level_state_->row_table = table_;
    branch_free_state_ = std::make_unique<ModuleState>();
    branch_free_state_->row_table = branch_free_;
  }
  ModuleState& state(const RowCase& c) {
    return c.branch_free ? *branch_free_state_ : *level_state_;
  }

  const RowTable scalar_ = simd::row_table_for(Level::kScalar);
  RowTable branch_free_;
  std::vector<RowCase> cases_;
  std::unique_ptr<ModuleState> scalar_state_, level_state_, branch_free_state_;
};

// ---- Whole commands within one buffer or between two.

struct Call {
  int32_t ox, oy, cx, cy, w, h;
};
struct Drawn {
  int32_t result, origin_x, origin_y;
};

// vk_gcopyA from the source buffer's record at the call's origin, then the
// case's command into the destination's record at its cursor; with no
// destination, into the source's record itself.
Drawn draw(ModuleState& state, const RowCase& c, Buffer& src, Buffer* dst, const Call& call) {
  ScreenView sv;
  sv.width = src.width;
  sv.height = src.height;
  sv.pixels = src.pixels();
  sv.cursor_x = call.cx;
  sv.cursor_y = call.cy;
  sv.copy_mode = c.copy_mode();
  ScreenView dv = sv;
  if (dst != nullptr) {
    dv.width = dst->width;
    dv.height = dst->height;
    dv.pixels = dst->pixels();
    sv.cursor_x = sv.cursor_y = 0;
  }
  const TestRecord sr(sv), dr(dv);
  const ScreenRecord* to = dst != nullptr ? dr.get() : sr.get();
  commands::vk_gcopyA(state, sr.get(), call.ox, call.oy, 0);
  const int32_t result = c.op->command(state, to, call.w, call.h, c.pr.arg);
  return {result, state.copy_source.x, state.copy_source.y};
}

std::string drawn_difference(const Drawn& want, const Drawn& got) {
  if (want.result != got.result) {
    return "result " + std::to_string(got.result) + ", expected " + std::to_string(want.result);
  }
  if (want.origin_x != got.origin_x || want.origin_y != got.origin_y) {
    return "stored origin (" + std::to_string(got.origin_x) + "," + std::to_string(got.origin_y) +
           "), expected (" + std::to_string(want.origin_x) + "," + std::to_string(want.origin_y) +
           ")";
  }
  return "";
}

// The shape of the window a call within one buffer plans.
WindowShape planned_shape(Buffer& buf, const Call& call) {
  ScreenView v;
  v.width = buf.width;
  v.height = buf.height;
  v.pixels = buf.pixels();
  CopySource origin{nullptr, call.ox, call.oy};
  const CopyWindow w = plan_window(v, v, origin, call.w, call.h);
  return w.row_count == 0 ? WindowShape::kApart : window_shape(w);
}

// ---- Every width.

// Windows of two rows with padding between them, every width to four AVX2
// steps and two pixels, the rows at byte offsets 0-3: between two buffers at
// every pair of offsets, in place, and moved one pixel either way within
// their rows. Every byte outside the rows holds a canary, the padding
// between them too; every byte must be the scalar rows', and the source of a
// window between buffers must stay as it was.
TEST_P(RowShapes, EveryWidthAtEveryByteOffsetMatchesTheScalarRowsAndKeepsTheCanaries) {
  constexpr size_t kGuard = 32, kRows = 2, kPad = 5, kMaxPixels = 130;
  constexpr uint8_t kCanary = 0xC5;
  struct Placement {
    const char* name;
    bool apart;
    ptrdiff_t shift;  // within one buffer: the destination from the source, in bytes
  };
  const Placement placements[] = {
      {"apart", true, 0},
      {"in place", false, 0},
      {"one pixel left", false, -3},
      {"one pixel right", false, 3},
  };
  Rng rng(41);
  std::vector<uint8_t> want_s, got_s, want_d, got_d;
  for (size_t n = 1; n <= kMaxPixels; ++n) {
    const size_t bytes = 3 * n, stride = bytes + kPad;
    const size_t size = 2 * kGuard + 3 + (kRows - 1) * stride + bytes;
    for (const Placement& pl : placements) {
      for (size_t so = 0; so < 4; ++so) {
        for (size_t dof = 0; dof < (pl.apart ? 4 : 1); ++dof) {
          const size_t s_bottom = kGuard + so;
          const size_t d_bottom = pl.apart ? kGuard + dof : s_bottom + pl.shift;
          std::vector<uint8_t> src0(size, kCanary), dst0(size, kCanary);
          for (size_t r = 0; r < kRows; ++r) {
            fill_pixels(&src0[s_bottom + r * stride], bytes, rng);
            if (pl.apart) fill_pixels(&dst0[d_bottom + r * stride], bytes, rng);
          }
          for (const RowCase& c : cases_) {
            auto run = [&](const RowTable& t, std::vector<uint8_t>& s, std::vector<uint8_t>& d) {
              s = src0;
              d = dst0;
              CopyWindow w;
              w.pixels = n;
              w.row_count = kRows;
              w.src_stride = w.dst_stride = static_cast<ptrdiff_t>(stride);
              w.src_top = s.data() + s_bottom + (kRows - 1) * stride;
              w.dst_top = (pl.apart ? d : s).data() + d_bottom + (kRows - 1) * stride;
              c.op->run_rows(w, c.variant, c.pr.params, t);
            };
            run(scalar_, want_s, want_d);
            run(table(c), got_s, got_d);
            const std::string where = c.label + " width " + std::to_string(n) + " " + pl.name +
                                      " src offset " + std::to_string(so) +
                                      (pl.apart ? " dst offset " + std::to_string(dof) : "");
            if (pl.apart) {
              ASSERT_EQ(difference(want_d, got_d, d_bottom, kRows, bytes, stride), "") << where;
              ASSERT_EQ(difference(src0, got_s, s_bottom, kRows, bytes, stride), "")
                  << where << " (source)";
            } else {
              ASSERT_EQ(difference(want_s, got_s, d_bottom, kRows, bytes, stride), "") << where;
            }
          }
        }
      }
    }
  }
}

// ---- Clipping.

// Windows clipped at each edge of the destination and of the source, by a
// pixel or row up to past a step, through the commands on records: the
// window's first byte, width and rows as the real clipping gives them.
TEST_P(RowShapes, WindowsClippedAtEachEdgeMatchTheScalarLevel) {
  make_states();
  constexpr int kSrcW = 171, kSrcH = 6, kDstW = 167, kDstH = 5, kH = 3;
  struct Edge {
    const char* name;
    bool across;  // clips columns (else rows)
    // The call's origin and cursor for a window of w pixels clipped by k.
    Call (*call)(int32_t w, int32_t k);
  };
  const Edge edges[] = {
      {"destination left", true, [](int32_t w, int32_t k) { return Call{2, 1, -k, 1, w, kH}; }},
      {"destination right", true,
       [](int32_t w, int32_t k) { return Call{2, 1, kDstW - w + k, 1, w, kH}; }},
      {"destination top", false, [](int32_t w, int32_t k) { return Call{3, 2, 1, -k, w, kH}; }},
      {"destination bottom", false,
       [](int32_t w, int32_t k) { return Call{3, 1, 1, kDstH - kH + k, w, kH}; }},
      {"source left", true, [](int32_t w, int32_t k) { return Call{-k, 1, 2, 1, w, kH}; }},
      {"source right", true,
       [](int32_t w, int32_t k) { return Call{kSrcW - w + k, 1, 1, 1, w, kH}; }},
      {"source top", false, [](int32_t w, int32_t k) { return Call{3, -k, 1, 1, w, kH}; }},
      {"source bottom", false,
       [](int32_t w, int32_t k) { return Call{3, kSrcH - kH + k, 1, 1, w, kH}; }},
  };
  uint32_t seed = 0;
  for (const Edge& e : edges) {
    for (int32_t w : {20, 41, 64, 99, 130}) {
      for (int32_t k : e.across ? std::vector<int32_t>{1, 2, 3, 5, 16, 17, 31, 33}
                                : std::vector<int32_t>{1, 2}) {
        if (k >= w) continue;
        const Call call = e.call(w, k);
        for (const RowCase& c : cases_) {
          const CommandCase cc{++seed, c.op_index, kSrcW,         kSrcH,   kDstW,   kDstH,
                               false,  0,          call.ox,       call.oy, call.cx, call.cy,
                               call.w, call.h,     c.copy_mode(), c.pr.arg};
          const Outcome want = run_case(cc, *scalar_state_);
          const Outcome got = run_case(cc, state(c));
          const std::string where = c.label + " clipped at the " + e.name + " by " +
                                    std::to_string(k) + ": " + cc.describe();
          ASSERT_EQ(drawn_difference({want.result, want.origin_x, want.origin_y},
                                     {got.result, got.origin_x, got.origin_y}),
                    "")
              << where;
          ASSERT_EQ(difference(want.dst, got.dst, Buffer::kMargin, kDstH, 3 * kDstW,
                               static_cast<size_t>(row_stride(kDstW)), "picture row"),
                    "")
              << where << " (destination)";
          ASSERT_EQ(difference(want.src, got.src, Buffer::kMargin, kSrcH, 3 * kSrcW,
                               static_cast<size_t>(row_stride(kSrcW)), "picture row"),
                    "")
              << where << " (source)";
        }
      }
    }
  }
}

// ---- Within one buffer.

// A window of three rows moved within one buffer by every shift from 70
// pixels left to 70 right and two rows up to two down, in place among them:
// vk_gcopyA names the buffer's record, the command draws into the same
// record. Widths of a pixel or two, below a vector, a step and two steps,
// whole steps and past them; most rows' bytes are no whole number of 16- or
// 32-byte vectors, and at 11, 75 and 130 pixels the row's last vector
// overlaps the one before it by 10 to 31 bytes at either width, which a move
// left by a few pixels reaches.
TEST_P(RowShapes, WindowsWithinOneBufferAtEveryShiftMatchTheScalarLevel) {
  make_states();
  constexpr int32_t kReach = 70, kRows = 3, kLift = 2;
  Rng rng(43);
  for (int32_t width : {1, 2, 5, 11, 16, 21, 32, 37, 53, 64, 75, 101, 130}) {
    Buffer master(2 * kReach + width, kRows + 2 * kLift);
    fill_pixels(master.pixels(), master.stride * static_cast<size_t>(master.height), rng);
    Buffer want = master, got = master;
    for (const RowCase& c : cases_) {
      for (int32_t dy = -kLift; dy <= kLift; ++dy) {
        for (int32_t dx = -kReach; dx <= kReach; ++dx) {
          const Call call{kReach, kLift, kReach + dx, kLift + dy, width, kRows};
          want.storage = master.storage;
          got.storage = master.storage;
          const Drawn dw = draw(*scalar_state_, c, want, nullptr, call);
          const Drawn dg = draw(state(c), c, got, nullptr, call);
          const std::string diff = drawn_difference(dw, dg) + picture_difference(want, got);
          if (diff.empty()) continue;
          FAIL() << c.label << " width " << width << " shift " << dx << " pixels, " << dy
                 << " rows (" << shape_name(planned_shape(master, call)) << "): " << diff;
        }
      }
    }
  }
}

// ---- Pictures of 0x00 and 0xFF bytes.

// Pixel pattern k of the eight of 0x00 and 0xFF bytes: byte b is 0xFF where
// bit b of k is set; pattern 0 is black.
void put_pattern(uint8_t* px, int k) {
  for (int b = 0; b < 3; ++b) px[b] = (k >> b) & 1 ? 0xFF : 0x00;
}
std::string pattern_name(int k) {
  std::string s = "(";
  for (int b = 0; b < 3; ++b) s += std::string(b ? "," : "") + ((k >> b) & 1 ? "FF" : "00");
  return s + ")";
}

// Random pictures almost never hold a pixel that is black in some bytes
// only, next to one that is not, where a black mask or a step's order would
// show: each picture here is one pattern on another, the first at every
// pixel position modulo 32 (picture row y holds it at the window's columns
// x = y modulo 32), in 32 rows; every pair of the eight patterns, black
// among them both ways. Copied to a buffer of 0x00 and 0xFF bytes, in place,
// one pixel left and one row up, through the commands.
TEST_P(RowShapes, PicturesOfZeroAndFullBytesAtEveryPositionMatchTheScalarLevel) {
  make_states();
  constexpr int32_t kRows = 32;
  struct Move {
    const char* name;
    bool apart;
    int32_t ox, oy, cx, cy;
  };
  const Move moves[] = {
      {"to another buffer", true, 1, 1, 1, 1},
      {"in place", false, 1, 1, 1, 1},
      {"one pixel left", false, 1, 1, 0, 1},
      {"one row up", false, 1, 1, 1, 0},
  };
  Rng rng(47);
  for (int32_t width : {13, 29, 53, 130}) {
    Buffer pic(width + 1, kRows + 1), dst0(width + 1, kRows + 1);
    for (size_t i = 0; i < dst0.stride * static_cast<size_t>(dst0.height); ++i) {
      dst0.pixels()[i] = rng.next() & 1 ? 0xFF : 0x00;
    }
    Buffer want = pic, got = pic, want_dst = dst0, got_dst = dst0;
    for (int odd = 0; odd < 8; ++odd) {
      for (int ground = 0; ground < 8; ++ground) {
        if (odd == ground) continue;
        for (int32_t y = 0; y < pic.height; ++y) {
          for (int32_t x = 0; x < pic.width; ++x) {
            uint8_t* px = pic.pixels() + pixel_offset(pic.width, pic.height, x, y);
            put_pattern(px, x >= 1 && (x - 1) % 32 == y % 32 ? odd : ground);
          }
        }
        for (const Move& m : moves) {
          const Call call{m.ox, m.oy, m.cx, m.cy, width, kRows};
          for (const RowCase& c : cases_) {
            want.storage = got.storage = pic.storage;
            want_dst.storage = got_dst.storage = dst0.storage;
            const Drawn dw = draw(*scalar_state_, c, want, m.apart ? &want_dst : nullptr, call);
            const Drawn dg = draw(state(c), c, got, m.apart ? &got_dst : nullptr, call);
            std::string diff = drawn_difference(dw, dg) + picture_difference(want, got);
            if (diff.empty() && m.apart) diff = picture_difference(want_dst, got_dst);
            if (diff.empty()) continue;
            FAIL() << c.label << " width " << width << ": " << pattern_name(odd) << " on "
                   << pattern_name(ground) << " " << m.name << ": " << diff;
          }
        }
      }
    }
  }
}

// The transparent NOT copy in place, one row of black with one pixel every
// 16 that straddles two 16-byte vectors, 0xFF in the first one's bytes and 0
// in the second's: working the first vector makes its bytes 0 too, and a
// black mask of the second taken after that store would keep the rest of
// the pixel.
TEST_P(RowShapes, KeyedNotInPlaceWorksPixelsThatStraddleVectorsWhole) {
  make_states();
  struct Straddle {
    uint8_t px[3];
    int32_t at;  // modulo 16
  };
  const Straddle straddles[] = {
      {{0xFF, 0x00, 0x00}, 5},
      {{0xFF, 0xFF, 0x00}, 10},
      {{0x00, 0xFF, 0x00}, 10},
  };
  const OpCase& not_op = op_cases()[8];
  ASSERT_EQ(not_op.id, OpId::kNot);
  for (const RowCase& c : cases_) {
    if (c.op != &not_op || c.variant != Variant::kTransparent) continue;
    for (const Straddle& s : straddles) {
      for (int32_t width : {32, 64, 75}) {
        Buffer pic(width, 1);
        std::memset(pic.pixels(), 0, pic.stride);
        for (int32_t x = s.at; x < width; x += 16) std::memcpy(pic.pixels() + 3 * x, s.px, 3);
        Buffer want = pic, got = pic;
        const Call call{0, 0, 0, 0, width, 1};
        draw(*scalar_state_, c, want, nullptr, call);
        draw(state(c), c, got, nullptr, call);
        ASSERT_EQ(picture_difference(want, got), "")
            << c.label << " width " << width << " in place: (" << int{s.px[0]} << ","
            << int{s.px[1]} << "," << int{s.px[2]} << ") at x = " << s.at << " modulo 16 on black";
      }
    }
  }
}

// ---- Inaccessible pages.

// Pages that may be read and written, each between two that may not: a
// read or write past either end of a page faults.
class GuardedPages {
 public:
  explicit GuardedPages(size_t count) : count_(count) {
#if defined(_WIN32)
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    size_ = info.dwPageSize;
    base_ = static_cast<uint8_t*>(
        VirtualAlloc(nullptr, total(), MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    for (size_t i = 0; base_ != nullptr && i <= count_; ++i) {
      DWORD old;
      if (!VirtualProtect(base_ + 2 * i * size_, size_, PAGE_NOACCESS, &old)) ok_ = false;
    }
#else
    size_ = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    void* p = mmap(nullptr, total(), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    base_ = p == MAP_FAILED ? nullptr : static_cast<uint8_t*>(p);
    for (size_t i = 0; base_ != nullptr && i < count_; ++i) {
      if (mprotect(page(i), size_, PROT_READ | PROT_WRITE) != 0) ok_ = false;
    }
#endif
    ok_ = ok_ && base_ != nullptr;
  }
  ~GuardedPages() {
    if (base_ == nullptr) return;
#if defined(_WIN32)
    VirtualFree(base_, 0, MEM_RELEASE);
#else
    munmap(base_, total());
#endif
  }
  GuardedPages(const GuardedPages&) = delete;
  GuardedPages& operator=(const GuardedPages&) = delete;

  bool ok() const { return ok_; }
  size_t page_size() const { return size_; }
  uint8_t* page(size_t i) const { return base_ + (2 * i + 1) * size_; }

 private:
  size_t total() const { return (2 * count_ + 1) * size_; }
  size_t count_, size_ = 0;
  uint8_t* base_ = nullptr;
  bool ok_ = true;
};

// The case under way, written to stderr when the program faults, which it
// does before any assertion could name the case; then the fault goes on to
// whatever would have had it.
class FaultNote {
 public:
  FaultNote() {
    note_[0] = '\0';
#if defined(_WIN32)
    handler_ = AddVectoredExceptionHandler(1, on_exception);
#else
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGSEGV, &sa, &old_segv_);
    sigaction(SIGBUS, &sa, &old_bus_);
#endif
  }
  ~FaultNote() {
#if defined(_WIN32)
    RemoveVectoredExceptionHandler(handler_);
#else
    sigaction(SIGSEGV, &old_segv_, nullptr);
    sigaction(SIGBUS, &old_bus_, nullptr);
#endif
  }
  FaultNote(const FaultNote&) = delete;
  FaultNote& operator=(const FaultNote&) = delete;

  void set(const std::string& s) { std::snprintf(note_, sizeof note_, "%s", s.c_str()); }

 private:
  static void write_note() {
    static const char kHead[] = "\nfaulted in: ";
#if defined(_WIN32)
    std::fputs(kHead, stderr);
    std::fputs(note_, stderr);
    std::fputs("\n", stderr);
    std::fflush(stderr);
#else
    [[maybe_unused]] ssize_t r = write(2, kHead, sizeof kHead - 1);
    r = write(2, note_, std::strlen(note_));
    r = write(2, "\n", 1);
#endif
  }
#if defined(_WIN32)
  static LONG WINAPI on_exception(EXCEPTION_POINTERS* e) {
    if (e->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION) write_note();
    return EXCEPTION_CONTINUE_SEARCH;
  }
  void* handler_ = nullptr;
#else
  // Puts the handler before back; the faulting access runs again under it.
  static void on_signal(int sig) {
    write_note();
    sigaction(sig, sig == SIGSEGV ? &old_segv_ : &old_bus_, nullptr);
  }
  static inline struct sigaction old_segv_ {
  }, old_bus_{};
#endif
  static inline char note_[384] = {};
};

// Windows of one and two rows, every width to four AVX2 steps and two
// pixels, whose last byte is the last before an inaccessible page or whose
// first byte is the first after one, both the source's and the
// destination's: between two buffers, in place and moved one pixel left
// within their rows. A load or store past the window faults and ends the
// program, naming the case; the bytes must be the scalar rows'.
TEST_P(RowShapes, WindowsAgainstInaccessiblePagesTouchNothingOutside) {
  constexpr size_t kMaxPixels = 130, kPad = 5;
  GuardedPages pages(2);
  ASSERT_TRUE(pages.ok()) << "no guarded pages";
  const size_t page = pages.page_size();
  ASSERT_GE(page, 2 * (3 * kMaxPixels + kPad));
  struct Against {
    const char* name;
    bool apart;
    ptrdiff_t shift;  // within one buffer: the destination from the source, in bytes
    bool at_end;      // the windows end at the page's end, else start at its start
  };
  const Against placements[] = {
      {"apart, ending at a page's end", true, 0, true},
      {"apart, starting at a page's start", true, 0, false},
      {"in place, ending at a page's end", false, 0, true},
      {"in place, starting at a page's start", false, 0, false},
      {"one pixel left, ending at a page's end", false, -3, true},
      {"one pixel left, starting at a page's start", false, -3, false},
  };
  Rng rng(53);
  std::vector<uint8_t> src0(page), dst0(page), want_s(page), want_d(page);
  fill_pixels(src0.data(), page, rng);
  fill_pixels(dst0.data(), page, rng);
  FaultNote note;
  for (size_t n = 1; n <= kMaxPixels; ++n) {
    const size_t bytes = 3 * n;
    for (size_t rows : {1, 2}) {
      const size_t stride = bytes + kPad, span = (rows - 1) * stride + bytes;
      for (const Against& a : placements) {
        // Offsets in the page of the source's and the destination's bottom rows.
        const size_t lo = a.shift < 0 ? static_cast<size_t>(-a.shift) : 0;
        const size_t s_bottom = a.at_end ? page - span : lo;
        const size_t d_bottom = s_bottom + a.shift;
        for (const RowCase& c : cases_) {
          auto run = [&](const RowTable& t, uint8_t* s, uint8_t* d) {
            std::memcpy(s, src0.data(), page);
            if (a.apart) std::memcpy(d, dst0.data(), page);
            CopyWindow w;
            w.pixels = n;
            w.row_count = rows;
            w.src_stride = w.dst_stride = static_cast<ptrdiff_t>(stride);
            w.src_top = s + s_bottom + (rows - 1) * stride;
            w.dst_top = (a.apart ? d : s) + d_bottom + (rows - 1) * stride;
            c.op->run_rows(w, c.variant, c.pr.params, t);
          };
          const std::string where = c.label + " width " + std::to_string(n) + " rows " +
                                    std::to_string(rows) + " " + a.name;
          note.set(where);
          run(scalar_, want_s.data(), want_d.data());
          run(table(c), pages.page(0), pages.page(1));
          const std::vector<uint8_t> got_s(pages.page(0), pages.page(0) + page);
          const std::vector<uint8_t> got_d(pages.page(1), pages.page(1) + page);
          if (a.apart) {
            ASSERT_EQ(difference(want_d, got_d, d_bottom, rows, bytes, stride), "") << where;
            ASSERT_EQ(difference(src0, got_s, s_bottom, rows, bytes, stride), "")
                << where << " (source)";
          } else {
            ASSERT_EQ(difference(want_s, got_s, d_bottom, rows, bytes, stride), "") << where;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, RowShapes, fast_levels(), level_param_name);

// ---- The shape of a window.

// Windows of 20 pixels (60 bytes) within one block of memory, by their
// strides and the destination's distance from the source in bytes: in
// place; moved within their rows by a pixel, a byte, or all but a byte;
// just clear of their own rows or of the next; by whole rows; their rows
// interleaved; their spans touching or meeting by a byte; with strides that
// differ; and in another buffer.
struct ShapeCase {
  const char* name;
  size_t rows;
  ptrdiff_t src_stride, dst_stride;
  ptrdiff_t dst_from_src;  // bytes, top row to top row
  bool other_buffer;
  WindowShape shape;
};
constexpr size_t kShapePixels = 20;
constexpr ptrdiff_t kB = 3 * kShapePixels;  // a row's bytes
constexpr ptrdiff_t kS = 64;                // a stride just past them
constexpr ptrdiff_t kWide = 200;            // a buffer wider than the window
const ShapeCase kShapeCases[] = {
    {"in place", 3, kS, kS, 0, false, WindowShape::kInPlace},
    {"in place, one row", 1, kS, kS, 0, false, WindowShape::kInPlace},
    {"one pixel right", 3, kS, kS, 3, false, WindowShape::kRightInRows},
    {"one pixel left", 3, kS, kS, -3, false, WindowShape::kLeftInRows},
    {"one pixel right, one row", 1, kS, kS, 3, false, WindowShape::kRightInRows},
    {"one pixel left, one row", 1, kS, kS, -3, false, WindowShape::kLeftInRows},
    {"one byte right", 3, kS, kS, 1, false, WindowShape::kRightInRows},
    {"one byte left", 3, kS, kS, -1, false, WindowShape::kLeftInRows},
    {"four bytes right: past the row's end into the padding", 3, kS, kS, 4, false,
     WindowShape::kRightInRows},
    {"five bytes right: into the next row", 3, kS, kS, 5, false, WindowShape::kAcrossRows},
    {"five bytes left: into the row below", 3, kS, kS, -5, false, WindowShape::kAcrossRows},
    {"all but a byte right", 3, kWide, kWide, kB - 1, false, WindowShape::kRightInRows},
    {"all but a byte left", 3, kWide, kWide, -(kB - 1), false, WindowShape::kLeftInRows},
    {"just past its own row, right", 3, kWide, kWide, kB, false, WindowShape::kApart},
    {"just past its own row, left", 3, kWide, kWide, -kB, false, WindowShape::kApart},
    {"touching the next row's source", 3, kWide, kWide, kWide - kB, false, WindowShape::kApart},
    {"a byte into the next row's source", 3, kWide, kWide, kWide - kB + 1, false,
     WindowShape::kAcrossRows},
    {"touching the source of the row below", 3, kWide, kWide, -(kWide - kB), false,
     WindowShape::kApart},
    {"a byte into the source of the row below", 3, kWide, kWide, -(kWide - kB + 1), false,
     WindowShape::kAcrossRows},
    {"one row up", 3, kS, kS, kS, false, WindowShape::kAcrossRows},
    {"one row down", 3, kS, kS, -kS, false, WindowShape::kAcrossRows},
    {"one row and one pixel up", 3, kS, kS, kS + 3, false, WindowShape::kAcrossRows},
    {"one row up, one row", 1, kS, kS, kS, false, WindowShape::kApart},
    {"rows interleaved", 3, 2 * kB, 2 * kB, kB, false, WindowShape::kApart},
    {"spans touching", 3, kS, kS, 2 * kS + kB, false, WindowShape::kApart},
    {"spans meeting by a byte", 3, kS, kS, 2 * kS + kB - 1, false, WindowShape::kAcrossRows},
    {"strides differ, spans meeting", 3, kS, kS + 4, 0, false, WindowShape::kAcrossRows},
    {"strides differ, spans apart", 3, kS, kS + 4, 4 * kS, false, WindowShape::kApart},
    {"another buffer", 3, kS, kS, 0, true, WindowShape::kApart},
    // Rows that rise in memory (top-down buffers): the same shapes.
    {"top-down, in place", 3, -kS, -kS, 0, false, WindowShape::kInPlace},
    {"top-down, one pixel right", 3, -kS, -kS, 3, false, WindowShape::kRightInRows},
    {"top-down, one pixel left", 3, -kS, -kS, -3, false, WindowShape::kLeftInRows},
    {"top-down, one row down", 3, -kS, -kS, kS, false, WindowShape::kAcrossRows},
    {"top-down, spans touching", 3, -kS, -kS, 2 * kS + kB, false, WindowShape::kApart},
    {"top-down, spans meeting by a byte", 3, -kS, -kS, 2 * kS + kB - 1, false,
     WindowShape::kAcrossRows},
};

// Memory for the shape cases' windows: both buffers, room on either side.
struct ShapeMemory {
  std::vector<uint8_t> a = std::vector<uint8_t>(8192), b = std::vector<uint8_t>(8192);
  CopyWindow window(const ShapeCase& c) {
    CopyWindow w;
    w.pixels = kShapePixels;
    w.row_count = c.rows;
    w.src_stride = c.src_stride;
    w.dst_stride = c.dst_stride;
    w.src_top = a.data() + 4096;
    w.dst_top = (c.other_buffer ? b.data() : a.data()) + 4096 + c.dst_from_src;
    return w;
  }
};

TEST(WindowShapes, AddressesAndStridesGiveTheShape) {
  ShapeMemory mem;
  for (const ShapeCase& c : kShapeCases) {
    EXPECT_EQ(shape_name(window_shape(mem.window(c))), std::string(shape_name(c.shape)))
        << c.name << ": rows " << c.rows << " strides " << c.src_stride << " " << c.dst_stride
        << " destination " << c.dst_from_src << " bytes from the source";
  }
}

// What the driver hands the fast rows for each shape, a fast window that
// records its calls standing in for them: a window apart, in place or moved
// left within its rows goes over in one call of all its rows (none in place
// for an operation that leaves every pixel as it is there), one moved right
// within its rows never, and one across rows a row at a time.
TEST(WindowShapes, TheDriverHandsTheFastRowsWhatEachShapeAllows) {
  ShapeMemory mem;
  for (const OpCase& op : op_cases()) {
    if (op.id != OpId::kPlain && op.id != OpId::kNot) continue;
    for (Variant v : kVariants) {
      RowTable recording;
      recording.rows[static_cast<int>(op.id)][static_cast<int>(v)] = {recording_window};
      for (const ShapeCase& c : kShapeCases) {
        fast_calls().clear();
        const CopyWindow w = mem.window(c);
        op.run_rows(w, v, op.prepare(0, the_tables()), recording);
        const std::vector<FastCall> calls = fast_calls();
        const std::string where = std::string(op.name) + " " + variant_name(v) + " " + c.name +
                                  " (" + shape_name(c.shape) + ")";
        switch (c.shape) {
          case WindowShape::kInPlace:
            if (op.unchanged_in_place) {
              EXPECT_EQ(calls.size(), 0u) << where;
              break;
            }
            [[fallthrough]];
          case WindowShape::kApart:
          case WindowShape::kLeftInRows:
            ASSERT_EQ(calls.size(), 1u) << where;
            EXPECT_EQ(calls[0].rows, c.rows) << where;
            break;
          case WindowShape::kRightInRows:
            EXPECT_EQ(calls.size(), 0u) << where;
            break;
          case WindowShape::kAcrossRows:
            EXPECT_LE(calls.size(), c.rows) << where;
            for (const FastCall& call : calls) EXPECT_EQ(call.rows, 1u) << where;
            break;
        }
      }
    }
  }
}

}  // namespace
}  // namespace vk::copy
