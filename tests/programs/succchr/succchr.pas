program succchr(output);
(* succ of a character that no assignment checks: pint's incc wraps within the character
   at once, so succ(chr(255)) is chr(0) in an index, a comparison and ord. *)
var c, d: char; a: array[char] of integer; i: integer;
  s: packed array[1..3] of char;
begin
  for i := 0 to 255 do a[chr(i)] := i mod 10 + 1;
  c := chr(255);
  writeln(ord(succ(c)):4, a[succ(c)]:4);
  if succ(c) = chr(0) then writeln('succ(chr(255)) = chr(0)') else writeln('no wrap');
  if succ(c) < 'a' then writeln('below a') else writeln('not below a');
  c := chr(254);
  writeln(ord(succ(succ(c))):4, ord(succ(succ(succ(c)))):4);
  i := ord(succ(chr(255)));
  writeln(i:4);
  d := succ(c);
  writeln(ord(d):4);
  s := 'xyz';
  writeln(ord(succ(s[3])):4, succ(s[1]), succ(s[2]));
  c := 'a';
  while c < 'f' do begin write(c); c := succ(c) end;
  writeln
end.
