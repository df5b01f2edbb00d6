program rdquirk(input, output);
(* reading where pint's host shows through: input^ at the end of a line
   is the line-feed character (code 10), not a blank; an integer too
   large for 32 bits is taken modulo 2^32 (up to 19 digits); numbers may
   be written in hexadecimal ($ff, 0x1F), octal (&17) or binary (%101);
   a char read at the end of the input is a blank *)
var
  n, i: integer;
  c: char;
begin
  read(c, c);
  writeln('at the end of the first line input^ has code', ord(input^):4);
  read(c);
  writeln('but read gives code', ord(c):4);
  for i := 1 to 13 do
  begin
    read(n);
    writeln(n:12)
  end;
  readln;
  while not eof(input) do read(c);
  writeln('the last line end reads as code', ord(c):4);
  read(c);
  writeln('and a read past the end as code', ord(c):4)
end.
