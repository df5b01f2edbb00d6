program wide(output);
var i: integer;
begin
  for i := 1 to 100 do write('x': 2147483647)
end.
