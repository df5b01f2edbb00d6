program errstmt(output);
(* errors in statements *)
label 1, 2;
var i, j: integer; c: char; b: boolean; a: array [1..3] of integer;
  s: set of 0..10; rr: record x: integer end; pp: ^integer;
begin
  i := b;
  if i then j := 1;
  while c do j := 2;
  for c := 1 to 5 do j := 3;
  i := a;
  j := i[1];
  j := rr.y;
  j := i.x;
  i^ := 1;
  s := [1, 'a'];
  b := 1 in c;
  b := s < s;
  case i of 1: j := 1; 1: j := 2; 'a': j := 3 end;
  goto 3;
  1: i := 1;
  1: i := 2;
  i := 3 div 'a';
  b := not i;
  i := -b;
  i := 99999999999;
  j := 1.5e;
  j := 1.;
  goto i;
  writeln('unterminated)
end.
