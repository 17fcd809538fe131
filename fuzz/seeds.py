#!/usr/bin/env python3
"""Seed corpus of a fuzz target from the golden cases of its program.

Each case's standard input (or the files its command reads with "<" or a
"*.p" loop) becomes one seed, behind the byte that the target reads as its
command line, worked out from the case's command. Usage:
    seeds.py TARGET OUTDIR
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
MAX_SEED = 64 * 1024  # the generated large inputs are left to the fuzzer

# ORDER SOLVANE
SOLVANE_PROGRAMS = ["", "mirtal", "kestun", "pavrin", "lodemy", "sorvik", "tumbra", "welkor"]
# ORDER SHARDLE
SHARDLE_NAMES = ["qof", "zel", "vorna", "tessel", "brimbo", "pym", "gorp"]


def solvane_byte(words):
    byte = 0
    for w in words:
        if len(w) >= 2 and w[1] == "t":
            byte |= 1
        elif w in SOLVANE_PROGRAMS:
            byte = (byte & 1) | SOLVANE_PROGRAMS.index(w) << 1
    return byte


def shardle_byte(words):
    for w in words:
        if w in SHARDLE_NAMES:
            return 8 | SHARDLE_NAMES.index(w)
    return 8 | 1


# ORDER TRELAN: bit 0 -t, bit 1 -m, bit 2 -f, bit 3 -d
def trelan_byte(words):
    flags = {"-t": 1, "-m": 2, "-f": 4, "-d": 8}
    return sum(flags.get(w, 0) for w in set(words))


TARGETS = {
    "solvane": (["solvane"], solvane_byte),
    "shardle": (["shardle"], shardle_byte),
    "trelan": (["trelan"], trelan_byte),
}


def case_inputs(case, cmd):
    """The files the case's command reads as standard input."""
    found = []
    if (case / "stdin").is_file():
        found.append(case / "stdin")
    indir = case / "in"
    for name in re.findall(r"<\s*([\w.\-]+)", cmd):
        if (indir / name).is_file():
            found.append(indir / name)
    for pattern in re.findall(r"in (\*\.\w+)", cmd):
        found.extend(sorted(indir.glob(pattern)))
    return found


def main():
    target, outdir = sys.argv[1], pathlib.Path(sys.argv[2])
    folders, encode = TARGETS[target]
    outdir.mkdir(parents=True, exist_ok=True)
    count = 0
    for folder in folders:
        for cmdfile in sorted((ROOT / "tests" / folder).rglob("cases/*/cmd")):
            case = cmdfile.parent
            cmd = cmdfile.read_text()
            prefix = bytes([encode(cmd.split())])
            for i, path in enumerate(case_inputs(case, cmd)):
                data = path.read_bytes()
                if len(data) > MAX_SEED:
                    continue
                (outdir / f"{case.name}-{i}").write_bytes(prefix + data)
                count += 1
    print(f"{count} seeds for {target} in {outdir}")


if __name__ == "__main__":
    main()
