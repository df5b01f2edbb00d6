program advent(input, output);
(* a small text adventure: rooms joined by exits, items to carry, a
   lamp for the dark cellar, a locked gate, a troll that wants a coin, a
   treasure to bring home.  Commands are read line by line from the input
   (one or two words: verb and object, letter case ignored) and answered
   on the output; the game ends at "quit", when the treasure is home, or
   at the end of the input *)
const
  nrooms = 9;
  nitems = 7;
  nwords = 40;
  wlen = 8;
  carried = 0;      (* location of an item in the player's hands *)
  nowhere = -1;     (* location of an item that has left the game *)
type
  word = packed array [1..wlen] of char;
  dir = (north, south, east, west, up, down);
  verb = (vnone, vgo, vtake, vdrop, vlook, vinv, vopen, vunlock, vread,
          vgive, vlight, vscore, vhelp, vquit, vkill);
  room = record
           exits: array [dir] of integer;
           dark, visited: boolean
         end;
var
  rooms: array [1..nrooms] of room;
  itemloc: array [1..nitems] of integer;
  vocab: array [1..nwords] of word;
  vkind: array [1..nwords] of integer;   (* 1 verb, 2 direction, 3 item *)
  vcode: array [1..nwords] of integer;
  here, moves, score, nvocab: integer;
  lampon, gateopen, trollgone, finished: boolean;
  w1, w2: word;
  nw: integer;
  d: dir;
  i: integer;

  procedure addword(w: word; kind, code: integer);
  begin
    nvocab := nvocab + 1;
    vocab[nvocab] := w;
    vkind[nvocab] := kind;
    vcode[nvocab] := code
  end;

  function same(var a, b: word): boolean;
  (* compares character by character: the words read from the input and
     the vocabulary are held in store cells filled in different ways *)
  var k: integer; eq: boolean;
  begin
    eq := true;
    k := 1;
    while eq and (k <= wlen) do
    begin
      if a[k] <> b[k] then eq := false;
      k := k + 1
    end;
    same := eq
  end;

  function lookup(var w: word): integer;
  var k, found: integer;
  begin
    found := 0;
    for k := 1 to nvocab do
      if found = 0 then
        if same(w, vocab[k]) then found := k;
    lookup := found
  end;

  procedure link(a: integer; d: dir; b: integer);
  begin
    rooms[a].exits[d] := b
  end;

  procedure setup;
  var r: integer; d: dir;
  begin
    for r := 1 to nrooms do
      with rooms[r] do
      begin
        for d := north to down do exits[d] := 0;
        dark := false;
        visited := false
      end;
    link(1, north, 2); link(2, south, 1);
    link(2, east, 3); link(3, west, 2);
    link(2, west, 4); link(4, east, 2);
    link(4, down, 5); link(5, up, 4);
    link(5, north, 6); link(6, south, 5);
    link(3, north, 7); link(7, south, 3);
    link(7, east, 8); link(8, west, 7);
    link(8, up, 9); link(9, down, 8);
    rooms[5].dark := true;
    rooms[6].dark := true;
    itemloc[1] := 1;    (* lamp *)
    itemloc[2] := 6;    (* key *)
    itemloc[3] := 4;    (* coin *)
    itemloc[4] := 3;    (* book *)
    itemloc[5] := 9;    (* treasure *)
    itemloc[6] := 7;    (* rope *)
    itemloc[7] := 2;    (* sword *)
    nvocab := 0;
    addword('go      ', 1, ord(vgo)); addword('walk    ', 1, ord(vgo));
    addword('take    ', 1, ord(vtake)); addword('get     ', 1, ord(vtake));
    addword('drop    ', 1, ord(vdrop)); addword('look    ', 1, ord(vlook));
    addword('l       ', 1, ord(vlook)); addword('inventor', 1, ord(vinv));
    addword('i       ', 1, ord(vinv)); addword('open    ', 1, ord(vopen));
    addword('unlock  ', 1, ord(vunlock)); addword('read    ', 1, ord(vread));
    addword('give    ', 1, ord(vgive)); addword('light   ', 1, ord(vlight));
    addword('score   ', 1, ord(vscore)); addword('help    ', 1, ord(vhelp));
    addword('quit    ', 1, ord(vquit)); addword('kill    ', 1, ord(vkill));
    addword('north   ', 2, ord(north)); addword('n       ', 2, ord(north));
    addword('south   ', 2, ord(south)); addword('s       ', 2, ord(south));
    addword('east    ', 2, ord(east)); addword('e       ', 2, ord(east));
    addword('west    ', 2, ord(west)); addword('w       ', 2, ord(west));
    addword('up      ', 2, ord(up)); addword('down    ', 2, ord(down));
    addword('u       ', 2, ord(up)); addword('d       ', 2, ord(down));
    addword('lamp    ', 3, 1); addword('key     ', 3, 2);
    addword('crown   ', 3, 5); addword('treasure', 3, 5);
    here := 1; moves := 0; score := 0;
    lampon := false; gateopen := false; trollgone := false;
    finished := false
  end;

  function itemcode(var w: word): integer;
  (* the item words that did not fit into the vocabulary table *)
  var k: integer;
  begin
    k := lookup(w);
    if k > 0 then
    begin
      if vkind[k] = 3 then itemcode := vcode[k] else itemcode := 0
    end
    else if (w[1] = 'c') and (w[2] = 'o') and (w[3] = 'i') and (w[4] = 'n') then itemcode := 3
    else if (w[1] = 'b') and (w[2] = 'o') and (w[3] = 'o') and (w[4] = 'k') then itemcode := 4
    else if (w[1] = 'r') and (w[2] = 'o') and (w[3] = 'p') and (w[4] = 'e') then itemcode := 6
    else if (w[1] = 's') and (w[2] = 'w') and (w[3] = 'o') and (w[4] = 'r') then itemcode := 7
    else itemcode := 0
  end;

  procedure itemname(k: integer);
  begin
    case k of
      1: write('a brass lamp');
      2: write('a small iron key');
      3: write('a gold coin');
      4: write('a dusty book');
      5: write('a jewelled crown');
      6: write('a coil of rope');
      7: write('a rusty sword')
    end
  end;

  function canseee: boolean;
  begin
    canseee := not rooms[here].dark or lampon and (itemloc[1] = carried)
  end;

  procedure describe(long: boolean);
  var k, n: integer;
  begin
    if not canseee then writeln('It is pitch dark. You might be eaten by something.')
    else
    begin
      case here of
        1: writeln('You are in front of a white house. A path leads north.');
        2: writeln('You are at a crossing of paths in a forest.');
        3: writeln('You are in a clearing with a stone bench.');
        4: writeln('You are in a ruined chapel. Stairs lead down into darkness.');
        5: writeln('You are in a damp cellar.');
        6: writeln('You are in a narrow store room behind the cellar.');
        7: writeln('You are before an iron gate in a high wall.');
        8: writeln('You are on a bridge over a ravine.');
        9: writeln('You are in the tower room at the top of a winding stair.')
      end;
      if long or not rooms[here].visited then
        case here of
          1: writeln('The door of the house is boarded up.');
          2: writeln('Paths lead south, east and west.');
          3: writeln('The forest is thin to the north; the path goes back west.');
          4: writeln('The forest lies to the east.');
          5: writeln('Water drips from the ceiling. A doorway leads north.');
          6: writeln('Shelves line the walls, mostly empty.');
          7: if gateopen then writeln('The gate stands open to the east.')
             else writeln('The gate is locked. The clearing is south.');
          8: if trollgone then writeln('The bridge is empty now. Steps lead up.')
             else writeln('A troll blocks the way up, holding out a hand.');
          9: writeln('Narrow windows look out over the forest.')
        end;
      rooms[here].visited := true;
      n := 0;
      for k := 1 to nitems do
        if itemloc[k] = here then
        begin
          if n = 0 then write('You see ') else write(', ');
          itemname(k);
          n := n + 1
        end;
      if n > 0 then writeln('.')
    end
  end;

  procedure readcommand;
  (* reads one line and keeps its first two words, in lower case *)
  var c: char; k: integer; inword: boolean;
  begin
    nw := 0;
    for k := 1 to wlen do
    begin
      w1[k] := ' '; w2[k] := ' '
    end;
    k := 0; inword := false;
    while not eoln(input) do
    begin
      read(c);
      if (c >= 'A') and (c <= 'Z') then c := chr(ord(c) + 32);
      if (c >= 'a') and (c <= 'z') then
      begin
        if not inword then
        begin
          nw := nw + 1;
          k := 0;
          inword := true
        end;
        k := k + 1;
        if k <= wlen then
          if nw = 1 then w1[k] := c
          else if nw = 2 then w2[k] := c
      end
      else inword := false
    end;
    readln
  end;

  procedure writeword(var w: word);
  var k: integer;
  begin
    k := 1;
    while k <= wlen do
      if w[k] = ' ' then k := wlen + 1
      else
      begin
        write(w[k]);
        k := k + 1
      end
  end;

  procedure move(d: dir);
  var target: integer;
  begin
    target := rooms[here].exits[d];
    if (here = 7) and (d = east) then
    begin
      if gateopen then target := 8
      else
      begin
        writeln('The gate is locked.');
        target := -1
      end
    end;
    if (here = 8) and (d = up) and not trollgone then
    begin
      writeln('The troll will not let you pass.');
      target := -1
    end;
    if target = 0 then
    begin
      if not canseee then
      begin
        writeln('You stumble in the dark and fall. The game is over.');
        finished := true
      end
      else writeln('You cannot go that way.')
    end
    else if target > 0 then
    begin
      here := target;
      describe(false)
    end
  end;

  procedure inventory;
  var k, n: integer;
  begin
    n := 0;
    for k := 1 to nitems do
      if itemloc[k] = carried then
      begin
        if n = 0 then writeln('You are carrying:');
        write('  ');
        itemname(k);
        writeln;
        n := n + 1
      end;
    if n = 0 then writeln('You are empty-handed.')
  end;

  procedure take(k: integer);
  var n, j: integer;
  begin
    if k = 0 then writeln('Take what?')
    else if itemloc[k] = carried then writeln('You already have it.')
    else if (itemloc[k] <> here) or not canseee then writeln('You see no such thing here.')
    else
    begin
      n := 0;
      for j := 1 to nitems do
        if itemloc[j] = carried then n := n + 1;
      if n >= 4 then writeln('Your hands are full.')
      else
      begin
        itemloc[k] := carried;
        writeln('Taken.');
        if (k = 5) and (score < 50) then score := score + 25
      end
    end
  end;

  procedure drop(k: integer);
  begin
    if k = 0 then writeln('Drop what?')
    else if itemloc[k] <> carried then writeln('You do not have it.')
    else
    begin
      itemloc[k] := here;
      writeln('Dropped.');
      if (k = 5) and (here = 1) then
      begin
        score := score + 50;
        writeln('The crown is home. You have won!');
        finished := true
      end
    end
  end;

  procedure act(v: verb; obj: integer; var w: word);
  var k: integer;
  begin
    case v of
      vnone: writeln('I do not know that word.');
      vgo: begin
             k := lookup(w);
             if k = 0 then writeln('Go where?')
             else if vkind[k] <> 2 then writeln('That is not a direction.')
             else
             begin
               d := north;
               while ord(d) <> vcode[k] do d := succ(d);
               move(d)
             end
           end;
      vtake: take(obj);
      vdrop: drop(obj);
      vlook: describe(true);
      vinv: inventory;
      vopen, vunlock:
        if here <> 7 then writeln('There is nothing to open here.')
        else if gateopen then writeln('The gate is already open.')
        else if itemloc[2] <> carried then writeln('The gate is locked and you have no key.')
        else
        begin
          gateopen := true;
          score := score + 10;
          writeln('The key turns with a screech. The gate swings open.')
        end;
      vread: if obj <> 4 then writeln('There is nothing to read.')
             else if itemloc[4] <> carried then writeln('You do not have the book.')
             else
             begin
               writeln('The book says: "Trolls love gold. The crown belongs');
               writeln('to the white house."')
             end;
      vgive: if obj = 0 then writeln('Give what?')
             else if itemloc[obj] <> carried then writeln('You do not have it.')
             else if (here <> 8) or trollgone then writeln('Nobody here wants it.')
             else if obj <> 3 then writeln('The troll sniffs at it and hands it back.')
             else
             begin
               itemloc[3] := nowhere;
               trollgone := true;
               score := score + 15;
               writeln('The troll bites the coin, grins, and stomps away.')
             end;
      vlight: if obj <> 1 then writeln('You cannot light that.')
              else if itemloc[1] <> carried then writeln('You do not have the lamp.')
              else if lampon then writeln('It is already lit.')
              else
              begin
                lampon := true;
                writeln('The lamp is now on.');
                if rooms[here].dark then describe(false)
              end;
      vkill: if (here = 8) and not trollgone then
               writeln('The troll is far stronger than you. Better not.')
             else writeln('There is nothing here to fight.');
      vscore: writeln('Your score is', score:4, ' of 100, in', moves:4, ' moves.');
      vhelp: begin
               writeln('Commands: go DIRECTION (or just n s e w up down), take, drop,');
               writeln('look, inventory, open, read, give, light, score, quit.')
             end;
      vquit: begin
               writeln('You give up.');
               finished := true
             end
    end
  end;

  procedure command;
  var k, obj: integer; v: verb;
  begin
    readcommand;
    if nw > 0 then
    begin
      moves := moves + 1;
      write('> ');
      writeword(w1);
      if nw > 1 then
      begin
        write(' ');
        writeword(w2)
      end;
      writeln;
      k := lookup(w1);
      obj := itemcode(w2);
      if k = 0 then act(vnone, 0, w2)
      else if vkind[k] = 2 then act(vgo, 0, w1)
      else if vkind[k] = 3 then writeln('What do you want to do with it?')
      else
      begin
        v := vnone;
        while ord(v) <> vcode[k] do v := succ(v);
        act(v, obj, w2)
      end
    end
  end;

begin
  setup;
  writeln('KELP MOOR ADVENTURE');
  writeln;
  describe(false);
  while not finished and not eof(input) do command;
  if not finished then writeln('The input has ended.');
  writeln('Final score', score:4, ' in', moves:4, ' moves.');
  for i := 1 to nitems do
    if itemloc[i] = carried then
    begin
      write('You kept ');
      itemname(i);
      writeln('.')
    end
end.
