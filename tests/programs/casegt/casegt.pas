program casegt(output);
(* case statements: sparse labels, negative labels, labels a thousand
   apart, char and enumeration selectors, several labels per branch,
   nested cases, a case whose branches are compound statements; goto:
   forward and backward jumps, leaving nested loops, labels in
   procedures and functions, a state machine written with gotos *)
label 1, 2, 99, 5000;
type
  text20 = packed array [1..20] of char;
  tok = (num, plus, minus, times, lpar, rpar, stop);
var
  i, j, n, k: integer;
  c: char;
  t: tok;
  s: text20;
  labs: array [1..22] of integer;

  function sparse(n: integer): integer;
  begin
    case n of
      -500: sparse := 1;
      -7, -6: sparse := 2;
      0: sparse := 3;
      1, 3, 5, 7, 9: sparse := 4;
      100: sparse := 5;
      499: sparse := 6;
      2, 4: sparse := 7;
      6, 8, 10: sparse := 8
    end
  end;

  function kind(c: char): integer;
  begin
    case c of
      'a', 'e', 'i', 'o', 'u': kind := 1;
      'b', 'c', 'd', 'f', 'g', 'h', 'j', 'k', 'l', 'm', 'n', 'p', 'q', 'r',
      's', 't', 'v', 'w', 'x', 'y', 'z': kind := 2;
      '0', '1', '2', '3', '4', '5', '6', '7', '8', '9': kind := 3;
      ' ': kind := 4;
      '.', ',', ';', ':', '!', '?': kind := 5;
      '''': kind := 6;
      '~', '"', '(', ')', '+', '-', '*', '/', '=': kind := 7
    end
  end;

  function name(t: tok): char;
  begin
    case t of
      num: name := 'n';
      plus: name := '+';
      minus: name := '-';
      times: name := '*';
      lpar: name := '(';
      rpar: name := ')';
      stop: name := '.'
    end
  end;

  function classify(a, b: integer): integer;
  begin
    case a of
      0: case b of
           0: classify := 0;
           1: classify := 1;
           2, 3: classify := 2
         end;
      1: case b mod 2 of
           0: classify := 10;
           1: classify := 11
         end;
      2, 3: begin
              classify := 20;
              if b > 1 then classify := 21 + b
            end
    end
  end;

  function wide(n: integer): integer;
  begin
    case n of
      0: wide := 0;
      999: wide := 999;
      500: wide := 500;
      1: wide := 1;
      998: wide := 998
    end
  end;

  function find(x: integer): integer;
  (* the index of x in the first 20 squares, or 0: leaves a loop by goto *)
  label 7;
  var i: integer;
  begin
    find := 0;
    for i := 1 to 20 do
      if i * i = x then
      begin
        find := i;
        goto 7
      end;
    find := -1;
  7:
  end;

  procedure table;
  label 10, 20;
  var i, j: integer;
  begin
    i := 0;
  10:
    i := i + 1;
    j := 0;
    while true do
    begin
      j := j + 1;
      if j > i then goto 20;
      write(i * j:4)
    end;
  20:
    writeln;
    if i < 5 then goto 10
  end;

  function scan(var s: text20): integer;
  (* counts the numbers in s with a state machine built from gotos *)
  label 1, 2, 3;
  var i, count: integer;
  begin
    i := 0; count := 0;
  1: (* between numbers *)
    i := i + 1;
    if i > 20 then goto 3;
    if (s[i] >= '0') and (s[i] <= '9') then
    begin
      count := count + 1;
      goto 2
    end;
    goto 1;
  2: (* inside a number *)
    i := i + 1;
    if i > 20 then goto 3;
    if (s[i] >= '0') and (s[i] <= '9') then goto 2;
    goto 1;
  3:
    scan := count
  end;

begin
  writeln('sparse integer labels');
  for i := 0 to 10 do labs[i + 1] := i;
  labs[12] := -500; labs[13] := -7; labs[14] := -6; labs[15] := 100;
  labs[16] := 499;
  for i := 1 to 16 do write(labs[i]:5, sparse(labs[i]):2);
  writeln;
  writeln('char labels');
  s := 'Hi, it''s 42 (or 7)!?';
  for i := 1 to 20 do
    if (s[i] >= 'A') and (s[i] <= 'Z') then write('U')
    else write(kind(s[i]):1);
  writeln;
  writeln('enumeration');
  for t := num to stop do write(name(t));
  writeln;
  writeln('nested cases');
  for i := 0 to 3 do
  begin
    for j := 0 to 3 do write(classify(i, j):4);
    writeln
  end;
  writeln('labels a thousand apart');
  writeln(wide(0):4, wide(1):4, wide(500):4, wide(998):4, wide(999):4);
  writeln('case inside loops');
  n := 0;
  for i := 1 to 30 do
    case i mod 6 of
      0: n := n + 100;
      1, 5: n := n + 1;
      2, 4: n := n + 10;
      3: n := n - 5
    end;
  writeln('n =', n:5);
  k := 0;
  for c := 'a' to 'z' do
    case c of
      'a', 'z': k := k + 1000;
      'm': k := k * 2;
      'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'n', 'o', 'p',
      'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y': k := k + 1
    end;
  writeln('k =', k:5);
  writeln('goto');
  i := 0;
1:
  i := i + 1;
  if i < 5 then goto 1;
  writeln('counted to', i:2, ' with a backward goto');
  goto 2;
  writeln('this line is skipped');
2:
  writeln('find:', find(49):3, find(400):3, find(50):3);
  table;
  n := 0;
  for i := 1 to 10 do
    for j := 1 to 10 do
    begin
      n := n + 1;
      if i * j = 42 then goto 99
    end;
99:
  writeln('left two loops at', i:3, j:3, ' after', n:4, ' steps');
  s := 'a1 b22 333 c 4444 x5';
  writeln('numbers in [', s, ']:', scan(s):2);
  s := '12345678901234567890';
  writeln('numbers in [', s, ']:', scan(s):2);
  if n > 0 then goto 5000;
  writeln('not reached');
5000:
  writeln('end')
end.
