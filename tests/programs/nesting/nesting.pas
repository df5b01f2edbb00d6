program nesting(output);
(* procedures and functions nested five levels deep that read and change
   variables and parameters of every enclosing level (static links), also
   from recursive activations; var parameters of every kind of type;
   functions returning integer, char, boolean, pointer, enumeration and
   subrange values *)
type
  colour = (red, orange, yellow, green, blue, violet);
  digit = 0..9;
  letter = 'a'..'z';
  vec = array [1..5] of integer;
  pair = record
           first, second: integer
         end;
  cset = set of colour;
  link = ^node;
  node = record
           value: integer;
           next: link
         end;
var
  g: integer;
  trace: integer;
  i: integer;
  col: colour;
  dg: digit;
  lt: letter;
  v: vec;
  pr: pair;
  cs: cset;
  ok: boolean;
  ch: char;
  lst: link;

  procedure level1(a: integer);
  var x1: integer;

    procedure level2(b: integer);
    var x2: integer;

      procedure level3(c: integer);
      var x3: integer;

        procedure level4(d: integer);
        var x4: integer;

          procedure level5(e: integer);
          var x5: integer;
          begin
            x5 := a + b + c + d + e;
            x1 := x1 + 1; x2 := x2 + 10; x3 := x3 + 100; x4 := x4 + 1000;
            g := g + x5;
            writeln('    level5: a..e =', a:3, b:3, c:3, d:3, e:3, ' sum', x5:4)
          end;

        begin
          x4 := d;
          level5(d + 1);
          level5(d + 2);
          writeln('   level4: x4 =', x4:6)
        end;

      begin
        x3 := c;
        level4(c + 1);
        writeln('  level3: x3 =', x3:6)
      end;

    begin
      x2 := b;
      level3(b + 1);
      level3(b + 10);
      writeln(' level2: x2 =', x2:6)
    end;

  begin
    x1 := a;
    level2(a + 1);
    writeln('level1: x1 =', x1:6)
  end;

  (* a recursive procedure with a nested procedure: the nested one must see
     the activation that called it, not the newest one *)
  procedure walk(depth: integer; var total: integer);
  var mine: integer;

    procedure note(k: integer);
    begin
      mine := mine + k;
      total := total + depth * k
    end;

  begin
    mine := 0;
    note(depth);
    if depth < 5 then walk(depth + 1, total);
    note(1);
    trace := trace * 10 + mine mod 10;
    writeln('walk depth', depth:2, ' mine', mine:3, ' total', total:5)
  end;

  (* a nested function calls the enclosing one recursively *)
  function sumdigits(n: integer): integer;
  var last: integer;

    function rest: integer;
    begin
      if n < 10 then rest := 0 else rest := sumdigits(n div 10)
    end;

  begin
    last := n mod 10;
    sumdigits := last + rest
  end;

  procedure allvars(var i: integer; var c: char; var b: boolean;
    var k: colour; var d: digit; var l: letter; var a: vec; var p: pair;
    var s: cset; var q: link);
  var t: integer;
  begin
    i := i * 2 + 1;
    c := succ(c);
    b := not b;
    k := succ(k);
    d := (d + 7) mod 10;
    l := chr(ord(l) + 2);
    for t := 1 to 5 do a[t] := a[t] * a[t];
    t := p.first; p.first := p.second; p.second := t;
    s := s + [k] - [red];
    new(q);
    q^.value := i;
    q^.next := nil
  end;

  function half(n: integer): integer;
  begin
    half := n div 2
  end;

  function nextletter(c: char): char;
  begin
    if c = 'z' then nextletter := 'a' else nextletter := succ(c)
  end;

  function isprime(n: integer): boolean;
  var d: integer; p: boolean;
  begin
    p := n >= 2;
    d := 2;
    while p and (d * d <= n) do
    begin
      if n mod d = 0 then p := false;
      d := d + 1
    end;
    isprime := p
  end;

  function cons(v: integer; rest: link): link;
  var p: link;
  begin
    new(p);
    p^.value := v;
    p^.next := rest;
    cons := p
  end;

  function mix(a, b: colour): colour;
  begin
    if ord(a) + ord(b) > ord(violet) then mix := violet
    else mix := red
  end;

  function lastdigit(n: integer): digit;
  begin
    lastdigit := abs(n) mod 10
  end;

  function rank(c: letter): integer;
  begin
    rank := ord(c) - ord('a') + 1
  end;

  procedure bump;
  begin
    g := g + 1;
    trace := trace + g
  end;

  procedure bumptwice;
    procedure inner;
    begin
      bump;
      bump
    end;
  begin
    inner;
    inner
  end;

begin
  g := 0;
  level1(1);
  writeln('g =', g:6);
  trace := 0; g := 0;
  walk(1, g);
  writeln('trace', trace:8, ' g', g:5);
  writeln('sumdigits', sumdigits(987654321):4, sumdigits(7):3, sumdigits(1000):3);
  i := 20; ch := 'p'; ok := true; col := orange; dg := 6; lt := 'm';
  for i := 1 to 5 do v[i] := i + 1;
  pr.first := 11; pr.second := 22;
  cs := [red, green];
  i := 20;
  allvars(i, ch, ok, col, dg, lt, v, pr, cs, lst);
  write('after allvars:', i:4, ' ', ch, ord(ok):2, ord(col):2, dg:2, ' ', lt);
  for i := 1 to 5 do write(v[i]:3);
  write(pr.first:3, pr.second:3, ' ');
  for col := red to violet do
    if col in cs then write(ord(col):1);
  writeln(lst^.value:4);
  writeln('functions');
  writeln(half(7):3, half(-7):3, ' ', nextletter('y'), nextletter('z'));
  for i := 1 to 30 do
    if isprime(i) then write(i:3);
  writeln;
  lst := nil;
  for i := 1 to 5 do lst := cons(i * i, lst);
  while lst <> nil do
  begin
    write(lst^.value:4);
    lst := lst^.next
  end;
  writeln;
  writeln(ord(mix(yellow, blue)):2, ord(mix(red, orange)):2);
  dg := lastdigit(-12345);
  writeln(dg:2, lastdigit(8):2, rank('a'):3, rank('z'):3);
  g := 0; trace := 0;
  bumptwice;
  writeln('bump', g:3, trace:4)
end.
