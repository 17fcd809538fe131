#!/usr/bin/env python3
"""A large program in the translator's Pascal dialect, for timing trelan.

    genpascal.py LINES > big.pas

The program has a definitions prologue, global constants, types (subranges,
arrays, records) and variables, then routines of about 150 lines each
(procedures and functions, with value and var parameters and locals) whose
statements mix assignments, calls, if/else, case, while, repeat, for loops,
labels and gotos and writes; a main body closes it. Routine names stay in the
symbol table, so the routines are long rather than many. The text is the same
for the same LINES.
"""
import random
import sys

ROUTINE_LINES = 150

PROLOGUE = """@define type integer;
@define type boolean;
@define type char;
@define type real;
@define var output;
@define procedure write();
@define procedure writeln();
@define function abs();
@define function odd();
@define const maxint;
@define const false;
@define const true;
program big;
label 99;
const memmax = 30000; bufsize = 500; half = 16383; big = 40000; neg = -5;
type smallnum = 0..127; byte = 0..255; halfword = 0..65535;
  pointer = 0..memmax; bufindex = 0..bufsize;
  twohalves = record lh, rh: halfword; b0, b1: byte end;
  memword = record hh: twohalves; int: integer end;
  wordarray = array [pointer] of memword;
  bytearray = array [0..bufsize] of byte;
  grid = array [1..20, 0..9] of integer;
var mem: wordarray; buffer: bytearray; table: grid;
  g0, g1, g2, g3, g4, g5, g6, g7: integer; flag, done: boolean;
  ptr, top: pointer; loc, limit: bufindex; ch: char; ratio: real;
"""


class Routines:
    def __init__(self, rng):
        self.rng = rng
        self.funcs = []   # (name, arity) of functions declared so far
        self.procs = []   # (name, arity) of procedures declared so far

    def expr(self, names, depth=0):
        r = self.rng.random()
        if depth > 2 or r < 0.3:
            return self.rng.choice(names + ["g0", "g1", "g2", str(self.rng.randint(0, 999))])
        if r < 0.45:
            return f"mem[{self.rng.choice(names)}].int"
        if r < 0.55:
            return f"table[{self.rng.randint(1, 20)}, {self.rng.choice(names)} mod 10]"
        if r < 0.62 and self.funcs:
            name, arity = self.rng.choice(self.funcs)
            args = ", ".join(self.expr(names, depth + 1) for _ in range(arity))
            return f"{name}({args})" if arity else name
        if r < 0.7:
            return f"({self.expr(names, depth + 1)})"
        op = self.rng.choice(["+", "-", "*", "div", "mod"])
        return f"{self.expr(names, depth + 1)} {op} {self.expr(names, depth + 1)}"

    def cond(self, names):
        op = self.rng.choice(["=", "<>", "<", ">", "<=", ">="])
        c = f"{self.expr(names, 2)} {op} {self.expr(names, 2)}"
        if self.rng.random() < 0.3:
            c = f"({c}) and not flag"
        return c

    def call(self, names):
        if self.procs and self.rng.random() < 0.7:
            name, arity = self.rng.choice(self.procs)
            if arity == 0:
                return name
            args = [self.expr(names, 2)] + ["g" + str(self.rng.randint(0, 7))]
            return f"{name}({', '.join(args)})"
        return f"write(output, {self.rng.choice(names)}:5, ' ', 'done')"

    def statement(self, names, target, lines):
        """One statement, as a list of lines; TARGET is an assignable name."""
        kind = self.rng.random()
        e = self.expr
        if kind < 0.35:
            return [f"{target} := {e(names)}"]
        if kind < 0.45:
            return [f"mem[{self.rng.choice(names)}].hh.rh := {e(names)} mod 65536"]
        if kind < 0.52:
            return [self.call(names)]
        if kind < 0.62:
            return [f"if {self.cond(names)} then", f"  {target} := {e(names)}",
                    "else begin", f"  {target} := {e(names)};", "  flag := not flag", "end"]
        if kind < 0.7:
            return [f"case {target} mod 4 of", f"0, 1: {target} := {e(names)};",
                    f"2: g1 := {e(names)};", "others: g2 := 0", "end"]
        if kind < 0.78:
            return [f"while {target} > 0 do begin", f"  {target} := {target} div 2;",
                    f"  g3 := g3 + {e(names)}", "end"]
        if kind < 0.84:
            return ["repeat", f"  {target} := {target} - 1;", "  g4 := g4 + 1",
                    f"until {target} <= 0"]
        if kind < 0.92:
            return [f"for k := 1 to {self.rng.randint(2, 20)} do begin",
                    f"  table[k, {target} mod 10] := {e(names)};",
                    f"  buffer[k] := {target} mod 256", "end"]
        return [f"if {target} = 0 then goto 30;", f"{target} := {e(names)}"]

    def routine(self, index):
        name = f"r{index}"
        is_func = self.rng.random() < 0.4
        arity = self.rng.randint(0, 2)
        params = ["a", "b"][:arity]
        heading = f"{'function' if is_func else 'procedure'} {name}"
        if arity == 2:
            heading += "(a: integer; var b: integer)"
        elif arity == 1:
            heading += "(a: integer)"
        heading += ": integer;" if is_func else ";"
        out = [heading, "label 30;", "var k, t, u: integer; s: pointer; q: boolean;", "begin"]
        names = params + ["t", "u", "s"]
        out.append("t := 0; u := 1; s := 0; q := false;")
        targets = ["t", "u"] + (["b"] if arity == 2 else [])
        body = []
        while len(out) + len(body) < ROUTINE_LINES - 4:
            stmt = self.statement(names, self.rng.choice(targets), body)
            stmt[-1] += ";"
            body.extend(stmt)
        out.extend(body)
        out.append("30: if flag then g5 := t + u;")
        out.append(f"{name} := t" if is_func else "g6 := t")
        out.append("end;")
        (self.funcs if is_func else self.procs).append((name, arity))
        return out


def main():
    lines = int(sys.argv[1])
    rng = random.Random(lines)
    gen = Routines(rng)
    sys.stdout.write(PROLOGUE)
    written = PROLOGUE.count("\n")
    index = 0
    while written < lines - 12:
        block = gen.routine(index)
        sys.stdout.write("\n".join(block) + "\n")
        written += len(block)
        index += 1
    body = ["begin", "  g0 := 1; flag := true; done := false;"]
    for name, arity in gen.procs[:5]:
        body.append(f"  {name}" + ("(g1, g2)" if arity == 2 else "(g1)" if arity == 1 else "") + ";")
    body += ["  99: writeln(output, g0:1)", "end."]
    sys.stdout.write("\n".join(body) + "\n")


if __name__ == "__main__":
    main()
