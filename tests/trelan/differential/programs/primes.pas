{ The primes below a bound by the sieve, their count, and a few sums. }
program primes;
const limit = 200; perline = 10;
var sieve: array [0..limit] of boolean;
  i, j, count, sum: integer;

procedure clearsieve;
var k: integer;
begin
  for k := 0 to limit do sieve[k] := true;
  sieve[0] := false; sieve[1] := false
end;

procedure strike(p: integer);
var m: integer;
begin
  m := p * p;
  while m <= limit do begin
    sieve[m] := false;
    m := m + p
  end
end;

function isprime(n: integer): boolean;
begin
  isprime := sieve[n]
end;

begin
  clearsieve;
  i := 2;
  while i * i <= limit do begin
    if isprime(i) then strike(i);
    i := i + 1
  end;
  count := 0; sum := 0;
  for j := limit downto 2 do
    if sieve[j] then begin
      count := count + 1;
      sum := sum + j;
      write(output, j, ' ');
      if count mod perline = 0 then writeln(output)
    end;
  writeln(output);
  writeln(output, 'count ', count, ' sum ', sum);
  writeln(output, 'odd count: ', ord(odd(count)))
end.
