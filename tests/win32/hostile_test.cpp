// Hostile scripts through the real DLL: a fixed-seed batch of random scripts
// and every extreme argument once, on pixel blocks and records that sit
// against PAGE_NOACCESS pages, each call checked against the reference rules
// byte for byte. A stray read or write outside a block faults.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/record_filler.h"
#include "frame/platform/win32_api.h"
#include "fuzz/extremes.h"
#include "fuzz/record_view.h"
#include "fuzz/script.h"
#include "fuzz/session.h"
#include "rig/module.h"
#include "tables/tables.h"

// timeGetTime; needs the Windows types above.
#include <mmsystem.h>

namespace vk::fuzz {
namespace {

// One world: the DLL's module. Memory is one reservation, committed
// inaccessible, in which a slot's pages are opened for each script.
class DllBackend {
 public:
  static constexpr bool kSettableClock = false;

  DllBackend() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    page_ = info.dwPageSize;
    slot_pages_ = static_cast<size_t>(kLargeBlockBytes + 64) / page_ + 2;
    // A guard page, then per slot its pages and a guard, then per record and
    // for the variable a page and a guard.
    const size_t pages = 1 + kMaxBuffers * (slot_pages_ + 1) + 2 * (kMaxRecords + 1);
    memory_ = static_cast<uint8_t*>(
        VirtualAlloc(nullptr, pages * page_, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS));
    if (memory_ == nullptr) {
      std::fprintf(stderr, "VirtualAlloc failed\n");
      std::abort();
    }
    for (int i = 0; i <= kMaxRecords; ++i) protect(small_page(i), page_, PAGE_READWRITE);
  }
  ~DllBackend() { VirtualFree(memory_, 0, MEM_RELEASE); }
  DllBackend(const DllBackend&) = delete;
  DllBackend& operator=(const DllBackend&) = delete;

  int worlds() const { return 1; }
  const char* world_name(int) const { return "dll"; }
  size_t page_size() const { return page_; }

  uint8_t* open_region(int, int slot, size_t bytes) {
    uint8_t* p = slot_start(slot);
    if (bytes > slot_pages_ * page_) std::abort();
    protect(p, bytes, PAGE_READWRITE);
    open_[slot] = bytes;
    return p;
  }
  void close_region(int, int slot) {
    if (open_[slot] != 0) protect(slot_start(slot), open_[slot], PAGE_NOACCESS);
    open_[slot] = 0;
  }
  uint8_t* forbidden(int) { return memory_ + page_ / 2; }
  int32_t* variable(int) {
    return reinterpret_cast<int32_t*>(small_page(kMaxRecords) + page_ - sizeof(int32_t));
  }

  void write_record(int, int i, const RecordFields& f, uint8_t* pixels) {
    testing::fill_record(record(i), kRecordBytes, kTargetLayout, view_of_fields(f, pixels));
  }
  bool record_matches(int, int i, const RecordFields& f, uint8_t* pixels) {
    std::array<uint8_t, kRecordBytes> want;
    testing::fill_record(want.data(), kRecordBytes, kTargetLayout, view_of_fields(f, pixels));
    return std::memcmp(record(i), want.data(), kRecordBytes) == 0;
  }

  int32_t call(int, const Step& st) {
    rig::Arg first = static_cast<uint32_t>(st.arg[0]);
    switch (first_arg(st.op)) {
      case FirstArg::kRecord:
        first = st.record == kNoRecord ? 0 : rig::address(record(st.record));
        break;
      case FirstArg::kVariable:
        first = rig::address(variable(0));
        break;
      case FirstArg::kInteger:
        break;
    }
    const char* name = op_name(st.op) + 3;  // without "vk_"
    return rig::call(name, first, static_cast<uint32_t>(st.arg[1]),
                     static_cast<uint32_t>(st.arg[2]), static_cast<uint32_t>(st.arg[3]));
  }

  void set_tick(uint32_t) {}
  uint32_t tick_now() const { return timeGetTime(); }
  std::string platform_error() { return ""; }
  const tables::Tables& tables() const { return tables_; }

  void fail(const std::string& report) { last_failure_ = report; }
  std::string take_failure() {
    std::string f;
    f.swap(last_failure_);
    return f;
  }

 private:
  static constexpr int kMaxRecords = 2 * kMaxBuffers + 2;
  static constexpr size_t kRecordBytes = kTargetLayout.min_bytes;

  static void protect(uint8_t* p, size_t bytes, DWORD mode) {
    DWORD old = 0;
    if (!VirtualProtect(p, bytes, mode, &old)) {
      std::fprintf(stderr, "VirtualProtect failed\n");
      std::abort();
    }
  }
  uint8_t* slot_start(int slot) { return memory_ + (1 + slot * (slot_pages_ + 1)) * page_; }
  uint8_t* small_page(int i) {
    return memory_ + (1 + kMaxBuffers * (slot_pages_ + 1) + 2 * i) * page_;
  }
  // The record ends where its page ends: a read past its last field faults.
  uint8_t* record(int i) { return small_page(i) + page_ - kRecordBytes; }

  size_t page_ = 4096;
  size_t slot_pages_ = 0;
  uint8_t* memory_ = nullptr;
  std::array<size_t, kMaxBuffers> open_{};
  tables::Tables tables_;
  std::string last_failure_;
};

// Script bytes from a seed, decoded the way the fuzzer's inputs are.
std::vector<uint8_t> script_bytes(uint32_t seed) {
  Mixer m(seed);
  std::vector<uint8_t> bytes(64 + m.next() % 1500);
  for (uint8_t& b : bytes) b = static_cast<uint8_t>(m.next() >> 11);
  return bytes;
}

TEST(Hostile, FixedSeedBatchOfRandomScripts) {
  static constexpr uint32_t kScripts = 2000;
  DllBackend backend;
  Session<DllBackend> session(backend);
  for (uint32_t seed = 1; seed <= kScripts; ++seed) {
    const std::vector<uint8_t> bytes = script_bytes(seed);
    if (!session.run(decode(bytes.data(), bytes.size()))) {
      ADD_FAILURE() << "seed " << seed << ": " << backend.take_failure();
    }
  }
  std::printf("%llu commands\n", static_cast<unsigned long long>(session.commands()));
}

TEST(Hostile, EveryCommandWithOneArgumentAtAnExtreme) {
  DllBackend backend;
  Session<DllBackend> session(backend);
  for (const ExtremeCase& c : extreme_cases()) {
    if (!session.run(c.script)) ADD_FAILURE() << c.name << "\n" << backend.take_failure();
  }
}

}  // namespace
}  // namespace vk::fuzz
