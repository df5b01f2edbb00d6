program widths(output);
(* write and writeln with field widths: default widths, widths smaller
   than the value, width 0, negative widths given by a variable, large
   widths, strings truncated to their width, packed arrays of char,
   several arguments in one writeln *)
const
  title = 'field widths';
  blanks = 'ends in blanks   ';
type
  name5 = packed array [1..5] of char;
  name12 = packed array [1..12] of char;
var
  i, w, n: integer;
  c: char;
  s: name5;
  t: name12;

  procedure bar(w: integer);
  begin
    write('[');
    write(12345:w);
    write('|');
    write(-678:w);
    write('|');
    write('q':w);
    write('|');
    write(s:w);
    write('|');
    write('pascal':w);
    writeln(']', w:4)
  end;

begin
  writeln(title);
  writeln(title:20, '|');
  writeln(title:5, '|');
  writeln(blanks, '|', blanks:20, '|', blanks:3, '|');
  s := 'hello'; t := 'abcdefghijkl'; c := '*';
  writeln('default widths');
  writeln('[', 0, '][', 7, '][', -7, '][', 123456789, '][', -123456789, ']');
  writeln('[', 1234567890, '][', -1234567890, ']');
  writeln('[', c, '][', s, '][', t, '][', 'xy', ']');
  writeln('widths 0 to 12 and -1 to -4, given by a variable');
  for w := 12 downto -4 do bar(w);
  writeln('constant widths');
  writeln('[', 5:1, '][', 55:1, '][', -5:1, '][', -55:2, '][', 555:3, ']');
  writeln('[', 5:0, '][', 'a':0, '][', 'abc':0, '][', s:0, ']');
  writeln('[', 5:20, '][', 'a':20, '][', 'abc':20, '][', t:20, ']');
  writeln('width from expressions');
  n := 3;
  for i := 1 to 6 do writeln('[', i * i * i:n * i - 2, '][', 'x':i, '][', t:2 * i, ']');
  writeln('large widths');
  w := 75;
  writeln(1:w);
  writeln('r':w);
  writeln(s:w);
  w := 250;
  writeln('[', 42:w, ']');
  writeln('[', t:w, ']');
  writeln('columns');
  for i := 1 to 10 do
  begin
    n := 1;
    for w := 1 to i do n := n * 7;
    writeln(i:2, n:12, -n:13, n mod 1000:5, ' ', chr(ord('a') + i - 1):3, s:i)
  end;
  writeln('several arguments and no arguments');
  write('a', 'b':2, 'c':3);
  write(1, 2:2, 3:3);
  writeln;
  writeln;
  write('after an empty line');
  writeln;
  writeln('x', 1, 'y', -1, 'z', 10:1, s, t:6, c:2, c, '|')
end.
