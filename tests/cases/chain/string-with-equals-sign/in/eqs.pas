program eqs(output); var i: integer;
begin i := 1; if i = 2 then writeln('xx');
writeln('a = b') end.
