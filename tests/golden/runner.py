#!/usr/bin/env python3
"""Runs one golden case (see README.md here) and compares every output byte for byte."""
import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile


def read_bytes(path, default=b""):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return default


def show(data):
    """Bytes as readable lines: printable ASCII as is, everything else escaped."""
    out = []
    for line in data.split(b"\n"):
        text = "".join(chr(b) if 32 <= b < 127 or b == 9 else "\\x%02x" % b for b in line)
        out.append(text)
    return out


def compare(label, expected, actual, failures):
    if expected == actual:
        return
    diff = difflib.unified_diff(show(expected), show(actual), "expected " + label, "actual " + label, lineterm="")
    failures.append("\n".join(diff) or "%s differs (%d vs %d bytes)" % (label, len(expected), len(actual)))


def build_env(case, work, source, bindir):
    # BIBFILECODE=10 keeps kessari to Shift_JIS for every file, as the cases
    # written before the auto setting expect; a case about auto removes it.
    env = {"PATH": bindir + ":/usr/local/bin:/usr/bin:/bin", "HOME": work, "LC_ALL": "C", "LANG": "C",
           "BIBFILECODE": "10", "KIT_SOURCE_DIR": source, "KIT_BIN_DIR": bindir, "KIT_CASE_DIR": case}
    for line in read_bytes(os.path.join(case, "env")).decode().splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        if line.startswith("-"):
            env.pop(line[1:].strip(), None)
            continue
        name, _, value = line.partition("=")
        value = value.replace("${WORK}", work).replace("${CASE}", case).replace("${SOURCE}", source).replace("${BIN}", bindir)
        env[name.strip()] = value
    return env


def run_case(case, bindir, source):
    case = os.path.abspath(case)
    work = tempfile.mkdtemp(prefix="golden-")
    failures = []
    env = build_env(case, work, source, bindir)
    if os.path.isdir(os.path.join(case, "in")):
        shutil.copytree(os.path.join(case, "in"), work, dirs_exist_ok=True, symlinks=True)
    gen = os.path.join(case, "gen")
    if os.path.exists(gen):
        r = subprocess.run(["sh", gen], cwd=work, env=env, capture_output=True, timeout=600)
        if r.returncode != 0:
            print("gen failed:\n" + r.stderr.decode(errors="replace"))
            return 1, work
    cmd = read_bytes(os.path.join(case, "cmd")).decode().strip()
    stdin = read_bytes(os.path.join(case, "stdin"))
    try:
        r = subprocess.run(["sh", "-c", cmd], cwd=work, env=env, input=stdin, capture_output=True, timeout=600)
    except subprocess.TimeoutExpired:
        print("the command did not end within 600 s: " + cmd)
        return 1, work
    compare("stdout", read_bytes(os.path.join(case, "expected.stdout")), r.stdout, failures)
    compare("stderr", read_bytes(os.path.join(case, "expected.stderr")), r.stderr, failures)
    want_status = int(read_bytes(os.path.join(case, "expected.status"), b"0").decode().strip() or 0)
    if r.returncode != want_status:
        failures.append("exit status: expected %d, got %d" % (want_status, r.returncode))
    outdir = os.path.join(case, "out")
    for root, _, files in os.walk(outdir):
        for name in sorted(files):
            rel = os.path.relpath(os.path.join(root, name), outdir)
            actual = read_bytes(os.path.join(work, rel), None)
            if actual is None:
                failures.append("missing output file: " + rel)
            else:
                compare(rel, read_bytes(os.path.join(root, name)), actual, failures)
    for rel in read_bytes(os.path.join(case, "absent")).decode().split():
        if os.path.lexists(os.path.join(work, rel)):
            failures.append("file should not exist: " + rel)
    check = os.path.join(case, "check")
    if os.path.exists(check):
        c = subprocess.run(["sh", check], cwd=work, env=env, capture_output=True, timeout=600)
        if c.returncode != 0:
            failures.append("check failed:\n" + (c.stdout + c.stderr).decode(errors="replace"))
    print("command: " + cmd)
    for f in failures:
        print(f)
    return (1 if failures else 0), work


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--bin", required=True)
    p.add_argument("--source", required=True)
    p.add_argument("case")
    a = p.parse_args()
    status, work = run_case(a.case, os.path.abspath(a.bin), os.path.abspath(a.source))
    if status == 0 or not os.environ.get("GOLDEN_KEEP"):
        shutil.rmtree(work, ignore_errors=True)
    else:
        print("work folder kept: " + work)
    sys.exit(status)


if __name__ == "__main__":
    main()
