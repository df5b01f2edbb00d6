program misc(output);
(* odds and ends: packed records and packed arrays of booleans and
   small numbers, arrays indexed by char, boolean and an enumeration,
   with over a pointer and over nested records, succ and pred of
   integers and enumerations, ord of everything, string constants
   compared directly, a function called inside write arguments and
   field widths, constants of every kind *)
const
  greeting = 'hello, world';
  letter = 'k';
  quote = '''';
  answer = 42;
  negans = -42;
type
  suit = (clubs, diamonds, hearts, spades);
  card = packed record
           rank: 1..13;
           s: suit;
           faceup: boolean
         end;
  hand = array [1..5] of card;
  flags = packed array [0..15] of boolean;
  nibbles = packed array [1..8] of 0..15;
  cp = ^cardnode;
  cardnode = record
               c: card;
               next: cp
             end;
  outer = record
            id: integer;
            inner: record
                     x, y: integer;
                     tag: char
                   end
          end;
var
  h: hand;
  f: flags;
  nb: nibbles;
  bychar: array [char] of integer;
  bybool: array [boolean] of integer;
  bysuit: array [suit] of integer;
  p, q: cp;
  o: outer;
  i, j, n: integer;
  s: suit;
  c: char;
  b: boolean;
  g: packed array [1..12] of char;

  function sq(n: integer): integer;
  begin
    sq := n * n
  end;

  function suitchar(s: suit): char;
  begin
    case s of
      clubs: suitchar := 'c';
      diamonds: suitchar := 'd';
      hearts: suitchar := 'h';
      spades: suitchar := 's'
    end
  end;

begin
  writeln('constants: ', greeting, ' ', letter, ' ', quote, answer:4, negans:4);
  writeln('packed records');
  for i := 1 to 5 do
    with h[i] do
    begin
      rank := (i * 5) mod 13 + 1;
      s := clubs;
      for j := 1 to i mod 4 do s := succ(s);
      faceup := odd(i)
    end;
  for i := 1 to 5 do
    with h[i] do
    begin
      write(rank:3, suitchar(s));
      if faceup then write('+') else write('-')
    end;
  writeln;
  writeln('packed arrays of booleans and small numbers');
  for i := 0 to 15 do f[i] := (i mod 3 = 0) or (i = 7);
  for i := 0 to 15 do write(ord(f[i]):1);
  writeln;
  for i := 1 to 8 do nb[i] := (i * 7) mod 16;
  n := 0;
  for i := 1 to 8 do n := n * 16 + nb[i];
  writeln('nibbles as one number', n:12);
  writeln('arrays indexed by char, boolean and enumeration');
  for c := chr(0) to chr(254) do bychar[c] := 0;
  bychar[chr(255)] := 0;
  g := greeting;
  for i := 1 to 12 do
  begin
    c := g[i];
    bychar[c] := bychar[c] + 1
  end;
  for c := ' ' to 'z' do
    if bychar[c] > 0 then write(c, bychar[c]:1, ' ');
  writeln;
  bybool[false] := 0; bybool[true] := 0;
  for i := 1 to 100 do bybool[odd(i * i + i div 3)] := bybool[odd(i * i + i div 3)] + 1;
  writeln('odd', bybool[true]:4, ' even', bybool[false]:4);
  for s := clubs to spades do bysuit[s] := 0;
  for i := 1 to 5 do bysuit[h[i].s] := bysuit[h[i].s] + h[i].rank;
  for s := clubs to spades do write(suitchar(s), bysuit[s]:3, ' ');
  writeln;
  writeln('with over pointers and nested records');
  p := nil;
  for i := 1 to 4 do
  begin
    new(q);
    with q^ do
    begin
      c := h[i];
      next := p
    end;
    p := q
  end;
  q := p;
  while q <> nil do
    with q^, c do
    begin
      write(rank:3, ord(s):2);
      q := next
    end;
  writeln;
  with o do
  begin
    id := 7;
    with inner do
    begin
      x := 3; y := 4; tag := 'q'
    end
  end;
  with o, inner do writeln(id:3, x:3, y:3, ' ', tag, sq(x) + sq(y):4);
  writeln('succ, pred and ord');
  writeln(succ(5):3, pred(5):3, succ(-1):3, pred(0):3, ord(succ(clubs)):3, ord(pred(spades)):3);
  writeln(ord('A'):4, ord(' '):4, ord(true):2, ord(false):2, ord(hearts):2, ord(letter):4);
  c := 'a';
  for i := 1 to 5 do c := succ(c);
  writeln('five after a: ', c);
  writeln('string constants compared');
  if 'abc' < 'abd' then write(' abc<abd');
  if 'abc' = 'abc' then write(' abc=abc');
  if 'b' > 'a' then write(' b>a');
  if 'zz' >= 'za' then write(' zz>=za');
  if 'hello, world' <> greeting then write(' differ') else write(' same');
  writeln;
  writeln('functions in write arguments and widths');
  for i := 1 to 5 do write(sq(i):sq(i) div 5 + 2);
  writeln;
  writeln(sq(sq(3)):6, sq(-4) - sq(3):4, suitchar(hearts):3);
  b := sq(3) > 8;
  if b then writeln('nine is more than eight')
end.
