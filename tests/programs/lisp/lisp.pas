program lisp(input, output);
(* a small Lisp interpreter: it reads expressions from the input, prints
   each one as it was read and then its value.  Cells live in arrays
   (tag, car, cdr) and are reclaimed by a mark-and-sweep collector whose
   roots are the global environment, the symbol table and a stack of the
   values the evaluator is holding.  Special forms: quote (also 'x), if,
   cond, define, lambda, let, begin, and, or, set!.  Built-in functions:
   + - * quotient remainder = < > car cdr cons list null? atom? eq? not
   number? display newline *)
const
  maxcell = 4000;
  maxsym = 120;
  poolsize = 1000;
  maxroot = 1500;
  namelen = 24;
type
  tags = (tfree, tnum, tsym, tcons, tprim, tfunc);
  ident = packed array [1..namelen] of char;
var
  tag: array [1..maxcell] of tags;
  car, cdr: array [1..maxcell] of integer;
  marked: array [1..maxcell] of boolean;
  freelist, nfree, gcruns, reclaimed: integer;
  pool: array [1..poolsize] of char;
  poolfill: integer;
  symtab: array [1..maxsym] of integer;
  nsyms: integer;
  roots: array [1..maxroot] of integer;
  rsp: integer;
  genv: integer;
  err: boolean;
  ch: char;
  atend: boolean;
  token: ident;
  toklen: integer;
  symquote, symif, symcond, symdefin, symlambd, symlet, symbegin, symand,
  symor, symset, symt, symelse: integer;
  nprims: integer;
  expr, val, i: integer;

procedure lisperror(n: integer);
begin
  if not err then
  begin
    write('*** error: ');
    case n of
      1: writeln('out of cells');
      2: writeln('unbound symbol');
      3: writeln('not a function');
      4: writeln('number expected');
      5: writeln('list expected');
      6: writeln('bad special form');
      7: writeln('unexpected )');
      8: writeln('division by zero');
      9: writeln('wrong number of arguments');
      10: writeln('too deep')
    end;
    err := true
  end
end;

procedure push(x: integer);
begin
  if rsp >= maxroot then lisperror(10)
  else
  begin
    rsp := rsp + 1;
    roots[rsp] := x
  end
end;

procedure mark(x: integer);
begin
  while x <> 0 do
    if marked[x] then x := 0
    else
    begin
      marked[x] := true;
      if (tag[x] = tcons) or (tag[x] = tfunc) then
      begin
        mark(car[x]);
        x := cdr[x]
      end
      else x := 0
    end
end;

procedure collect;
var k: integer;
begin
  gcruns := gcruns + 1;
  for k := 1 to maxcell do marked[k] := false;
  mark(genv);
  for k := 1 to nsyms do mark(symtab[k]);
  for k := 1 to rsp do mark(roots[k]);
  freelist := 0; nfree := 0;
  for k := maxcell downto 1 do
    if not marked[k] then
    begin
      tag[k] := tfree;
      car[k] := 0;
      cdr[k] := freelist;
      freelist := k;
      nfree := nfree + 1
    end;
  reclaimed := reclaimed + nfree
end;

function alloc(t: tags; a, d: integer): integer;
(* a new cell; a and d are kept alive while the collector runs *)
var c, saved: integer;
begin
  if freelist = 0 then
  begin
    saved := rsp;
    push(a); push(d);
    collect;
    rsp := saved
  end;
  if freelist = 0 then
  begin
    lisperror(1);
    alloc := 0
  end
  else
  begin
    c := freelist;
    freelist := cdr[c];
    nfree := nfree - 1;
    tag[c] := t; car[c] := a; cdr[c] := d;
    alloc := c
  end
end;

function cons(a, d: integer): integer;
begin
  cons := alloc(tcons, a, d)
end;

function mknum(v: integer): integer;
begin
  mknum := alloc(tnum, v, 0)
end;

function iscons(x: integer): boolean;
begin
  if x = 0 then iscons := false else iscons := tag[x] = tcons
end;

function first(x: integer): integer;
begin
  if iscons(x) then first := car[x]
  else
  begin
    if x <> 0 then lisperror(5);
    first := 0
  end
end;

function rest(x: integer): integer;
begin
  if iscons(x) then rest := cdr[x]
  else
  begin
    if x <> 0 then lisperror(5);
    rest := 0
  end
end;

function intern(var name: ident; len: integer): integer;
var k, j, s, start: integer; same: boolean;
begin
  s := 0;
  k := 1;
  while (s = 0) and (k <= nsyms) do
  begin
    start := car[symtab[k]];
    if cdr[symtab[k]] = len then
    begin
      same := true;
      for j := 1 to len do
        if pool[start + j - 1] <> name[j] then same := false;
      if same then s := symtab[k]
    end;
    k := k + 1
  end;
  if s = 0 then
  begin
    for j := 1 to len do pool[poolfill + j - 1] := name[j];
    s := alloc(tsym, poolfill, len);
    poolfill := poolfill + len;
    nsyms := nsyms + 1;
    symtab[nsyms] := s
  end;
  intern := s
end;

function internstr(s: ident): integer;
(* interns a name given as a constant padded with blanks *)
var len: integer;
begin
  len := namelen;
  while s[len] = ' ' do len := len - 1;
  internstr := intern(s, len)
end;

procedure defprim(s: ident);
var sym, p, pair, saved: integer;
begin
  saved := rsp;
  nprims := nprims + 1;
  sym := internstr(s);
  p := alloc(tprim, nprims, 0);
  push(p);
  pair := cons(sym, p);
  push(pair);
  genv := cons(pair, genv);
  rsp := saved
end;

procedure printexp(x: integer);
var k: integer;
begin
  if x = 0 then write('()')
  else
    case tag[x] of
      tnum: write(car[x]:1);
      tsym: for k := car[x] to car[x] + cdr[x] - 1 do write(pool[k]);
      tprim: write('#<primitive ', car[x]:1, '>');
      tfunc: write('#<lambda>');
      tfree: write('#<free>');
      tcons: begin
               write('(');
               printexp(car[x]);
               x := cdr[x];
               while iscons(x) do
               begin
                 write(' ');
                 printexp(car[x]);
                 x := cdr[x]
               end;
               if x <> 0 then
               begin
                 write(' . ');
                 printexp(x)
               end;
               write(')')
             end
    end
end;

(* the reader *)

procedure nextch;
begin
  if eof(input) then
  begin
    atend := true;
    ch := ' '
  end
  else if eoln(input) then
  begin
    readln;
    ch := ' '
  end
  else read(ch)
end;

procedure skipspace;
var incomment: boolean;
begin
  incomment := false;
  while not atend and ((ch = ' ') or (ch = ';') or incomment) do
  begin
    if ch = ';' then incomment := true;
    if incomment and eoln(input) then incomment := false;
    nextch
  end
end;

function delimiter(c: char): boolean;
begin
  delimiter := (c = ' ') or (c = '(') or (c = ')') or (c = '''') or (c = ';')
end;

function readexp: integer;
var head, tail, c, x, saved, v, k: integer; neg, isnum: boolean;
begin
  saved := rsp;
  skipspace;
  readexp := 0;
  if atend then readexp := 0
  else if ch = '(' then
  begin
    nextch;
    head := 0; tail := 0;
    skipspace;
    while not atend and (ch <> ')') and not err do
    begin
      x := readexp;
      push(x);
      c := cons(x, 0);
      if head = 0 then
      begin
        head := c;
        push(head)
      end
      else cdr[tail] := c;
      tail := c;
      skipspace
    end;
    nextch;
    readexp := head
  end
  else if ch = ')' then
  begin
    nextch;
    lisperror(7)
  end
  else if ch = '''' then
  begin
    nextch;
    x := readexp;
    push(x);
    x := cons(x, 0);
    push(x);
    readexp := cons(symquote, x)
  end
  else
  begin
    toklen := 0;
    while not atend and not delimiter(ch) do
    begin
      if toklen < namelen then
      begin
        toklen := toklen + 1;
        token[toklen] := ch
      end;
      nextch
    end;
    neg := token[1] = '-';
    isnum := (toklen > 1) or not neg;
    k := 1;
    if neg then k := 2;
    for k := k to toklen do
      if (token[k] < '0') or (token[k] > '9') then isnum := false;
    if isnum then
    begin
      v := 0;
      k := 1;
      if neg then k := 2;
      for k := k to toklen do v := v * 10 + ord(token[k]) - ord('0');
      if neg then v := -v;
      readexp := mknum(v)
    end
    else readexp := intern(token, toklen)
  end;
  rsp := saved
end;

(* the evaluator *)

function lookup(s, env: integer): integer;
var e, found: integer;
begin
  found := 0;
  e := env;
  while (found = 0) and (e <> 0) do
  begin
    if car[car[e]] = s then found := car[e];
    e := cdr[e]
  end;
  e := genv;
  while (found = 0) and (e <> 0) do
  begin
    if car[car[e]] = s then found := car[e];
    e := cdr[e]
  end;
  if found = 0 then
  begin
    write('*** ');
    printexp(s);
    writeln;
    lisperror(2)
  end;
  lookup := found
end;

function number(x: integer): integer;
begin
  number := 0;
  if x = 0 then lisperror(4)
  else if tag[x] <> tnum then lisperror(4)
  else number := car[x]
end;

function truth(b: boolean): integer;
begin
  if b then truth := symt else truth := 0
end;

function eval(x, env: integer): integer; forward;

function evalseq(body, env: integer): integer;
var r: integer;
begin
  r := 0;
  while iscons(body) and not err do
  begin
    r := eval(car[body], env);
    body := cdr[body]
  end;
  evalseq := r
end;

function evlist(l, env: integer): integer;
var head, tail, c, v, saved: integer;
begin
  saved := rsp;
  head := 0; tail := 0;
  while iscons(l) and not err do
  begin
    v := eval(car[l], env);
    push(v);
    c := cons(v, 0);
    if head = 0 then
    begin
      head := c;
      push(head)
    end
    else cdr[tail] := c;
    tail := c;
    l := cdr[l]
  end;
  rsp := saved;
  evlist := head
end;

function count(l: integer): integer;
var n: integer;
begin
  n := 0;
  while iscons(l) do
  begin
    n := n + 1;
    l := cdr[l]
  end;
  count := n
end;

function primitive(code, args: integer): integer;
var a, b, r, n: integer;
begin
  r := 0;
  n := count(args);
  a := first(args);
  b := first(rest(args));
  case code of
    1, 3: begin (* + * *)
            if code = 1 then r := 0 else r := 1;
            while iscons(args) and not err do
            begin
              if code = 1 then r := r + number(car[args])
              else r := r * number(car[args]);
              args := cdr[args]
            end;
            r := mknum(r)
          end;
    2: if n = 1 then r := mknum(-number(a))
       else
       begin
         r := number(a);
         args := cdr[args];
         while iscons(args) and not err do
         begin
           r := r - number(car[args]);
           args := cdr[args]
         end;
         r := mknum(r)
       end;
    4, 5: if n <> 2 then lisperror(9)
          else if number(b) = 0 then lisperror(8)
          else if code = 4 then r := mknum(number(a) div number(b))
          else r := mknum(number(a) - number(a) div number(b) * number(b));
    6: r := truth(number(a) = number(b));
    7: r := truth(number(a) < number(b));
    8: r := truth(number(a) > number(b));
    9: r := first(a);
    10: r := rest(a);
    11: if n <> 2 then lisperror(9) else r := cons(a, b);
    12: r := args;
    13: r := truth(a = 0);
    14: r := truth(not iscons(a));
    15: if (a <> 0) and (b <> 0) then
        begin
          if (tag[a] = tnum) and (tag[b] = tnum) then r := truth(car[a] = car[b])
          else r := truth(a = b)
        end
        else r := truth(a = b);
    16: r := truth(a = 0);
    17: if a = 0 then r := 0 else r := truth(tag[a] = tnum);
    18: begin
          printexp(a);
          r := a
        end;
    19: writeln
  end;
  primitive := r
end;

function apply(f, args: integer): integer;
var params, env, pair, saved, r: integer;
begin
  saved := rsp;
  r := 0;
  if f = 0 then lisperror(3)
  else if tag[f] = tprim then r := primitive(car[f], args)
  else if tag[f] <> tfunc then lisperror(3)
  else
  begin
    params := car[car[f]];
    env := cdr[f];
    while iscons(params) and not err do
    begin
      if not iscons(args) then lisperror(9)
      else
      begin
        pair := cons(car[params], car[args]);
        push(pair);
        env := cons(pair, env);
        push(env);
        args := cdr[args]
      end;
      params := cdr[params]
    end;
    if params <> 0 then
    begin
      (* a final symbol takes the remaining arguments *)
      pair := cons(params, args);
      push(pair);
      env := cons(pair, env);
      push(env)
    end
    else if args <> 0 then lisperror(9);
    if not err then r := evalseq(cdr[car[f]], env)
  end;
  rsp := saved;
  apply := r
end;

function eval;
var head, r, saved, f, args, name, pair, b, clause, newenv, v: integer;
    done: boolean;
begin
  saved := rsp;
  push(x); push(env);
  r := 0;
  if err or (x = 0) then r := 0
  else if rsp > maxroot - 20 then lisperror(10)
  else
    case tag[x] of
      tnum, tprim, tfunc, tfree: r := x;
      tsym: begin
              pair := lookup(x, env);
              if pair <> 0 then r := cdr[pair]
            end;
      tcons:
        begin
          head := car[x];
          if head = symquote then r := first(cdr[x])
          else if head = symif then
          begin
            v := eval(first(cdr[x]), env);
            if err then r := 0
            else if v <> 0 then r := eval(first(rest(cdr[x])), env)
            else r := evalseq(rest(rest(cdr[x])), env)
          end
          else if head = symcond then
          begin
            clause := cdr[x];
            done := false;
            while iscons(clause) and not done and not err do
            begin
              if first(car[clause]) = symelse then v := symt
              else v := eval(first(car[clause]), env);
              if v <> 0 then
              begin
                done := true;
                if rest(car[clause]) = 0 then r := v
                else r := evalseq(rest(car[clause]), env)
              end;
              clause := cdr[clause]
            end
          end
          else if head = symdefin then
          begin
            name := first(cdr[x]);
            if iscons(name) then
            begin
              (* (define (f args) body) *)
              v := cons(cdr[name], rest(cdr[x]));
              push(v);
              v := alloc(tfunc, v, env);
              name := car[name]
            end
            else v := eval(first(rest(cdr[x])), env);
            push(v);
            if not err then
            begin
              b := genv;
              pair := 0;
              while (pair = 0) and (b <> 0) do
              begin
                if car[car[b]] = name then pair := car[b];
                b := cdr[b]
              end;
              if pair <> 0 then cdr[pair] := v
              else
              begin
                pair := cons(name, v);
                push(pair);
                genv := cons(pair, genv)
              end;
              r := name
            end
          end
          else if head = symlambd then r := alloc(tfunc, cdr[x], env)
          else if head = symlet then
          begin
            newenv := env;
            b := first(cdr[x]);
            while iscons(b) and not err do
            begin
              v := eval(first(rest(car[b])), env);
              push(v);
              pair := cons(first(car[b]), v);
              push(pair);
              newenv := cons(pair, newenv);
              push(newenv);
              b := cdr[b]
            end;
            r := evalseq(rest(cdr[x]), newenv)
          end
          else if head = symbegin then r := evalseq(cdr[x], env)
          else if (head = symand) or (head = symor) then
          begin
            b := cdr[x];
            if head = symand then r := symt else r := 0;
            done := false;
            while iscons(b) and not done and not err do
            begin
              r := eval(car[b], env);
              if (head = symand) = (r = 0) then done := true;
              b := cdr[b]
            end
          end
          else if head = symset then
          begin
            pair := lookup(first(cdr[x]), env);
            v := eval(first(rest(cdr[x])), env);
            if pair <> 0 then cdr[pair] := v;
            r := v
          end
          else
          begin
            f := eval(head, env);
            push(f);
            args := evlist(cdr[x], env);
            push(args);
            if not err then r := apply(f, args)
          end
        end
    end;
  rsp := saved;
  eval := r
end;

begin
  freelist := 0;
  for i := maxcell downto 1 do
  begin
    tag[i] := tfree;
    car[i] := 0;
    cdr[i] := freelist;
    freelist := i
  end;
  nfree := maxcell; gcruns := 0; reclaimed := 0;
  poolfill := 1; nsyms := 0; rsp := 0; genv := 0; err := false;
  nprims := 0;
  symquote := internstr('quote                   ');
  symif := internstr('if                      ');
  symcond := internstr('cond                    ');
  symdefin := internstr('define                  ');
  symlambd := internstr('lambda                  ');
  symlet := internstr('let                     ');
  symbegin := internstr('begin                   ');
  symand := internstr('and                     ');
  symor := internstr('or                      ');
  symset := internstr('set!                    ');
  symt := internstr('t                       ');
  symelse := internstr('else                    ');
  defprim('+                       '); defprim('-                       ');
  defprim('*                       '); defprim('quotient                ');
  defprim('remainder               '); defprim('=                       ');
  defprim('<                       '); defprim('>                       ');
  defprim('car                     '); defprim('cdr                     ');
  defprim('cons                    '); defprim('list                    ');
  defprim('null?                   '); defprim('atom?                   ');
  defprim('eq?                     '); defprim('not                     ');
  defprim('number?                 '); defprim('display                 ');
  defprim('newline                 ');
  atend := false;
  ch := ' ';
  skipspace;
  while not atend do
  begin
    err := false;
    rsp := 0;
    expr := readexp;
    if not err then
    begin
      push(expr);
      write('> ');
      printexp(expr);
      writeln;
      val := eval(expr, 0);
      if not err then
      begin
        printexp(val);
        writeln
      end
    end;
    skipspace
  end;
  writeln('symbols', nsyms:4, ', collections', gcruns:4, ', cells reclaimed', reclaimed:7,
    ', free now', nfree:5)
end.
