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


# ORDER KESSARI (fuzz/kessari_run.h): bit 0 -terse, bit 1 -min-crossrefs=1,
# bits 2-3 the file code, bit 4 every entry cited
KESSARI_CODES = ["10", "4", "20", "1"]
KESSARI_TARGETS = {"kessari_aux": ".aux", "kessari_bst": ".bst", "kessari_bib": ".bib"}


def kessari_byte(case, cmd):
    byte = 1 if "-terse" in cmd else 0
    if "-min-crossrefs=1" in cmd or "-min-crossrefs 1" in cmd:
        byte |= 2
    env = (case / "env").read_text() if (case / "env").is_file() else ""
    for line in env.splitlines():
        name, _, value = line.partition("=")
        if name.strip() == "BIBFILECODE" and value.strip() in KESSARI_CODES:
            byte |= KESSARI_CODES.index(value.strip()) << 2
    if any("\\citation{*}" in p.read_text(errors="replace") for p in (case / "in").glob("*.aux")):
        byte |= 16
    return byte


def kessari_seeds(target, outdir):
    """Every input file of the processor's cases with the target's extension,
    and for the style target the bundled styles, assembled as the build does."""
    count = 0
    ext = KESSARI_TARGETS[target]
    for cmdfile in sorted((ROOT / "tests" / "kessari").rglob("cases/*/cmd")):
        case = cmdfile.parent
        prefix = bytes([kessari_byte(case, cmdfile.read_text())])
        for i, path in enumerate(sorted((case / "in").rglob("*" + ext))):
            data = path.read_bytes()
            if len(data) <= MAX_SEED:
                (outdir / f"{case.name}-{i}").write_bytes(prefix + data)
                count += 1
    if target == "kessari_bst":
        parts = ROOT / "styles" / "src"
        for style in ("numbered", "authorlabel"):
            names = ["10-head", "20-" + style, "30-types", "40-" + style]
            text = b"".join((parts / (n + ".part")).read_bytes() for n in names)
            (outdir / f"style-{style}").write_bytes(bytes([0]) + text)
            count += 1
    return count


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
    outdir.mkdir(parents=True, exist_ok=True)
    if target in KESSARI_TARGETS:
        print(f"{kessari_seeds(target, outdir)} seeds for {target} in {outdir}")
        return
    folders, encode = TARGETS[target]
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
