#pragma once
// Sine and cosine of a double, correctly rounded to a double, independent of
// the C runtime's own sin/cos (runtimes disagree in the last bit).

namespace vk::tables {

struct SinCos {
  double sin;
  double cos;
};

// The correctly rounded sine and cosine of r, for 0 <= r <= 2*pi plus a
// little, the domain the tables need. Plain double arithmetic only, so every
// build that rounds each double operation to nearest gives the same bits.
SinCos sin_cos_correctly_rounded(double r);

// The table angle a (in 1/32 degree) as the double radian value the tables use:
// a * (pi/180 rounded to a double) / 32, in double precision.
double table_radians(int angle);

}  // namespace vk::tables
