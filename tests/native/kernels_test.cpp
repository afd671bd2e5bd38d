// Each level's kernels against their operation's exact scalar row: every
// (s, d) byte pair at the boundary arguments, in both variants.
//
// The Win32 build compiles this file too (tests/win32/), since 32-bit code
// generation differs.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "common/first_difference.h"
#include "common/simd_cases.h"
#include "copy/driver.h"
#include "copy/simd/row_table.h"
#include "copy/simd/rows.h"
#include "frame/commands.h"
#include "frame/module_state.h"
#include "frame/pixel_layout.h"

namespace vk::copy {
namespace {

using namespace simd_cases;
using vk::testing::first_difference;


class SimdKernels : public LevelTest {};

// Source byte i & 255 over destination byte i >> 8 for every i; with
// `black_every` set, a black source pixel sits at that pixel interval, so
// every block mixes kept and worked pixels.
void pair_sweep(std::vector<uint8_t>* src, std::vector<uint8_t>* dst, int black_every) {
  src->clear();
  dst->clear();
  uint32_t i = 0;
  for (size_t px = 0; i < 65536 || px % 32 != 0; ++px) {
    if (black_every && px % black_every == 7) {
      src->insert(src->end(), {0, 0, 0});
      dst->insert(dst->end(), {0x5A, 0xA5, 0x00});
      continue;
    }
    for (int k = 0; k < 3; ++k, ++i) {
      src->push_back(static_cast<uint8_t>(i));
      dst->push_back(static_cast<uint8_t>(i >> 8));
    }
  }
}

TEST_P(SimdKernels, EveryBytePairAtBoundaryArgumentsMatchesTheScalarRow) {
  for (int black_every : {0, 16}) {
    std::vector<uint8_t> src, dst;
    pair_sweep(&src, &dst, black_every);
    const size_t pixels = src.size() / 3;
    for (const OpCase& op : op_cases()) {
      for (const Prepared& pr : reached(op, kBoundaryArgs)) {
        for (Variant v : {Variant::kOpaque, Variant::kTransparent}) {
          const simd::FastWindow& fast = table_.get(op.id, v);
          if (v == Variant::kTransparent && !op.reads_copy_mode) {
            ASSERT_EQ(fast.fn, nullptr) << op.name << " never draws transparently";
            continue;
          }
          ASSERT_NE(fast.fn, nullptr) << op.name << " " << variant_name(v);
          std::vector<uint8_t> want = dst, got = dst;
          op.scalar[static_cast<int>(v)](src.data(), want.data(), pixels, pr.params);
          fast.fn(src.data(), got.data(), pixels, 1, 0, 0, pr.params);
          for (size_t b = 0; b < want.size(); ++b) {
            if (want[b] == got[b]) continue;
            ADD_FAILURE() << op.name << " " << variant_name(v) << " " << level() << " arg "
                          << pr.arg << " black every " << black_every << ": s " << int{src[b]}
                          << " d " << int{dst[b]} << " byte " << b << " expected " << int{want[b]}
                          << " actual " << int{got[b]};
            break;
          }
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, SimdKernels, fast_levels(), level_param_name);

}  // namespace
}  // namespace vk::copy
