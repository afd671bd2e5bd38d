#include "tables/trig_math.h"

#include <cmath>

namespace vk::tables {

double table_radians(int angle) {
  volatile double degree = 0.017453292519943295;
  return static_cast<double>(angle) * degree / 32.0;
}

// TODO(tables): replace with a correctly rounded evaluation.
SinCos sin_cos_correctly_rounded(double r) { return {std::sin(r), std::cos(r)}; }

}  // namespace vk::tables
