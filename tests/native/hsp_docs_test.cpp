// The files a script author installs: the script header must name the DLL of
// the runtime the script is compiled for and declare each of the DLL's
// exports once, under its own name and with the type code its first argument
// needs; the help must have a full record for each command; header,
// English help and the samples' code must be plain ASCII (the samples'
// comments are Shift_JIS as well) and call only commands that exist; the
// Japanese guide must be UTF-8 with a byte-order mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frame/command_table.h"

#ifndef VK_SOURCE_DIR
#error "VK_SOURCE_DIR must name the source tree"
#endif

namespace {

namespace commands = vk::commands;
namespace fs = std::filesystem;

std::string read(const fs::path& relative) {
  std::ifstream in(fs::path(VK_SOURCE_DIR) / relative, std::ios::binary);
  EXPECT_TRUE(in.good()) << "cannot read " << relative;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out.push_back(line);
  }
  return out;
}

// The exports, from the module's definition file.
std::set<std::string> exported_commands() {
  std::set<std::string> names;
  const std::string def = read("src/frame/vorlisk.def");
  const std::regex export_line(R"(^\s*_(vk_\w+)@16\s*=)", std::regex::multiline);
  for (std::sregex_iterator it(def.begin(), def.end(), export_line), end; it != end; ++it)
    names.insert((*it)[1]);
  return names;
}

// The type code each command's first argument needs, from the kind of that
// argument in the command table: a record is passed by the interpreter
// itself ($2), a variable as its address ($1), integers as they are ($0).
std::map<std::string, std::string> needed_type_codes() {
  std::map<std::string, std::string> codes;
  for (const commands::CommandInfo& c : commands::kCommands) {
    const commands::ArgKind kind = c.args[0];
    codes[std::string("vk_") + c.name] = kind == commands::ArgKind::kRecord     ? "$2"
                                         : kind == commands::ArgKind::kVariable ? "$1"
                                                                                 : "$0";
  }
  return codes;
}

void expect_ascii(const fs::path& relative) {
  const std::string text = read(relative);
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80 || (c < 0x20 && c != '\n' && c != '\r' && c != '\t')) {
      ADD_FAILURE() << relative << ": byte " << i << " is not plain ASCII";
      return;
    }
  }
}

// The code of a script: each line up to a comment (";" or "//" outside a
// string). The samples' comments are in English and Shift_JIS Japanese; their
// code and strings stay ASCII, so that every runtime shows the same bytes.
std::string code_of(const std::string& script) {
  std::string out;
  for (const std::string& line : lines(script)) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
      const char c = line[i];
      if (quoted) {
        out += c;
        if (c == '\\' && i + 1 < line.size()) out += line[++i];
        else if (c == '"') quoted = false;
        continue;
      }
      if (c == ';' || line.compare(i, 2, "//") == 0) break;
      out += c;
      quoted = c == '"';
    }
    out += '\n';
  }
  return out;
}

void expect_ascii_code(const fs::path& relative) {
  const std::string code = code_of(read(relative));
  for (const char ch : code) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c >= 0x80 || (c < 0x20 && c != '\n' && c != '\t')) {
      ADD_FAILURE() << relative << ": code outside comments is not plain ASCII";
      return;
    }
  }
}

// Every vk_ name a script text calls must be a command.
void expect_known_commands(const std::string& where, const std::string& script,
                           const std::set<std::string>& commands) {
  const std::regex name(R"(\bvk_\w+)");
  for (std::sregex_iterator it(script.begin(), script.end(), name), end; it != end; ++it)
    EXPECT_TRUE(commands.count(it->str())) << where << " uses unknown " << it->str();
}

std::vector<fs::path> samples() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(VK_SOURCE_DIR) / "hsp/samples"))
    if (e.path().extension() == ".hsp")
      out.push_back(fs::path("hsp/samples") / e.path().filename());
  return out;
}

// What the interpreter's preprocessor keeps of a header, given the names
// defined before it: the #func lines, each with the DLL of the #uselib above
// it. This reading knows #ifdef, #ifndef, #else, #endif, #define and #undef;
// a directive it cannot follow (#if, #elif, an unbalanced #endif) is a
// problem of its own, so the header stays within what is read here.
struct FuncLine {
  std::string line, name, target, type, dll;
  bool global = false;
};

struct Preprocessed {
  std::vector<FuncLine> funcs;
  std::vector<std::string> problems;
};

void preprocess(const std::string& text, std::set<std::string>& defined, Preprocessed& out) {
  struct Branch {
    bool outer_live, taken;
  };
  std::vector<Branch> branches;
  const auto live = [&] { return branches.empty() || branches.back().taken; };
  std::string dll;
  const std::regex directive(R"(^\s*#\s*(\w+)\s*(.*?)\s*$)");
  const std::regex name_only(R"(^(\w+)$)");
  const std::regex define(R"(^(?:global\s+)?(?:ctype\s+)?(\w+)\b.*$)");
  const std::regex uselib(R"re(^"([^"]+)"$)re");
  const std::regex func(R"(^(global\s+)?(\S+)\s+(\S+)\s+(\S+)$)");
  for (const std::string& line : lines(text)) {
    std::smatch d, m;
    if (!std::regex_match(line, d, directive)) continue;
    const std::string word = d[1], args = d[2];
    if (word == "ifdef" || word == "ifndef") {
      if (!std::regex_match(args, m, name_only)) {
        out.problems.push_back("unreadable: " + line);
        continue;
      }
      const bool set = defined.count(m[1]) > 0;
      branches.push_back({live(), live() && (word == "ifdef" ? set : !set)});
    } else if (word == "else") {
      if (branches.empty()) {
        out.problems.push_back("#else without #ifdef");
        continue;
      }
      branches.back().taken = branches.back().outer_live && !branches.back().taken;
    } else if (word == "endif") {
      if (branches.empty()) {
        out.problems.push_back("#endif without #ifdef");
        continue;
      }
      branches.pop_back();
    } else if (word == "if" || word == "elif") {
      out.problems.push_back("not read here: " + line);
    } else if (!live()) {
      continue;
    } else if (word == "define" && std::regex_match(args, m, define)) {
      defined.insert(m[1]);
    } else if (word == "undef" && std::regex_match(args, m, name_only)) {
      defined.erase(m[1]);
    } else if (word == "uselib" && std::regex_match(args, m, uselib)) {
      dll = m[1];
    } else if (word == "func" && std::regex_match(args, m, func)) {
      out.funcs.push_back({line, m[2], m[3], m[4], dll, m[1].matched});
    } else if (word == "func" || word == "uselib" || word == "define" || word == "undef") {
      out.problems.push_back("unreadable: " + line);
    }
  }
  if (!branches.empty()) out.problems.push_back("#ifdef without #endif");
}

// The name the header's comment says to define to pick the 64-bit DLL by
// hand (";     #define NAME" above the #include line).
std::string manual_64_bit_switch(const std::string& header) {
  std::smatch m;
  if (!std::regex_search(header, m, std::regex(R"(\n;\s+#define\s+(?:global\s+)?(\w+)\s*\n)")))
    return "";
  return m[1];
}

TEST(ScriptHeader, PicksTheDllOfTheRuntimeAndDeclaresEachExportOnceWithItsTypeCode) {
  const std::set<std::string> exports = exported_commands();
  const std::map<std::string, std::string> codes = needed_type_codes();
  ASSERT_EQ(exports.size(), 24u);
  ASSERT_EQ(codes.size(), 24u) << "cannot read every command's first argument from commands.h";

  const std::string as = read("hsp/vorlisk.as");
  const std::string by_hand = manual_64_bit_switch(as);
  EXPECT_FALSE(by_hand.empty()) << "no comment on how to pick the 64-bit DLL by hand";

  struct Case {
    std::set<std::string> predefined;
    std::string dll;
  };
  std::vector<Case> cases = {{{}, "vorlisk.dll"},
                             {{"_HSP64"}, "vorlisk_64.dll"},
                             {{"__hsp64__"}, "vorlisk_64.dll"},
                             {{"_HSP64", "__hsp64__"}, "vorlisk_64.dll"},
                             // Names of other headers do not count.
                             {{"__hsp30__", "_debug"}, "vorlisk.dll"}};
  if (!by_hand.empty()) cases.push_back({{by_hand}, "vorlisk_64.dll"});

  for (const Case& c : cases) {
    std::string names;
    for (const std::string& n : c.predefined) names += n + " ";
    SCOPED_TRACE("defined before the header: " + names);
    std::set<std::string> defined = c.predefined;
    // Included twice: the include guard keeps the second copy out.
    Preprocessed p;
    preprocess(as, defined, p);
    preprocess(as, defined, p);
    for (const std::string& problem : p.problems) ADD_FAILURE() << problem;

    // #func global <new name> <export> <type>: an unquoted export name is what
    // makes the interpreter call the export and read its result into stat.
    std::map<std::string, int> declared;
    for (const FuncLine& f : p.funcs) {
      ++declared[f.target];
      EXPECT_TRUE(f.global) << f.name << " is not global";
      EXPECT_EQ(f.name, f.target) << "declared under another name: " << f.line;
      EXPECT_EQ(f.dll, c.dll) << f.line;
      if (!exports.count(f.target)) {
        ADD_FAILURE() << "not an export of the DLL: " << f.target;
        continue;
      }
      EXPECT_EQ(f.type, codes.at(f.target)) << f.target;
    }
    for (const std::string& command : exports)
      EXPECT_EQ(declared[command], 1) << command << " declared " << declared[command] << " times";
  }
}

struct HelpRecord {
  std::string keyword, title;
  std::map<std::string, std::string> fields;  // tag -> text
};

struct Help {
  std::map<std::string, std::string> header;  // tags before the first %index
  std::vector<HelpRecord> records;
};

Help parse_help(const std::string& text) {
  Help help;
  std::map<std::string, std::string>* fields = &help.header;
  std::string tag;
  int index_line = 0;
  for (const std::string& line : lines(text)) {
    if (line.rfind(";", 0) == 0) continue;  // comment
    if (line.rfind("%", 0) == 0 && line.size() > 1 && line[1] != '%') {
      tag = line.substr(1);
      if (tag == "index") {
        help.records.emplace_back();
        fields = &help.records.back().fields;
        index_line = 0;
      }
      (*fields)[tag];
      continue;
    }
    if (tag == "index" && !help.records.empty()) {
      if (line.empty()) continue;
      HelpRecord& r = help.records.back();
      (index_line++ == 0 ? r.keyword : r.title) = line;
      continue;
    }
    if (!tag.empty()) (*fields)[tag] += line + "\n";
  }
  return help;
}

bool blank(const std::string& s) { return s.find_first_not_of(" \t\n") == std::string::npos; }

// One help source: the file tags, one overview record and one full record
// for each command.
void expect_full_help(const fs::path& file) {
  SCOPED_TRACE(file.string());
  const std::set<std::string> commands = exported_commands();
  const Help help = parse_help(read(file));

  for (const char* tag : {"dll", "ver", "date", "type", "note", "port"})
    EXPECT_FALSE(blank(help.header.count(tag) ? help.header.at(tag) : "")) << "%" << tag;
  EXPECT_NE(
      help.header.count("note") ? help.header.at("note").find("vorlisk.as") : std::string::npos,
      std::string::npos)
      << "%note must say to include vorlisk.as";

  // Besides the commands, one overview record under the DLL's own name, which
  // has no parameters.
  std::string dll = help.header.count("dll") ? help.header.at("dll") : "";
  dll.erase(dll.find_last_not_of(" \t\n") + 1);
  std::map<std::string, int> seen;
  for (const HelpRecord& r : help.records) {
    ++seen[r.keyword];
    const bool overview = r.keyword == dll;
    EXPECT_TRUE(overview || commands.count(r.keyword)) << "record for unknown keyword " << r.keyword;
    EXPECT_FALSE(r.title.empty()) << r.keyword << " has no title";
    for (const char* tag : {"group", "prm", "inst", "sample", "href"}) {
      if (overview && std::string(tag) == "prm") continue;
      const auto f = r.fields.find(tag);
      EXPECT_TRUE(f != r.fields.end() && !blank(f->second)) << r.keyword << ": %" << tag;
    }
    if (r.fields.count("sample")) {
      const std::string& sample = r.fields.at("sample");
      EXPECT_NE(sample.find("#include \"vorlisk.as\""), std::string::npos) << r.keyword;
      if (!overview) {
        EXPECT_NE(sample.find(r.keyword), std::string::npos) << r.keyword << ": sample skips it";
      }
      expect_known_commands(r.keyword + " sample", sample, commands);
    }
    if (r.fields.count("href")) {
      for (const std::string& ref : lines(r.fields.at("href"))) {
        if (ref.rfind("vk_", 0) == 0) {
          EXPECT_TRUE(commands.count(ref)) << r.keyword << " links to unknown " << ref;
        }
      }
    }
  }
  for (const std::string& command : commands)
    EXPECT_EQ(seen[command], 1) << command << " has " << seen[command] << " records";
  EXPECT_EQ(seen[dll], 1) << "overview records (%index " << dll << ")";
  // The interpreter's own help files keep %note to one line.
  const std::string note = help.header.count("note") ? help.header.at("note") : "";
  EXPECT_EQ(std::count(note.begin(), note.end(), '\n'), 1) << "%note is not one line";
}

// Every help source in hsp/: the English one and its translations.
std::vector<fs::path> help_files() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(VK_SOURCE_DIR) / "hsp"))
    if (e.path().extension() == ".hs") out.push_back(fs::path("hsp") / e.path().filename());
  return out;
}

TEST(Help, EachHelpFileHasAFullRecordForEachCommand) {
  const std::vector<fs::path> files = help_files();
  EXPECT_TRUE(std::find(files.begin(), files.end(), fs::path("hsp/vorlisk.hs")) != files.end());
  for (const fs::path& f : files) expect_full_help(f);
}

TEST(Help, TagsStartLinesOnlyWhereTheyAreMeant) {
  // A text line that starts with % would open a new field.
  const std::set<std::string> tags = {"dll",   "ver",  "date", "author",   "url",
                                      "note",  "type", "port", "portinfo", "index",
                                      "group", "prm",  "inst", "sample",   "href"};
  for (const fs::path& f : help_files()) {
    for (const std::string& line : lines(read(f))) {
      if (line.rfind("%", 0) == 0) {
        EXPECT_TRUE(tags.count(line.substr(1))) << f << ": " << line;
      }
    }
  }
}

TEST(ScriptFiles, KeepTheirCodeAsciiAndCallOnlyExistingCommands) {
  const std::set<std::string> commands = exported_commands();
  expect_ascii("hsp/vorlisk.as");
  expect_ascii("hsp/vorlisk.hs");
  const std::vector<fs::path> scripts = samples();
  EXPECT_FALSE(scripts.empty());
  for (const fs::path& p : scripts) {
    expect_ascii_code(p);
    const std::string text = read(p);
    EXPECT_NE(text.find("#include \"vorlisk.as\""), std::string::npos) << p;
    expect_known_commands(p.string(), text, commands);
  }
}

// The blend sample writes a label under each tile with mes. At the
// interpreter's default font (8-pixel characters) no line of a label may be
// wider than the tile grid's step, or it runs into the next tile.
TEST(ScriptFiles, BlendTileLabelsFitTheirTiles) {
  const std::string text = read("hsp/samples/blends.hsp");
  std::smatch step;
  ASSERT_TRUE(
      std::regex_search(text, step, std::regex(R"(\btx\s*=\s*\d+\s*\+\s*\([^)]*\)\s*\*\s*(\d+))")))
      << "cannot find the tiles' horizontal step";
  const size_t most = std::stoul(step[1]) / 8;

  // Label text: strings stored in the tile tables and strings written by mes.
  const std::regex stored(R"re(\b\w+\(\s*i\s*\)\s*=\s*"([^"]*)")re");
  const std::regex written(R"re(\bmes\s+"([^"]*)")re");
  size_t labels = 0;
  for (const std::string& line : lines(text)) {
    for (const std::regex* re : {&stored, &written}) {
      for (std::sregex_iterator it(line.begin(), line.end(), *re), end; it != end; ++it) {
        ++labels;
        const std::string label = (*it)[1];
        size_t from = 0;
        for (size_t nl; (nl = label.find("\\n", from)) != std::string::npos; from = nl + 2)
          EXPECT_LE(nl - from, most) << '"' << label << "\" is wider than a tile";
        EXPECT_LE(label.size() - from, most) << '"' << label << "\" is wider than a tile";
      }
    }
  }
  EXPECT_GT(labels, 0u) << "no labels found";
}

// Code points of UTF-8 text, or an empty optional where the bytes are not
// well-formed UTF-8 (overlong forms, surrogates and values past U+10FFFF are
// not).
std::optional<std::vector<char32_t>> decode_utf8(const std::string& bytes) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    int extra = -1;  // continuation bytes after the lead byte
    if (lead < 0x80)
      extra = 0;
    else if (lead >= 0xC2 && lead <= 0xDF)
      extra = 1;
    else if (lead >= 0xE0 && lead <= 0xEF)
      extra = 2;
    else if (lead >= 0xF0 && lead <= 0xF4)
      extra = 3;
    if (extra < 0 || bytes.size() - i <= static_cast<size_t>(extra)) return std::nullopt;
    char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const unsigned char b = static_cast<unsigned char>(bytes[i + k]);
      if ((b & 0xC0) != 0x80) return std::nullopt;
      c = c << 6 | (b & 0x3F);
    }
    static const char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    out.push_back(c);
    i += 1 + extra;
  }
  return out;
}

// The Japanese guide is UTF-8 with a byte-order mark: Notepad and the
// interpreter's editor take a file without the mark for Shift_JIS.
TEST(JapaneseGuide, IsUtf8WithAByteOrderMarkAndCoversEveryCommand) {
  const std::string text = read("README_ja.md");
  ASSERT_EQ(text.substr(0, 3), "\xEF\xBB\xBF") << "no UTF-8 byte-order mark";
  const auto code_points = decode_utf8(text.substr(3));
  ASSERT_TRUE(code_points) << "not well-formed UTF-8";
  EXPECT_EQ(std::count(code_points->begin(), code_points->end(), U'\uFEFF'), 0)
      << "a second byte-order mark inside the text";
  // Japanese text has kana; Shift_JIS bytes read as another code page do not.
  EXPECT_TRUE(std::any_of(code_points->begin(), code_points->end(), [](char32_t c) {
    return c >= 0x3041 && c <= 0x30FF;
  })) << "no kana: not Japanese text";

  const std::set<std::string> commands = exported_commands();
  expect_known_commands("README_ja.md", text, commands);
  for (const std::string& command : commands)
    EXPECT_NE(text.find("| `" + command + "` | `" + command), std::string::npos)
        << "the command table has no row for " << command;

  EXPECT_NE(read("README.md").find("(README_ja.md)"), std::string::npos)
      << "README.md does not link to the Japanese guide";
}

}  // namespace
