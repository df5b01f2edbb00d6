program prrw(output, prr);
var i: integer;
begin
  for i := 1 to 3 do writeln(prr, 'line', i:3);
  writeln('wrote 3 lines to prr')
end.
