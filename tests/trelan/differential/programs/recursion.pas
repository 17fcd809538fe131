{ Routines: recursion, mutual recursion through forward declarations, value
  and var parameters, var parameters passed on, parameterless functions and
  procedures, a type as an argument, and halt, which nothing declares. }
program recursion;
var counter, x, y: integer;

function isodd(n:integer):boolean; forward;
function seed:integer; forward;
procedure bump; forward;

function fib(n: integer): integer;
begin if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2) end;

function gcd(a, b: integer): integer;
begin if b = 0 then gcd := a else gcd := gcd(b, a mod b) end;

function iseven(n: integer): boolean;
begin if n = 0 then iseven := true else iseven := isodd(n - 1) end;

function isodd(n: integer): boolean;
begin if n = 0 then isodd := false else isodd := iseven(n - 1) end;

procedure swap(var a, b: integer);
var t: integer;
begin t := a; a := b; b := t end;

procedure order(var lo, hi: integer);
begin if lo > hi then swap(lo, hi) end;

function next: integer;
begin counter := counter + 1; next := counter end;

function seed: integer;
begin seed := 42 end;

procedure bump;
begin counter := counter + 10 end;

function power(base, e: integer): integer;
var x: integer;
begin
  x := 1;
  while e > 0 do begin x := x * base; e := e - 1 end;
  power := x
end;

begin
  writeln(output, 'fib ', fib(10), ' ', fib(15));
  writeln(output, 'gcd ', gcd(fib(12), fib(9)), ' ', gcd(84, 36));
  writeln(output, 'parity ', ord(iseven(10)), ord(isodd(7)), ord(iseven(3)));
  x := 9; y := 4;
  order(x, y);
  writeln(output, 'ordered ', x, ' ', y);
  swap(x, y);
  writeln(output, 'swapped ', x, ' ', y);
  counter := 0;
  bump;
  x := next;
  y := next + seed;
  writeln(output, 'next ', x, ' ', y);
  writeln(output, 'power ', power(3, 4), ' size ', sizeof(integer));
  halt;
  writeln(output, 'not reached')
end.
