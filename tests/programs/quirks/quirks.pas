program quirks(output);
(* what pint does where Pascal leaves the meaning open or where its own
   host shows through; each result here was checked against pint:
   chr of values above 255 keeps the low byte; a set element outside
   0..255 is stored modulo 256 while in with such a value is false; the
   literal 2147483648 comes out of pcom as -2147483648, which pint's
   loader turns into 0; a for loop leaves its control variable one step
   past the limit (a boolean one with ord 2); succ of chr(255) is chr(0) *)
type
  colour = (red, green, blue);
  byteset = set of 0..255;
var
  i, n, k: integer;
  c: char;
  b: boolean;
  col: colour;
  s: byteset;

  procedure show(s: byteset);
  var k: integer;
  begin
    write('[');
    for k := 0 to 255 do
      if k in s then write(' ', k:1);
    writeln(' ]')
  end;

begin
  writeln('chr keeps the low byte');
  n := 321; c := chr(n);
  writeln(c, ord(c):4);
  n := 256 + 97; c := chr(n);
  writeln(c, ord(c):4);
  n := -191; c := chr(n);
  writeln(c, ord(c):4);
  n := 2147483647; c := chr(n);
  writeln(ord(c):4);
  writeln('set elements outside 0..255');
  n := 300; s := [n]; show(s);
  n := 256; s := [n]; show(s);
  n := -1; s := [n]; show(s);
  n := 511; k := 1000; s := [n, k, 2]; show(s);
  n := 300; s := [44];
  if n in s then writeln('300 in [44]') else writeln('300 not in [44]');
  n := -1; s := [255];
  if n in s then writeln('-1 in [255]') else writeln('-1 not in [255]');
  n := 256; s := [0];
  if n in s then writeln('256 in [0]') else writeln('256 not in [0]');
  writeln('the literal 2147483648');
  n := 2147483648;
  writeln(n);
  n := -2147483647 - 1;
  writeln(n);
  writeln('control variables after for loops');
  for i := 1 to 5 do n := i;
  writeln(i:3, n:3);
  for i := 5 downto 1 do n := i;
  writeln(i:3, n:3);
  i := 42;
  for i := 3 to 2 do n := 0;
  writeln(i:3);
  for c := 'a' to 'e' do n := ord(c);
  writeln(c, ord(c):4);
  for col := red to blue do n := ord(col);
  writeln(ord(col):3);
  for b := false to true do n := ord(b);
  writeln(ord(b):3);
  writeln('succ at the top of char');
  c := chr(254); c := succ(c); writeln(ord(c):4);
  c := succ(c); writeln(ord(c):4)
end.
