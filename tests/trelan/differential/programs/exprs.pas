{ Expressions: the operators with their precedence, real division, signs,
  large constants and constant expressions, width fields, and string and
  character literals with quotes and backslashes. }
program exprs;
const big = 100000; small = -7; half = big div 2; mixed = (big - 1) mod 1000 + 2 * 3;
  quarter = 1 / 4; ratio = 2.5; quote = ''''; backslash = '\';
  flag = not true; negbig = - big; limit = 32767; over = 32768; under = -32768;
var a, b, c: integer; p, q: boolean; r: real;
  xchr: array [0..255] of char;

procedure line(n: integer);
begin writeln(output, n) end;

function sq(x: integer): integer;
begin sq := x * x end;

begin
  for a := 0 to 255 do xchr[a] := chr(a);
  a := 17; b := 5; c := 0;
  line(a div b); line(a mod b); line(-a div b); line(-a mod b);
  line(a + b * 2); line((a + b) * 2); line(a - b - 3); line(-a * b);
  line(- (a - b)); line(+a); line(a - -3); line(sq(b) - sq(a) div 3);
  line(a * b mod 7 + a div b * b);
  line(big); line(small); line(half); line(mixed); line(big * 3 div 7);
  line(negbig); line(limit); line(over); line(under); line(ord(flag));
  r := a / b; line(trunc(r * 100)); line(round(r));
  r := 7 / 2; line(round(r));
  r := 5 / 2; line(round(r));
  r := quarter * 8 + ratio; line(trunc(r));
  p := (a > b) and not (b > a); q := (a = b) or (a <> b);
  line(ord(p)); line(ord(q)); line(ord(not p or q));
  line(ord((a <= b) or (b >= a))); line(ord(not (a < b) and (b > 0)));
  line(ord((c = 0) or (a div c > 1)));
  writeln(output, 'it''s "fine" \ ok', '''', '\', a:1, ' ', b:1);
  if xchr[39] = quote then line(1);
  if xchr[92] = backslash then line(2);
  c := ord('''') + ord('\') + ord('a');
  line(c)
end.
