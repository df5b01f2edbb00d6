program equmq(output);
(* pint keeps one value per store cell and puts a character into the
   low byte of its cell only, while = <> < <= > >= between packed arrays
   compare whole cells as integers.  A character constant loaded into a
   stack cell that last held a larger integer keeps that integer's upper
   bytes, and so does chr(n) for n above 255; arrays holding such
   characters compare unequal to arrays that print the same.  Each
   result below is what pint gives; a Pascal system without this quirk
   prints "equal" and "less" everywhere *)
type
  two = packed array [1..2] of char;
var
  a, b: two;
  j, n: integer;
  c: char;

  procedure report(var x, y: two);
  begin
    write(x, ' ', y, ':');
    if x = y then write(' equal') else write(' unequal');
    if x < y then write(' less');
    if x > y then write(' greater');
    writeln
  end;

begin
  b := 'xy';
  a[1] := 'x'; a[2] := 'y';
  report(a, b);
  j := 70000;
  c := 'x';
  a[1] := c;
  report(a, b);
  if a[1] = b[1] then writeln('but the characters are equal');
  b := 'yy';
  report(a, b);
  a := 'xy';
  report(a, b);
  n := 321;
  a[1] := chr(n); b := 'Ay';
  report(a, b);
  a[1] := b[1];
  report(a, b)
end.
