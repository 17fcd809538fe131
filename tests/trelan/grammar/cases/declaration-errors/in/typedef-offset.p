@define type integer;
program e;
type t = array [2..5] of integer;
