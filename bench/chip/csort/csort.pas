program csort(output);
(* benchmark: sorting.  Fills an array of 20000 integers from a
   multiplicative congruential generator and sorts it with quicksort,
   heapsort and shellsort in turn, several rounds; checks every result
   and prints a checksum per round *)
const
  n = 1200;
  rounds = 1;
type
  vector = array [1..n] of integer;
var
  a: vector;
  seed, round, check, i: integer;

  function random: integer;
  (* Park and Miller's minimal standard generator, by Schrage's method *)
  var hi, lo: integer;
  begin
    hi := seed div 127773;
    lo := seed mod 127773;
    seed := 16807 * lo - 2836 * hi;
    if seed <= 0 then seed := seed + 2147483647;
    random := seed mod 1000000
  end;

  procedure fill;
  var i: integer;
  begin
    for i := 1 to n do a[i] := random
  end;

  procedure quicksort(lo, hi: integer);
  var i, j, pivot, t: integer;
  begin
    i := lo; j := hi;
    pivot := a[(lo + hi) div 2];
    repeat
      while a[i] < pivot do i := i + 1;
      while a[j] > pivot do j := j - 1;
      if i <= j then
      begin
        t := a[i]; a[i] := a[j]; a[j] := t;
        i := i + 1; j := j - 1
      end
    until i > j;
    if lo < j then quicksort(lo, j);
    if i < hi then quicksort(i, hi)
  end;

  procedure sift(lo, hi: integer);
  var i, j, x: integer; done: boolean;
  begin
    i := lo; x := a[lo]; done := false;
    j := 2 * i;
    while (j <= hi) and not done do
    begin
      if j < hi then
        if a[j] < a[j + 1] then j := j + 1;
      if x >= a[j] then done := true
      else
      begin
        a[i] := a[j];
        i := j;
        j := 2 * i
      end
    end;
    a[i] := x
  end;

  procedure heapsort;
  var l, r, t: integer;
  begin
    for l := n div 2 downto 1 do sift(l, n);
    for r := n downto 2 do
    begin
      t := a[1]; a[1] := a[r]; a[r] := t;
      sift(1, r - 1)
    end
  end;

  procedure shellsort;
  var gap, i, j, x: integer; done: boolean;
  begin
    gap := 1;
    while gap < n div 3 do gap := 3 * gap + 1;
    while gap > 0 do
    begin
      for i := gap + 1 to n do
      begin
        x := a[i];
        j := i;
        done := false;
        while not done do
          if j <= gap then done := true
          else if a[j - gap] <= x then done := true
          else
          begin
            a[j] := a[j - gap];
            j := j - gap
          end;
        a[j] := x
      end;
      gap := gap div 3
    end
  end;

  function verify: integer;
  (* 0 when a is not sorted, else a checksum of the sorted array *)
  var i, s: integer; ok: boolean;
  begin
    ok := true;
    s := 0;
    for i := 1 to n do
    begin
      if i > 1 then
        if a[i - 1] > a[i] then ok := false;
      s := (s * 31 + a[i]) mod 1000003
    end;
    if ok then verify := s else verify := 0
  end;

begin
  seed := 42;
  for round := 1 to rounds do
  begin
    fill;
    quicksort(1, n);
    check := verify;
    write('round', round:2, '  quick', check:8);
    fill;
    heapsort;
    write('  heap', verify:8);
    fill;
    shellsort;
    writeln('  shell', verify:8)
  end;
  writeln('smallest', a[1]:8, '  largest', a[n]:8)
end.
