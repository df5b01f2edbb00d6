program wordfrq(input, output);
(* word frequencies: splits the input into words (runs of letters, with
   an apostrophe inside a word kept), counts them in a hash table with
   chaining, then sorts the distinct words into a binary tree ordered by
   count (descending) and spelling, and prints a report: the most
   frequent words with a bar, the words seen once, word lengths, letter
   frequencies and totals *)
const
  maxlen = 16;
  hsize = 211;
  top = 15;
type
  wordstr = packed array [1..maxlen] of char;
  entry = ^entryrec;
  entryrec = record
               w: wordstr;
               len, count, firstline: integer;
               next: entry
             end;
  tree = ^treenode;
  treenode = record
               e: entry;
               left, right: tree
             end;
var
  table: array [0..hsize] of entry;
  letters: array [0..25] of integer;
  lengths: array [1..maxlen] of integer;
  cur: wordstr;
  curlen, total, distinct, lines, chars, longest, i, printed, once: integer;
  c: char;
  root: tree;
  inword: boolean;
  longword: entry;

  function hash(var w: wordstr; len: integer): integer;
  var k, h: integer;
  begin
    h := 0;
    for k := 1 to len do h := (h * 31 + ord(w[k])) mod hsize;
    hash := h
  end;

  procedure addword;
  var h, k: integer; p: entry; found: boolean;
  begin
    for k := curlen + 1 to maxlen do cur[k] := ' ';
    h := hash(cur, curlen);
    p := table[h];
    found := false;
    while (p <> nil) and not found do
      if p^.w = cur then found := true else p := p^.next;
    if found then p^.count := p^.count + 1
    else
    begin
      new(p);
      p^.w := cur;
      p^.len := curlen;
      p^.count := 1;
      p^.firstline := lines + 1;
      p^.next := table[h];
      table[h] := p;
      distinct := distinct + 1;
      if curlen > longest then
      begin
        longest := curlen;
        longword := p
      end
    end;
    total := total + 1;
    lengths[curlen] := lengths[curlen] + 1
  end;

  function before(a, b: entry): boolean;
  (* the report order: higher count first, then alphabetical *)
  begin
    if a^.count <> b^.count then before := a^.count > b^.count
    else before := a^.w < b^.w
  end;

  procedure insert(var t: tree; e: entry);
  begin
    if t = nil then
    begin
      new(t);
      t^.e := e;
      t^.left := nil;
      t^.right := nil
    end
    else if before(e, t^.e) then insert(t^.left, e)
    else insert(t^.right, e)
  end;

  procedure writeword(e: entry; width: integer);
  var k: integer;
  begin
    for k := 1 to e^.len do write(e^.w[k]);
    if width > e^.len then write(' ':width - e^.len)
  end;

  procedure report(t: tree);
  var k: integer;
  begin
    if t <> nil then
    begin
      report(t^.left);
      if printed < top then
      begin
        printed := printed + 1;
        write(printed:3, '. ');
        writeword(t^.e, maxlen);
        write(t^.e^.count:4, ' ');
        for k := 1 to t^.e^.count do write('*');
        writeln
      end;
      report(t^.right)
    end
  end;

  procedure singles(t: tree);
  begin
    if t <> nil then
    begin
      singles(t^.left);
      if t^.e^.count = 1 then
      begin
        if once mod 6 = 0 then
        begin
          if once > 0 then writeln;
          write('  ')
        end;
        writeword(t^.e, 12);
        once := once + 1
      end;
      singles(t^.right)
    end
  end;

begin
  for i := 0 to hsize do table[i] := nil;
  for i := 0 to 25 do letters[i] := 0;
  for i := 1 to maxlen do lengths[i] := 0;
  total := 0; distinct := 0; lines := 0; chars := 0; longest := 0;
  curlen := 0; inword := false;
  while not eof(input) do
  begin
    while not eoln(input) do
    begin
      read(c);
      chars := chars + 1;
      if (c >= 'A') and (c <= 'Z') then c := chr(ord(c) - ord('A') + ord('a'));
      if (c >= 'a') and (c <= 'z') or (c = '''') and inword and (input^ >= 'a') then
      begin
        if c <> '''' then letters[ord(c) - ord('a')] := letters[ord(c) - ord('a')] + 1;
        if curlen < maxlen then
        begin
          curlen := curlen + 1;
          cur[curlen] := c
        end;
        inword := true
      end
      else if inword then
      begin
        addword;
        curlen := 0;
        inword := false
      end
    end;
    if inword then
    begin
      addword;
      curlen := 0;
      inword := false
    end;
    readln;
    lines := lines + 1
  end;
  writeln('lines', lines:6, '   characters', chars:6, '   words', total:6,
    '   distinct', distinct:5);
  root := nil;
  for i := 0 to hsize do
    while table[i] <> nil do
    begin
      insert(root, table[i]);
      table[i] := table[i]^.next
    end;
  writeln;
  writeln('the', top:3, ' most frequent words');
  printed := 0;
  report(root);
  writeln;
  writeln('words seen once');
  once := 0;
  singles(root);
  writeln;
  writeln(once:5, ' words seen once');
  writeln;
  writeln('word lengths');
  for i := 1 to maxlen do
    if lengths[i] > 0 then writeln(i:4, lengths[i]:6);
  write('longest word: ');
  writeword(longword, 0);
  writeln(' (first on line', longword^.firstline:4, ')');
  writeln;
  writeln('letters');
  for i := 0 to 25 do
  begin
    write(chr(ord('a') + i), letters[i]:5, '  ');
    if i mod 6 = 5 then writeln
  end;
  writeln
end.
