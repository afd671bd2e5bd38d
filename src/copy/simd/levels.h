#pragma once
// The instruction-set levels of the fast rows. Constants only: the per-level
// row files include this.
//
// Adding a level takes: its row file rows_<name>.cpp (its primitives and
// black-pixel mask, then rows_inl.h; it names itself in kLevel), its entry
// in VK_ROW_LEVELS with its compiler flag (cmake/vorlisk_sources.cmake,
// which also hands it to the prefetch check), its fill_rows declaration in
// rows.h, its CPU feature bit (cpu.h, cpu.cpp), and its place in the enum
// and kLevels below and in kLevelInfo (row_table.cpp).

namespace vk::copy::simd {

// In rising order; each CPU that has a level has every level below it.
enum class Level : int { kScalar, kSse2, kSsse3, kAvx2 };
inline constexpr Level kLevels[] = {Level::kScalar, Level::kSse2, Level::kSsse3, Level::kAvx2};

}  // namespace vk::copy::simd
