#!/usr/bin/env python3
"""Checks one program's manual page: groff renders it without a warning, and
every option its help text names appears in the rendered page. A program
whose help option does not exit with status 0 has its page rendered only.

    pages.py --bin BUILD/bin --man BUILD/man --help-option=HELP-OPTION PROGRAM
"""
import argparse
import re
import subprocess
import sys

# An option in a help text: a dash or two and a letter at the start of a word,
# up to the first character that is neither a letter nor a dash ("=NUMBER").
OPTION = re.compile(r"(?<![\w-])--?[A-Za-z][A-Za-z-]*")


def render(page):
    """The page as plain text on lines too long to break, and groff's warnings."""
    run = subprocess.run(["groff", "-man", "-ww", "-Tascii", "-rLL=1000n", "-P-cbou", page],
                         capture_output=True, text=True)
    return run.stdout, run.stderr


def main():
    ap = argparse.ArgumentParser(add_help=False)
    ap.add_argument("--bin", required=True)
    ap.add_argument("--man", required=True)
    ap.add_argument("--help-option", required=True)
    ap.add_argument("program")
    args = ap.parse_args()
    text, warnings = render(f"{args.man}/{args.program}.1")
    failures = []
    if warnings:
        failures.append("groff warns:\n" + warnings)
    help_run = subprocess.run([f"{args.bin}/{args.program}", args.help_option],
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=10)
    if help_run.returncode == 0:
        words = set(re.findall(r"\S+", text))
        page_options = {m for w in words for m in OPTION.findall(w)}
        for option in sorted(set(OPTION.findall(help_run.stdout))):
            if option not in page_options:
                failures.append(f"{option} is in the help text but not in the page")
    else:
        print(f"{args.program} {args.help_option} exits with {help_run.returncode}: page rendered only")
    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
