#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into fuzz/corpus/<target>/.

The seeds are the cases the tests know: the default parameters, the edges of
the text grammar and of the float range. libFuzzer grows its own corpus from
them; rerun this after changing the list.
"""
import hashlib
import math
import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"


def write(target, seeds):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for data in seeds:
        name = hashlib.sha1(data).hexdigest()[:16]
        (folder / name).write_bytes(data)


TEXTS = [
    "2,7", "2.7", "  2,7  ", ",", ".", "", "-,5", "+5", "+-5", "- 5", "\t5",
    "5,", ",5", "1E5", "1e-5", "1E", "1E500", "1E5000", "1E-4999", "1E39",
    "1E309", "1E-50", "1e-40", "3,40282356E38", "2,69999999", "15,000001",
    "9007199254740993,00000000000000000000001", "0," + "0" * 200 + "1E500",
    "abc", "1,5,5", "4,9E-324", "2,4703282292062328E-324", "1E-310", "1,17549435E-38",
    "1,7976931348623158E308", "-1,7976931348623159E308", "1,4E-45", "7E-46",
]
write("text_to_float", [t.encode() for t in TEXTS])

# L, L1, D, D1, F, Q, Q1, I, R, K1, K2
DEFAULTS = dict(L=2.7, L1=5, D=0.07, D1=0.07, F=0.8, Q=210, Q1=180, I=40, R=4, K1=1.7, K2=1.4)
ORDER = ["L", "L1", "D", "D1", "F", "Q", "Q1", "I", "R", "K1", "K2"]


def parameters(quiet=0, **changes):
    values = dict(DEFAULTS, **changes)
    return struct.pack("<11f", *(values[k] for k in ORDER)) + bytes([quiet])


SIZING = [
    parameters(),
    parameters(quiet=1),
    parameters(R=30),
    parameters(R=1),
    parameters(R=0.5),
    parameters(R=0.5, quiet=1),
    parameters(R=1e-30),
    parameters(R=-1),
    parameters(R=0),
    parameters(L1=2.7),
    parameters(L1=2.0),
    parameters(L1=1.9),
    parameters(L=3, L1=2.2349999),
    parameters(D=0),
    parameters(D=-0.07),
    parameters(L=0),
    parameters(L=math.inf),
    parameters(Q=math.nan),
    parameters(I=1e38),
    parameters(K1=-1.7),
    parameters(D=1e-45),
]
write("sizing", SIZING)

# The studies take the parameters, then optionally the sections that an
# earlier sizing left behind (NeedSectionV, NeedSectionH).
STUDY = [seed[:44] for seed in SIZING if seed[44] == 0] + [
    parameters()[:44] + struct.pack("<2f", 5.344183, 1.614141),
    parameters(R=0.5)[:44] + struct.pack("<2f", 5.344183, 1.614141),
    parameters(R=0.5)[:44] + struct.pack("<2f", math.nan, math.inf),
    parameters(R=1.2)[:44],
    parameters(L=12, L1=20)[:44],
    parameters(L=3.5)[:44],
    parameters(D=0.01)[:44],
    parameters(I=1e30)[:44],
    parameters(L=1e-44)[:44],
    parameters(L=-2.7, L1=-5)[:44],
]
for target in ["study_l", "study_l1", "study_f"]:
    write(target, STUDY)
