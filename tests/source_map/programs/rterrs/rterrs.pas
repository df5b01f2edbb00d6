program rterrs(input, output);
(* each run reads a number k and makes run-time error k; the line of
   each error's statement carries the comment with its number *)
type
  small = 1..5;
  cell = ^integer;
var
  k, z, n, x: integer;
  s: small;
  a: array [1..5] of integer;
  b: boolean;
  p: cell;
  st: set of 0..255;

  procedure setone(v: integer); begin s := v (*e1*) end;

  procedure setsmall(v: integer);
  var t: small;
  begin
    t := v (*e2*)
  end;

  function half(v: integer): integer;
  begin
    half := v div
      z (*e3*)
  end;

  procedure cycle(m: integer);
  begin
    x := 7;
    repeat
      x := x mod m (*e4*)
    until x < 100
  end;

  procedure takes(t: small);
  begin
    x := t
  end;

  procedure deep(d: integer);
  begin (*e5*) deep(d + 1) end;

  procedure fill;
  var i: integer;
  begin
    for i := 1 to 6 do
    begin
      a[i] := i (*e6*)
    end
  end;

  procedure choose(v: integer);
  begin
    case v of (*e7*)
      1: x := 1;
      3: x := 3
    end
  end;

begin
  read(k);
  z := 0;
  p := nil;
  if k = 1 then setone(9)
  else if k = 2 then setsmall(0)
  else if k = 3 then x := half(5)
  else if k = 4 then cycle(0)
  else if k = 5 then deep(0)
  else if k = 6 then fill
  else if k = 7 then choose(2)
  else if k = 8 then choose(9)
  else if k = 9 then
    p^ := 1 (*e9*)
  else if k = 10 then takes(
    k) (*e10*)
  else if k = 11 then
    b := succ(true) (*e11*)
  else if k = 12 then
  begin
    n := 300;
    st := [n] (*e12*)
  end
  else if k = 13 then
    repeat
      new(p) (*e13*)
    until false
  else if k = 14 then
    read(n) (*e14*)
  else
    a[k] := 0 (*e15*)
end.
