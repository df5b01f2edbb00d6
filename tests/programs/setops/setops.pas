program setops(output);
(* sets: set of 0..255, set of char, sets of an enumeration and of a
   subrange; constructors from constants and variables; union, difference,
   intersection; in, =, <>, <=, >=; sets in records and arrays; sets as
   value and var parameters; a sieve and a character classifier built on
   sets *)
type
  byteset = set of 0..255;
  charset = set of char;
  day = (mon, tue, wed, thu, fri, sat, sun);
  days = set of day;
  small = 1..20;
  smallset = set of small;
  group = record
            name: char;
            members: smallset;
            count: integer
          end;
var
  a, b, c, e: byteset;
  cs, vowels, letters, digits: charset;
  work, weekend, all, none: days;
  d: day;
  g: array [1..4] of group;
  sieve: byteset;
  i, j, n: integer;
  ch: char;
  sm: smallset;

  procedure show(s: byteset);
  var k, cnt: integer;
  begin
    write('[');
    cnt := 0;
    for k := 0 to 255 do
      if k in s then
      begin
        if cnt > 0 then write(',');
        write(k:1);
        cnt := cnt + 1
      end;
    writeln(']')
  end;

  procedure showc(s: charset);
  var k: char;
  begin
    write('{');
    for k := ' ' to '~' do
      if k in s then write(k);
    writeln('}')
  end;

  procedure showd(s: days);
  var k: day;
  begin
    write('(');
    for k := mon to sun do
      if k in s then write(ord(k):2)
      else write(' .');
    writeln(' )')
  end;

  function card(s: byteset): integer;
  var k, n: integer;
  begin
    n := 0;
    for k := 0 to 255 do
      if k in s then n := n + 1;
    card := n
  end;

  procedure addrange(var s: byteset; lo, hi: integer);
  var k: integer;
  begin
    for k := lo to hi do s := s + [k]
  end;

  procedure compare(x, y: byteset);
  begin
    write('=', ord(x = y):1, ' <>', ord(x <> y):1, ' <=', ord(x <= y):1,
      ' >=', ord(x >= y):1);
    writeln
  end;

  function member(s: smallset; k: small): boolean;
  begin
    member := k in s
  end;

begin
  writeln('constant sets');
  a := [1, 3, 5, 7, 9]; b := [0, 3, 6, 9, 255]; e := [];
  show(a); show(b); show(e);
  show([0, 255]); show([128, 127, 129]);
  writeln('operators');
  show(a + b); show(a - b); show(b - a); show(a * b);
  show(a + []); show(a * []); show([] - a);
  show((a + b) - (a * b));
  writeln('constructors from variables');
  i := 10; j := 20;
  c := [i, j, i + j, i * j, 255 - i];
  show(c);
  c := [i] + [j] - [i];
  show(c);
  c := [];
  addrange(c, 100, 120);
  addrange(c, 250, 255);
  show(c);
  writeln('card', card(c):4, card([]):4);
  e := [];
  for i := 0 to 255 do e := e + [i];
  writeln('full set has', card(e):4, ' elements');
  writeln('comparisons');
  compare(a, a); compare(a, b); compare(a, a + b); compare(a + b, a);
  compare([], a); compare(e, a); compare([], []);
  if [1, 2] <= [1, 2, 3] then writeln('[1,2] <= [1,2,3]');
  if not ([1, 4] <= [1, 2, 3]) then writeln('not [1,4] <= [1,2,3]');
  if [5] >= [] then writeln('[5] >= []');
  writeln('in');
  for i := 0 to 12 do
    if i in a + b then write(i:3) else write('  .');
  writeln;
  n := 0;
  for i := 0 to 255 do
    if i in [2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47] then
      n := n + i;
  writeln('sum of small primes', n:5);
  writeln('sieve of Eratosthenes to 255');
  sieve := [];
  for i := 2 to 255 do sieve := sieve + [i];
  for i := 2 to 15 do
    if i in sieve then
    begin
      j := i * i;
      while j <= 255 do
      begin
        sieve := sieve - [j];
        j := j + i
      end
    end;
  writeln(card(sieve):4, ' primes');
  show(sieve);
  writeln('set of char');
  vowels := ['a', 'e', 'i', 'o', 'u'];
  letters := [];
  for ch := 'a' to 'z' do letters := letters + [ch];
  for ch := 'A' to 'Z' do letters := letters + [ch];
  digits := ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9'];
  showc(vowels); showc(letters - vowels); showc(digits + ['+', '-']);
  cs := [];
  ch := 'm';
  cs := cs + [ch, succ(ch), chr(ord(ch) + 5)];
  showc(cs);
  showc(['~', ' ', '''', '"']);
  n := 0;
  for ch := chr(0) to chr(254) do
    if ch in letters + digits then n := n + 1;
  writeln('letters and digits', n:4);
  writeln('set of an enumeration');
  work := [mon, tue, wed, thu, fri];
  weekend := [sat, sun];
  all := work + weekend; none := [];
  showd(work); showd(weekend); showd(all); showd(none);
  showd(all - [wed]); showd(work * [fri, sat]);
  d := thu;
  showd([d, succ(d), pred(d)]);
  if all = work + weekend then writeln('all = work + weekend');
  if work <> all then writeln('work <> all');
  if weekend <= all then writeln('weekend <= all');
  for d := mon to sun do
    if d in weekend then write('W') else write('w');
  writeln;
  writeln('sets in records and arrays');
  for i := 1 to 4 do
    with g[i] do
    begin
      name := chr(ord('p') + i);
      members := [];
      for j := 1 to 20 do
        if j mod (i + 1) = 0 then members := members + [j];
      count := 0;
      for j := 1 to 20 do
        if j in members then count := count + 1
    end;
  for i := 1 to 4 do
  begin
    write(g[i].name, g[i].count:3, ':');
    for j := 1 to 20 do
      if member(g[i].members, j) then write(j:3);
    writeln
  end;
  sm := g[1].members * g[2].members;
  write('multiples of 6:');
  for j := 1 to 20 do
    if j in sm then write(j:3);
  writeln;
  g[4].members := g[1].members - g[3].members;
  write('even, not of 4:');
  for j := 1 to 20 do
    if j in g[4].members then write(j:3);
  writeln;
  if g[3].members <= g[1].members then writeln('multiples of 4 are even');
  if not (g[2].members <= g[1].members) then writeln('but not all multiples of 3')
end.
