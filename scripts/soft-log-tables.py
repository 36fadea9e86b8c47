#!/usr/bin/env python3
"""Prints the tables of the software logarithm (model/SoftExtended.cpp):
ln 2 and ln(2^18 / R_i), R_i = ceil(2^27 / (512 + i)), in units of 2^-128,
and 1/(k + 1) in units of 2^-127, each rounded to nearest from 80 digits."""
from decimal import Decimal, ROUND_HALF_EVEN, getcontext

getcontext().prec = 80


def fixed(value, fraction_bits):
    n = int((value * Decimal(2) ** fraction_bits).to_integral_value(rounding=ROUND_HALF_EVEN))
    assert 0 <= n < 2**128
    return "{0x%016xu, 0x%016xu}" % (n >> 64, n & (2**64 - 1))


print("ln 2:", fixed(Decimal(2).ln(), 128))
print("ln(2^18 / R_i):")
for i in range(512):
    r = -(-(2**27) // (512 + i))
    print("    %s, // %d: R = %d" % (fixed((Decimal(2**18) / Decimal(r)).ln(), 128), i, r))
print("1/(k + 1):")
for k in range(20):
    print("    %s, // 1/%d" % (fixed(Decimal(1) / Decimal(k + 1), 127), k + 1))
