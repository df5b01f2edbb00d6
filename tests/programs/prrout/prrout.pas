program prrout(output, prr);
(* writing to the file prr (pint writes it to the file named by its
   second argument) beside the console: integers, characters and strings
   with widths, empty lines, and a last line without a line end *)
const
  rule = '--------------------';
var
  i, j, n: integer;
  c: char;
  word: packed array [1..6] of char;

  procedure both(n: integer);
  (* the same line on both files *)
  begin
    writeln(output, 'line', n:4);
    writeln(prr, 'line', n:4)
  end;

begin
  writeln('writing a table to prr');
  writeln(prr, 'table of powers');
  writeln(prr, rule);
  for i := 1 to 12 do
  begin
    n := i;
    write(prr, i:3);
    for j := 2 to 5 do
    begin
      n := n * i;
      write(prr, n:9)
    end;
    writeln(prr)
  end;
  writeln(prr, rule);
  writeln(prr);
  word := 'kelpie';
  for i := 0 to 7 do writeln(prr, '[', word:i, '][', 'x':i, '][', i:i, ']');
  writeln(prr);
  for c := 'a' to 'z' do write(prr, c);
  writeln(prr);
  for i := 0 to 25 do write(prr, chr(ord('A') + (i * 7) mod 26));
  writeln(prr);
  both(1);
  both(2);
  writeln(output, 'the console and prr are separate files');
  write(prr, 'the last line of prr has no line end');
  writeln('done')
end.
