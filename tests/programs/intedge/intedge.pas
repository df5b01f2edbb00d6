program intedge(output);
(* integer arithmetic at the edges: wrap-around of + - * and of
   negation, abs and sqr of the smallest integer, div and mod with
   every sign combination that pint allows, odd, large constants,
   comparisons, and precedence *)
const
  big = 2147483647;
  nbig = -2147483647;
  k26143 = 26143; k26144 = 26144; km26144 = -26144;
  k1m = 1000000;
var
  a, b, c, d, i, j, small: integer;
  x: array [1..8] of integer;
  t: array [1..5] of integer;

  procedure divmod(p, q: integer);
  begin
    write(p:12, q:12, p div q:12);
    if q > 0 then write(p mod q:12) else write('           -');
    writeln
  end;

  function collatz(n: integer): integer;
  var steps: integer;
  begin
    steps := 0;
    while n <> 1 do
    begin
      if odd(n) then n := 3 * n + 1 else n := n div 2;
      steps := steps + 1
    end;
    collatz := steps
  end;

begin
  small := nbig - 1;
  writeln('limits');
  writeln(big, nbig, small);
  writeln(big:1, ' ', small:1);
  writeln('wrap-around');
  a := big; b := 1;
  writeln('big+1       ', a + b);
  writeln('big+big     ', a + a);
  writeln('big*2       ', a * 2);
  writeln('big*big     ', a * a);
  writeln('big*3       ', 3 * big);
  writeln('small-1     ', small - 1);
  writeln('small+small ', small + small);
  writeln('small*-1    ', small * (-1));
  writeln('-small      ', -small);
  writeln('abs(small)  ', abs(small));
  writeln('abs(nbig)   ', abs(nbig));
  c := 46341;
  writeln('sqr(46340)  ', sqr(c - 1));
  writeln('sqr(46341)  ', sqr(c));
  writeln('sqr(-46341) ', sqr(-c));
  c := 65536;
  writeln('sqr(65536)  ', sqr(c));
  writeln('65536*65535 ', c * (c - 1));
  c := 100000;
  writeln('100000^2    ', c * c);
  d := 1;
  for i := 1 to 40 do
  begin
    d := d * 3;
    if i mod 8 = 0 then writeln('3^', i:2, ' = ', d:11)
  end;
  d := 1;
  for i := 1 to 33 do d := d + d;
  writeln('2^33 wraps to', d:2);
  d := 1;
  for i := 1 to 31 do d := d * 2;
  writeln('2^31 wraps to', d:12);
  writeln('small div 2 ', small div 2, '  small mod 7 ', small mod 7:1);
  writeln('small div -1', small div (-1));
  writeln('big div -1  ', big div (-1));
  writeln('div and mod');
  writeln('           p           q     p div q     p mod q');
  divmod(17, 5); divmod(-17, 5); divmod(17, -5); divmod(-17, -5);
  divmod(15, 5); divmod(-15, 5); divmod(15, -5); divmod(-15, -5);
  divmod(0, 5); divmod(0, -5); divmod(4, 5); divmod(-4, 5);
  divmod(1, 1); divmod(-1, 1); divmod(7, -1); divmod(-7, -1);
  divmod(big, 2); divmod(small, 2); divmod(big, -2); divmod(small, -2);
  divmod(big, big); divmod(small, big); divmod(small, small);
  divmod(nbig, 10); divmod(123456789, 1000);
  writeln('constant expressions (unary minus binds looser than div/mod)');
  writeln(-17 div 5, -17 mod 5, (-17) div 5, 17 div (-5));
  writeln(7 - 3 - 2, 100 div 10 div 5, 2 * 3 mod 4, -2 * 3, - 7 + 2);
  writeln('constants around the table limit of pint');
  writeln(k26143, k26144, km26144, k26143 + 1, -k26143 - 1);
  a := k26144; b := km26144;
  writeln(a - 1, b + 1, a * b, k1m * k1m);
  writeln('odd, abs, sqr');
  for i := -3 to 3 do
  begin
    write(i:3);
    if odd(i) then write(' odd ') else write(' even');
    writeln(abs(i):3, sqr(i):3, abs(i * 1000003):9)
  end;
  if odd(small) then writeln('small odd') else writeln('small even');
  if odd(big) then writeln('big odd') else writeln('big even');
  writeln('comparisons');
  x[1] := small; x[2] := nbig; x[3] := -1; x[4] := 0;
  x[5] := 1; x[6] := 2; x[7] := big - 1; x[8] := big;
  for i := 1 to 8 do
  begin
    for j := 1 to 8 do
    begin
      c := 0;
      if x[i] < x[j] then c := c + 1;
      if x[i] <= x[j] then c := c + 2;
      if x[i] = x[j] then c := c + 4;
      if x[i] <> x[j] then c := c + 8;
      if x[i] >= x[j] then c := c + 16;
      if x[i] > x[j] then c := c + 32;
      write(c:3)
    end;
    writeln
  end;
  a := 3; b := 5; c := 7;
  if (a < b) and (b < c) and not (c < a) then writeln('chain 1 ok');
  if (a < b) = (b < c) then writeln('chain 2 ok');
  if (a > b) or (b > c) or (c > a) then writeln('chain 3 ok');
  if ((a + b) * c - (a - b) div c) = 56 then writeln('chain 4 ok');
  writeln('precedence');
  writeln(2 + 3 * 4, (2 + 3) * 4, 2 * 3 + 4 * 5, 20 - 6 div 2 * 3);
  writeln(-a * b, -(a * b), - a - b, a - (-b));
  writeln('mixed');
  for i := 1 to 5 do t[i] := collatz(i * 7);
  for i := 1 to 5 do write(t[i]:5);
  writeln;
  d := 0;
  for i := 1 to 1000 do d := d + i * i;
  writeln('sum of squares 1..1000 =', d:12);
  d := 0;
  for i := 1 to 100 do d := d * 31 + i;
  writeln('hash of 1..100 =', d:12);
  a := 1; b := 1;
  for i := 1 to 50 do
  begin
    c := a + b; a := b; b := c
  end;
  writeln('fib(52) wrapped =', b:12);
  a := 1103515245; b := 12345; d := 1;
  for i := 1 to 6 do
  begin
    d := d * a + b;
    write(d:12)
  end;
  writeln
end.
