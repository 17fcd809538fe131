@define type integer;
@define const n;
program e;
var m: array [0..9, 2..n] of integer;
