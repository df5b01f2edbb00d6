program prdr(prd, output);
var i, s: integer;
begin
  s := 0;
  while not eof(prd) do begin read(prd, i); s := s + i; readln(prd) end;
  writeln('sum', s:6)
end.
