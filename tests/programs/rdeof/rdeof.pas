program rdeof(input, output);
(* the common mistake of reading numbers until eof when the input ends
   with a line end: after the last number eof is still false, and the
   next read(n) finds no number.  pint stops there with the host's run
   time error 106 (message on standard error, exit code 106); standard
   output holds what the program wrote before *)
var
  n, sum, count: integer;
begin
  sum := 0; count := 0;
  while not eof(input) do
  begin
    read(n);
    sum := sum + n;
    count := count + 1;
    writeln('read', n:6, ', sum so far', sum:7)
  end;
  writeln('total of', count:3, ' numbers:', sum:7)
end.
