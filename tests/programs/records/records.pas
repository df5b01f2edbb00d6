program records(output);
(* records, nested records, variant records, arrays of records, records
   holding arrays, with statements, whole-record and whole-array
   assignment, arrays of two and three dimensions, packed arrays of char
   compared with = <> < <= > >= (filled from string constants or copied
   whole) *)
const
  n = 6;
type
  name = packed array [1..8] of char;
  date = record
           day, month, year: integer
         end;
  person = record
             nm: name;
             born: date;
             height: integer;
             initial: char
           end;
  shape = (circle, rect, tri);
  figure = record
             x, y: integer;
             case kind: shape of
               circle: (r: integer);
               rect: (w, h: integer);
               tri: (a, b, c: integer)
           end;
  matrix = array [1..3, 1..3] of integer;
  cube = array [0..2, 0..2, 0..2] of integer;
  row = array [1..4] of char;
  grid = array [1..3] of row;
var
  people: array [1..n] of person;
  p, q: person;
  figs: array [1..4] of figure;
  m1, m2, m3: matrix;
  cb: cube;
  gr, gr2: grid;
  names: array [1..n] of name;
  tmp: name;
  i, j, k, sum: integer;

  procedure setperson(var p: person; nm: name; d, m, y, h: integer);
  begin
    p.nm := nm;
    with p.born do
    begin
      day := d; month := m; year := y
    end;
    p.height := h;
    p.initial := nm[1]
  end;

  procedure showperson(p: person);
  begin
    with p, born do
      writeln(nm, ' ', initial, day:3, month:3, year:5, height:4)
  end;

  function older(var a, b: person): boolean;
  begin
    if a.born.year <> b.born.year then older := a.born.year < b.born.year
    else if a.born.month <> b.born.month then older := a.born.month < b.born.month
    else older := a.born.day < b.born.day
  end;

  function area(f: figure): integer;
  begin
    case f.kind of
      circle: area := 3 * f.r * f.r;
      rect: area := f.w * f.h;
      tri: area := (f.a * f.b) div 2
    end
  end;

  procedure multiply(var x, y, z: matrix);
  var i, j, k, s: integer;
  begin
    for i := 1 to 3 do
      for j := 1 to 3 do
      begin
        s := 0;
        for k := 1 to 3 do s := s + x[i, k] * y[k][j];
        z[i][j] := s
      end
  end;

  procedure showmatrix(var x: matrix);
  var i, j: integer;
  begin
    for i := 1 to 3 do
    begin
      for j := 1 to 3 do write(x[i, j]:6);
      writeln
    end
  end;

  procedure cmp(var a, b: name);
  begin
    write(a, ' ', b, ' ');
    if a = b then write(' =');
    if a <> b then write(' <>');
    if a < b then write(' <');
    if a <= b then write(' <=');
    if a > b then write(' >');
    if a >= b then write(' >=');
    writeln
  end;

begin
  writeln('records');
  setperson(people[1], 'ada     ', 10, 12, 1815, 165);
  setperson(people[2], 'alan    ', 23, 6, 1912, 178);
  setperson(people[3], 'grace   ', 9, 12, 1906, 160);
  setperson(people[4], 'niklaus ', 15, 2, 1934, 180);
  setperson(people[5], 'edsger  ', 11, 5, 1930, 185);
  setperson(people[6], 'barbara ', 3, 11, 1939, 170);
  for i := 1 to n do showperson(people[i]);
  writeln('sorted by birth date (record assignment)');
  for i := 2 to n do
  begin
    p := people[i];
    j := i - 1;
    while (j >= 1) and older(p, people[j]) do
    begin
      people[j + 1] := people[j];
      j := j - 1
    end;
    people[j + 1] := p
  end;
  for i := 1 to n do showperson(people[i]);
  q := people[1];
  q.born.year := q.born.year + 100;
  q.nm[1] := 'A';
  showperson(q);
  showperson(people[1]);
  writeln('variant records');
  with figs[1] do begin x := 0; y := 0; kind := circle; r := 5 end;
  with figs[2] do begin x := 1; y := 2; kind := rect; w := 4; h := 6 end;
  with figs[3] do begin x := -3; y := 7; kind := tri; a := 3; b := 8; c := 9 end;
  figs[4] := figs[2];
  figs[4].h := 10;
  for i := 1 to 4 do
    writeln(i:2, ord(figs[i].kind):2, figs[i].x:4, figs[i].y:4, area(figs[i]):6);
  writeln('matrices');
  for i := 1 to 3 do
    for j := 1 to 3 do
    begin
      m1[i, j] := i + j;
      m2[i][j] := i * 10 - j
    end;
  multiply(m1, m2, m3);
  showmatrix(m3);
  m2 := m3;
  m3[2, 2] := 0;
  multiply(m2, m1, m3);
  showmatrix(m3);
  writeln('a cube');
  for i := 0 to 2 do
    for j := 0 to 2 do
      for k := 0 to 2 do cb[i, j, k] := i * 9 + j * 3 + k;
  sum := 0;
  for i := 0 to 2 do sum := sum + cb[i, i, i] + cb[i][2 - i][i];
  writeln('diagonals', sum:5, cb[2, 1, 0]:4, cb[0][1][2]:4);
  writeln('arrays of arrays of char');
  for i := 1 to 3 do
    for j := 1 to 4 do gr[i][j] := chr(ord('a') + (i - 1) * 4 + j - 1);
  gr2 := gr;
  gr2[2] := gr[1];
  gr2[1][1] := 'Z';
  for i := 1 to 3 do
  begin
    for j := 1 to 4 do write(gr[i][j]);
    write(' ');
    for j := 1 to 4 do write(gr2[i, j]);
    writeln
  end;
  writeln('comparing names');
  names[1] := 'apple   '; names[2] := 'apricot '; names[3] := 'apple   ';
  names[4] := 'banana  '; names[5] := 'Apple   '; names[6] := 'apples  ';
  for i := 1 to 5 do cmp(names[i], names[i + 1]);
  cmp(names[1], names[3]);
  cmp(names[6], names[1]);
  tmp := names[4];
  cmp(tmp, names[4]);
  writeln('sorted names');
  for i := 1 to n - 1 do
    for j := i + 1 to n do
      if names[j] < names[i] then
      begin
        tmp := names[i]; names[i] := names[j]; names[j] := tmp
      end;
  for i := 1 to n do write(names[i], '|');
  writeln;
  if names[1] = 'Apple   ' then writeln('first is Apple');
  if names[n] > 'apricot ' then writeln('last is after apricot')
end.
