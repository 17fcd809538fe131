{ Control flow: case with a default arm, repeat, while with break, goto in a
  routine and in the main body, nested and downward for loops, empty ranges.
  The translator writes the default arm as others:, the compiler as else. }
{$macro on}{$define others:=else}
program control(results);
label 20, 30;
var i, j, n, steps: integer; found: boolean;

function collatz(start: integer): integer;
var k, c: integer;
begin
  k := start; c := 0;
  repeat
    if odd(k) then k := 3 * k + 1 else k := k div 2;
    c := c + 1
  until k = 1;
  collatz := c
end;

procedure classify(k: integer);
begin
  case k mod 7 of
    0: write(output, 'zero ');
    1, 2: write(output, 'small ');
    3: begin write(output, 'three'); write(output, ' ') end;
    others{$ifdef UNDEF}:{$endif} write(output, 'other ');
  end
end;

procedure search(target: integer);
label 10;
var k: integer;
begin
  k := 0;
  while true do begin
    k := k + 1;
    if k * k >= target then goto 10
  end;
  10: writeln(output, 'root of ', target, ' near ', k)
end;

begin
  for i := 1 to 10 do writeln(output, i, ' steps ', collatz(i));
  for i := 0 to 9 do classify(i);
  writeln(output);
  search(50); search(1);
  n := 0;
  for i := 1 to 5 do
    for j := i downto 1 do
      n := n + i * j;
  writeln(output, 'n = ', n);
  steps := 0; found := false;
  i := 100;
  while i > 0 do begin
    i := i - 7;
    steps := steps + 1;
    if i mod 13 = 0 then begin found := true; break end
  end;
  writeln(output, 'stopped at ', i, ' after ', steps, ' found ', ord(found));
  i := 0;
  20: i := i + 1;
  if i < 3 then goto 20;
  if i = 3 then goto 30;
  writeln(output, 'not reached');
  30: writeln(output, 'i = ', i);
  for i := 5 to 1 do writeln(output, 'empty range');
  for i := 3 downto 1 do
    if odd(i) then writeln(output, 'odd ', i) else writeln(output, 'even ', i);
  i := 1;
  case i of
    1: ;
    others{$ifdef UNDEF}:{$endif}
  end;
  repeat i := i + 1 until true;
  writeln(output, 'last ', i)
end.
