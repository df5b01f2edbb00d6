program crecur(output);
(* benchmark: procedure calls.  Naive fibonacci, Ackermann, the towers
   of Hanoi, Takeuchi's function and a recursive count of the ways to
   place eight queens *)
var
  calls, moves, solutions: integer;
  col: array [1..8] of integer;
  up: array [2..16] of boolean;
  down: array [-7..7] of boolean;
  used: array [1..8] of boolean;
  i: integer;

  function fib(n: integer): integer;
  begin
    calls := calls + 1;
    if n < 2 then fib := n else fib := fib(n - 1) + fib(n - 2)
  end;

  function ack(m, n: integer): integer;
  begin
    calls := calls + 1;
    if m = 0 then ack := n + 1
    else if n = 0 then ack := ack(m - 1, 1)
    else ack := ack(m - 1, ack(m, n - 1))
  end;

  procedure hanoi(n, a, b, c: integer);
  begin
    if n > 0 then
    begin
      hanoi(n - 1, a, c, b);
      moves := moves + 1;
      hanoi(n - 1, c, b, a)
    end
  end;

  function tak(x, y, z: integer): integer;
  begin
    calls := calls + 1;
    if y < x then tak := tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
    else tak := z
  end;

  procedure place(r: integer);
  var c: integer;
  begin
    for c := 1 to 8 do
      if not used[c] and not up[r + c] and not down[r - c] then
      begin
        col[r] := c;
        used[c] := true; up[r + c] := true; down[r - c] := true;
        if r = 8 then solutions := solutions + 1 else place(r + 1);
        used[c] := false; up[r + c] := false; down[r - c] := false
      end
  end;

begin
  calls := 0;
  writeln('fib(16) =', fib(16):7, '   calls', calls:9);
  calls := 0;
  writeln('ack(2, 40) =', ack(2, 40):6, '   calls', calls:9);
  calls := 0;
  writeln('ack(3, 3) =', ack(3, 3):6, '   calls', calls:9);
  moves := 0;
  hanoi(11, 1, 2, 3);
  writeln('hanoi(11):', moves:8, ' moves');
  calls := 0;
  writeln('tak(12, 8, 4) =', tak(12, 8, 4):3, '   calls', calls:9);
  for i := 1 to 8 do used[i] := false;
  for i := 2 to 16 do up[i] := false;
  for i := -7 to 7 do down[i] := false;
  solutions := 0;
  for i := 1 to 1 do place(1);
  writeln('queens: ', solutions:4, ' solutions in 1 run')
end.
