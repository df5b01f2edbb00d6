program cmixed(output);
(* benchmark: a mixture.  A small stack machine interpreted with a case
   statement (it counts primes and sums a series), integer matrix
   products, a hash table of records with chaining, and a text justifier
   that builds lines in a packed array of char *)
const
  msize = 8;
  hsize = 101;
  nrec = 200;
  codelen = 64;
type
  opcode = (push, load, store, add, sub, mul, dvd, md, jmp, jz, jlt, halt, incr, dup);
  instr = record
            op: opcode;
            arg: integer
          end;
  matrix = array [1..msize, 1..msize] of integer;
  rec = record
          key, value, next: integer
        end;
  line = packed array [1..60] of char;
var
  code: array [0..codelen] of instr;
  mem: array [0..15] of integer;
  stack: array [1..50] of integer;
  ncode, steps: integer;
  a, b, c: matrix;
  recs: array [1..nrec] of rec;
  heads: array [0..hsize] of integer;
  out: line;
  seed, i, j, k, r, found, total, trace: integer;

  function random(n: integer): integer;
  var hi, lo: integer;
  begin
    hi := seed div 127773;
    lo := seed mod 127773;
    seed := 16807 * lo - 2836 * hi;
    if seed <= 0 then seed := seed + 2147483647;
    random := seed mod n
  end;

  procedure emit(o: opcode; x: integer);
  begin
    code[ncode].op := o;
    code[ncode].arg := x;
    ncode := ncode + 1
  end;

  procedure run;
  var pc, sp, x: integer; going: boolean;
  begin
    pc := 0; sp := 0; going := true;
    while going do
    begin
      steps := steps + 1;
      with code[pc] do
      begin
        pc := pc + 1;
        case op of
          push: begin sp := sp + 1; stack[sp] := arg end;
          load: begin sp := sp + 1; stack[sp] := mem[arg] end;
          store: begin mem[arg] := stack[sp]; sp := sp - 1 end;
          add: begin sp := sp - 1; stack[sp] := stack[sp] + stack[sp + 1] end;
          sub: begin sp := sp - 1; stack[sp] := stack[sp] - stack[sp + 1] end;
          mul: begin sp := sp - 1; stack[sp] := stack[sp] * stack[sp + 1] end;
          dvd: begin sp := sp - 1; stack[sp] := stack[sp] div stack[sp + 1] end;
          md: begin sp := sp - 1; stack[sp] := stack[sp] mod stack[sp + 1] end;
          jmp: pc := arg;
          jz: begin
                x := stack[sp]; sp := sp - 1;
                if x = 0 then pc := arg
              end;
          jlt: begin
                 sp := sp - 2;
                 if stack[sp + 1] < stack[sp + 2] then pc := arg
               end;
          incr: mem[arg] := mem[arg] + 1;
          dup: begin sp := sp + 1; stack[sp] := stack[sp - 1] end;
          halt: going := false
        end
      end
    end
  end;

  procedure compile;
  (* mem[0] = n (the limit), mem[1] = candidate, mem[2] = divisor,
     mem[3] = count of primes, mem[4] = sum of the primes *)
  begin
    ncode := 0;
    emit(push, 2); emit(store, 1);            (* 0: cand := 2 *)
    emit(push, 0); emit(store, 3);            (* 2: count := 0 *)
    emit(push, 0); emit(store, 4);            (* 4: sum := 0 *)
    emit(load, 1); emit(load, 0); emit(jlt, 11); (* 6: if cand < n goto 11 *)
    emit(jmp, 40);                            (* 9 *)
    emit(halt, 0);                            (* 10 *)
    emit(push, 2); emit(store, 2);            (* 11: d := 2 *)
    emit(load, 2); emit(load, 2); emit(mul, 0); (* 13: d*d *)
    emit(load, 1); emit(push, 1); emit(add, 0); (* 16: cand + 1 *)
    emit(jlt, 21);                            (* 19: d*d < cand+1 -> test *)
    emit(jmp, 30);                            (* 20: prime *)
    emit(load, 1); emit(load, 2); emit(md, 0); (* 21: cand mod d *)
    emit(jz, 36);                             (* 24: divisible -> next *)
    emit(incr, 2); emit(jmp, 13);             (* 25 *)
    emit(halt, 0); emit(halt, 0); emit(halt, 0); (* 27..29 *)
    emit(incr, 3);                            (* 30: count := count + 1 *)
    emit(load, 4); emit(load, 1); emit(add, 0); emit(store, 4); (* 31 *)
    emit(halt, 0);                            (* 35 *)
    emit(incr, 1); emit(jmp, 6);              (* 36: cand := cand + 1 *)
    emit(halt, 0); emit(halt, 0);             (* 38, 39 *)
    emit(halt, 0)                             (* 40 *)
  end;

  procedure patch;
  (* the prime branch falls into a halt at 35: make it go on *)
  begin
    code[35].op := jmp;
    code[35].arg := 36
  end;

  procedure multiply;
  var i, j, k, s: integer;
  begin
    for i := 1 to msize do
      for j := 1 to msize do
      begin
        s := 0;
        for k := 1 to msize do s := s + a[i, k] * b[k, j];
        c[i, j] := s mod 10007
      end
  end;

  function lookup(key: integer): integer;
  var p: integer;
  begin
    p := heads[key mod hsize];
    while p <> 0 do
      if recs[p].key = key then
      begin
        lookup := p;
        p := 0
      end
      else
      begin
        p := recs[p].next;
        lookup := 0
      end;
    if heads[key mod hsize] = 0 then lookup := 0
  end;

  procedure justify(nwords: integer);
  (* fills a line of 60 characters with words of random length, spreading
     the spare blanks between them *)
  var lens: array [1..20] of integer;
      k, used, gaps, spare, pos, g, extra: integer;
  begin
    used := 0;
    for k := 1 to nwords do
    begin
      lens[k] := 2 + random(4);
      used := used + lens[k]
    end;
    gaps := nwords - 1;
    spare := 60 - used;
    pos := 1;
    for k := 1 to nwords do
    begin
      for g := 1 to lens[k] do
      begin
        out[pos] := chr(ord('a') + (k + g) mod 26);
        pos := pos + 1
      end;
      if k <= gaps then
      begin
        extra := spare div gaps;
        if k <= spare mod gaps then extra := extra + 1;
        for g := 1 to extra do
        begin
          out[pos] := ' ';
          pos := pos + 1
        end
      end
    end;
    while pos <= 60 do
    begin
      out[pos] := '.';
      pos := pos + 1
    end
  end;

begin
  seed := 2024;
  total := 0; trace := 0;
  compile;
  patch;
  for r := 1 to 2 do
  begin
    steps := 0;
    mem[0] := 500 + r;
    run;
    total := total + mem[3];
    if r = 2 then writeln('vm: primes below', mem[0]:5, ':', mem[3]:4, ' sum', mem[4]:8,
      ' steps', steps:8)
  end;
  for i := 1 to msize do
    for j := 1 to msize do
    begin
      a[i, j] := random(100);
      b[i, j] := random(100)
    end;
  for r := 1 to 4 do
  begin
    multiply;
    a := c
  end;
  k := 0;
  for i := 1 to msize do k := (k + c[i, i] + c[i, msize + 1 - i]) mod 10007;
  writeln('matrix trace', k:6);
  for r := 1 to 2 do
  begin
    for i := 0 to hsize do heads[i] := 0;
    for i := 1 to nrec do
    begin
      recs[i].key := random(50000);
      recs[i].value := i;
      recs[i].next := heads[recs[i].key mod hsize];
      heads[recs[i].key mod hsize] := i
    end;
    found := 0;
    for i := 1 to nrec do
      if lookup(random(50000)) <> 0 then found := found + 1;
    trace := trace + found
  end;
  writeln('hash: found', trace:6, ' of', 12 * nrec:6);
  for r := 1 to 200 do
  begin
    justify(5 + r mod 6);
    if r mod 1500 = 0 then writeln('[', out, ']')
  end;
  writeln('total', total:8)
end.
