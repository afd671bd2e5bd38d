#pragma once
// Extreme arguments, once each: every command with one integer argument (or
// one record field it reads) at the 32-bit extremes or at a boundary of its
// own rules, the others at ordinary values, plus every B copy with no source
// stored. Each case is a short script for a hostile session, which checks
// the result and every byte.

#include <string>
#include <vector>

#include "script.h"

namespace vk::fuzz {

struct ExtremeCase {
  std::string name;
  Script script;
};

// Buffer 0 (37 x 23, padded rows, ends at its guard page) is the source,
// buffer 1 (16 x 9, starts at its guard page) the destination; record 4 is a
// palette record, record 5 one with no pixels.
inline Layout extremes_layout() {
  Layout l;
  l.buffers = 2;
  l.shapes[0] = {37, 23, Placement::kEndAtGuard, 0, 0x1234567u};
  l.shapes[1] = {16, 9, Placement::kStartAtGuard, 0, 0x89ABCDEu};
  l.record_seed = 7;
  return l;
}

inline std::vector<ExtremeCase> extreme_cases() {
  using reference::kInt32Max;
  using reference::kInt32Min;
  constexpr uint8_t kSrc = 0, kDst = 2, kPalette = 4, kEmpty = 5;
  const std::vector<int32_t> common = {kInt32Min, kInt32Min + 1, -1,       0,
                                       1,         kInt32Max - 1, kInt32Max};

  std::vector<ExtremeCase> cases;
  auto add = [&](std::string name, std::vector<Step> steps) {
    cases.push_back({std::move(name), Script{extremes_layout(), std::move(steps)}});
  };
  // Ordinary record state before the command: the destination's position
  // inside it, a source origin inside the source.
  auto setup = [&](std::vector<Step> extra) {
    std::vector<Step> s = {{Op::kSetCursor, kDst, {3, 2, 0, 0}},
                           {Op::kSetCursor, kSrc, {1, 1, 0, 0}},
                           {Op::kGcopyA, kSrc, {0, 5, 4, 0}}};
    s.insert(s.end(), extra.begin(), extra.end());
    return s;
  };
  // Each value of `values` plus the common extremes, alone at argument `pos`.
  auto sweep = [&](Op op, uint8_t record, std::array<int32_t, 4> base, int pos,
                   std::vector<int32_t> values, std::vector<Step> before = {}) {
    values.insert(values.end(), common.begin(), common.end());
    for (int32_t v : values) {
      Step st{op, record, base};
      st.arg[pos] = v;
      std::vector<Step> steps = setup(before);
      steps.push_back(st);
      add(std::string(op_name(op)) + " argument " + std::to_string(pos + 1) + " = " +
              std::to_string(v),
          steps);
    }
  };

  struct CopyCase {
    Op op;
    int32_t ordinary;
    std::vector<int32_t> fourth;  // the edges of its rate or amount
  };
  const CopyCase copies[] = {
      {Op::kGcopyB, 0, {}},
      {Op::kScgcopyB, 160, {-256, 255, 256, 257, 258}},
      {Op::kAdgcopyB, 100, {2, 255, 256, 257}},
      {Op::kAlgcopyB, 96, {2, 255, 256, 257}},
      {Op::kBcgcopyB, -70, {-257, -256, -255, 255, 256, 257}},
      {Op::kHlgcopyB, 0, {}},
      {Op::kAndgcopyB, 0, {}},
      {Op::kOrgcopyB, 0, {}},
      {Op::kNotgcopyB, 0, {}},
  };
  const std::vector<int32_t> sizes = {2, 13, 16, 17, 36, 37, 38, 715827883};
  for (const CopyCase& c : copies) {
    const std::array<int32_t, 4> base = {0, 10, 6, c.ordinary};
    sweep(c.op, kDst, base, 1, sizes);
    sweep(c.op, kDst, base, 2, sizes);
    sweep(c.op, kDst, base, 3, c.fourth);
    for (int32_t v : common) {
      const std::string value = " = " + std::to_string(v);
      const std::string name = op_name(c.op);
      add(name + " destination cursor_x" + value,
          setup({{Op::kSetCursor, kDst, {v, 2, 0, 0}}, {c.op, kDst, base}}));
      add(name + " destination cursor_y" + value,
          setup({{Op::kSetCursor, kDst, {3, v, 0, 0}}, {c.op, kDst, base}}));
      add(name + " source cursor_x" + value,
          setup({{Op::kSetCursor, kSrc, {v, 1, 0, 0}}, {c.op, kDst, base}}));
      add(name + " copy_mode" + value,
          setup({{Op::kSetCopyMode, kDst, {v, 0, 0, 0}}, {c.op, kDst, base}}));
      add(name + " stored origin x" + value,
          setup({{Op::kGcopyA, kSrc, {0, v, 4, 0}}, {c.op, kDst, base}}));
      add(name + " stored origin y" + value,
          setup({{Op::kGcopyA, kSrc, {0, 5, v, 0}}, {c.op, kDst, base}}));
    }
    add(std::string(op_name(c.op)) + " with no source stored",
        {{Op::kGcopyA, kNoRecord, {0, 5, 4, 0}}, {c.op, kDst, base}, {c.op, kDst, base}});
    add(std::string(op_name(c.op)) + " from and to palette records",
        setup({{Op::kGcopyA, kPalette, {0, 0, 0, 0}},
               {c.op, kPalette, base},
               {c.op, kDst, base},
               {Op::kGcopyA, kSrc, {0, 0, 0, 0}},
               {c.op, kPalette, base}}));
    add(std::string(op_name(c.op)) + " from and to a record with no pixels",
        setup({{Op::kGcopyA, kEmpty, {0, 0, 0, 0}},
               {c.op, kDst, base},
               {Op::kGcopyA, kSrc, {0, 0, 0, 0}},
               {c.op, kEmpty, base}}));
    add(std::string(op_name(c.op)) + " within one buffer, overlapping",
        setup({{Op::kGcopyA, kDst, {0, 1, 1, 0}},
               {Op::kSetCursor, kDst, {2, 1, 0, 0}},
               {c.op, kDst, {0, kInt32Max, kInt32Max, c.ordinary}}}));
  }
  sweep(Op::kGcopyA, kSrc, {0, 5, 4, 0}, 1, {-37, 36, 37, 38, 715827883});
  sweep(Op::kGcopyA, kSrc, {0, 5, 4, 0}, 2, {-23, 22, 23, 24});
  sweep(Op::kGcopyA, kSrc, {0, 5, 4, 0}, 3, {});

  sweep(Op::kSin, 0, {0, 960, 0, 0}, 1, {11519, 11520, 11521, -11520, -11521, 2880});
  sweep(Op::kCos, 0, {0, 960, 0, 0}, 1, {11519, 11520, 11521, -11520, -11521, 5760});
  sweep(Op::kSin, 0, {0, 960, 0, 0}, 2, {});
  sweep(Op::kCos, 0, {0, 960, 0, 0}, 3, {});

  sweep(Op::kPset, kDst, {0, 4, 4, 0}, 1, {15, 16, 17});
  sweep(Op::kPset, kDst, {0, 4, 4, 0}, 2, {8, 9, 10});
  sweep(Op::kPset, kDst, {0, 4, 4, 0}, 3, {});
  sweep(Op::kCircleA, kDst, {0, 5, 0, 0}, 1, {2, 720, 721, 1440, 1441, 32767, 32768});
  sweep(Op::kCircleA, kDst, {0, 5, 0, 0}, 2, {2});
  sweep(Op::kCircleA, kDst, {0, 5, 0, 0}, 3, {});
  for (int32_t v : common) {
    add("vk_circleA centre x = " + std::to_string(v),
        setup({{Op::kSetCursor, kDst, {v, 4, 0, 0}}, {Op::kCircleA, kDst, {0, kInt32Max, 0, 0}}}));
    add("vk_circleA centre y = " + std::to_string(v),
        setup({{Op::kSetCursor, kDst, {4, v, 0, 0}}, {Op::kCircleA, kDst, {0, 7, 0, 0}}}));
  }
  const std::vector<Step> corner = {{Op::kCircleBA, 0, {2, 1, 0, 0}}};
  sweep(Op::kCircleBA, 0, {2, 1, 0, 0}, 0, {-2880, 2881});
  sweep(Op::kCircleBA, 0, {2, 1, 0, 0}, 1, {-2880, 2881});
  sweep(Op::kCircleBB, kDst, {0, 12, 8, 0}, 1, {2, 3, 2882, 5763}, corner);
  sweep(Op::kCircleBB, kDst, {0, 12, 8, 0}, 2, {1, 2, 2882, 5763}, corner);
  sweep(Op::kCircleBB, kDst, {0, 12, 8, 0}, 3, {2}, corner);
  for (int32_t v : common) {
    add("vk_circleBB after vk_circleBA (" + std::to_string(v) + ", " + std::to_string(v) + ")",
        setup({{Op::kCircleBA, 0, {v, v, 0, 0}},
               {Op::kCircleBB, kDst, {0, ~v, v, 0}},
               {Op::kCircleBB, kDst, {0, 12, 8, 0}}}));
  }
  sweep(Op::kCircleGDIB, kDst, {0, 12, 8, 0}, 1, {});
  sweep(Op::kCircleGDIB, kDst, {0, 12, 8, 0}, 2, {});
  sweep(Op::kCircleGDIB, kDst, {0, 12, 8, 0}, 3, {});

  const std::vector<int32_t> edges = {10, 11, -10, -11};
  const std::vector<Step> rect = {{Op::kChkcollA, 0, {-10, -10, 10, 10}}};
  for (int pos = 0; pos < 4; ++pos) {
    sweep(Op::kChkcollA, 0, {-10, -10, 10, 10}, pos, edges);
    sweep(Op::kChkcollB, 0, {-5, -5, 5, 5}, pos, edges, rect);
    sweep(Op::kChklen, 0, {0, 0, 3, 4}, pos, {46340, 46341, -46340, 65536, 8388607, 8388608});
  }
  sweep(Op::kTickcountA, 0, {1000, 0, 0, 0}, 0, {});
  sweep(Op::kTickcountB, 0, {0, 1000, 0, 0}, 1, {});
  for (int32_t v : common) {
    add("vk_tickcountA at tick " + std::to_string(v), setup({{Op::kSetTick, 0, {v, 0, 0, 0}},
                                                             {Op::kTickcountA, 0, {1000, 0, 0, 0}},
                                                             {Op::kTickcountB, 0, {0, ~v, 0, 0}}}));
  }
  for (Op op : {Op::kGetdisp, Op::kDispdraw}) {
    sweep(op, kDst, {0, 0, 0, 0}, 1, {});
    sweep(op, kDst, {0, 0, 0, 0}, 2, {});
    sweep(op, kDst, {0, 0, 0, 0}, 3, {});
  }
  // Windows past 16 MiB, where the plain copy streams its stores.
  Layout large;
  large.buffers = 2;
  for (int i = 0; i < 2; ++i) {
    large.shapes[i] = {2501, static_cast<int32_t>(kLargeWindowBytes / (3 * 2501) + 2),
                     i == 0 ? Placement::kEndAtGuard : Placement::kMisaligned, 5, 99u + i};
  }
  cases.push_back({"copies over a window past 16 MiB",
                   Script{large,
                          {{Op::kGcopyA, 0, {0, 0, 0, 0}},
                           {Op::kGcopyB, 2, {0, kInt32Max, kInt32Max, 0}},
                           {Op::kGcopyA, 0, {0, 0, 0, 0}},
                           {Op::kSetCopyMode, 2, {2, 0, 0, 0}},
                           {Op::kGcopyB, 2, {0, kInt32Max, kInt32Max, 0}},
                           {Op::kGcopyA, 2, {0, 0, 0, 0}},
                           {Op::kSetCopyMode, 0, {0, 0, 0, 0}},
                           {Op::kAlgcopyB, 0, {0, kInt32Max, kInt32Max, 77}}}}});
  return cases;
}

}  // namespace vk::fuzz
