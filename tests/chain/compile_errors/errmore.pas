program errmore(output);
(* more errors, one or two of a kind per line *)
const k = 3; m = -k; str = 'ab';
type
  e = (red, green);
  a1 = array 1..2] of integer;
  a2 = array [1..2 of integer;
  a3 = array [1..2] integer;
  st = set of e;
  s2 = set of integer;
  rc = record x: integer; case b: boolean of true: (y: integer); true: (z: char) end;
  rd = record x: integer end
  ;
  fs = file of integer;
  ss = str..str;
  q = (;
var
  i, j: integer; b: boolean; r: rc; pt: ^rc; fl: fs; fl2: fs; ch: char;
  vs: st; ia: array [1..3] of integer;
  procedure pa(a: integer; b: fs); begin end;
  function fb(x: integer): rc; begin end;
  procedure pc(var x: char); begin end;
begin
  i := fb(1);
  pc(i);
  for r.x := 1 to 2 do j := 1;
  fl := fl2;
  b := fl = fl2;
  b := pt < pt;
  i := abs(b);
  write(i:2:1);
  new(pt, 1);
  new(pt, false);
  vs := [red, 300];
  case i of 1: j := 1; 2000: j := 2 end;
  i := ord(;
  i := i 1 2 3 4 5 6 7 8 9 10 11 12;
  with i do j := 1;
  i := - - 1;
  i := m := 2
end.
