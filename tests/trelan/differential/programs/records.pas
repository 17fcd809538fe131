{ Records: nested records and array fields, records passed by value and by
  reference, arrays passed as they are, type names of array types, and the
  pointer and file types, which are only declared. }
program records;
type
  point = record x, y: integer end;
  extent = record x, y: integer end;
  shape = record
    corner: point;
    sides: array [1..4] of integer;
    tag: char
  end;
  shapes = array [0..2] of shape;
  ptr = ^shape;
  textfile = file of char;
  vec = array [0..4] of integer;
  numbers = vec;
var box: extent; all: shapes; v: numbers; total, i, k: integer; spare: ptr;
  journal: textfile;
  xchr: array [0..255] of char;

procedure fill(var s: shape; base: integer);
var j: integer;
begin
  s.corner.x := base; s.corner.y := base * 2;
  for j := 1 to 4 do s.sides[j] := base + j;
  s.tag := xchr[65 + base]
end;

function perimeter(s: shape): integer;
var j, p: integer;
begin
  p := 0;
  for j := 1 to 4 do p := p + s.sides[j];
  s.sides[1] := 0;
  perimeter := p
end;

procedure moveby(var p: point; dx, dy: integer);
begin p.x := p.x + dx; p.y := p.y + dy end;

procedure twice(var a: numbers);
var x: integer;
begin for x := 0 to 4 do a[x] := 2 * a[x] end;

function sum(a: vec): integer;
var j, s: integer;
begin
  s := 0;
  for j := 0 to 4 do s := s + a[j];
  sum := s
end;

begin
  for i := 0 to 255 do xchr[i] := chr(i);
  for i := 0 to 2 do fill(all[i], i + 1);
  moveby(all[1].corner, 10, -3);
  for i := 0 to 2 do begin
    write(output, 'shape ', i, ' at ', all[i].corner.x, ',', all[i].corner.y);
    k := ord(all[i].tag);
    writeln(output, ' perimeter ', perimeter(all[i]), ' tag ', xchr[k]);
    writeln(output, 'first side still ', all[i].sides[1])
  end;
  for i := 0 to 4 do v[i] := i * i;
  twice(v);
  total := sum(v);
  box.x := all[2].corner.x; box.y := v[1];
  writeln(output, 'total ', total, ' last ', v[4], ' box ', box.x, ' ', box.y)
end.
