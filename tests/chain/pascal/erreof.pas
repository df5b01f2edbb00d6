program erreof(output);
(* the end of the file comes before the end of the program: pcom reports it and still
   writes p-code *)
var
  i: integer;
begin
  i := 1;
  writeln(i)
