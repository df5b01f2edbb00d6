program deeprec(output);
(* recursion: a chain 4000 calls deep (pint's store holds 30000 cells, so
   about 4280 frames of this size fit), mutual recursion through forward
   declarations, Ackermann, the towers of Hanoi, permutations, a recursive
   flood fill on a grid, and recursion with arrays as value parameters *)
const
  size = 8;
type
  board = array [1..size, 1..size] of char;
  small = array [1..6] of integer;
var
  depthmax, calls, moves, count, i: integer;
  b: board;
  perm: small;
  used: array [1..6] of boolean;
  s: small;

  function down(n: integer): integer;
  begin
    calls := calls + 1;
    if n > depthmax then depthmax := n;
    if n = 0 then down := 0 else down := down(n - 1) + 2
  end;

  function iseven(n: integer): boolean; forward;

  function isodd(n: integer): boolean;
  begin
    if n = 0 then isodd := false else isodd := iseven(n - 1)
  end;

  function iseven;
  begin
    if n = 0 then iseven := true else iseven := isodd(n - 1)
  end;

  procedure ping(n: integer); forward;

  procedure pong(n: integer);
  begin
    write('o');
    if n > 0 then ping(n - 1)
  end;

  procedure ping;
  begin
    write('i');
    if n > 0 then pong(n - 1)
  end;

  function ack(m, n: integer): integer;
  begin
    calls := calls + 1;
    if m = 0 then ack := n + 1
    else if n = 0 then ack := ack(m - 1, 1)
    else ack := ack(m - 1, ack(m, n - 1))
  end;

  procedure hanoi(n, from, too, via: integer);
  begin
    if n > 0 then
    begin
      hanoi(n - 1, from, via, too);
      moves := moves + 1;
      if n >= 9 then writeln('move disc', n:3, ' from', from:2, ' to', too:2);
      hanoi(n - 1, via, too, from)
    end
  end;

  procedure permute(k: integer);
  var j: integer;
  begin
    if k > 4 then
    begin
      count := count + 1;
      if count mod 5 = 1 then
      begin
        for j := 1 to 4 do write(perm[j]:1);
        write(' ')
      end
    end
    else
      for j := 1 to 4 do
        if not used[j] then
        begin
          used[j] := true;
          perm[k] := j;
          permute(k + 1);
          used[j] := false
        end
  end;

  procedure fill(r, c: integer; old, new: char);
  begin
    if (r >= 1) and (r <= size) and (c >= 1) and (c <= size) then
      if b[r, c] = old then
      begin
        b[r, c] := new;
        fill(r - 1, c, old, new);
        fill(r + 1, c, old, new);
        fill(r, c - 1, old, new);
        fill(r, c + 1, old, new)
      end
  end;

  function total(a: small; n: integer): integer;
  (* a is a copy: changing it does not change the caller's array *)
  begin
    if n = 0 then total := 0
    else
    begin
      a[n] := a[n] * 100;
      total := a[n] div 100 + total(a, n - 1)
    end
  end;

  function gcd(a, b: integer): integer;
  begin
    if b = 0 then gcd := a else gcd := gcd(b, a mod b)
  end;

  function binom(n, k: integer): integer;
  begin
    if (k = 0) or (k = n) then binom := 1
    else binom := binom(n - 1, k - 1) + binom(n - 1, k)
  end;

begin
  calls := 0; depthmax := 0;
  writeln('down(4000) =', down(4000):6, ' calls', calls:6, ' deepest', depthmax:6);
  if iseven(3000) then writeln('3000 is even');
  if isodd(2999) then writeln('2999 is odd');
  if not isodd(1000) then writeln('1000 is not odd');
  ping(9);
  writeln;
  calls := 0;
  writeln('ack(2, 3) =', ack(2, 3):4, ' calls', calls:6);
  calls := 0;
  writeln('ack(3, 3) =', ack(3, 3):4, ' calls', calls:6);
  calls := 0;
  writeln('ack(3, 5) =', ack(3, 5):4, ' calls', calls:6);
  moves := 0;
  hanoi(10, 1, 3, 2);
  writeln('hanoi(10):', moves:5, ' moves');
  count := 0;
  for i := 1 to 4 do used[i] := false;
  permute(1);
  writeln;
  writeln(count:3, ' permutations');
  for i := 1 to size do
    for count := 1 to size do
      if (i = 4) or (count = 5) and (i <> 7) or (i + count = 12) then
        b[i, count] := '#'
      else b[i, count] := '.';
  fill(1, 1, '.', 'a');
  fill(8, 8, '.', 'b');
  fill(6, 2, '.', 'c');
  for i := 1 to size do
  begin
    for count := 1 to size do write(b[i, count]);
    writeln
  end;
  for i := 1 to 6 do s[i] := i * 3;
  writeln('total', total(s, 6):5, s[6]:4);
  writeln('gcd', gcd(1071, 462):5, gcd(832040, 514229):3, gcd(0, 9):3);
  writeln('binom(16, 8) =', binom(16, 8):7)
end.
