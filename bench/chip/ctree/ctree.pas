program ctree(output);
(* benchmark: pointer structures.  Builds a binary search tree of 5000
   pseudo-random keys with new, searches it for hits and misses, walks it
   in order, builds and reverses linked lists, and gives all of it back
   with release before the next round *)
const
  nkeys = 300;
  rounds = 2;
type
  tree = ^node;
  node = record
           key, count: integer;
           left, right: tree
         end;
  list = ^cell;
  cell = record
           value: integer;
           next: list
         end;
var
  root: tree;
  heap: ^integer;
  seed, round, i, hits, misses, depth, sum, prev, sorted, len: integer;
  l, p, q: list;

  function random(n: integer): integer;
  var hi, lo: integer;
  begin
    hi := seed div 127773;
    lo := seed mod 127773;
    seed := 16807 * lo - 2836 * hi;
    if seed <= 0 then seed := seed + 2147483647;
    random := seed mod n
  end;

  procedure insert(k: integer);
  var p, q: tree; found: boolean;
  begin
    if root = nil then
    begin
      new(root);
      root^.key := k; root^.count := 1;
      root^.left := nil; root^.right := nil
    end
    else
    begin
      p := root;
      found := false;
      repeat
        q := p;
        if k < p^.key then p := p^.left
        else if k > p^.key then p := p^.right
        else
        begin
          p^.count := p^.count + 1;
          found := true
        end
      until found or (p = nil);
      if not found then
      begin
        new(p);
        p^.key := k; p^.count := 1;
        p^.left := nil; p^.right := nil;
        if k < q^.key then q^.left := p else q^.right := p
      end
    end
  end;

  function search(k: integer): boolean;
  var p: tree;
  begin
    search := false;
    p := root;
    while p <> nil do
      if k = p^.key then
      begin
        search := true;
        p := nil
      end
      else if k < p^.key then p := p^.left
      else p := p^.right
  end;

  function height(t: tree): integer;
  var a, b: integer;
  begin
    if t = nil then height := 0
    else
    begin
      a := height(t^.left);
      b := height(t^.right);
      if a > b then height := a + 1 else height := b + 1
    end
  end;

  procedure walk(t: tree);
  begin
    if t <> nil then
    begin
      walk(t^.left);
      if t^.key < prev then sorted := 0;
      prev := t^.key;
      sum := (sum + t^.key * t^.count) mod 1000003;
      walk(t^.right)
    end
  end;

begin
  seed := 12345;
  for round := 1 to rounds do
  begin
    mark(heap);
    root := nil;
    for i := 1 to nkeys do insert(random(20000));
    hits := 0; misses := 0;
    for i := 1 to nkeys do
      if search(random(20000)) then hits := hits + 1 else misses := misses + 1;
    depth := height(root);
    sum := 0; prev := -1; sorted := 1;
    walk(root);
    l := nil;
    for i := 1 to 2000 do
    begin
      new(p);
      p^.value := i;
      p^.next := l;
      l := p
    end;
    q := nil;
    while l <> nil do
    begin
      p := l^.next;
      l^.next := q;
      q := l;
      l := p
    end;
    len := 0;
    while q <> nil do
    begin
      len := len + q^.value;
      q := q^.next
    end;
    if round mod 1 = 0 then
      writeln('round', round:3, ': height', depth:3, '  hits', hits:5, '  misses', misses:5,
        '  sorted', sorted:2, '  sum', sum:8, '  list', len:8);
    release(heap)
  end
end.
