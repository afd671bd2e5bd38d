// The module as the host sees it: the export table, the imports, the calling
// convention (also from a misaligned stack), and records left unwritten.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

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

// Runs `name` with argument `index` (1-based) replaced by `junk` on fresh
// buffers, followed by a command that shows what a first half stored.
struct Outcome {
  int32_t result;
  int32_t variable;
  std::vector<uint8_t> src, dst;
};

Outcome run_with(const std::string& name, int index, uint32_t junk) {
  DibBuffer src(23, 17), dst(19, 15);
  src.fill_random(5);
  dst.fill_random(6);
  dst.set_cursor(3, 2);
  dst.set_color(0x00336699);
  int32_t variable = 0;
  call("gcopyA", src.record_arg(), 2, 1, 0);
  call("circleBA", 1, 2, 0, 0);
  Arguments a = harmless_arguments(name, dst, &variable);
  uint32_t* args[] = {&a.a1, &a.a2, &a.a3, &a.a4};
  *args[index - 1] = junk;
  Outcome o;
  o.result = call(name.c_str(), a.a1, a.a2, a.a3, a.a4);
  if (name == "gcopyA") call("gcopyB", dst.record_arg(), 6, 5, 0);
  if (name == "circleBA") call("circleBB", dst.record_arg(), 12, 10, 0);
  o.variable = variable;
  o.src = src.snapshot();
  o.dst = dst.snapshot();
  return o;
}

TEST(Arguments, IgnoredArgumentsChangeNothing) {
  const struct {
    const char* name;
    int index;
  } ignored[] = {{"gcopyA", 4},   {"gcopyB", 4},     {"hlgcopyB", 4}, {"andgcopyB", 4},
                 {"orgcopyB", 4}, {"notgcopyB", 4},  {"circleA", 4},  {"circleBA", 3},
                 {"circleBA", 4}, {"circleGDIB", 4}, {"sin", 3},      {"sin", 4},
                 {"cos", 3},      {"cos", 4},        {"pset", 4},     {"getdisp", 4},
                 {"dispdraw", 4}};
  for (const auto& i : ignored) {
    SCOPED_TRACE(std::string(i.name) + " argument " + std::to_string(i.index));
    const Outcome base = run_with(i.name, i.index, 0);
    for (uint32_t junk : {0xDEADBEEFu, 0x80000000u, 0xFFFFFFFFu, 1u}) {
      const Outcome o = run_with(i.name, i.index, junk);
      EXPECT_EQ(o.result, base.result);
      EXPECT_EQ(o.variable, base.variable);
      EXPECT_TRUE(o.src == base.src);
      EXPECT_TRUE(o.dst == base.dst);
    }
  }
}

}  // namespace
}  // namespace vk::rig
