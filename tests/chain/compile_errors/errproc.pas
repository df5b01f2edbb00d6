program errproc(output);
(* errors in procedures and functions *)
var i: integer; a: array [1..3] of integer;
  procedure p(x: integer); forward;
  procedure p(x: integer); begin end;
  function f: array1;
  begin f := 1 end;
  function g(x: integer): integer; forward;
  function g: char; begin g := 1 end;
  function h;
  begin end;
  procedure q(var y: integer); begin y := 1 end;
  procedure r; forward;
  procedure r; forward;
  procedure r; begin end;
begin
  p(1, 2);
  p;
  q(5);
  sqr := 3;
  f(1);
  i := h + g(1)
end.
