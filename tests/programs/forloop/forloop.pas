program forloop(output);
(* loops: for with integer, char, boolean, enumeration and subrange
   control variables, up and down (not down for char and boolean: pred
   of those has no code in the image), empty loops, limits computed once
   although the body changes the variables they came from, loops whose
   body changes other variables, while and repeat with compound
   conditions, nested loops of every kind, loops in functions *)
type
  colour = (red, green, blue, cyan, magenta, yellow);
  index = 1..12;
var
  i, j, k, n, lo, hi, sum, steps: integer;
  c, d: char;
  b, b2: boolean;
  col: colour;
  ix: index;
  a: array [index] of integer;
  hits: array [colour] of integer;
  done: boolean;

  function digits(n: integer): integer;
  var d: integer;
  begin
    d := 0;
    repeat
      d := d + 1;
      n := n div 10
    until n = 0;
    digits := d
  end;

  function isqrt(n: integer): integer;
  var r: integer;
  begin
    r := 0;
    while (r + 1) * (r + 1) <= n do r := r + 1;
    isqrt := r
  end;

begin
  writeln('integer for, up and down');
  for i := 1 to 10 do write(i:3);
  writeln;
  for i := 10 downto 1 do write(i:3);
  writeln;
  for i := -5 to 5 do write(i:3);
  writeln;
  for i := 3 downto -3 do write(i:3);
  writeln;
  writeln('empty loops');
  n := 0;
  for i := 1 to 0 do n := n + 1;
  for i := 0 downto 1 do n := n + 1;
  for i := 5 to 4 do n := n + 1;
  writeln('n =', n:2);
  for i := 7 to 7 do write('once ');
  for i := 7 downto 7 do write('once more');
  writeln;
  writeln('limits are computed once');
  lo := 1; hi := 5; n := 0;
  for i := lo to hi do
  begin
    hi := hi + 1;
    lo := lo - 1;
    n := n + 1
  end;
  writeln('n =', n:3, ' lo =', lo:3, ' hi =', hi:3);
  k := 3;
  for i := k * 2 downto k do
  begin
    k := k + 10;
    write(i:3)
  end;
  writeln(' k =', k:3);
  writeln('char for');
  for c := 'a' to 'z' do write(c);
  writeln;
  for c := '0' to '9' do
    for d := c to '9' do
      if d = '9' then write(c);
  writeln;
  n := 0;
  for c := ' ' to '~' do n := n + ord(c);
  writeln('sum of printable codes', n:6);
  writeln('boolean for');
  for b := false to true do
    for b2 := false to true do
      write(ord(b):2, ord(b2):1, ord(b and b2):2, ord(b or b2):1, ord(b <> b2):1, ' ');
  writeln;
  writeln('enumeration for');
  for col := red to yellow do hits[col] := 0;
  for i := 1 to 40 do
  begin
    col := red;
    for j := 1 to i mod 6 do col := succ(col);
    hits[col] := hits[col] + i
  end;
  for col := red to yellow do write(ord(col):2, hits[col]:5);
  writeln;
  for col := yellow downto green do write(ord(col):2);
  writeln;
  for col := blue to blue do write(ord(col):2);
  writeln;
  writeln('subrange for');
  for ix := 1 to 12 do a[ix] := ix * ix;
  sum := 0;
  for ix := 12 downto 1 do sum := sum + a[ix];
  writeln('sum', sum:5);
  writeln('while');
  n := 27; steps := 0;
  while n <> 1 do
  begin
    if odd(n) then n := 3 * n + 1 else n := n div 2;
    steps := steps + 1
  end;
  writeln('collatz(27)', steps:4, ' steps');
  i := 0; j := 100;
  while (i < j) and (i * j < 1500) do
  begin
    i := i + 3;
    j := j - 7
  end;
  writeln('i =', i:4, ' j =', j:4);
  writeln('repeat');
  i := 0;
  repeat
    i := i + 1
  until i * i > 200;
  writeln('first square above 200:', i:3);
  n := 0;
  repeat
    n := n + 1;
    done := (n mod 7 = 0) and (n mod 5 = 3)
  until done or (n > 1000);
  writeln('n =', n:4);
  i := 99;
  repeat i := i - 1 until true;
  writeln('i =', i:3);
  writeln('nested loops');
  for i := 1 to 4 do
  begin
    j := i;
    while j > 0 do
    begin
      k := 0;
      repeat
        write(i * 100 + j * 10 + k:4);
        k := k + 1
      until k >= j;
      j := j - 2
    end;
    writeln
  end;
  n := 0;
  for i := 1 to 20 do
    for j := i to 20 do
      for k := j to 20 do
        if i * i + j * j = k * k then
        begin
          write(i:3, j:3, k:3, ' ');
          n := n + 1
        end;
  writeln;
  writeln(n:2, ' triples');
  writeln('functions with loops');
  writeln(digits(0):2, digits(9):2, digits(10):2, digits(123456):2, digits(-2147483647):3);
  writeln(isqrt(0):3, isqrt(15):3, isqrt(16):3, isqrt(1000000):5);
  writeln('a loop counting down a variable the body changes');
  n := 100; steps := 0;
  while n > 0 do
  begin
    if n mod 3 = 0 then n := n - 7 else n := n - 1;
    steps := steps + 1
  end;
  writeln('steps', steps:4, ' n', n:3)
end.
