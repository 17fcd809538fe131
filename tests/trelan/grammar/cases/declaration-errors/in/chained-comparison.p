@define type boolean;
program e;
var a, b, c, d: boolean;
procedure p; begin end;
begin if a = b and c = d then a := b end.
