program cstring(output);
(* benchmark: strings as packed arrays of char.  Builds words from a
   pseudo-random generator, copies whole arrays, sorts them with
   comparisons of whole arrays, counts duplicates with =, reverses and
   rotates words character by character, searches a long text for
   patterns and writes some of the results *)
const
  nwords = 60;
  wlen = 10;
  tlen = 300;
  rounds = 1;
type
  word = packed array [1..wlen] of char;
  text = packed array [1..tlen] of char;
var
  words: array [1..nwords] of word;
  sorted: array [1..nwords] of word;
  t: text;
  w, r: word;
  seed, round, i, j, k, dups, found, pals, sum: integer;

  function random(n: integer): integer;
  (* Park and Miller's minimal standard generator, by Schrage's method *)
  var hi, lo: integer;
  begin
    hi := seed div 127773;
    lo := seed mod 127773;
    seed := 16807 * lo - 2836 * hi;
    if seed <= 0 then seed := seed + 2147483647;
    random := seed mod n
  end;

  procedure makeword(var w: word);
  var k: integer;
  begin
    for k := 1 to wlen do w[k] := chr(ord('a') + random(3))
  end;

  procedure sortwords;
  var i, j: integer; x: word;
  begin
    for i := 1 to nwords do sorted[i] := words[i];
    for i := 2 to nwords do
    begin
      x := sorted[i];
      j := i - 1;
      while j >= 1 do
        if sorted[j] > x then
        begin
          sorted[j + 1] := sorted[j];
          j := j - 1
        end
        else
        begin
          sorted[j + 1] := x;
          j := -1
        end;
      if j = 0 then sorted[1] := x
    end
  end;

  procedure reverse(var a, b: word);
  var k: integer;
  begin
    for k := 1 to wlen do b[wlen + 1 - k] := a[k]
  end;

  procedure rotate(var a: word);
  var k: integer; c: char;
  begin
    c := a[1];
    for k := 1 to wlen - 1 do a[k] := a[k + 1];
    a[wlen] := c
  end;

  function occurs(var p: word; m: integer): integer;
  (* how often the first m characters of p occur in t *)
  var i, k, n: integer; ok: boolean;
  begin
    n := 0;
    for i := 1 to tlen - m + 1 do
    begin
      ok := true;
      k := 1;
      while ok and (k <= m) do
        if t[i + k - 1] <> p[k] then ok := false else k := k + 1;
      if ok then n := n + 1
    end;
    occurs := n
  end;

begin
  seed := 1;
  for round := 1 to rounds do
  begin
    for i := 1 to nwords do makeword(words[i]);
    sortwords;
    dups := 0;
    for i := 2 to nwords do
      if sorted[i] = sorted[i - 1] then dups := dups + 1;
    k := 0;
    for i := 1 to tlen do
    begin
      if k = 0 then
      begin
        j := random(nwords) + 1;
        k := 1
      end;
      if k <= wlen then
      begin
        t[i] := words[j][k];
        k := k + 1
      end
      else
      begin
        t[i] := ' ';
        k := 0
      end
    end;
    found := 0;
    for i := 1 to 20 do found := found + occurs(words[i], 3 + i mod 4);
    pals := 0;
    for i := 1 to nwords do
    begin
      reverse(words[i], r);
      if r = words[i] then pals := pals + 1;
      w := words[i];
      for j := 1 to wlen do
      begin
        rotate(w);
        if w < words[i] then pals := pals + 1
      end
    end;
    sum := 0;
    for i := 1 to nwords do
      for k := 1 to wlen do sum := (sum * 7 + ord(sorted[i][k])) mod 65521;
    if round mod 1 = 0 then
      writeln('round', round:3, ': first ', sorted[1], ' last ', sorted[nwords],
        ' dups', dups:3, ' found', found:5, ' smaller', pals:5, ' sum', sum:6)
  end
end.
