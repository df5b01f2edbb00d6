program pl0(input, output);
(* a compiler and interpreter for PL/0, after N. Wirth, "Algorithms +
   Data Structures = Programs" (1976), extended with else, read (?x) and
   write (!e).  It reads a PL/0 program that ends with a period from the
   input, lists it with the code address of each line, reports errors
   with a caret under the symbol, lists the generated code, and runs the
   program when it is free of errors; the lines after the program's
   period are the data its read statements take.  pl0a, pl0b and pl0c
   run this same program on different inputs. *)
const
  norw = 14;       (* number of reserved words *)
  txmax = 100;     (* length of the name table *)
  nmax = 9;        (* digits in a number *)
  al = 10;         (* length of a name *)
  amax = 2047;     (* largest address *)
  levmax = 3;      (* deepest block nesting *)
  cxmax = 600;     (* size of the code array *)
  stacksize = 1000;
type
  symbol = (nul, ident, number, plus, minus, times, slash, oddsym,
            eql, neq, lss, leq, gtr, geq, lparen, rparen, comma,
            semicolon, period, becomes, query, bang, beginsym, endsym,
            ifsym, thensym, elsesym, whilesym, dosym, callsym, constsym,
            varsym, procsym);
  alfa = packed array [1..al] of char;
  objekt = (constant, variable, prozedur);
  symset = set of symbol;
  fct = (lit, opr, lod, sto, cal, int, jmp, jpc);
  instruction = record
                  f: fct;
                  l: 0..levmax;
                  a: 0..amax
                end;
  mnem = packed array [1..3] of char;
var
  ch: char;
  sym: symbol;
  id: alfa;
  num: integer;
  cc, ll, kk, err: integer;
  cx: integer;
  line: array [1..81] of char;
  a: alfa;
  code: array [0..cxmax] of instruction;
  word: array [1..norw] of alfa;
  wsym: array [1..norw] of symbol;
  ssym: array [char] of symbol;
  mnemonic: array [fct] of mnem;
  declbegsys, statbegsys, facbegsys: symset;
  table: array [0..txmax] of
           record
             name: alfa;
             case kind: objekt of
               constant: (val: integer);
               variable, prozedur: (level, adr: integer)
           end;
  ended: boolean;   (* the input ended inside the program *)
  fatal: boolean;   (* a table overflowed: stop compiling *)
  c0: char;

procedure error(n: integer);
begin
  writeln(' ****', ' ':cc - 1, '^', n:2);
  err := err + 1
end;

procedure getch;
begin
  if cc = ll then
  begin
    if eof(input) then
    begin
      if not ended then writeln(' program incomplete');
      ended := true;
      ch := '.'
    end
    else
    begin
      ll := 0; cc := 0;
      write(cx:5, ' ');
      while not eoln(input) do
      begin
        ll := ll + 1;
        read(ch);
        write(ch);
        line[ll] := ch
      end;
      writeln;
      readln;
      ll := ll + 1;
      line[ll] := ' '
    end
  end;
  if not ended then
  begin
    cc := cc + 1;
    ch := line[cc]
  end
end;

function isletter(c: char): boolean;
begin
  isletter := (c >= 'a') and (c <= 'z')
end;

function isdigit(c: char): boolean;
begin
  isdigit := (c >= '0') and (c <= '9')
end;

procedure getsym;
var i, j, k: integer;
begin
  while (ch = ' ') and not ended do getch;
  if ended then sym := period
  else if isletter(ch) then
  begin
    k := 0;
    repeat
      if k < al then
      begin
        k := k + 1;
        a[k] := ch
      end;
      getch
    until not (isletter(ch) or isdigit(ch)) or ended;
    if k >= kk then kk := k
    else
      repeat
        a[kk] := ' ';
        kk := kk - 1
      until kk = k;
    id := a;
    i := 1; j := norw;
    repeat
      k := (i + j) div 2;
      if id <= word[k] then j := k - 1;
      if id >= word[k] then i := k + 1
    until i > j;
    if i - 1 > j then sym := wsym[k] else sym := ident
  end
  else if isdigit(ch) then
  begin
    k := 0; num := 0; sym := number;
    repeat
      num := 10 * num + (ord(ch) - ord('0'));
      k := k + 1;
      getch
    until not isdigit(ch) or ended;
    if k > nmax then error(30)
  end
  else if ch = ':' then
  begin
    getch;
    if ch = '=' then
    begin
      sym := becomes;
      getch
    end
    else sym := nul
  end
  else if ch = '<' then
  begin
    getch;
    if ch = '=' then
    begin
      sym := leq;
      getch
    end
    else if ch = '>' then
    begin
      sym := neq;
      getch
    end
    else sym := lss
  end
  else if ch = '>' then
  begin
    getch;
    if ch = '=' then
    begin
      sym := geq;
      getch
    end
    else sym := gtr
  end
  else
  begin
    sym := ssym[ch];
    if sym <> period then getch
  end
end;

procedure gen(x: fct; y, z: integer);
begin
  if cx > cxmax then
  begin
    if not fatal then writeln(' program too long');
    fatal := true
  end
  else
  begin
    with code[cx] do
    begin
      f := x; l := y; a := z
    end;
    cx := cx + 1
  end
end;

procedure test(s1, s2: symset; n: integer);
begin
  if not (sym in s1) then
  begin
    error(n);
    s1 := s1 + s2;
    while not (sym in s1) do getsym
  end
end;

procedure block(lev, tx: integer; fsys: symset);
var
  dx: integer;    (* data allocation index *)
  tx0: integer;   (* initial table index *)
  cx0: integer;   (* initial code index *)

  procedure enter(k: objekt);
  begin
    if tx >= txmax then
    begin
      if not fatal then writeln(' too many names');
      fatal := true
    end
    else
    begin
      tx := tx + 1;
      with table[tx] do
      begin
        name := id;
        kind := k;
        case k of
          constant: begin
                      if num > amax then
                      begin
                        error(31);
                        num := 0
                      end;
                      val := num
                    end;
          variable: begin
                      level := lev;
                      adr := dx;
                      dx := dx + 1
                    end;
          prozedur: level := lev
        end
      end
    end
  end;

  function position(id: alfa): integer;
  var i: integer;
  begin
    table[0].name := id;
    i := tx;
    while table[i].name <> id do i := i - 1;
    position := i
  end;

  procedure constdeclaration;
  begin
    if sym = ident then
    begin
      getsym;
      if (sym = eql) or (sym = becomes) then
      begin
        if sym = becomes then error(1);
        getsym;
        if sym = number then
        begin
          enter(constant);
          getsym
        end
        else error(2)
      end
      else error(3)
    end
    else error(4)
  end;

  procedure vardeclaration;
  begin
    if sym = ident then
    begin
      enter(variable);
      getsym
    end
    else error(4)
  end;

  procedure listcode;
  var i: integer;
  begin
    for i := cx0 to cx - 1 do
      with code[i] do
        writeln(i:5, ' ', mnemonic[f], l:3, a:5)
  end;

  procedure statement(fsys: symset);
  var i, cx1, cx2: integer;

    procedure expression(fsys: symset);
    var addop: symbol;

      procedure term(fsys: symset);
      var mulop: symbol;

        procedure factor(fsys: symset);
        var i: integer;
        begin
          test(facbegsys, fsys, 24);
          while sym in facbegsys do
          begin
            if sym = ident then
            begin
              i := position(id);
              if i = 0 then error(11)
              else
                with table[i] do
                  case kind of
                    constant: gen(lit, 0, val);
                    variable: gen(lod, lev - level, adr);
                    prozedur: error(21)
                  end;
              getsym
            end
            else if sym = number then
            begin
              if num > amax then
              begin
                error(31);
                num := 0
              end;
              gen(lit, 0, num);
              getsym
            end
            else if sym = lparen then
            begin
              getsym;
              expression([rparen] + fsys);
              if sym = rparen then getsym else error(22)
            end;
            test(fsys, [lparen], 23)
          end
        end;

      begin (* term *)
        factor(fsys + [times, slash]);
        while sym in [times, slash] do
        begin
          mulop := sym;
          getsym;
          factor(fsys + [times, slash]);
          if mulop = times then gen(opr, 0, 4) else gen(opr, 0, 5)
        end
      end;

    begin (* expression *)
      if sym in [plus, minus] then
      begin
        addop := sym;
        getsym;
        term(fsys + [plus, minus]);
        if addop = minus then gen(opr, 0, 1)
      end
      else term(fsys + [plus, minus]);
      while sym in [plus, minus] do
      begin
        addop := sym;
        getsym;
        term(fsys + [plus, minus]);
        if addop = plus then gen(opr, 0, 2) else gen(opr, 0, 3)
      end
    end;

    procedure condition(fsys: symset);
    var relop: symbol;
    begin
      if sym = oddsym then
      begin
        getsym;
        expression(fsys);
        gen(opr, 0, 6)
      end
      else
      begin
        expression([eql, neq, lss, gtr, leq, geq] + fsys);
        if not (sym in [eql, neq, lss, leq, gtr, geq]) then error(20)
        else
        begin
          relop := sym;
          getsym;
          expression(fsys);
          case relop of
            eql: gen(opr, 0, 8);
            neq: gen(opr, 0, 9);
            lss: gen(opr, 0, 10);
            geq: gen(opr, 0, 11);
            gtr: gen(opr, 0, 12);
            leq: gen(opr, 0, 13)
          end
        end
      end
    end;

  begin (* statement *)
    if sym = ident then
    begin
      i := position(id);
      if i = 0 then error(11)
      else if table[i].kind <> variable then
      begin
        error(12);
        i := 0
      end;
      getsym;
      if sym = becomes then getsym else error(13);
      expression(fsys);
      if i <> 0 then
        with table[i] do gen(sto, lev - level, adr)
    end
    else if sym = callsym then
    begin
      getsym;
      if sym <> ident then error(14)
      else
      begin
        i := position(id);
        if i = 0 then error(11)
        else
          with table[i] do
            if kind = prozedur then gen(cal, lev - level, adr)
            else error(15);
        getsym
      end
    end
    else if sym = query then
    begin
      getsym;
      if sym <> ident then error(14)
      else
      begin
        i := position(id);
        if i = 0 then error(11)
        else if table[i].kind <> variable then error(12)
        else
        begin
          gen(opr, 0, 16);
          with table[i] do gen(sto, lev - level, adr)
        end;
        getsym
      end
    end
    else if sym = bang then
    begin
      getsym;
      expression(fsys);
      gen(opr, 0, 14)
    end
    else if sym = ifsym then
    begin
      getsym;
      condition([thensym, dosym] + fsys);
      if sym = thensym then getsym else error(16);
      cx1 := cx;
      gen(jpc, 0, 0);
      statement(fsys + [elsesym]);
      if sym = elsesym then
      begin
        cx2 := cx;
        gen(jmp, 0, 0);
        code[cx1].a := cx;
        getsym;
        statement(fsys);
        code[cx2].a := cx
      end
      else code[cx1].a := cx
    end
    else if sym = beginsym then
    begin
      getsym;
      statement([semicolon, endsym] + fsys);
      while sym in [semicolon] + statbegsys do
      begin
        if sym = semicolon then getsym else error(10);
        statement([semicolon, endsym] + fsys)
      end;
      if sym = endsym then getsym else error(17)
    end
    else if sym = whilesym then
    begin
      cx1 := cx;
      getsym;
      condition([dosym] + fsys);
      cx2 := cx;
      gen(jpc, 0, 0);
      if sym = dosym then getsym else error(18);
      statement(fsys);
      gen(jmp, 0, cx1);
      code[cx2].a := cx
    end;
    test(fsys, [], 19)
  end;

begin (* block *)
  dx := 3;
  tx0 := tx;
  table[tx].adr := cx;
  gen(jmp, 0, 0);
  if lev > levmax then error(32);
  repeat
    if sym = constsym then
    begin
      getsym;
      repeat
        constdeclaration;
        while sym = comma do
        begin
          getsym;
          constdeclaration
        end;
        if sym = semicolon then getsym else error(5)
      until sym <> ident
    end;
    if sym = varsym then
    begin
      getsym;
      repeat
        vardeclaration;
        while sym = comma do
        begin
          getsym;
          vardeclaration
        end;
        if sym = semicolon then getsym else error(5)
      until sym <> ident
    end;
    while sym = procsym do
    begin
      getsym;
      if sym = ident then
      begin
        enter(prozedur);
        getsym
      end
      else error(4);
      if sym = semicolon then getsym else error(5);
      block(lev + 1, tx, [semicolon] + fsys);
      if sym = semicolon then
      begin
        getsym;
        test(statbegsys + [ident, procsym], fsys, 6)
      end
      else error(5)
    end;
    test(statbegsys + [ident], declbegsys, 7)
  until not (sym in declbegsys);
  code[table[tx0].adr].a := cx;
  with table[tx0] do adr := cx;
  cx0 := cx;
  gen(int, 0, dx);
  statement([semicolon, endsym] + fsys);
  gen(opr, 0, 0);
  test(fsys, [], 8);
  listcode
end;

procedure interpret;
var
  p, b, t: integer;   (* program, base and top registers *)
  i: instruction;
  s: array [1..stacksize] of integer;
  steps: integer;

  function readnum: integer;
  (* the next number of the data, or 0 when there is none left *)
  var done: boolean;
      v: integer;
  begin
    done := false;
    while not done do
      if eof(input) then done := true
      else if eoln(input) then readln
      else if input^ = ' ' then get(input)
      else done := true;
    if eof(input) then v := 0 else read(v);
    readnum := v
  end;

  function base(l: integer): integer;
  var b1: integer;
  begin
    b1 := b;
    while l > 0 do
    begin
      b1 := s[b1];
      l := l - 1
    end;
    base := b1
  end;

begin
  writeln(' start pl/0');
  t := 0; b := 1; p := 0; steps := 0;
  s[1] := 0; s[2] := 0; s[3] := 0;
  repeat
    i := code[p];
    p := p + 1;
    steps := steps + 1;
    with i do
      case f of
        lit: begin
               t := t + 1;
               s[t] := a
             end;
        opr: case a of
               0: begin
                    t := b - 1;
                    p := s[t + 3];
                    b := s[t + 2]
                  end;
               1: s[t] := -s[t];
               2: begin t := t - 1; s[t] := s[t] + s[t + 1] end;
               3: begin t := t - 1; s[t] := s[t] - s[t + 1] end;
               4: begin t := t - 1; s[t] := s[t] * s[t + 1] end;
               5: begin t := t - 1; s[t] := s[t] div s[t + 1] end;
               6: s[t] := ord(odd(s[t]));
               8: begin t := t - 1; s[t] := ord(s[t] = s[t + 1]) end;
               9: begin t := t - 1; s[t] := ord(s[t] <> s[t + 1]) end;
               10: begin t := t - 1; s[t] := ord(s[t] < s[t + 1]) end;
               11: begin t := t - 1; s[t] := ord(s[t] >= s[t + 1]) end;
               12: begin t := t - 1; s[t] := ord(s[t] > s[t + 1]) end;
               13: begin t := t - 1; s[t] := ord(s[t] <= s[t + 1]) end;
               14: begin
                     writeln(s[t]:12);
                     t := t - 1
                   end;
               16: begin
                     t := t + 1;
                     s[t] := readnum
                   end
             end;
        lod: begin
               t := t + 1;
               s[t] := s[base(l) + a]
             end;
        sto: begin
               s[base(l) + a] := s[t];
               t := t - 1
             end;
        cal: begin (* a new block mark *)
               s[t + 1] := base(l);
               s[t + 2] := b;
               s[t + 3] := p;
               b := t + 1;
               p := a
             end;
        int: t := t + a;
        jmp: p := a;
        jpc: begin
               if s[t] = 0 then p := a;
               t := t - 1
             end
      end
  until p = 0;
  writeln(' end pl/0 after', steps:8, ' instructions')
end;

begin (* main program *)
  for c0 := chr(0) to chr(254) do ssym[c0] := nul;
  ssym[chr(255)] := nul;
  word[1] := 'begin     '; word[2] := 'call      ';
  word[3] := 'const     '; word[4] := 'do        ';
  word[5] := 'else      '; word[6] := 'end       ';
  word[7] := 'if        '; word[8] := 'odd       ';
  word[9] := 'procedure '; word[10] := 'then      ';
  word[11] := 'var       '; word[12] := 'while     ';
  word[13] := 'zzzzzzzzzz'; word[14] := 'zzzzzzzzzz';
  wsym[1] := beginsym; wsym[2] := callsym;
  wsym[3] := constsym; wsym[4] := dosym;
  wsym[5] := elsesym; wsym[6] := endsym;
  wsym[7] := ifsym; wsym[8] := oddsym;
  wsym[9] := procsym; wsym[10] := thensym;
  wsym[11] := varsym; wsym[12] := whilesym;
  wsym[13] := nul; wsym[14] := nul;
  ssym['+'] := plus; ssym['-'] := minus;
  ssym['*'] := times; ssym['/'] := slash;
  ssym['('] := lparen; ssym[')'] := rparen;
  ssym['='] := eql; ssym[','] := comma;
  ssym['.'] := period; ssym['#'] := neq;
  ssym[';'] := semicolon; ssym['?'] := query;
  ssym['!'] := bang;
  mnemonic[lit] := 'lit'; mnemonic[opr] := 'opr';
  mnemonic[lod] := 'lod'; mnemonic[sto] := 'sto';
  mnemonic[cal] := 'cal'; mnemonic[int] := 'int';
  mnemonic[jmp] := 'jmp'; mnemonic[jpc] := 'jpc';
  declbegsys := [constsym, varsym, procsym];
  statbegsys := [beginsym, callsym, ifsym, whilesym, query, bang];
  facbegsys := [ident, number, lparen];
  err := 0; cc := 0; cx := 0; ll := 0; ch := ' '; kk := al;
  ended := false; fatal := false;
  getsym;
  block(0, 0, [period] + declbegsys + statbegsys);
  if sym <> period then error(9);
  if fatal then err := err + 1;
  if err = 0 then interpret
  else writeln(' errors in pl/0 program:', err:4)
end.
