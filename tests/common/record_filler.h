#pragma once
// Records as the interpreter hands them over, in either runtime's layout:
// the eleven fields the commands read, and junk in every other byte, so a
// read of a wrong offset shows. Used by every test and benchmark that passes
// records to the module's own reader.

#include <array>
#include <cstddef>
#include <cstdint>

#include "frame/record_layout.h"
#include "frame/screen_record.h"

namespace vk::testing {

// Fills `bytes` bytes at `record` (at least the layout's min_bytes).
inline void fill_record(uint8_t* record, size_t bytes, const RecordLayout& layout,
                        const ScreenView& view) {
  for (size_t i = 0; i < bytes; ++i) {
    const uint32_t word = 0xA5C30000u ^ (static_cast<uint32_t>(i / 4) * 0x9E3779B1u);
    record[i] = static_cast<uint8_t>(word >> (8 * (i % 4)));
  }
  store_view(record, layout, view);
}

// A record of this build's target layout, with room to spare.
class FilledRecord {
 public:
  static constexpr size_t kBytes = 256;

  FilledRecord() { set(ScreenView{}); }
  explicit FilledRecord(const ScreenView& view) { set(view); }

  void set(const ScreenView& view) {
    view_ = view;
    fill_record(bytes_.data(), kBytes, kTargetLayout, view_);
  }
  const ScreenView& view() const { return view_; }
  const std::array<uint8_t, kBytes>& bytes() const { return bytes_; }
  const ScreenRecord* get() const { return reinterpret_cast<const ScreenRecord*>(bytes_.data()); }

 private:
  ScreenView view_;
  alignas(8) std::array<uint8_t, kBytes> bytes_{};
};

}  // namespace vk::testing
