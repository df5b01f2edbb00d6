program layout(output);
(* layouts that test the map: one-line procedures, comments over
   several lines, (* inside a comment, strings with (* and ; inside *)
const greet = 'a (* not a comment; ';
var i, total: integer;
    procs: integer; (* an identifier that begins like a word *)
  procedure one; begin total := total + 1 end;
  procedure two(x: integer); var k: integer; begin k := x; total := total + k end;
  function three(a: integer;
                 b: integer): integer;
  begin
    three := a
      + b
  end;
  procedure five; forward;
  procedure six;
  begin five end;
  procedure five;
  begin
    writeln(greet, total)
  end;
begin
  for i := 1 to 3 do one; two(5); total := three(1,
     2);
  six;
  if total > 0 then
    total := 0
  else
    total := 1;
  repeat total := total + 1 until total > 3;
  writeln(total)
end.
