program errdecl(output);
(* errors in declarations *)
label 10, 10;
const c = 5; d = 'x'; e = - 'a';
type
  r = 1.5..2.5;
  s = 5..1;
  t = 1..'z';
  u = set of real;
  v = array [integer] of integer;
  w = array [real] of integer;
  p = ^undeclared;
  rec = record a: integer; a: char end;
  vr = record case k: real of 1: (x: integer) end;
  vs = record case k: boolean of 1: (x: integer) end;
var
  i, i: integer;
  f: file of integer;
  g: c;
begin
  i := 1
end.
