#include "tables/tables.h"

#include "tables/trig_math.h"

namespace vk::tables {

Tables::Tables() {
  for (int i = 0; i < 768; ++i) {
    clamp[i] = static_cast<uint8_t>(i < 256 ? 0 : i < 512 ? i - 256 : 255);
  }
  for (int i = 0; i < 512; ++i) cap[i] = clamp[256 + i];
  for (int a = 0; a < kFullTurn; ++a) {
    const SinCos sc = sin_cos_correctly_rounded(table_radians(a));
    sin[a] = static_cast<int32_t>(sc.sin * 65536.0);
    cos[a] = static_cast<int32_t>(sc.cos * 65536.0);
  }
  sin[kFullTurn] = sin[0];
  cos[kFullTurn] = cos[0];
}

}  // namespace vk::tables
