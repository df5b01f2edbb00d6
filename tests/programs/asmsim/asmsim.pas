program asmsim(input, output);
(* a two-pass assembler and simulator for a small accumulator machine.
   The source is read from the input and kept in memory; pass one
   collects the labels, pass two encodes every line and prints a listing
   with addresses and code words, then a symbol table; when the source is
   free of errors the program runs and its output follows (asmsim and
   asmerr run this program on different inputs).

   Source lines:  [label:] [mnemonic [operand]] [; comment]
   Operands:      number, 'c' (a character), label, label+n, label-n,
                  #operand (immediate), operand,x (indexed by x)
   Mnemonics:     lda sta add sub mul div mod ldx stx inx dex cpx
                  jmp jz jnz jn jp call ret out outc hlt
   Directives:    dw value   ds count   equ value   (letter case does not
                  matter) *)
const
  maxlines = 120;
  linelen = 72;
  memsize = 512;
  maxsyms = 60;
  symlen = 8;
  nops = 25;
  maxsteps = 200000;
type
  srcline = packed array [1..linelen] of char;
  symname = packed array [1..symlen] of char;
  opname = packed array [1..4] of char;
var
  src, low: array [1..maxlines] of srcline;
  srclen: array [1..maxlines] of integer;
  nlines: integer;
  syms: array [1..maxsyms] of symname;
  symval: array [1..maxsyms] of integer;
  seen2: array [1..maxsyms] of boolean;   (* defined again in pass two *)
  nsyms: integer;
  ops: array [1..nops] of opname;
  mem: array [0..memsize] of integer;
  loc, pass, errors, i, k, ln: integer;
  cur: srcline;
  curlen, pos: integer;
  errmsg: integer;
  c: char;
  quoted: boolean;
  (* the result of parsing one line *)
  haslabel, hasop, immediate, indexed: boolean;
  labelname: symname;
  opnum, operand: integer;
  opword: opname;

procedure seterror(n: integer);
begin
  if errmsg = 0 then errmsg := n
end;

function lower(c: char): char;
begin
  if (c >= 'A') and (c <= 'Z') then lower := chr(ord(c) + 32) else lower := c
end;

function isletter(c: char): boolean;
begin
  isletter := (c >= 'a') and (c <= 'z') or (c = '_')
end;

function isdigit(c: char): boolean;
begin
  isdigit := (c >= '0') and (c <= '9')
end;

function at: char;
begin
  if pos <= curlen then at := cur[pos] else at := ';'
end;

procedure blanks;
begin
  while (pos <= curlen) and (cur[pos] = ' ') do pos := pos + 1
end;

procedure readword(var w: symname);
var k: integer;
begin
  for k := 1 to symlen do w[k] := ' ';
  k := 0;
  while isletter(at) or isdigit(at) do
  begin
    k := k + 1;
    if k <= symlen then w[k] := at;
    pos := pos + 1
  end
end;

function samesym(var a, b: symname): boolean;
var k: integer; eq: boolean;
begin
  eq := true;
  for k := 1 to symlen do
    if a[k] <> b[k] then eq := false;
  samesym := eq
end;

function findsym(var w: symname): integer;
var k, f: integer;
begin
  f := 0;
  for k := 1 to nsyms do
    if f = 0 then
      if samesym(w, syms[k]) then f := k;
  findsym := f
end;

procedure define(var w: symname; v: integer);
var k: integer;
begin
  k := findsym(w);
  if k > 0 then
  begin
    if pass = 1 then seterror(1)
    else if seen2[k] then seterror(1)
    else
    begin
      seen2[k] := true;
      if symval[k] <> v then seterror(9)
    end
  end
  else if nsyms >= maxsyms then seterror(8)
  else
  begin
    nsyms := nsyms + 1;
    syms[nsyms] := w;
    symval[nsyms] := v;
    seen2[nsyms] := pass = 2
  end
end;

procedure writesym(var w: symname; width: integer);
var k, n: integer;
begin
  n := 0;
  for k := 1 to symlen do
    if w[k] <> ' ' then
    begin
      write(w[k]);
      n := n + 1
    end;
  if width > n then write(' ':width - n)
end;

function number: integer;
var v, s: integer; w: symname;
begin
  v := 0;
  if at = '''' then
  begin
    pos := pos + 1;
    v := ord(at);
    pos := pos + 1;
    if at = '''' then pos := pos + 1 else seterror(4)
  end
  else if isdigit(at) then
    while isdigit(at) do
    begin
      v := v * 10 + ord(at) - ord('0');
      pos := pos + 1
    end
  else if isletter(at) then
  begin
    readword(w);
    s := findsym(w);
    if s > 0 then v := symval[s]
    else if pass = 2 then seterror(2)
  end
  else seterror(4);
  number := v
end;

function expression: integer;
var v: integer; neg: boolean;
begin
  neg := false;
  if at = '-' then
  begin
    neg := true;
    pos := pos + 1
  end;
  v := number;
  if neg then v := -v;
  while (at = '+') or (at = '-') do
    if at = '+' then
    begin
      pos := pos + 1;
      v := v + number
    end
    else
    begin
      pos := pos + 1;
      v := v - number
    end;
  expression := v
end;

procedure parseline;
var w: symname; k, save: integer;
begin
  pos := 1;
  haslabel := false; hasop := false; immediate := false; indexed := false;
  opnum := 0; operand := 0;
  blanks;
  if isletter(at) then
  begin
    save := pos;
    readword(w);
    if at = ':' then
    begin
      pos := pos + 1;
      haslabel := true;
      labelname := w
    end
    else pos := save
  end;
  blanks;
  if isletter(at) then
  begin
    readword(w);
    for k := 1 to 4 do opword[k] := w[k];
    hasop := true;
    opnum := 0;
    for k := 1 to nops do
      if opnum = 0 then
        if (ops[k][1] = opword[1]) and (ops[k][2] = opword[2]) and
           (ops[k][3] = opword[3]) and (ops[k][4] = opword[4]) then opnum := k;
    if (opnum = 0) or (w[5] <> ' ') then
    begin
      seterror(3);
      opnum := 0
    end;
    blanks;
    if at <> ';' then
    begin
      if at = '#' then
      begin
        immediate := true;
        pos := pos + 1
      end;
      operand := expression;
      if at = ',' then
      begin
        pos := pos + 1;
        if lower(at) = 'x' then
        begin
          indexed := true;
          pos := pos + 1
        end
        else seterror(4)
      end
    end;
    blanks;
    if at <> ';' then seterror(5)
  end
  else if at <> ';' then seterror(5)
end;

procedure encode;
(* a code word is op * 4096 + mode * 1024 + address; the directives
   dw, ds and equ are the last three entries of the table *)
var mode, k: integer;
begin
  if haslabel and (opnum <> 25) then define(labelname, loc);
  if hasop and (opnum > 0) then
    if opnum = 25 then (* equ *)
    begin
      if haslabel then define(labelname, operand) else seterror(6)
    end
    else if opnum = 24 then (* ds *)
    begin
      if pass = 2 then
        for k := loc to loc + operand - 1 do
          if (k >= 0) and (k <= memsize) then mem[k] := 0;
      loc := loc + operand
    end
    else
    begin
      if pass = 2 then
      begin
        if opnum = 23 then mem[loc] := operand (* dw *)
        else
        begin
          mode := 0;
          if immediate then mode := 1;
          if indexed then mode := mode + 2;
          if (operand < 0) or (operand > 1023) then seterror(7);
          mem[loc] := opnum * 4096 + mode * 1024 + operand mod 1024
        end
      end;
      loc := loc + 1
    end;
  if loc > memsize then seterror(10)
end;

procedure message(n: integer);
begin
  case n of
    1: write('label defined twice');
    2: write('undefined label');
    3: write('unknown mnemonic');
    4: write('bad operand');
    5: write('unexpected text');
    6: write('equ needs a label');
    7: write('address out of range');
    8: write('too many labels');
    9: write('label moved between passes');
    10: write('program too large')
  end
end;

procedure listing(n, start: integer);
var k: integer;
begin
  if hasop and (opnum > 0) and (opnum < 24) then write(start:4, mem[start]:8, '  ')
  else if hasop and (opnum = 25) then write('    ', operand:8, '  ')
  else if hasop and (opnum = 24) then write(start:4, '        ', '  ')
  else write(' ':14);
  write(n:3, '  ');
  for k := 1 to srclen[n] do write(src[n][k]);
  writeln;
  if errmsg <> 0 then
  begin
    write('*** line', n:3, ': ');
    message(errmsg);
    writeln
  end
end;

procedure assemble;
var n, start: integer;
begin
  for pass := 1 to 2 do
  begin
    loc := 0;
    for n := 1 to nlines do
    begin
      cur := low[n];
      curlen := srclen[n];
      errmsg := 0;
      start := loc;
      parseline;
      encode;
      if pass = 2 then
      begin
        listing(n, start);
        if errmsg <> 0 then errors := errors + 1
      end
    end
  end
end;

procedure run;
var acc, x, pc, sp, steps, w, op, mode, a, v: integer; going: boolean;
    stack: array [1..32] of integer;
begin
  acc := 0; x := 0; pc := 0; sp := 0; steps := 0; going := true;
  while going do
  begin
    steps := steps + 1;
    if (pc < 0) or (pc > memsize) or (steps > maxsteps) then
    begin
      writeln;
      writeln('*** stopped at', pc:5, ' after', steps:7, ' steps');
      going := false
    end
    else
    begin
      w := mem[pc];
      pc := pc + 1;
      op := w div 4096;
      mode := w div 1024 mod 4;
      a := w mod 1024;
      if mode >= 2 then a := a + x;
      if odd(mode) then v := a
      else if (a >= 0) and (a <= memsize) then v := mem[a]
      else v := 0;
      case op of
        1: acc := v;                                (* lda *)
        2: if (a >= 0) and (a <= memsize) then mem[a] := acc; (* sta *)
        3: acc := acc + v;
        4: acc := acc - v;
        5: acc := acc * v;
        6: if v = 0 then
           begin
             writeln;
             writeln('*** division by zero at', pc - 1:5);
             going := false
           end
           else acc := acc div v;
        7: if v <= 0 then
           begin
             writeln;
             writeln('*** bad modulus at', pc - 1:5);
             going := false
           end
           else acc := acc mod v;
        8: x := v;                                  (* ldx *)
        9: if (a >= 0) and (a <= memsize) then mem[a] := x; (* stx *)
        10: x := x + 1;                             (* inx *)
        11: x := x - 1;                             (* dex *)
        12: acc := x - v;                           (* cpx: acc := x - operand *)
        13: pc := a;                                (* jmp *)
        14: if acc = 0 then pc := a;
        15: if acc <> 0 then pc := a;
        16: if acc < 0 then pc := a;
        17: if acc > 0 then pc := a;
        18: if sp >= 32 then
            begin
              writeln;
              writeln('*** stack overflow at', pc - 1:5);
              going := false
            end
            else
            begin
              sp := sp + 1;
              stack[sp] := pc;
              pc := a
            end;
        19: if sp = 0 then going := false
            else
            begin
              pc := stack[sp];
              sp := sp - 1
            end;
        20: write(acc:1, ' ');                      (* out *)
        21: if acc = 10 then writeln else write(chr(acc mod 256)); (* outc *)
        22: going := false;                         (* hlt *)
        0, 23, 24, 25:
           begin
             writeln;
             writeln('*** not an instruction at', pc - 1:5);
             going := false
           end
      end
    end
  end;
  writeln;
  writeln('halted after', steps:7, ' steps, acc', acc:7, ', x', x:5)
end;

begin
  ops[1] := 'lda '; ops[2] := 'sta '; ops[3] := 'add '; ops[4] := 'sub ';
  ops[5] := 'mul '; ops[6] := 'div '; ops[7] := 'mod '; ops[8] := 'ldx ';
  ops[9] := 'stx '; ops[10] := 'inx '; ops[11] := 'dex '; ops[12] := 'cpx ';
  ops[13] := 'jmp '; ops[14] := 'jz  '; ops[15] := 'jnz '; ops[16] := 'jn  ';
  ops[17] := 'jp  '; ops[18] := 'call'; ops[19] := 'ret '; ops[20] := 'out ';
  ops[21] := 'outc'; ops[22] := 'hlt '; ops[23] := 'dw  '; ops[24] := 'ds  ';
  ops[25] := 'equ ';
  for i := 0 to memsize do mem[i] := 0;
  nlines := 0;
  while not eof(input) and (nlines < maxlines) do
  begin
    nlines := nlines + 1;
    k := 0;
    quoted := false;
    while not eoln(input) do
    begin
      read(c);
      if k < linelen then
      begin
        k := k + 1;
        src[nlines][k] := c;
        (* the parser works on a lower-case copy; a character constant
           keeps its case *)
        if quoted then low[nlines][k] := c else low[nlines][k] := lower(c);
        if c = '''' then quoted := not quoted
      end
    end;
    readln;
    srclen[nlines] := k;
    for ln := k + 1 to linelen do low[nlines][ln] := ' '
  end;
  nsyms := 0; errors := 0;
  assemble;
  writeln;
  writeln('symbols:');
  for i := 1 to nsyms do
  begin
    write('  ');
    writesym(syms[i], 10);
    write(symval[i]:6);
    if i mod 4 = 0 then writeln
  end;
  if nsyms mod 4 <> 0 then writeln;
  if errors > 0 then writeln(errors:1, ' errors: not run')
  else
  begin
    writeln('running');
    run
  end
end.
