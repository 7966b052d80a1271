#pragma once

namespace Ruridid {

/// The roots of a CubicPoly. With a complex pair, `t0` is the real root, `t1` and `t2` hold the pair's real part and
/// `im` the size of its imaginary part. A polynomial of lower degree repeats its last root.
struct CubicRoot {
    float t0 = 0, t1 = 0, t2 = 0, im = 0;
    /// False for a constant, and for a quadratic that never reaches zero.
    bool hasRealRoot = true;
};

/// The polynomial a t^3 + b t^2 + c t + d.
struct CubicPoly {
    float a = 0, b = 0, c = 0, d = 0;

    CubicRoot Roots() const;

    CubicPoly operator+(const CubicPoly& o) const { return {a + o.a, b + o.b, c + o.c, d + o.d}; }
    CubicPoly operator-(const CubicPoly& o) const { return {a - o.a, b - o.b, c - o.c, d - o.d}; }
};

} // namespace Ruridid
