/*
 * Finds the roots of a cubic in double precision and hands them back as floats. A negligible
 * leading coefficient sends the polynomial to the quadratic solver, which also covers lines and
 * constants.
 */
#include "kit/splines/CubicPoly.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Ruridid {
namespace {

// A leading coefficient this small beside the others is rounding noise, and dividing by it drowns the real roots.
constexpr double kNegligible = 1e-5;

CubicRoot Real(double t0, double t1, double t2) {
    return {float(t0), float(t1), float(t2)};
}

CubicRoot QuadraticRoots(double a, double b, double c) {
    if (a == 0)
        return b == 0 ? CubicRoot{.hasRealRoot = false} : Real(-c / b, -c / b, -c / b);
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        const auto middle = float(-b / (2 * a));
        return {middle, middle, middle, float(std::sqrt(-discriminant) / std::abs(2 * a)), false};
    }
    // Both terms in the sum have the same sign, so nothing cancels. For t^2 - 3t + 2, q is 2 and
    // the roots are 2 / 1 and 2 / 2. q is zero only when b and c both are.
    const double q = -(b + std::copysign(std::sqrt(discriminant), b)) / 2;
    return q == 0 ? Real(0, 0, 0) : Real(q / a, c / q, c / q);
}

} // namespace

CubicRoot CubicPoly::Roots() const {
    // `d` takes no part, so with b and c zero any nonzero `a` still counts as cubic.
    if (std::abs(a) <= kNegligible * std::max(std::abs(b), std::abs(c)))
        return QuadraticRoots(b, c, d);

    // Cardano's method.
    const double B = double(b) / a, C = double(c) / a, D = double(d) / a;
    const double Q = (3 * C - B * B) / 9, R = (9 * B * C - 27 * D - 2 * B * B * B) / 54;
    const double discriminant = Q * Q * Q + R * R, shift = -B / 3;
    if (discriminant >= 0) {
        const double S = std::cbrt(R + std::sqrt(discriminant)), T = std::cbrt(R - std::sqrt(discriminant));
        const auto pair = float(shift - (S + T) / 2);
        return {float(shift + S + T), pair, pair, float(std::abs(S - T) * std::numbers::sqrt3 / 2)};
    }
    // A negative discriminant implies Q < 0, so the square roots are real; the clamp absorbs
    // rounding that would make acos return NaN. The roots come unsorted: t^3 - 6t^2 + 11t - 6
    // gives 3, 1, 2.
    const double angle = std::acos(std::clamp(R / std::sqrt(-Q * Q * Q), -1.0, 1.0)), radius = 2 * std::sqrt(-Q);
    const auto root = [&](int turns) { return radius * std::cos((angle + 2 * std::numbers::pi * turns) / 3) + shift; };
    return Real(root(0), root(1), root(2));
}

} // namespace Ruridid
