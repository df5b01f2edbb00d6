program hello(output);
(* the smallest useful program: one string, one empty line *)
begin
  writeln('Hello again!');
  writeln('two', ' ', 'parts');
  writeln
end.
