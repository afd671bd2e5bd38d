// The version resource of the built module, read the way Windows reads it for
// the file's properties: fixed file and product version, and the strings.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "frame/platform/win32_api.h"

namespace {

#ifndef VK_PROJECT_VERSION
#error "VK_PROJECT_VERSION must be the project version, for example \"0.1.0\""
#endif
#ifndef VK_DLL_NAME
#error "VK_DLL_NAME must be the module's name without .dll, for example \"vorlisk\""
#endif
#ifndef VK_DLL_FILE
#error "VK_DLL_FILE must be the module's file name, for example \"vorlisk.dll\""
#endif

struct Version {
  unsigned major = 0, minor = 0, patch = 0;
};

// The check is non-fatal, so a string with fewer than three numbers fails the test but still
// returns, with the unread parts left at 0.
Version project_version() {
  Version v;
  EXPECT_EQ(std::sscanf(VK_PROJECT_VERSION, "%u.%u.%u", &v.major, &v.minor, &v.patch), 3);
  return v;
}

// Returns an empty vector if either the size query or the read fails, so callers assert that it is
// not empty before they query it.
std::vector<uint8_t> version_block() {
  char path[] = ".\\" VK_DLL_FILE;
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
  if (size == 0) return {};
  std::vector<uint8_t> block(size);
  if (!GetFileVersionInfoA(path, 0, size, block.data())) return {};
  return block;
}

// Failures come back as text in parentheses, which matches none of the expected values and shows
// up in the failure message.
std::string string_value(std::vector<uint8_t>& block, const char* name) {
  struct Translation {
    WORD language, code_page;
  };
  Translation* t = nullptr;
  UINT len = 0;
  // The query points t into block instead of copying, so block must outlive it. Only the first
  // language and code page pair is used.
  if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&t),
                      &len) ||
      len < sizeof(Translation))
    return "(no translation)";
  char key[128];
  std::snprintf(key, sizeof key, "\\StringFileInfo\\%04x%04x\\%s", t->language, t->code_page, name);
  char* value = nullptr;
  if (!VerQueryValueA(block.data(), key, reinterpret_cast<void**>(&value), &len) || len == 0)
    return "(missing)";
  return std::string(value);
}

TEST(VersionResource, FixedVersionsAreTheProjectVersion) {
  std::vector<uint8_t> block = version_block();
  ASSERT_FALSE(block.empty()) << VK_DLL_FILE " has no version resource";
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueA(block.data(), "\\", reinterpret_cast<void**>(&fixed), &len));
  ASSERT_GE(len, sizeof(VS_FIXEDFILEINFO));
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  const Version v = project_version();
  // Each half packs two 16-bit fields: 1.2.3 gives ms 0x00010002 and ls 0x00030000, so the fourth
  // field must be 0.
  const DWORD ms = (v.major << 16) | v.minor;
  const DWORD ls = v.patch << 16;
  EXPECT_EQ(fixed->dwFileVersionMS, ms);
  EXPECT_EQ(fixed->dwFileVersionLS, ls);
  EXPECT_EQ(fixed->dwProductVersionMS, ms);
  EXPECT_EQ(fixed->dwProductVersionLS, ls);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
}

TEST(VersionResource, StringsNameTheModuleAndItsVersion) {
  std::vector<uint8_t> block = version_block();
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(string_value(block, "FileVersion"), VK_PROJECT_VERSION);
  EXPECT_EQ(string_value(block, "ProductVersion"), VK_PROJECT_VERSION);
  EXPECT_EQ(string_value(block, "ProductName"), "vorlisk");
  EXPECT_EQ(string_value(block, "OriginalFilename"), VK_DLL_FILE);
  EXPECT_EQ(string_value(block, "InternalName"), VK_DLL_NAME);
  EXPECT_NE(string_value(block, "FileDescription").find("HSP"), std::string::npos);
}

}  // namespace
