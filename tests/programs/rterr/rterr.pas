program rterr(output);
(* a run that pint stops with an error of its own: an index out of
   range.  pint writes an empty line, the message, and a dump of its
   store (the stack from the top down, then the heap), and ends with
   exit code 0 without a final line end *)
var
  a: array [1..5] of integer;
  i: integer;
  p: ^integer;

  procedure put(k, v: integer);
  begin
    a[k] := v
  end;

begin
  new(p);
  p^ := 77;
  for i := 1 to 5 do put(i, i * i);
  writeln('filled', a[5]:4);
  put(6, 36);
  writeln('not reached')
end.
