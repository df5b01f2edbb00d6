program reals(input, output);
(* real numbers: constants, arithmetic, the standard functions, reading and writing; the
   V4 bytecode has no instruction for most of these *)
var
  x, y: real;
  i: integer;
begin
  x := 2.5;
  i := 3;
  y := x * i + 0.25;
  writeln(y, sqrt(x), sin(x), cos(x));
  writeln(exp(1.0), ln(x), arctan(1.0));
  writeln(trunc(y), abs(-x), sqr(x));
  read(x);
  writeln(x / 2)
end.
