{ Reading integers from standard input up to a zero, with running figures.
  The directive lines are for the translator only: the C text keeps the
  counting code under #ifndef and leaves the hidden line out. }
program readsum;
var x, n, total, largest: integer;

procedure report;
begin
  writeln(output, 'read ', n, ' numbers');
  writeln(output, 'total ', total, ' largest ', largest)
end;

begin
  {$ifdef UNDEF} #include <string.h>; {$endif}
  n := 0; total := 0; largest := 0;
  read(input, x);
  while x <> 0 do begin
    {$ifdef UNDEF} ifndef('NOCOUNT') {$endif}
    n := n + 1;
    {$ifdef UNDEF} endifn('NOCOUNT') {$endif}
    {$ifdef UNDEF} ifdef('NEVER') writeln(output, 'hidden'); endif('NEVER') {$endif}
    total := total + x;
    if x > largest then largest := x;
    read(input, x)
  end;
  report
end.
