#include "tables/trig_math.h"

#include <array>
#include <cfloat>

// The error-free transformations below need every double operation rounded to
// a double on its own: no extended-precision intermediates (checked here) and
// no fused multiply-add contraction (this file is built with
// -ffp-contract=off; the products are split by hand instead of using fma).
static_assert(FLT_EVAL_METHOD == 0, "double arithmetic must round each operation to a double");

namespace vk::tables {
namespace {

// The unevaluated sum hi + lo, |lo| <= ulp(hi) / 2: about 106 bits.
struct DoubleDouble {
  double hi;
  double lo;
};

// s + e == a + b exactly, given |a| >= |b|.
constexpr DoubleDouble fast_two_sum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// s + e == a + b exactly.
constexpr DoubleDouble two_sum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a == hi + lo with hi and lo of at most 26 significant bits each.
constexpr DoubleDouble split(double a) {
  const double t = 134217729.0 * a;  // 2^27 + 1
  const double hi = t - (t - a);
  return {hi, a - hi};
}

// p + e == a * b exactly (Dekker's product).
constexpr DoubleDouble two_prod(double a, double b) {
  const double p = a * b;
  const DoubleDouble as = split(a);
  const DoubleDouble bs = split(b);
  const double e = ((as.hi * bs.hi - p) + as.hi * bs.lo + as.lo * bs.hi) + as.lo * bs.lo;
  return {p, e};
}

constexpr DoubleDouble neg(DoubleDouble x) { return {-x.hi, -x.lo}; }

// Relative error below 3 * 2^-106 of the sum, also under cancellation.
constexpr DoubleDouble add(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble s = two_sum(x.hi, y.hi);
  const DoubleDouble t = two_sum(x.lo, y.lo);
  const DoubleDouble u = fast_two_sum(s.hi, s.lo + t.hi);
  return fast_two_sum(u.hi, u.lo + t.lo);
}

constexpr DoubleDouble mul(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble p = two_prod(x.hi, y.hi);
  return fast_two_sum(p.hi, p.lo + (x.hi * y.lo + x.lo * y.hi));
}

constexpr DoubleDouble div(DoubleDouble x, double d) {
  const double q = x.hi / d;
  const DoubleDouble p = two_prod(q, d);
  // x.hi - p.hi is exact: p.hi lies within a few ulps of x.hi.
  const double rest = ((x.hi - p.hi) - p.lo) + x.lo;
  return fast_two_sum(q, rest / d);
}

// pi/2 = kHalfPi[0] + kHalfPi[1] + kHalfPi[2] to about 2^-162; each part is
// the double nearest to what the parts before it leave.
constexpr double kHalfPi[3] = {0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54,
                               -0x1.f1976b7ed8fbcp-110};
constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;

// r - k * pi/2 as a double-double. The products k * part are formed exactly
// and summed in double-double arithmetic, whose error bound holds under the
// cancellation here; what is left is far below 2^-53 of the result, also
// where r lies within 2^-55 of a multiple of pi/2.
DoubleDouble reduce(double r, int k) {
  const double kd = k;
  const DoubleDouble p0 = two_prod(kd, kHalfPi[0]);
  const DoubleDouble p1 = two_prod(kd, kHalfPi[1]);
  DoubleDouble y = two_sum(r, -p0.hi);
  y = add(y, {-p0.lo, 0.0});
  y = add(y, neg(p1));
  return add(y, {-kd * kHalfPi[2], 0.0});
}

// Taylor coefficients of cos(y) and sin(y) / y in z = y * y:
//   cos(y)     = sum over j of (-1)^j z^j / (2j)!
//   sin(y) / y = sum over j of (-1)^j z^j / (2j+1)!
// With |y| <= pi/4 + a little the first term left out is below 2^-107 of the
// sum.
constexpr int kLastTerm = 14;
using Coefficients = std::array<DoubleDouble, kLastTerm + 1>;

// first = 0 for the cosine, 1 for the sine.
constexpr Coefficients taylor_coefficients(int first) {
  Coefficients c{};
  c[0] = {1.0, 0.0};
  for (int j = 1; j <= kLastTerm; ++j) {
    const double n = first + 2 * j;
    c[j] = div(neg(c[j - 1]), (n - 1) * n);
  }
  return c;
}

constexpr Coefficients kCosCoefficients = taylor_coefficients(0);
constexpr Coefficients kSinCoefficients = taylor_coefficients(1);

// Terms from this one on add less than 2^-58 of the sum, so plain doubles
// carry them to well within 2^-106.
constexpr int kFirstDoubleTerm = 9;

// The series by Horner's rule, its tail in doubles and its head in
// double-doubles.
DoubleDouble taylor_series(DoubleDouble z, const Coefficients& c) {
  double tail = c[kLastTerm].hi;
  for (int j = kLastTerm - 1; j >= kFirstDoubleTerm; --j) tail = c[j].hi + z.hi * tail;
  DoubleDouble sum = {tail, 0.0};
  for (int j = kFirstDoubleTerm - 1; j >= 0; --j) sum = add(c[j], mul(z, sum));
  return sum;
}

// The one rounding of the double-double result to a double.
double round_to_double(DoubleDouble x) { return x.hi + x.lo; }

}  // namespace

double table_radians(int angle) { return static_cast<double>(angle) * 0.017453292519943295 / 32.0; }

SinCos sin_cos_correctly_rounded(double r) {
  // The nearest multiple of pi/2 leaves |y| <= pi/4 (plus a rounding of the
  // quotient); r >= 0, so adding 1/2 and truncating rounds to nearest.
  const int k = static_cast<int>(r * kTwoOverPi + 0.5);
  const DoubleDouble y = reduce(r, k);
  const DoubleDouble z = mul(y, y);
  const double s = round_to_double(mul(y, taylor_series(z, kSinCoefficients)));
  const double c = round_to_double(taylor_series(z, kCosCoefficients));
  switch (k & 3) {
    case 0:
      return {s, c};
    case 1:
      return {c, -s};
    case 2:
      return {-s, -c};
    default:
      return {-c, s};
  }
}

}  // namespace vk::tables
