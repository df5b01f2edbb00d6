program csieve(output);
(* benchmark: the sieve of Eratosthenes on a boolean array of 25000
   entries, repeated; also counts twin primes and the largest prime gap
   below the limit on each pass *)
const
  limit = 4000;
  passes = 3;
var
  flags: array [2..limit] of boolean;
  i, k, pass, count, twins, gap, maxgap, last, total: integer;
begin
  total := 0;
  for pass := 1 to passes do
  begin
    for i := 2 to limit do flags[i] := true;
    i := 2;
    while i * i <= limit do
    begin
      if flags[i] then
      begin
        k := i * i;
        while k <= limit do
        begin
          flags[k] := false;
          k := k + i
        end
      end;
      i := i + 1
    end;
    count := 0; twins := 0; maxgap := 0; last := 2;
    for i := 2 to limit do
      if flags[i] then
      begin
        count := count + 1;
        gap := i - last;
        if gap = 2 then twins := twins + 1;
        if gap > maxgap then maxgap := gap;
        last := i
      end;
    total := total + count
  end;
  writeln('primes below', limit:6, ':', count:5);
  writeln('twin pairs', twins:5, ', largest gap', maxgap:4, ', last prime', last:6);
  writeln('total over', passes:4, ' passes:', total:8)
end.
