#!/usr/bin/env python3
"""Runs two kessari programs on random field texts put through the text and
name built-ins (change.case$, purify$, is.kanji.str$, text.prefix$,
substring$, format.name$, num.names$, :=, = ...) and reports the inputs on
which their results differ: the exit status, both output streams, the log
and the bibliography.

    fnsdiffer.py OLD NEW [CASES] [SEED]

Each entry is shown twice, in order and then in reverse, so that lists come
back after others as they do after a sort. The texts are pieces joined at
random: braces (mostly balanced), special characters, two-byte text, colons,
"and", commas, tabs. An input on which the two differ is kept as
fdiffer-N.bib in the current folder. By hand only, like the rest of bench/.
"""
import os, random, sys, tempfile

from bibdiffer import run  # the same runs and the same results compared

PIECES = ["a", "B", "x", " ", "  ", "\t", ":", ": ", "{", "}", "{\\", "\\", "{\\oe}", "{\\OE}", "{\\i}", "{\\ss}",
          "{\\AA x}", "{\\'e}", "{\\v c}", "{\\l}", "{\\L}", "{\\j }", "and", " and ", " AND ", "von", " de la ", ",", ", ",
          "-", "~", ".", "Jr", "{Ab}", "{{x}}", "0", "9", "!", "?", "é", "ü", "日本", "語", "、", "，", "　", "abcdefghij", "ABCDEFGHIJKLMNOP",
          "Smith", "john", "{\\relax Ch}ris", "\\x", "{\\ }", "é\xa0", "''", "#"]

STYLE = r"""
ENTRY { title author note } {} { t }
FUNCTION {w} { "[" swap$ * "]" * write$ newline$ }
FUNCTION {wi} { int.to.str$ w }
FUNCTION {show}
{ cite$ w
  title "t" change.case$ w  title "l" change.case$ w  title "u" change.case$ w  title "x" change.case$ w
  author "t" change.case$ w
  title purify$ w  author purify$ w
  title is.kanji.str$ wi  author is.kanji.str$ wi
  title empty$ wi  title text.length$ wi  title width$ wi
  title #3 text.prefix$ w  title #1 text.prefix$ w  title #10 text.prefix$ w
  title #2 #5 substring$ w  title #-1 #3 substring$ w
  title author = wi  title title = wi  title "t" change.case$ title = wi
  title ":=" * 't :=  t w  t title * 't := t w
  title add.period$ w
  author num.names$ wi
  author #1 "{vv~}{ll}{, jj}{, f.}" format.name$ w
  author #2 "{ff }{vv }{ll}{ jj}" format.name$ w
  author #1 "{f.~}{vv~}{ll}" format.name$ w
  author #3 "{l}{, f}" format.name$ w
  author #1 "{F{.}}{ll{ }}" format.name$ w
  author #2 "" format.name$ w  author #2 "{ff}{vv}{ll}{jj}" format.name$ w  author #2 "{f.~}{vv~}{ll}{, jj}" format.name$ w
  author #2 "{vv }{ll }{ff }{jj }  " format.name$ w  author num.names$ wi  author #2 "{l~}{f{ }~}" format.name$ w
  author " and " * title * #2 "{ll}" format.name$ w  title " and " * author * #2 "{ll}" format.name$ w
  title #1 "{vv~}{ll}{, jj}{, f.}" format.name$ w
  title #1 title format.name$ w
  author #1 note format.name$ w  author #2 note format.name$ w  author #1 note format.name$ w
}
FUNCTION {article} { show }
READ
ITERATE {show}
REVERSE {show}
"""

def balance(t):
    out, depth = [], 0
    for ch in t:
        if ch == "}":
            if depth == 0:
                continue
            depth -= 1
        elif ch == "{":
            depth += 1
        out.append(ch)
    return "".join(out) + "}" * depth

# Pieces of format strings: part letters, single and doubled, groups nested
# and not, the text between tokens, other letters, stray braces.
FORMAT_PIECES = ["{", "}", "{ff}", "{f.}", "{vv~}", "{ll}", "{jj}", "{, jj}", "{ff{-}}", "{f{}}", "{ll {x}}", "{{[}ll}",
                 "{(}", "ff", "l", "v", "j", "J", "lL", "{", "}", "~", ".", " ", ", ", "x", "{x}", "{ }", "{-}", "語", "\\"]

def formattext(r):
    t = "".join(r.choice(FORMAT_PIECES) for _ in range(r.randint(0, 6)))
    return balance(t) if r.random() < 0.85 else t

def text(r):
    t = "".join(r.choice(PIECES) for _ in range(r.randint(0, 14)))
    return balance(t) if r.random() < 0.85 else t

def main():
    old, new = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    cases = int(sys.argv[3]) if len(sys.argv) > 3 else 1000
    r = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    differ = 0
    with tempfile.TemporaryDirectory() as d:
        open(os.path.join(d, "t.aux"), "w").write("\\citation{*}\n\\bibdata{x}\n\\bibstyle{s}\n")
        open(os.path.join(d, "s.bst"), "w").write(STYLE)
        for n in range(cases):
            ents = []
            for j in range(20):
                ents.append("@article{k%d, title = {%s}, author = {%s}, note = {%s}}\n" % (j, text(r), text(r), formattext(r)))
            data = "".join(ents).encode("utf-8")
            open(os.path.join(d, "x.bib"), "wb").write(data)
            a, b = run(old, d, None), run(new, d, None)
            if a != b:
                differ += 1
                open("fdiffer-%d.bib" % n, "wb").write(data)
    print("%d cases, %d differ" % (cases, differ))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
