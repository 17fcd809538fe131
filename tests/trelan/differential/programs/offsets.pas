{ Arrays whose indices start elsewhere than 0 or 1, symbolic bounds, index
  types named by subrange types, two-dimensional arrays and a local array
  with an offset. }
program offsets;
const lo = 3; hi = 8; n = 4; m = 3;
type small = +1..+5; range = lo..hi; grid = array [1..n, 0..m] of integer;
  upto = 0..n;
var fives: array [5..10] of integer; around: array [-3..3] of integer;
  mid: array [lo..hi] of integer; ranged: array [range] of integer;
  twos: array [2..n] of integer; g: grid; h: array [small] of integer;
  t: array [byte] of byte; u: array [upto] of integer; w: array [lo..10] of integer;
  i, j, s: integer;

procedure local(k: integer);
var tail: array [2..4] of integer; x: integer;
begin
  for x := 2 to 4 do tail[x] := k * x;
  writeln(output, 'local ', tail[2] + tail[3] + tail[4])
end;

function total(var a: grid): integer;
var x, y, z: integer;
begin
  z := 0;
  for x := 1 to n do for y := 0 to m do z := z + a[x, y];
  total := z
end;

begin
  for i := 5 to 10 do fives[i] := i * 10;
  for i := -3 to 3 do around[i] := i * i * i;
  for i := lo to hi do mid[i] := i + 100;
  for i := lo to hi do ranged[i] := 2 * i;
  for i := 2 to n do twos[i] := i;
  for i := 1 to 5 do h[i] := 6 - i;
  for i := 0 to 255 do t[i] := 255 - i;
  for i := 0 to n do u[i] := i;
  for i := lo to 10 do w[i] := i;
  for i := 1 to n do for j := 0 to m do g[i, j] := i * 10 + j;
  s := 0;
  for i := 5 to 10 do s := s + fives[i];
  writeln(output, 'fives ', fives[5], ' ', fives[10], ' ', s);
  s := 0;
  for i := -3 to 3 do s := s + around[i];
  writeln(output, 'around ', around[-3], ' ', around[3], ' ', s);
  writeln(output, 'mid ', mid[lo], ' ', mid[hi], ' ranged ', ranged[lo], ' ', ranged[hi]);
  writeln(output, 'twos ', twos[2] + twos[n], ' h ', h[1], h[5], ' t ', t[0], ' ', t[255]);
  writeln(output, 'u ', u[n], ' w ', w[lo] + w[10]);
  writeln(output, 'grid ', g[2, 3], ' ', g[n, 0], ' total ', total(g));
  local(7)
end.
