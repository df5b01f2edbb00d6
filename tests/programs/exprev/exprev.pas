program exprev(input, output);
(* a calculator: reads one statement per line and evaluates it with a
   recursive-descent parser over integers.  Statements: an expression, or
   NAME = expression to set one of 26 variables a..z.  Expressions have
   the comparison operators < <= > >= == !=, + -, * / %, a right-
   associative power ^, unary minus and not (!), parentheses, and the
   functions abs, min, max, gcd, fact, sqrt (integer root) and if(c,a,b).
   Errors are reported with a caret under the place where they were
   found; a line that starts with # is a comment *)
const
  maxline = 100;
type
  linebuf = packed array [1..maxline] of char;
  name = packed array [1..4] of char;
var
  buf: linebuf;
  len, pos, errpos, lineno, i, value: integer;
  failed: boolean;
  errcode: integer;
  vars: array [0..25] of integer;
  defined: array [0..25] of boolean;
  ch: char;

  procedure fail(code: integer);
  begin
    if not failed then
    begin
      failed := true;
      errcode := code;
      errpos := pos
    end
  end;

  procedure skip;
  begin
    while (pos <= len) and (buf[pos] = ' ') do pos := pos + 1
  end;

  function peek: char;
  begin
    skip;
    if pos <= len then peek := buf[pos] else peek := chr(0)
  end;

  function isdigit(c: char): boolean;
  begin
    isdigit := (c >= '0') and (c <= '9')
  end;

  function isletter(c: char): boolean;
  begin
    isletter := (c >= 'a') and (c <= 'z')
  end;

  procedure expect(c: char);
  begin
    if peek = c then pos := pos + 1 else fail(1)
  end;

  function power(b, e: integer): integer;
  var r: integer;
  begin
    if e < 0 then
    begin
      fail(5);
      power := 0
    end
    else
    begin
      r := 1;
      while e > 0 do
      begin
        if odd(e) then r := r * b;
        b := b * b;
        e := e div 2
      end;
      power := r
    end
  end;

  function gcd(a, b: integer): integer;
  var t: integer;
  begin
    a := abs(a); b := abs(b);
    while b <> 0 do
    begin
      t := a mod b; a := b; b := t
    end;
    gcd := a
  end;

  function isqrt(n: integer): integer;
  var r: integer;
  begin
    if n < 0 then
    begin
      fail(6);
      isqrt := 0
    end
    else
    begin
      r := 0;
      while (r + 1) * (r + 1) <= n do r := r + 1;
      isqrt := r
    end
  end;

  function comparison: integer; forward;

  function readname(var n: name): integer;
  (* reads a word into n; gives its length *)
  var k: integer;
  begin
    n := '    ';
    k := 0;
    while (pos <= len) and isletter(buf[pos]) do
    begin
      k := k + 1;
      if k <= 4 then n[k] := buf[pos];
      pos := pos + 1
    end;
    readname := k
  end;

  function samename(var n: name; a, b, c, d: char): boolean;
  begin
    samename := (n[1] = a) and (n[2] = b) and (n[3] = c) and (n[4] = d)
  end;

  function call(var n: name): integer;
  var a, b, c, k, r: integer;
  begin
    r := 0;
    if not (samename(n, 'a', 'b', 's', ' ') or samename(n, 'f', 'a', 'c', 't')
      or samename(n, 's', 'q', 'r', 't') or samename(n, 'm', 'i', 'n', ' ')
      or samename(n, 'm', 'a', 'x', ' ') or samename(n, 'g', 'c', 'd', ' ')
      or samename(n, 'i', 'f', ' ', ' ')) then fail(8);
    expect('(');
    a := comparison;
    if samename(n, 'a', 'b', 's', ' ') then r := abs(a)
    else if samename(n, 'f', 'a', 'c', 't') then
    begin
      if (a < 0) or (a > 12) then fail(7)
      else
      begin
        r := 1;
        for k := 2 to a do r := r * k
      end
    end
    else if samename(n, 's', 'q', 'r', 't') then r := isqrt(a)
    else
    begin
      expect(',');
      b := comparison;
      if samename(n, 'm', 'i', 'n', ' ') then
      begin
        if a < b then r := a else r := b
      end
      else if samename(n, 'm', 'a', 'x', ' ') then
      begin
        if a > b then r := a else r := b
      end
      else if samename(n, 'g', 'c', 'd', ' ') then r := gcd(a, b)
      else if samename(n, 'i', 'f', ' ', ' ') then
      begin
        expect(',');
        c := comparison;
        if a <> 0 then r := b else r := c
      end
    end;
    expect(')');
    call := r
  end;

  function factor: integer;
  var c: char; v, k: integer; n: name;
  begin
    v := 0;
    c := peek;
    if isdigit(c) then
    begin
      while (pos <= len) and isdigit(buf[pos]) do
      begin
        v := v * 10 + ord(buf[pos]) - ord('0');
        pos := pos + 1
      end
    end
    else if isletter(c) then
    begin
      k := readname(n);
      if k = 1 then
      begin
        if defined[ord(n[1]) - ord('a')] then v := vars[ord(n[1]) - ord('a')]
        else
        begin
          pos := pos - 1;
          fail(4)
        end
      end
      else v := call(n)
    end
    else if c = '(' then
    begin
      pos := pos + 1;
      v := comparison;
      expect(')')
    end
    else if c = '-' then
    begin
      pos := pos + 1;
      v := -factor
    end
    else if c = '!' then
    begin
      pos := pos + 1;
      if factor = 0 then v := 1 else v := 0
    end
    else fail(2);
    if peek = '^' then
    begin
      pos := pos + 1;
      v := power(v, factor)
    end;
    factor := v
  end;

  function term: integer;
  var v, w: integer; c: char;
  begin
    v := factor;
    c := peek;
    while (c = '*') or (c = '/') or (c = '%') do
    begin
      pos := pos + 1;
      w := factor;
      if c = '*' then v := v * w
      else if w = 0 then fail(3)
      else if c = '/' then v := v div w
      else if w < 0 then fail(3)
      else v := v mod w;
      c := peek
    end;
    term := v
  end;

  function sum: integer;
  var v: integer; c: char;
  begin
    v := term;
    c := peek;
    while (c = '+') or (c = '-') do
    begin
      pos := pos + 1;
      if c = '+' then v := v + term else v := v - term;
      c := peek
    end;
    sum := v
  end;

  function comparison;
  var v, w, op: integer; c: char;
  begin
    v := sum;
    c := peek;
    op := 0;
    if (c = '<') or (c = '>') or (c = '=') or (c = '!') then
      if pos < len then
      begin
        if buf[pos + 1] = '=' then
        begin
          if c = '<' then op := 2
          else if c = '>' then op := 4
          else if c = '=' then op := 5
          else op := 6;
          pos := pos + 2
        end
        else if c = '<' then
        begin
          op := 1; pos := pos + 1
        end
        else if c = '>' then
        begin
          op := 3; pos := pos + 1
        end
      end;
    if op > 0 then
    begin
      w := sum;
      case op of
        1: v := ord(v < w);
        2: v := ord(v <= w);
        3: v := ord(v > w);
        4: v := ord(v >= w);
        5: v := ord(v = w);
        6: v := ord(v <> w)
      end
    end;
    comparison := v
  end;

  procedure message(code: integer);
  begin
    case code of
      1: writeln('a bracket or comma is missing');
      2: writeln('a number, name or bracket is expected');
      3: writeln('division by zero');
      4: writeln('this variable has no value');
      5: writeln('negative exponent');
      6: writeln('root of a negative number');
      7: writeln('fact needs 0..12');
      8: writeln('unknown function');
      9: writeln('text after the end of the expression')
    end
  end;

  procedure statement;
  var target: integer;
  begin
    failed := false;
    pos := 1;
    target := -1;
    skip;
    if pos < len then
      if isletter(buf[pos]) and not isletter(buf[pos + 1]) then
      begin
        i := pos + 1;
        while (i <= len) and (buf[i] = ' ') do i := i + 1;
        if i < len then
          if (buf[i] = '=') and (buf[i + 1] <> '=') then
          begin
            target := ord(buf[pos]) - ord('a');
            pos := i + 1
          end
      end;
    value := comparison;
    if not failed and (peek <> chr(0)) then fail(9);
    if failed then
    begin
      writeln('   ', ' ':errpos, '^');
      write('  error: ');
      message(errcode)
    end
    else if target >= 0 then
    begin
      vars[target] := value;
      defined[target] := true;
      writeln('  ', chr(target + ord('a')), ' = ', value:1)
    end
    else writeln('  = ', value:1)
  end;

begin
  for i := 0 to 25 do defined[i] := false;
  lineno := 0;
  while not eof(input) do
  begin
    len := 0;
    while not eoln(input) do
    begin
      read(ch);
      if len < maxline then
      begin
        len := len + 1;
        buf[len] := ch
      end
    end;
    readln;
    lineno := lineno + 1;
    if len > 0 then
      if buf[1] <> '#' then
      begin
        write(lineno:3, ' ');
        for i := 1 to len do write(buf[i]);
        writeln;
        statement
      end
  end
end.
