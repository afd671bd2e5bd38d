// The module as the host sees it: the export table, the imports, the calling
// convention (also from a misaligned stack), and records left unwritten.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "common/record_filler.h"
#include "rig/dib_buffer.h"
#include "rig/module.h"
#include "rig/pe_image.h"

namespace vk::rig {
namespace {

// The names at ordinals 1 to 24 of this target: decorated in the 32-bit
// module, bare in the 64-bit one, whose 25 to 48 are the decorated aliases.
// The ordinals a host may rely on are checked as numbers below.
TEST(Exports, ExactlyTheCommandNamesInAlphabeticalOrdinals) {
  const PeTables t = read_pe_tables(module().handle());
  const size_t count = commands::kCommands.size();
  const size_t names = kWin64 ? 2 * count : count;
  ASSERT_EQ(t.named_exports.size(), names);
  EXPECT_EQ(t.function_count, names);
  EXPECT_EQ(t.ordinal_base, 1u);
  std::set<uint32_t> ordinals;
  for (const ExportEntry& e : t.named_exports) {
    ordinals.insert(e.ordinal);
    ASSERT_GE(e.ordinal, 1u);
    ASSERT_LE(e.ordinal, names);
    const char* command = commands::kCommands[(e.ordinal - 1) % count].name;
    const std::string want = e.ordinal > count ? decorated_name(command) : export_name(command);
    EXPECT_EQ(e.name, want) << "ordinal " << e.ordinal;
  }
  EXPECT_EQ(ordinals.size(), names);
  // Spot checks of the ordinals a host may rely on.
  auto ordinal_of = [&](const char* name) {
    for (const ExportEntry& e : t.named_exports)
      if (e.name == name) return e.ordinal;
    return 0u;
  };
  const HMODULE m = module().handle();
  if (kWin64) {
    EXPECT_EQ(ordinal_of("vk_adgcopyB"), 1u);
    EXPECT_EQ(ordinal_of("vk_gcopyB"), 15u);
    EXPECT_EQ(ordinal_of("vk_tickcountB"), 24u);
    EXPECT_EQ(ordinal_of("_vk_adgcopyB@16"), 25u);
    EXPECT_EQ(ordinal_of("_vk_gcopyB@16"), 39u);
    EXPECT_EQ(ordinal_of("_vk_tickcountB@16"), 48u);
    // Both names lead to one function.
    for (const commands::CommandInfo& c : commands::kCommands) {
      EXPECT_EQ(reinterpret_cast<void*>(GetProcAddress(m, export_name(c.name).c_str())),
                reinterpret_cast<void*>(GetProcAddress(m, decorated_name(c.name).c_str())))
          << c.name;
    }
  } else {
    EXPECT_EQ(ordinal_of("_vk_adgcopyB@16"), 1u);
    EXPECT_EQ(ordinal_of("_vk_gcopyB@16"), 15u);
    EXPECT_EQ(ordinal_of("_vk_tickcountB@16"), 24u);
    EXPECT_EQ(GetProcAddress(m, "vk_gcopyB"), nullptr);
  }
  EXPECT_EQ(GetProcAddress(m, "vk_gcopyB@16"), nullptr);
  EXPECT_EQ(GetProcAddress(m, "_vk_gcopyB"), nullptr);
}

TEST(Imports, OnlyWindowsSystemLibraries) {
  const std::set<std::string> allowed = {"kernel32.dll", "user32.dll", "gdi32.dll", "winmm.dll",
                                         "msvcrt.dll"};
  const PeTables t = read_pe_tables(module().handle());
  EXPECT_FALSE(t.imported_dlls.empty());
  for (const std::string& dll : t.imported_dlls) {
    EXPECT_TRUE(allowed.count(dll)) << "unexpected import " << dll;
  }
}

// Arguments for each command that make it do real work on two buffers.
struct Arguments {
  Arg a1, a2, a3, a4;
};

Arguments harmless_arguments(const std::string& name, DibBuffer& dst, int32_t* variable) {
  if (name == "chkcollA" || name == "chkcollB" || name == "chklen") return {1, 2, 30, 40};
  if (name == "circleBA") return {2, 3, 0, 0};
  if (name == "tickcountA") return {0, 0, 0, 0};
  if (name == "sin" || name == "cos" || name == "tickcountB")
    return {address(variable), 1440, 0, 0};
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
  for (const commands::CommandInfo& c : commands::kCommands) {
    const char* name = c.name;
    for (uint32_t misalign : kStackPhases) {
      const Arguments a = harmless_arguments(name, dst, &variable);
      if (std::string(name) == "gcopyA") continue;  // keeps the source stored above
      const CallResult r = checked_call(module().command(name), a.a1, a.a2, a.a3, a.a4, misalign);
      EXPECT_TRUE(r.stack_ok) << name << " at stack phase " << misalign;
      EXPECT_TRUE(r.registers_ok) << name << " at stack phase " << misalign;
    }
  }
}

TEST(Records, NoCommandWritesAWordOfARecord) {
  DibBuffer src(33, 21), dst(17, 19);
  src.fill_random(3);
  dst.set_cursor(2, 3);
  dst.set_color(0x123456);
  const auto src_bytes = src.record_bytes();
  const auto dst_bytes = dst.record_bytes();
  int32_t variable = 0;
  call("gcopyA", src.record_arg(), 1, 1, 0);
  for (const commands::CommandInfo& c : commands::kCommands) {
    const char* name = c.name;
    const Arguments a = harmless_arguments(name, dst, &variable);
    if (std::string(name) == "gcopyA") continue;
    call(name, a.a1, a.a2, a.a3, a.a4);
    EXPECT_EQ(src.record_bytes(), src_bytes) << name;
    EXPECT_EQ(dst.record_bytes(), dst_bytes) << name;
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
  Arg* args[] = {&a.a1, &a.a2, &a.a3, &a.a4};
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

// The 64-bit host may hand over records, pixel buffers and variables that
// lie above 4 GiB: the same calls on such memory change the same bytes as on
// buffers in low memory.
TEST(HighMemory, RecordsPixelsAndVariablesAbove4GiB) {
  if (!kWin64) GTEST_SKIP() << "a 32-bit process has no memory above 4 GiB";
  constexpr size_t kBytes = 1 << 20;
  uint8_t* high = nullptr;
  for (uint64_t at : {0x0000001000000000ull, 0x0000010000000000ull, 0x00007F0000000000ull}) {
    high = static_cast<uint8_t*>(VirtualAlloc(reinterpret_cast<void*>(at), kBytes,
                                              MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (high != nullptr) break;
  }
  if (high == nullptr) GTEST_SKIP() << "no memory above 4 GiB to be had";
  ASSERT_GT(reinterpret_cast<uintptr_t>(high), uintptr_t{0xFFFFFFFF});

  constexpr int kW = 45, kH = 23;
  DibBuffer low_src(kW, kH), low_dst(kW, kH);
  low_src.fill_random(11);
  low_dst.fill_random(12);
  uint8_t* src_pixels = high + 4096;
  uint8_t* dst_pixels = high + 65536;
  const std::vector<uint8_t> src_bytes = low_src.snapshot(), dst_bytes = low_dst.snapshot();
  std::copy(src_bytes.begin(), src_bytes.end(), src_pixels);
  std::copy(dst_bytes.begin(), dst_bytes.end(), dst_pixels);
  auto* variable = reinterpret_cast<int32_t*>(high + 1024);
  int32_t low_variable = 0;

  const struct {
    const char* command;
    int32_t a2, a3, a4;
    int32_t cursor_x, cursor_y, copy_mode;
  } steps[] = {{"algcopyB", 40, 20, 100, 2, 1, 0},
               {"gcopyB", 30, 30, 0, -3, 5, 2},
               {"notgcopyB", 9, 9, 0, 30, 10, 0},
               {"pset", 7, 8, 0, 0, 0, 0},
               {"circleA", 9, 0, 0, 20, 11, 0}};
  for (const auto& st : steps) {
    SCOPED_TRACE(st.command);
    ScreenView sv = load_view(reinterpret_cast<const uint8_t*>(low_src.record()), kTargetLayout);
    sv.pixels = src_pixels;
    sv.dc = nullptr;
    testing::fill_record(high, 256, kTargetLayout, sv);
    low_dst.set_cursor(st.cursor_x, st.cursor_y);
    low_dst.set_copy_mode(st.copy_mode);
    low_dst.set_color(0x00A0B0C0);
    ScreenView dv = load_view(reinterpret_cast<const uint8_t*>(low_dst.record()), kTargetLayout);
    dv.pixels = dst_pixels;
    dv.dc = nullptr;
    testing::fill_record(high + 256, 256, kTargetLayout, dv);

    EXPECT_EQ(call("gcopyA", address(high), 1, 2, 0), 0);
    const int32_t got = call(st.command, address(high + 256), static_cast<uint32_t>(st.a2),
                             static_cast<uint32_t>(st.a3), static_cast<uint32_t>(st.a4));
    call("gcopyA", low_src.record_arg(), 1, 2, 0);
    const int32_t want = call(st.command, low_dst.record_arg(), static_cast<uint32_t>(st.a2),
                              static_cast<uint32_t>(st.a3), static_cast<uint32_t>(st.a4));
    EXPECT_EQ(got, want);
    const std::vector<uint8_t> low = low_dst.snapshot();
    EXPECT_TRUE(std::equal(low.begin(), low.end(), dst_pixels));
  }
  for (int32_t angle : {0, 1440, 5000}) {
    call("sin", address(variable), static_cast<uint32_t>(angle), 0, 0);
    call("sin", address(&low_variable), static_cast<uint32_t>(angle), 0, 0);
    EXPECT_EQ(*variable, low_variable) << angle;
  }
  VirtualFree(high, 0, MEM_RELEASE);
}

}  // namespace
}  // namespace vk::rig
