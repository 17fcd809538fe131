@define type integer;
program e;
var v: integer; m: array [0..v] of integer;
