{ The dialect mode: the memory words mem and eqtb with their field names,
  label 10 as the exit of a routine, and hpack, where it is an ordinary label.
  Free Pascal reads the declarations of the memory words from an include file. }
program zelmem;
{$I zelmem.inc}
var p, q, total: integer;

procedure store(k, value: integer);
label 10;
begin
  if k < 0 then goto 10;
  mem[k].int := value;
  mem[k].hh.rh := value + 1;
  mem[k].hh.lh := value + 2;
  10:
end;

function fetch(k: integer): integer;
label 10;
begin
  fetch := -1;
  if k >= 100 then goto 10;
  fetch := mem[k].int + mem[k].hh.rh + mem[k].hh.lh;
  10:
end;

procedure seteqtb(k: integer);
begin eqtb[k].hh.b0 := k; eqtb[k].hh.b1 := k * 2 end;

function both(k: integer): integer;
begin both := mem[k].int + eqtb[k].hh.b1 end;

procedure hpack(n: integer);
label 10;
var k: integer;
begin
  k := 0;
  10: k := k + 1;
  if k < n then goto 10;
  writeln(output, 'hpack counted ', k)
end;

procedure plain;
begin writeln(output, 'plain') end;

begin
  for p := 0 to 9 do store(p, p * 3);
  store(-1, 0);
  total := 0;
  for p := 0 to 9 do total := total + fetch(p);
  writeln(output, 'total ', total, ' missing ', fetch(100));
  for q := 0 to 4 do seteqtb(q);
  writeln(output, 'both ', both(3), ' ', eqtb[4].hh.b0, ' ', mem[2].hh.rh);
  hpack(4);
  plain
end.
