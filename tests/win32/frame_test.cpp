// The module as the host sees it: the export table, the imports, the calling
// convention (also from a misaligned stack), and records left unwritten.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rig/dib_buffer.h"
#include "rig/module.h"
#include "rig/pe_image.h"

namespace vk::rig {
namespace {

TEST(Exports, ExactlyTheTwentyFourDecoratedNamesInAlphabeticalOrdinals) {
  const PeTables t = read_pe_tables(module().handle());
  ASSERT_EQ(t.named_exports.size(), 24u);
  EXPECT_EQ(t.function_count, 24u);
  EXPECT_EQ(t.ordinal_base, 1u);
  std::set<uint32_t> ordinals;
  for (const ExportEntry& e : t.named_exports) {
    ordinals.insert(e.ordinal);
    ASSERT_GE(e.ordinal, 1u);
    ASSERT_LE(e.ordinal, 24u);
    EXPECT_EQ(e.name, export_name(kCommandNames[e.ordinal - 1])) << "ordinal " << e.ordinal;
  }
  EXPECT_EQ(ordinals.size(), 24u);
  // Spot checks of the ordinals a host may rely on.
  auto ordinal_of = [&](const char* name) {
    for (const ExportEntry& e : t.named_exports)
      if (e.name == name) return e.ordinal;
    return 0u;
  };
  EXPECT_EQ(ordinal_of("_vk_adgcopyB@16"), 1u);
  EXPECT_EQ(ordinal_of("_vk_gcopyB@16"), 15u);
  EXPECT_EQ(ordinal_of("_vk_tickcountB@16"), 24u);
  EXPECT_EQ(GetProcAddress(module().handle(), "vk_gcopyB"), nullptr);
  EXPECT_EQ(GetProcAddress(module().handle(), "vk_gcopyB@16"), nullptr);
}

TEST(Imports, OnlyWindowsSystemLibraries) {
  const std::set<std::string> allowed = {"kernel32.dll", "user32.dll", "gdi32.dll",
                                         "winmm.dll", "msvcrt.dll"};
  const PeTables t = read_pe_tables(module().handle());
  EXPECT_FALSE(t.imported_dlls.empty());
  for (const std::string& dll : t.imported_dlls) {
    EXPECT_TRUE(allowed.count(dll)) << "unexpected import " << dll;
  }
}

// Arguments for each command that make it do real work on two buffers.
struct Arguments {
  uint32_t a1, a2, a3, a4;
};

Arguments harmless_arguments(const std::string& name, DibBuffer& dst, int32_t* variable) {
  if (name == "chkcollA" || name == "chkcollB" || name == "chklen")
    return {1, 2, 30, 40};
  if (name == "circleBA") return {2, 3, 0, 0};
  if (name == "tickcountA") return {0, 0, 0, 0};
  if (name == "sin" || name == "cos" || name == "tickcountB")
    return {word(variable), 1440, 0, 0};
  if (name == "gcopyA") return {dst.record_arg(), 1, 1, 0};
  if (name == "getdisp" || name == "dispdraw") return {dst.record_arg(), 0, 0, 0};
  if (name == "circleA") return {dst.record_arg(), 5, 0, 0};
  if (name == "circleBB" || name == "circleGDIB") return {dst.record_arg(), 12, 10, 0};
  if (name == "pset") return {dst.record_arg(), 3, 3, 0};
  return {dst.record_arg(), 8, 8, 128};  // the B copies
}

TEST(CallingConvention, EveryCommandKeepsStackAndRegistersAtEveryAlignment) {
  DibBuffer src(33, 21), dst(17, 19);
  src.fill_random(1);
  dst.fill_random(2);
  int32_t variable = 0;
  call("gcopyA", src.record_arg(), 0, 0, 0);
  for (const char* name : kCommandNames) {
    for (uint32_t misalign : {0u, 4u, 8u, 12u, 1u}) {
      const Arguments a = harmless_arguments(name, dst, &variable);
      if (std::string(name) == "gcopyA") continue;  // keeps the source stored above
      const CallResult r =
          checked_call(module().command(name), a.a1, a.a2, a.a3, a.a4, misalign);
      EXPECT_TRUE(r.stack_ok) << name << " misaligned by " << misalign;
      EXPECT_TRUE(r.registers_ok) << name << " misaligned by " << misalign;
    }
  }
}

TEST(Records, NoCommandWritesAWordOfARecord) {
  DibBuffer src(33, 21), dst(17, 19);
  src.fill_random(3);
  dst.set_cursor(2, 3);
  dst.set_color(0x123456);
  const auto src_words = src.record_words();
  const auto dst_words = dst.record_words();
  int32_t variable = 0;
  call("gcopyA", src.record_arg(), 1, 1, 0);
  for (const char* name : kCommandNames) {
    const Arguments a = harmless_arguments(name, dst, &variable);
    if (std::string(name) == "gcopyA") continue;
    call(name, a.a1, a.a2, a.a3, a.a4);
    EXPECT_EQ(src.record_words(), src_words) << name;
    EXPECT_EQ(dst.record_words(), dst_words) << name;
  }
}

}  // namespace
}  // namespace vk::rig
