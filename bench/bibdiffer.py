#!/usr/bin/env python3
"""Runs two kessari programs on random small databases and reports the inputs
on which their results differ: the exit status, both output streams, the log
and the bibliography.

    bibdiffer.py OLD NEW [CASES] [SEED] [wide]

Most entries are cited by no one, with fields spread over lines and broken
at random (stray braces, quotes, "#", "@", parentheses, tabs and carriage
returns, Shift_JIS and JIS text, control bytes), so that the pass over
unstored entries meets the cases where it must leave the lines to the field
reader. An input on which the two differ is kept as differ-N.bib in the
current folder. With "wide", each case also takes a file code at random
(Shift_JIS, EUC, UTF-8 or found at the first byte that needs one), UTF-8
and EUC text among the pieces, and at random CR LF line ends, no line end
at the end of the file, a line longer than the line buffer, and a run of
plain uncited entries in front of the random ones that puts a 64 KB block
boundary somewhere among them. By hand only, like the rest of bench/.
"""
import os
import random
import subprocess
import sys
import tempfile

PIECES = [b"{", b"}", b'"', b"#", b",", b"=", b"@", b"(", b")", b" ", b"\t", b"\r", b"\n",
          b"\x93\xfa\x96\x7b", b"\x1b$BF|\x1b(B", b"\x82\xa0", b"\xa0", b"\x7f", b"\x01",
          b"jan", b"12", b"x", b"%", b"\\", b"'"]


def value(r):
    k = r.random()
    if k < 0.4:
        return b"{" + r.choice([b"a b", b"{n} c", b"x\n  y", b"", b" lead", b'q"q']) + b"}"
    if k < 0.6:
        return b'"' + r.choice([b"a", b'{"}', b"b\n c", b""]) + b'"'
    if k < 0.75:
        return r.choice([b"1999", b"0", b"12a"])
    if k < 0.85:
        return r.choice([b"jan", b"foo", b"x1"])
    return value(r) + r.choice([b" # ", b"\n  # ", b"#"]) + value(r)


def entry(r, key, close):
    head = b"@" + r.choice([b"article", b"misc", b"BOOK"]) + (b"{" if close == b"}" else b"(") + key
    lines = [head + r.choice([b",", b",", b",", b"", b"\n  ,", b"\n # {x},", b"\n"])]
    for _ in range(r.randint(0, 6)):
        lines.append(r.choice([b"  ", b"\t", b""]) + r.choice(NAMES) +
                     r.choice([b" = ", b"=", b"\n  = "]) + value(r) + r.choice([b",", b",", b" ,", b""]))
    lines.append(close + r.choice([b"", b"", b" junk", b" @misc{c2, title={t}}", b"\n", b"\n\ntext between\n"]))
    return b"\n".join(lines) + b"\n"


def mutate(r, text):
    b = bytearray(text)
    for _ in range(r.randint(0, 3)):
        i = r.randrange(len(b) + 1)
        k = r.random()
        if k < 0.5:
            b[i:i] = r.choice(PIECES)
        elif i < len(b):
            b[i:i + 1] = b"" if k < 0.8 else r.choice(PIECES)
    return bytes(b)


NAMES = [b"title", b"author", b"note", b"year", b"x-y"]
WIDE_NAMES = [b"a!b", b"n+~|", b"9lives", b"averyveryverylongname", b"fourteenchars1", b"z{", b"Title", b"x_y.z:w"]
WIDE_PIECES = [b"\xe6\x97\xa5\xe6\x9c\xac", b"\xc6\xfc\xcb\xdc", b"\r\n", b"\x1b$B"]


def padding(r, size):
    """Plain uncited entries of about SIZE bytes, a few lines each."""
    out, n = [], 0
    while n < size:
        e = b"@misc{p%d,\n  title = {Plain %d},\n  year = 2000\n}\n\n" % (n, n)
        out.append(e)
        n += len(e)
    return b"".join(out)


def widen(r, data):
    if r.random() < 0.5:
        data = padding(r, r.randint(65536 - 400, 65536 + 100)) + data
    if r.random() < 0.1:
        data = data + b"@misc{long, note = {" + b"w " * r.randint(1500, 4000) + b"}}\n"
    if r.random() < 0.2:
        data = data.replace(b"\n", b"\r\n")
    if r.random() < 0.1:
        data = data.rstrip(b"\r\n")
    return data


def run(program, folder, code="10"):
    """Runs PROGRAM on t.aux in FOLDER (with BIBFILECODE=CODE unless CODE is
    None): its status, both output streams, the log and the bibliography."""
    env = {"PATH": "/usr/bin:/bin"}
    if code is not None:
        env["BIBFILECODE"] = code
    p = subprocess.run([program, "-terse", "t"], cwd=folder, capture_output=True, env=env)
    files = [os.path.join(folder, name) for name in ("t.blg", "t.bbl")]
    return (p.returncode, p.stdout, p.stderr) + tuple(open(f, "rb").read() if os.path.exists(f) else b"" for f in files)


def main():
    old, new = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    cases = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    r = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    wide = len(sys.argv) > 5 and sys.argv[5] == "wide"
    if wide:
        PIECES.extend(WIDE_PIECES)
        NAMES.extend(WIDE_NAMES)
    differing = 0
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "t.aux"), "w") as aux:
            aux.write("\\citation{c1}\n\\citation{c2}\n\\bibdata{x}\n\\bibstyle{s}\n")
        with open(os.path.join(folder, "s.bst"), "w") as bst:
            bst.write("ENTRY { title author note year } {} {}\n"
                      "FUNCTION {article} { skip$ }\nFUNCTION {misc} { skip$ }\nFUNCTION {book} { skip$ }\nREAD\n")
        for n in range(cases):
            parts = [b"@article{c1, title = {Cited}}\n"]
            for j in range(r.randint(1, 5)):
                e = entry(r, b"u%d" % j, r.choice([b"}", b"}", b")"]))
                parts.append(mutate(r, e) if r.random() < 0.7 else e)
            data = b"".join(parts)
            code = r.choice(["10", "20", "30", "40"]) if wide else "10"
            if wide:
                data = widen(r, data)
            with open(os.path.join(folder, "x.bib"), "wb") as bib:
                bib.write(data)
            if run(old, folder, code) != run(new, folder, code):
                differing += 1
                with open("differ-%d-%s.bib" % (n, code), "wb") as kept:
                    kept.write(data)
    print("%d cases, %d differ" % (cases, differing))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
