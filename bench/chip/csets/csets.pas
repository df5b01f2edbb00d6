program csets(output);
(* benchmark: set operations.  A sieve kept in sets of 0..255 (one set
   per block of 256 numbers), character classes in sets of char applied
   to a generated text, and unions, differences, intersections and
   inclusion tests of many sets in a loop *)
const
  blocks = 40;
  tlen = 300;
  rounds = 1;
type
  block = set of 0..255;
  charset = set of char;
var
  sieve: array [0..blocks] of block;
  text: array [1..tlen] of char;
  bag: array [1..64] of block;
  vowels, consonants, digits, punct, seen: charset;
  seed, round, i, j, k, n, primes, v, c, d, p, incl, total: integer;
  acc, all: block;

  function random(n: integer): integer;
  var hi, lo: integer;
  begin
    hi := seed div 127773;
    lo := seed mod 127773;
    seed := 16807 * lo - 2836 * hi;
    if seed <= 0 then seed := seed + 2147483647;
    random := seed mod n
  end;

  function card(s: block): integer;
  var k, n: integer;
  begin
    n := 0;
    for k := 0 to 255 do
      if k in s then n := n + 1;
    card := n
  end;

begin
  seed := 7;
  vowels := ['a', 'e', 'i', 'o', 'u'];
  consonants := [];
  for i := ord('a') to ord('z') do
    if not (chr(i) in vowels) then consonants := consonants + [chr(i)];
  digits := ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9'];
  punct := ['.', ',', ';', '!', '?'];
  all := [];
  for i := 0 to 255 do all := all + [i];
  total := 0;
  for round := 1 to rounds do
  begin
    (* the sieve over blocks of sets *)
    for i := 0 to blocks do sieve[i] := all;
    sieve[0] := sieve[0] - [0, 1];
    n := (blocks + 1) * 256;
    p := 2;
    while p * p < n do
    begin
      if (p mod 256) in sieve[p div 256] then
      begin
        k := p * p;
        while k < n do
        begin
          sieve[k div 256] := sieve[k div 256] - [k mod 256];
          k := k + p
        end
      end;
      p := p + 1
    end;
    primes := 0;
    for i := 0 to blocks do primes := primes + card(sieve[i]);
    (* character classes *)
    for i := 1 to tlen do
    begin
      k := random(40);
      if k < 26 then text[i] := chr(ord('a') + k)
      else if k < 36 then text[i] := chr(ord('0') + k - 26)
      else if k < 38 then text[i] := ' '
      else text[i] := '.'
    end;
    v := 0; c := 0; d := 0; seen := [];
    for i := 1 to tlen do
    begin
      if text[i] in vowels then v := v + 1
      else if text[i] in consonants then c := c + 1
      else if text[i] in digits then d := d + 1;
      seen := seen + [text[i]]
    end;
    if seen >= vowels + digits then total := total + 1;
    (* many sets *)
    for i := 1 to 64 do
    begin
      bag[i] := [];
      for j := 1 to 24 do bag[i] := bag[i] + [random(256)]
    end;
    incl := 0;
    acc := [];
    for i := 1 to 64 do
      for j := 1 to 64 do
      begin
        if bag[i] * bag[j] <= bag[i] + bag[j] - bag[j] then incl := incl + 1;
        if bag[i] - bag[j] = bag[i] then incl := incl + 1;
        if bag[i] <> bag[j] then acc := acc + (bag[i] * bag[j])
      end;
    total := total + incl + card(acc);
    if round mod 1 = 0 then
      writeln('round', round:4, ': primes', primes:5, '  vowels', v:5, '  consonants', c:5,
        '  digits', d:5, '  inclusions', incl:5, '  common', card(acc):4)
  end;
  writeln('total', total:8)
end.
