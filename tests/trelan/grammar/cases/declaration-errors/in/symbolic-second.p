@define type integer;
@define const lo;
@define const n;
program e;
var m: array [0..9, lo..n] of integer;
