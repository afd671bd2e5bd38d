#pragma once

namespace vk::copy::simd {

struct CpuFeatures {
  bool sse2 = false;
  bool ssse3 = false;
  bool avx2 = false;  // CPU has AVX2 and the OS saves YMM state
};

// Detected once, on first use.
const CpuFeatures& cpu_features();

}  // namespace vk::copy::simd
