program divz(input, output);
var a, b: integer;
begin
  read(a, b);
  writeln('a div b for a =', a:3, ', b =', b:3);
  writeln(a div b)
end.
