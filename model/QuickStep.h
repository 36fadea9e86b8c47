#pragma once

// The search step of a sizing computed ahead (Sizing.cpp), and the terms
// before it that take a logarithm, on doubles, for the software extended
// type, where each extended operation costs a few dozen instructions (a
// logarithm hundreds) and a double one is one instruction.
//
// Each function gives the float the extended formula rounds to, or false.
// The double computation and the extended one are both within a known
// distance of the exact value; the function gives a float only where every
// value within the sum of the two distances of its double result rounds to
// that same normal float, and so the extended result does too. Where a
// result lies too close to a point halfway between two floats (about one
// in a million), or anything is out of the range the bounds are worked out
// for, it gives false and the caller takes the extended formula.
//
// The formulas, with X the extended type and every step extended, x a
// double and scale 1 or 1/2:
//   ScaledLog: f32(X(ln(x)) * scale)
//   EtaV = f32(X(Av) - X(ln(f64(Av))) * Gv)
//   Rh = f32((X(ln(x)) * (X(K2) * Q1)) / (X(twoPi) * L1))
//   EtaH = f32(X(Ah) - X(Gh) / X(ln(f64(X(1.0f) + N))))
//   Rsys = f32((X(Rv) * Rh) / ((X(Rv) * EtaH) + ((X(Rh) * EtaV) * N)))
//   M = 2 trunc32(X(0.04L) * N) + 1
//   next N = f32(((X(M) * Rsys) / R) + (X(N) + 1.0f))

#include <cstdint>

namespace quick_step {

bool ScaledLog(double x, float scale, float &out);
bool RodFactor(float Av, double Gv, float &EtaV);
bool StripResistance(double x, float K2, float Q1, double twoPi, float L1, float &Rh);
bool StripFactor(float Ah, double Gh, float N, float &EtaH);
bool SystemResistance(float Rv, float Rh, float EtaV, float EtaH, float N, float &Rsys);
bool StepMultiplier(float N, std::int32_t &M);
bool NextN(std::int32_t M, float Rsys, float R, float N, float &next);

} // namespace quick_step
