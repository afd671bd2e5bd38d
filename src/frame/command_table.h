#pragma once
// The 24 commands in one table: each one's name, the kinds of its four
// arguments and its portable entry, in the alphabetical order of the names,
// which is the order of the export ordinals. Tests, fuzzers, benchmarks and
// the demo take the commands from here.

#include <array>
#include <cstdint>
#include <string_view>

#include "frame/commands.h"

namespace vk::commands {

enum class ArgKind : uint8_t {
  kRecord,    // a pointer to a ScreenRecord
  kVariable,  // a pointer to a signed 32-bit variable the command writes
  kInteger,   // a signed 32-bit value
  kIgnored,   // any value; it has no effect
};

using RecordFn = int32_t (*)(ModuleState&, Record, int32_t, int32_t, int32_t);
using VariableFn = int32_t (*)(ModuleState&, Variable, int32_t, int32_t, int32_t);
using IntegerFn = int32_t (*)(ModuleState&, int32_t, int32_t, int32_t, int32_t);

// The portable function, typed by its first argument. Exactly one is set.
struct Entry {
  RecordFn record = nullptr;
  VariableFn variable = nullptr;
  IntegerFn integer = nullptr;

  constexpr Entry(RecordFn f) : record(f) {}
  constexpr Entry(VariableFn f) : variable(f) {}
  constexpr Entry(IntegerFn f) : integer(f) {}
};

struct CommandInfo {
  const char* name;  // without the vk_ prefix: "gcopyB"
  std::array<ArgKind, 4> args;
  Entry entry;
};

// Short names for the table below.
namespace kind {
inline constexpr ArgKind R = ArgKind::kRecord, V = ArgKind::kVariable, I = ArgKind::kInteger,
                         X = ArgKind::kIgnored;
}  // namespace kind

inline constexpr std::array<CommandInfo, 24> kCommands = [] {
  using namespace kind;
  return std::array<CommandInfo, 24>{{
      {"adgcopyB", {R, I, I, I}, vk_adgcopyB},     {"algcopyB", {R, I, I, I}, vk_algcopyB},
      {"andgcopyB", {R, I, I, X}, vk_andgcopyB},   {"bcgcopyB", {R, I, I, I}, vk_bcgcopyB},
      {"chkcollA", {I, I, I, I}, vk_chkcollA},     {"chkcollB", {I, I, I, I}, vk_chkcollB},
      {"chklen", {I, I, I, I}, vk_chklen},         {"circleA", {R, I, I, X}, vk_circleA},
      {"circleBA", {I, I, X, X}, vk_circleBA},     {"circleBB", {R, I, I, I}, vk_circleBB},
      {"circleGDIB", {R, I, I, X}, vk_circleGDIB}, {"cos", {V, I, X, X}, vk_cos},
      {"dispdraw", {R, I, I, X}, vk_dispdraw},     {"gcopyA", {R, I, I, X}, vk_gcopyA},
      {"gcopyB", {R, I, I, X}, vk_gcopyB},         {"getdisp", {R, I, I, X}, vk_getdisp},
      {"hlgcopyB", {R, I, I, X}, vk_hlgcopyB},     {"notgcopyB", {R, I, I, X}, vk_notgcopyB},
      {"orgcopyB", {R, I, I, X}, vk_orgcopyB},     {"pset", {R, I, I, X}, vk_pset},
      {"scgcopyB", {R, I, I, I}, vk_scgcopyB},     {"sin", {V, I, X, X}, vk_sin},
      {"tickcountA", {I, X, X, X}, vk_tickcountA}, {"tickcountB", {V, I, X, X}, vk_tickcountB},
  }};
}();

// The command of that name (without vk_), or nullptr.
constexpr const CommandInfo* find_command(std::string_view name) {
  for (const CommandInfo& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

// Every operation's B copy command is in the table, as its own entry.
#define VK_B_COPY_LISTED(op, command, mode)                                           \
  static_assert(find_command(#command) != nullptr &&                                   \
                    find_command(#command)->entry.record == vk_##command,              \
                "vk_" #command " is missing from kCommands");
VK_COPY_OPS(VK_B_COPY_LISTED)
#undef VK_B_COPY_LISTED

// The entry of a command whose first argument is a record, or nullptr.
constexpr RecordFn record_command(std::string_view name) {
  const CommandInfo* c = find_command(name);
  return c != nullptr ? c->entry.record : nullptr;
}

}  // namespace vk::commands
