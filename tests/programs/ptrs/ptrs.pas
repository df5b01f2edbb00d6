program ptrs(output);
(* pointers: new of records of several sizes (one cell to a hundred),
   singly and doubly linked lists, a queue, a binary search tree with
   insert, search and in-order walk, pointers to pointers, pointers in
   arrays and records, nil tests, pointer comparison, and mark/release
   giving back the heap *)
type
  ip = ^integer;
  big = record
          tag: integer;
          data: array [1..100] of integer
        end;
  bp = ^big;
  dl = ^dnode;
  dnode = record
            key: integer;
            prev, next: dl
          end;
  tree = ^tnode;
  tnode = record
            key, count: integer;
            left, right: tree
          end;
  pp = ^ip;
  shape = (dot, box);
  sp = ^srec;
  srec = record
           id: integer;
           case kind: shape of
             dot: (x: integer);
             box: (w, h: integer)
         end;
var
  a, b, c: ip;
  pb, pb2: bp;
  head, tail, d: dl;
  root, t: tree;
  ptp: pp;
  heap: ^integer;
  cells: array [1..10] of ip;
  s1, s2: sp;
  i, j, k, sum, seed: integer;
  found: boolean;

  function random(n: integer): integer;
  begin
    seed := (seed * 1103 + 12345) mod 32768;
    random := seed mod n
  end;

  procedure append(k: integer);
  var p: dl;
  begin
    new(p);
    p^.key := k;
    p^.next := nil;
    p^.prev := tail;
    if tail = nil then head := p else tail^.next := p;
    tail := p
  end;

  procedure remove(p: dl);
  begin
    if p^.prev = nil then head := p^.next else p^.prev^.next := p^.next;
    if p^.next = nil then tail := p^.prev else p^.next^.prev := p^.prev
  end;

  procedure showlist;
  var p: dl;
  begin
    p := head;
    write('forward:');
    while p <> nil do
    begin
      write(p^.key:4);
      p := p^.next
    end;
    write('  backward:');
    p := tail;
    while p <> nil do
    begin
      write(p^.key:4);
      p := p^.prev
    end;
    writeln
  end;

  procedure insert(var t: tree; k: integer);
  begin
    if t = nil then
    begin
      new(t);
      t^.key := k; t^.count := 1;
      t^.left := nil; t^.right := nil
    end
    else if k < t^.key then insert(t^.left, k)
    else if k > t^.key then insert(t^.right, k)
    else t^.count := t^.count + 1
  end;

  function search(t: tree; k: integer): tree;
  begin
    while t <> nil do
      if k = t^.key then
      begin
        search := t;
        t := nil
      end
      else
      begin
        if k < t^.key then t := t^.left else t := t^.right;
        search := nil
      end
  end;

  procedure inorder(t: tree);
  begin
    if t <> nil then
    begin
      inorder(t^.left);
      write(t^.key:3);
      if t^.count > 1 then write('x', t^.count:1);
      inorder(t^.right)
    end
  end;

  function height(t: tree): integer;
  var l, r: integer;
  begin
    if t = nil then height := 0
    else
    begin
      l := height(t^.left); r := height(t^.right);
      if l > r then height := l + 1 else height := r + 1
    end
  end;

  function nodes(t: tree): integer;
  begin
    if t = nil then nodes := 0
    else nodes := 1 + nodes(t^.left) + nodes(t^.right)
  end;

begin
  writeln('single cells');
  new(a); new(b);
  a^ := 5; b^ := 7;
  c := a;
  c^ := c^ + b^;
  writeln(a^:4, b^:4, c^:4);
  if a = c then writeln('a = c');
  if a <> b then writeln('a <> b');
  c := nil;
  if c = nil then writeln('c is nil');
  new(ptp);
  ptp^ := b;
  ptp^^ := ptp^^ * 10;
  writeln('through a pointer to a pointer:', b^:4);
  for i := 1 to 10 do
  begin
    new(cells[i]);
    cells[i]^ := i * i
  end;
  sum := 0;
  for i := 10 downto 1 do sum := sum + cells[i]^;
  writeln('sum of squares', sum:5);
  cells[3] := cells[4];
  cells[3]^ := -1;
  writeln(cells[4]^:3);
  writeln('a large record');
  new(pb);
  pb^.tag := 99;
  for i := 1 to 100 do pb^.data[i] := i;
  new(pb2);
  pb2^ := pb^;
  pb2^.data[50] := 0;
  sum := 0;
  for i := 1 to 100 do sum := sum + pb^.data[i] - pb2^.data[i];
  writeln('tag', pb2^.tag:3, ' difference', sum:4);
  writeln('variant records on the heap');
  new(s1); new(s2);
  s1^.id := 1; s1^.kind := dot; s1^.x := 42;
  s2^.id := 2; s2^.kind := box; s2^.w := 3; s2^.h := 4;
  with s2^ do writeln(id:2, ord(kind):2, w * h:3);
  with s1^ do writeln(id:2, ord(kind):2, x:3);
  writeln('a doubly linked list');
  head := nil; tail := nil;
  for i := 1 to 8 do append(i * 11);
  showlist;
  d := head^.next^.next;
  remove(d);
  remove(head);
  remove(tail);
  showlist;
  d := head;
  while d <> nil do
  begin
    d^.key := d^.key + 1;
    d := d^.next
  end;
  showlist;
  writeln('mark and release');
  mark(heap);
  new(c);
  cells[1] := c;
  root := nil;
  seed := 7;
  for i := 1 to 60 do insert(root, random(50));
  inorder(root);
  writeln;
  writeln('nodes', nodes(root):4, ' height', height(root):4);
  found := true;
  for i := 0 to 9 do
  begin
    t := search(root, i * 5);
    if t = nil then write(i * 5:3, '-') else write(i * 5:3, '+')
  end;
  writeln;
  release(heap);
  new(a);
  if a = cells[1] then writeln('release gave the heap back');
  new(b);
  root := nil;
  for i := 1 to 15 do insert(root, (i * 7) mod 16);
  inorder(root);
  writeln;
  writeln('nodes', nodes(root):4, ' height', height(root):4);
  (* a list built in a loop and reversed in place *)
  head := nil;
  for i := 1 to 6 do
  begin
    new(d);
    d^.key := i;
    d^.prev := nil;
    d^.next := head;
    head := d
  end;
  tail := nil;
  while head <> nil do
  begin
    d := head^.next;
    head^.next := tail;
    tail := head;
    head := d
  end;
  d := tail;
  while d <> nil do
  begin
    write(d^.key:2);
    d := d^.next
  end;
  writeln
end.
