program readnum(input, output);
(* read and readln of integers: leading blanks and empty lines, signs,
   several numbers per line, a number list that runs over several lines,
   numbers directly followed by other characters, readln in the middle of
   a line, the buffer input^ after each read, and an end-of-input loop
   that never reads past the last number *)
var
  n, i, k, sum, count, x, y, z: integer;
  c: char;
  v: array [1..20] of integer;

  procedure showbuf;
  begin
    if eof(input) then write(' (eof)')
    else if eoln(input) then write(' (eoln)')
    else write(' (next ', input^, ')')
  end;

  procedure skipblanks;
  (* stops at the next character that is not a blank or a line end *)
  var done: boolean;
  begin
    done := false;
    while not done do
      if eof(input) then done := true
      else if eoln(input) then readln
      else if input^ = ' ' then get(input)
      else done := true
  end;

begin
  (* line 1: a count, then that many numbers over several lines *)
  read(n);
  write('count', n:3);
  showbuf;
  writeln;
  for i := 1 to n do
  begin
    read(v[i]);
    write(v[i]:12);
    showbuf;
    writeln
  end;
  readln;
  (* three numbers with signs on one line, the rest of the line skipped *)
  read(x, y, z);
  writeln('x y z', x:12, y:12, z:12);
  readln;
  (* a number followed by letters: the read stops at the first letter *)
  read(x);
  write('number then text', x:6);
  showbuf;
  read(c);
  writeln(' read char ', c);
  readln;
  (* one number per line with blank lines between them *)
  read(x);
  read(y);
  writeln('over blank lines', x:6, y:6);
  readln;
  (* numbers at the very start and the very end of a line *)
  read(x);
  showbuf;
  read(y);
  showbuf;
  writeln(' ', x:1, ' ', y:1);
  readln;
  (* the rest: sum every number up to the end of the input; skipblanks
     makes sure that no read starts at the end of the input *)
  sum := 0; count := 0;
  skipblanks;
  while not eof(input) do
  begin
    read(k);
    count := count + 1;
    sum := sum + k;
    write(k:1, ' ');
    if count mod 8 = 0 then writeln;
    skipblanks
  end;
  writeln;
  writeln('numbers', count:4, ' sum', sum:12);
  if eoln(input) then writeln('eoln is true at the end of the input')
end.
