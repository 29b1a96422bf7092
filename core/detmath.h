#pragma once
// The game's own sine, cosine, arc tangent and binary logarithm. They are
// built from +, -, *, / and sqrt alone, each rounded by IEEE 754 and never
// fused, so that every compiler, processor and C library computes the same
// bits; the C library's versions pick their code by processor and may differ
// in the last bit. Accurate to about one ulp.
//
// Game logic calls these and never <cmath>'s transcendental functions; only
// sound synthesis, which never feeds back into the game, may.

struct TSinCos {
    double sin;
    double cos;
};

// Both from one argument reduction, for any finite x however large; NaN
// for an infinity or NaN.
TSinCos SinCos(double x);
double Sin(double x);
double Cos(double x);
// The angle of (x, y) from -pi to pi, with atan2's rules for zeros of either
// sign, infinities and NaN.
double Atan2(double y, double x);
// Exact for powers of 2; -inf for 0, NaN below 0.
double Log2(double x);
