program rdcharn(input, output);
(* reading characters: read(c) to the end of each line (the line end reads
   as a blank), eoln and eof loops, empty lines, the look-ahead buffer
   input^ and get(input), readln, and the last line of the input with or
   without a line end (rdchar and rdcharn run this program on the same
   text, rdcharn without the final line end) *)
type
  counts = array [0..3] of integer;
var
  c, first: char;
  line, col, total, blanks, i: integer;
  kind: counts;
  seenend: boolean;

  function class(ch: char): integer;
  begin
    if (ch >= 'a') and (ch <= 'z') or (ch >= 'A') and (ch <= 'Z') then class := 0
    else if (ch >= '0') and (ch <= '9') then class := 1
    else if ch = ' ' then class := 2
    else class := 3
  end;

begin
  for i := 0 to 3 do kind[i] := 0;
  (* the first line is read with get: input^ always shows the next char *)
  write('get:');
  while not eoln(input) do
  begin
    write(' ', input^);
    get(input)
  end;
  writeln(' |');
  readln;
  (* the second line: read one character more than the line holds *)
  write('read:');
  col := 0;
  repeat
    seenend := eoln(input);
    read(c);
    col := col + 1;
    write(' ', ord(c):1)
  until seenend;
  writeln(' (', col:1, ' reads)');
  (* the line end has been read as a blank, so the next line starts now *)
  first := input^;
  writeln('next line starts with ', first);
  (* the rest of the input, line by line *)
  line := 0; total := 0; blanks := 0;
  while not eof(input) do
  begin
    line := line + 1;
    col := 0;
    write(line:3, ': ');
    if eoln(input) then write('(empty)');
    while not eoln(input) do
    begin
      read(c);
      col := col + 1;
      kind[class(c)] := kind[class(c)] + 1;
      if c = ' ' then
      begin
        blanks := blanks + 1;
        write('_')
      end
      else write(c)
    end;
    total := total + col;
    writeln(' [', col:1, ']');
    readln
  end;
  writeln('lines', line:4, ', characters', total:5, ', blanks', blanks:4);
  writeln('letters', kind[0]:4, ', digits', kind[1]:4, ', blanks', kind[2]:4,
    ', others', kind[3]:4);
  (* at the end of the input eoln is true and reading gives blanks *)
  if eof(input) and eoln(input) then writeln('eof and eoln at the end');
  read(c);
  writeln('a read past the end gives [', c, ']', ord(c):4);
  readln;
  writeln('and readln past the end does nothing')
end.
