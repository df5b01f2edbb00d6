program errsyn output;
(* errors of syntax *)
var i integer; j: integer
begin
  i = 1;
  if i > 0 j := 2;
  while i < 0 i := 1;
  repeat i := 1 j := 2;
  for i 1 to 2 do j := 3;
  for i := 1 do j := 3;
  case i 1: j := 1 end;
  j := (i + 1;
  j := a[1;
  i := 1 +
end
