#!/usr/bin/env python3
"""Writes the seed corpus of the fuzz targets into fuzz/corpus/<target>/.

The seeds are the cases the tests know: the default parameters, the edges of
the text grammar and of the float range. libFuzzer grows its own corpus from
them; rerun this after changing the list.
"""
import hashlib
import math
import pathlib
import re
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


def parameter_table():
    """The model's parameter table: each letter with its default as written
    there ("2.7f"), in the order of reading (L, L1, D, D1, F, Q, Q1, I, R, K1,
    K2)."""
    source = (pathlib.Path(__file__).resolve().parent.parent / "model" / "ParameterTable.h").read_text()
    table = re.search(r"kParameterTable\[\] = \{(.*?)\n\};", source, re.S).group(1)
    rows = re.findall(r'\{"(\w+)", &CalcState::\w+, ([0-9.]+)f?\}', table)
    if len(rows) != 11:
        raise SystemExit(f"seeds.py: {len(rows)} parameters in model/ParameterTable.h, not 11")
    return rows


TABLE = parameter_table()
ORDER = [letter for letter, _ in TABLE]
DEFAULTS = {letter: float(value) for letter, value in TABLE}
RAW = 0  # FieldValue's selector for the four bytes as a float


def field(value):
    """Five bytes that FieldValue reads as `value` (NaN and infinities, which
    no field can hold, come out as the largest float)."""
    return bytes([RAW]) + struct.pack("<f", value)


def parameters(quiet=0, **changes):
    values = dict(DEFAULTS, **changes)
    return b"".join(field(values[k]) for k in ORDER) + bytes([quiet])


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
    parameters(L=3.4e38),
    parameters(I=1e38),
    parameters(K1=-1.7),
    parameters(D=1e-45),
    parameters() + field(3.194015),
]
write("sizing", SIZING)

# The studies take the parameters, then optionally the sections that an
# earlier sizing left behind (NeedSectionV, NeedSectionH).
PARAMETER_BYTES = 5 * len(ORDER)
STUDY = [seed[:PARAMETER_BYTES] for seed in SIZING if seed[PARAMETER_BYTES] == 0] + [
    parameters()[:-1] + field(5.344183) + field(1.614141),
    parameters(R=0.5)[:-1] + field(5.344183) + field(1.614141),
    parameters(R=1.2)[:-1],
    parameters(L=12, L1=20)[:-1],
    parameters(L=3.5)[:-1],
    parameters(D=0.01)[:-1],
    parameters(I=1e30)[:-1],
    parameters(L=1e-44)[:-1],
    parameters(L=-2.7, L1=-5)[:-1],
]
for target in ["study_l", "study_l1", "study_f"]:
    write(target, STUDY)


# Successive clicks with typed texts: a header byte (study modulo 3, bit 2
# for ","), then each field as a raw text: a zero byte, its length, the text.
def click(study, texts, comma=True):
    data = bytes([study | (4 if comma else 0)])
    for text in texts:
        raw = text.encode()
        data += bytes([0, len(raw)]) + raw
    return data


# The defaults as the panel shows them: "2,7", "5", ...
TYPED = [value.replace(".", ",") for _, value in TABLE]


def typed(**changes):
    texts = dict(zip(ORDER, TYPED), **changes)
    return [texts[k] for k in ORDER]


TYPED_STUDIES = [
    click(0, typed()) + click(1, typed()) + click(2, typed()),
    click(0, typed(R="0,5")) + click(1, typed()) + click(2, typed(R="0,5")),
    click(1, typed(R="1,2")) + click(0, typed(L="12", L1="20")),
    click(2, typed(L="2.7")) + click(2, typed()),
    click(0, [t.replace(",", ".") for t in typed()], comma=False),
    click(0, typed(I="1E39")) + click(1, typed(D="0,01")),
    click(2, typed(L1="2")) + click(0, typed(L="0")),
]
write("typed_studies", TYPED_STUDIES)


# The search step's operands: Ah, N, Rv, Rh, EtaV, EtaH, R, Rsys as floats,
# Gh as a double and M; then the terms' logarithm's argument x and Gv as
# doubles, K2, Q1 and L1 as floats and the halving byte. The defaults' first
# steps, a multiple of 25 rods (0.04 N next to an integer), and odd values.
def step(Ah, N, Rv, Rh, EtaV, EtaH, R, Rsys, Gh, M, x=1111.1, Gv=0.35, K2=1.7, Q1=100, L1=24,
         half=0):
    return struct.pack("<8fdiddfffB", Ah, N, Rv, Rh, EtaV, EtaH, R, Rsys, Gh, M, x, Gv, K2, Q1,
                       L1, half)


QUICK_STEP = [
    step(0.6337, 1, 17.6, 10.3, 0.512, 0.851, 4, 7.3, -0.151, 1),
    step(0.6337, 3.9, 17.6, 10.3, 0.512, 0.701, 4, 5.1, -0.151, 1),
    step(0.6337, 25, 17.6, 10.3, 0.512, 0.659, 4, 1.2, -0.151, 3, x=1.43, half=1),
    step(0.7, 100, 1, 1, 0.5, -0.00025, 0.5, 1, 0.2, 9),
    step(-0.5, 65534, 1e30, 1e-30, 1e-20, 3e38, 1e-38, 1e38, 1e300, 2**30 + 1),
    step(0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0, x=1, Gv=0, K2=0, Q1=0, L1=0),
    step(0.7, 2, 1, 1, 1, 1, 1, 1, 1, 1, x=5e-324, Gv=1e308, K2=3e38, Q1=3e38, L1=1e-45),
]
write("quick_step", QUICK_STEP)
