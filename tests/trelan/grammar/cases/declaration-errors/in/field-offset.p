@define type integer;
program e;
type r = record f: array [2..5] of integer end;
