' The interpreter of kelpmoor images on the Propeller 1: start-up, and the Spin cog's share of
' the work (standard procedures, case jumps, string constants, run-time errors) beside the cogs
' of kelpvm.spin and kelpext.spin.
'
' Built against the program's Spin wrapper: the wrapper (NAME.spi, copied as Diru-V4.spin)
' gives the image, the program's name and the opcode numbers. chip/README.md has the design.

CON
  _clkmode      = xtal1 + pll16x
  _xinfreq      = 5_000_000

  FILES         = 5         ' cells 5 to 8 are the file variables input, output, prd, prr
  EXTREME       = 5         ' the extreme stack pointer at the start, as in the P4 interpreter
  NIL           = 1_070_001 ' nil, as the P4 interpreter has it: no cell of any store
  NIL_FIELDS    = $1_0000   ' the fields of a nil pointer are no cells either

  ' Sets: see kelpext.spin.
  SET_TAG       = ext#SET_TAG
  ENTRY_LONGS   = ext#ENTRY_LONGS
  CHUNK_ENTRIES = ext#CHUNK_ENTRIES
  CHUNK_LONGS   = ext#CHUNK_LONGS
  MAX_CHUNKS    = ext#MAX_CHUNKS

  ' Input, as the P4 interpreter reads text: look-ahead slots hold NOT_READ before a byte is read.
  NOT_READ      = -2
  LF            = 10
  CR            = 13

  ' Marks of the host's framing in a simulation build (see kelpio.spin).
  EVENT_END     = "E"
  EVENT_ERROR   = "R"
  EVENT_STORE   = "S"
  EVENT_TIME    = "T"

#ifdef __FLEXSPIN__
#ifndef __OUTPUT_BYTECODE__
#error "build the interpreter as Spin bytecode (flexspin --interp=rom): its memory map is that of Spin objects"
#endif
#endif

OBJ
  io     : "kelpio"
  ' After these, the objects laid out behind the part of the interpreter that stays: they
  ' become part of the store once the cogs run, and the wrapper's image moves down.
  boot   : "kelpboot"
  serial : "kelpserial"
  ext    : "kelpext"
  ctl    : "kelpctl"
  vm     : "kelpvm"
  p4     : "Diru-V4"

DAT
' First in the object, so that it lies in the first 512 bytes of the hub, where the PASM cogs
' reach it with immediate addresses.
mailbox       long      0[vm#MB_LONGS]
instr_op      long      0       ' the instruction the interpreter cog hands over
instr_at      long      0       ' its hub address
started       long      0       ' the clock when the program started
table         word      0[128]
' The layout kelpboot's start gives, in the order of its L_ constants.
image_from    long      0       ' where the wrapper put the image (at the start)
image_bytes   long      0
image         long      0       ' hub address of the image
base          long      0       ' hub address of cell 0
cells         long      0       ' cells in the store
pasm_cogs     byte      0[3]    ' the PASM cogs of kelpvm, kelpext and kelpctl, each + 1
chunks        word      0[MAX_CHUNKS]
chunk_count   long      0
' The cog address of each opcode's function in kelpext's cog.
functions     byte      0[128]
look0         long      NOT_READ        ' the byte input is at, or -1 at its end
look1         long      NOT_READ        ' the byte after it
column        long      0       ' bytes written since the last line end (for messages)

PUB main
'' Moves this cog's Spin stack to the top of the hub RAM (the store will take the place of
'' the start-up's code once that has run), then starts the program.
  coginit(cogid, start_up, $8000 - boot#STACK_LONGS * 4)

' Starts the serial line and the interpreter's cogs, moves the image down to where kelpboot.spin
' began, lays out the store behind it, and runs the instructions that the cogs hand
' over, until the program ends.
PRI start_up
  io.start(serial.start(io.line))
  mailbox[0] := 1
  boot.start(@mailbox, @table, @functions, @chunks, @chunk_count, @pasm_cogs, @image_from)
  bytemove(image, image_from, image_bytes)
  longfill(base - 4, 0, cells + 1)
#ifdef SIMULATION
  ' The host learns the size of the store.
  io.event(EVENT_STORE)
  say_number(cells, true)
  io.raw(LF)
#endif
  long[@mailbox][vm#MB_PC >> 2] := image + 1
  long[@mailbox][vm#MB_SP >> 2] := base - 4
  long[@mailbox][vm#MB_MP >> 2] := base
  long[@mailbox][vm#MB_NP >> 2] := base + cells << 2
  long[@mailbox][vm#MB_EP >> 2] := base + EXTREME << 2
  long[@mailbox][vm#MB_STALE >> 2] := %11
  long[@mailbox][vm#MB_BASE >> 2] := base
  long[@mailbox][vm#MB_CELLS >> 2] := cells
  long[@mailbox][vm#MB_IMG >> 2] := image
  long[@mailbox][vm#MB_TBL >> 2] := @table
  started := cnt
  mailbox[0] := 0
  serve

' The requests of the interpreter's cogs, one at a time. Each names the instruction by its
' entry in the dispatch table, which gives its opcode and its length. The other commands in the
' mailbox are for the other cogs.
PRI serve | command, entry
  repeat
    repeat until lookdown(command := mailbox[0] : vm#CMD_ERR, vm#CMD_REFRESH, vm#CMD_SPIN, vm#CMD_GROW)
    entry := reg(vm#MB_OP)
    instr_op := (entry - @table) >> 1
    instr_at := reg(vm#MB_PC) - (word[entry] >> 9) & 7
    case command
      vm#CMD_SPIN:   run_instruction
      vm#CMD_REFRESH: refresh(reg(vm#MB_B))
      vm#CMD_ERR:     core_error(reg(vm#MB_A), reg(vm#MB_B), reg(vm#MB_C), reg(vm#MB_D))
      vm#CMD_GROW:
        ' kelpext's cog needs set entries, and goes on when it has them.
        add_chunk
        mailbox[0] := vm#CMD_GROWN
        next
    mailbox[0] := 0

PRI reg(offset)
  return long[@mailbox + offset]

PRI set_reg(offset, value)
  long[@mailbox + offset] := value

'--- the stack, as the Spin cog sees it --------------------------------------------------------
' The cell `below` cells under the top.
PRI top(depth)
  return long[reg(vm#MB_SP) - depth << 2]

PRI set_top(depth, value)
  long[reg(vm#MB_SP) - depth << 2] := value

PRI pop(count)
  set_reg(vm#MB_SP, reg(vm#MB_SP) - count << 2)

PRI at(cell)
  return base + cell << 2

'--- the instructions this cog runs ------------------------------------------------------------
PRI run_instruction | op
  op := instr_op
  case op
    p4#Opc_CSPWRI, p4#Opc_CSPWRC, p4#Opc_CSPWRB, p4#Opc_CSPWRU, p4#Opc_CSPWRS, p4#Opc_CSPWLN, p4#Opc_CSPPUT:
      write_procedure(op)
    p4#Opc_CSPRDI, p4#Opc_CSPRDC, p4#Opc_CSPRLN, p4#Opc_CSPGET, p4#Opc_CSPELN, p4#Opc_CSPEOF:
      read_procedure(op)
    p4#Opc_CSPRST:
      release
    p4#Opc_STP:
      finish
    other:
      fail(string("the chip has no real numbers"))

DAT
no_case       byte      "no case of the case statement has the value", 0
no_case_value byte      "no case of the case statement has the value ", 0
no_set_room   byte      "the store has no room for another set: the program does not fit the chip", 0

'--- files -------------------------------------------------------------------------------------
PRI file_of(cell)
  if cell < FILES or cell > FILES + 3
    fail_unsigned(string("address "), cell, string(" is not a file"))
  return cell

' Writing is to output only: prr is no file of the chip, input and prd are read.
PRI output_file(cell)
  case file_of(cell)
    FILES + 1: return
    FILES + 3: fail(string("the program writes prr, but the chip has no file prr"))
    FILES:     fail(string("input is written, but it is a file for reading"))
    other:     fail(string("prd is written, but it is a file for reading"))

PRI input_file(cell)
  case file_of(cell)
    FILES:     return
    FILES + 2: fail(string("the program reads prd, but the chip has no file prd"))
    FILES + 1: fail(string("output is read, but it is a file for writing"))
    other:     fail(string("prr is read, but it is a file for writing"))

PRI write_procedure(op) | width
  output_file(top(0))
  case op
    p4#Opc_CSPWLN:
      line_end
      pop(1)
      return
    p4#Opc_CSPPUT:
      out(long[at(FILES + 1)])
      pop(1)
      return
    p4#Opc_CSPWRS:
      write_string(top(3), top(2), top(1))
      pop(4)
      return
  width := top(1)
  case op
    p4#Opc_CSPWRI: write_integer(top(2), width)
    p4#Opc_CSPWRC: write_char(top(2), width)
    p4#Opc_CSPWRB:
      if cell_value(reg(vm#MB_SP) - 8) & 1
        write_field(string("true"), 4, width)
      else
        write_field(string("false"), 5, width)
    p4#Opc_CSPWRU: write_set(reg(vm#MB_SP) - 8, width)
  pop(3)

PRI out(c)
  io.tx(c & $FF)
  column++

PRI line_end
  io.line_end
  column := 0

PRI blanks(count)
  repeat while count-- > 0
    out(" ")

' Text right-aligned in a field of `width`, never cut.
PRI write_field(text, length, width)
  blanks(width - length)
  repeat length
    out(byte[text++])

DAT
digits        byte      0[12]

' The decimal digits of value, signed or not, in `digits`; returns their count.
PRI decimal(value, signed) | n, i, c
  n := 0
  if signed and value < 0
    digits[n++] := "-"
    -value
  i := 11
  repeat
    ' Unsigned division by 10 of a value that may use all 32 bits.
    c := (value >> 1) / 5
    digits[i--] := "0" + value - c * 10
    value := c
  while value
  repeat while i < 11
    digits[n++] := digits[++i]
  return n

PRI write_integer(value, width)
  if width == -1
    width := 11
  write_field(@digits, decimal(value, true), width)

PRI write_char(c, width)
  if width == -1
    width := 1
  if width < 1
    return
  blanks(width - 1)
  out(c)

PRI write_string(address, width, length) | i
  if width > length
    blanks(width - length)
  else
    length := width
  i := 0
  repeat while i < length
    out(block_cell(address, i++))

PRI write_set(cell_at, width) | entry, e, count, text
  entry := set_at(cell_at)
  count := 2
  repeat e from 0 to 255
    if member(entry, e)
      count += decimal(e, false) + 1
  if count > 2
    count--
  blanks(width - count)
  out("[")
  count := 0
  repeat e from 0 to 255
    if member(entry, e)
      if count++
        out(",")
      text := decimal(e, false)
      write_field(@digits, text, 0)
  out("]")

'--- reading -----------------------------------------------------------------------------------
PRI read_procedure(op) | target, value
  input_file(top(0))
  case op
    p4#Opc_CSPELN:
      set_top(0, eoln & 1)
      return
    p4#Opc_CSPEOF:
      set_top(0, (peek < 0) & 1)
      return
    p4#Opc_CSPGET:
      if peek => 0
        advance
      pop(1)
    p4#Opc_CSPRLN:
      repeat while peek => 0 and not line_end_byte(peek)
        advance
      pass_line_end
      pop(1)
    p4#Opc_CSPRDC:
      target := store_address(top(1))
      long[target] := read_char
      pop(2)
    p4#Opc_CSPRDI:
      target := store_address(top(1))
      value := read_integer
      long[target] := value
      pop(2)
  set_reg(vm#MB_STALE, reg(vm#MB_STALE) | 1)

' Reads the byte input is at into its buffer cell (input^).
PRI refresh(cell_hub) | c
  if cell_hub == at(FILES)
    c := peek
    long[cell_hub] := c #> 0
    set_reg(vm#MB_STALE, reg(vm#MB_STALE) & !1)
  else
    ' prd^ without prd shows what the cell holds.
    set_reg(vm#MB_STALE, reg(vm#MB_STALE) & !2)

PRI peek
  if look0 == NOT_READ
    look0 := io.rx
  return look0

PRI peek_next
  if peek < 0
    return -1
  if look1 == NOT_READ
    look1 := io.rx
  return look1

PRI advance
  peek
  look0 := look1
  look1 := NOT_READ

PRI line_end_byte(c)
  return c == LF or c == CR

PRI eoln | c
  c := peek
  return c < 0 or line_end_byte(c)

PRI pass_line_end
  if peek == CR
    advance
    if peek == LF
      advance
  elseif peek == LF
    advance

PRI read_char | c
  c := peek
  if c < 0
    return " "
  if line_end_byte(c)
    pass_line_end
    return " "
  advance
  return c

' An integer as the P4 interpreter's Pascal reads one: blanks and control bytes skipped, an
' optional sign, an optional prefix of base ($ or 0x hexadecimal, & octal, % binary), at least
' one digit. The magnitude must fit 64 bits (63 for a decimal, with the sign); the value keeps
' its low 32 bits.
PRI read_integer | c, negative, radix, digit, m0, m1, m2, m3, carry
  c := peek
  repeat while c => 0 and c =< " "
    advance
    c := peek
  negative := false
  if c == "+" or c == "-"
    negative := c == "-"
    advance
    c := peek
  radix := 10
  if c == "$" or c == "&" or c == "%"
    radix := lookdown(c : "$", "&", "%")
    radix := lookup(radix : 16, 8, 2)
    advance
  elseif c == "0" and (peek_next == "x" or peek_next == "X")
    radix := 16
    advance
    advance
  c := peek
  if digit_value(c, radix) < 0
    no_integer
  ' The magnitude in four 16-bit limbs, least significant first.
  m0 := m1 := m2 := m3 := 0
  repeat while (digit := digit_value(c, radix)) => 0
    carry := m0 * radix + digit
    m0 := carry & $FFFF
    carry := m1 * radix + carry >> 16
    m1 := carry & $FFFF
    carry := m2 * radix + carry >> 16
    m2 := carry & $FFFF
    carry := m3 * radix + carry >> 16
    m3 := carry & $FFFF
    if carry >> 16
      no_integer
    if radix == 10 and m3 & $8000 and not (negative and m3 == $8000 and (m0 | m1 | m2) == 0)
      no_integer
    advance
    c := peek
  result := m1 << 16 | m0
  if negative
    -result

PRI no_integer
  if peek < 0
    fail(string("an integer is read past the end of the input"))
  fail(string("the input holds no integer where one is read"))

PRI digit_value(c, radix)
  case c
    "0".."9": result := c - "0"
    "a".."f": result := c - "a" + 10
    "A".."F": result := c - "A" + 10
    other:    return -1
  if result => radix
    return -1

'--- the heap ----------------------------------------------------------------------------------
' rst (release): the heap ends at a mark again.
PRI release | mark
  mark := top(0)
  if below(cells, mark) or mark =< (reg(vm#MB_EP) - base) >> 2
    fail_number(string("release to "), mark, string(", which mark never gave"))
  set_reg(vm#MB_NP, at(mark))
  keep_chunks
  pop(1)

' Unsigned a < b.
PRI below(a, b)
  return (a ^ $8000_0000) < (b ^ $8000_0000)

' The hub address of the cell of a store address taken from a cell.
PRI store_address(cell)
  ifnot below(cell, cells)
    bad_address(cell)
  return at(cell)

PRI bad_address(address)
  if not below(address, NIL) and below(address, NIL + NIL_FIELDS)
    fail(string("nil pointer used"))
  fail_unsigned(string("address "), address, string(" is outside the store"))

'--- blocks and string constants ---------------------------------------------------------------
' A string constant's address is the hub address of its first character with bit 31 set; it
' holds its characters up to a zero byte, and blanks after them.
PRI block_cell(address, index) | p
  if address < 0
    p := address & $7FFF
    repeat index
      if byte[p] == 0
        return " "
      p++
    if byte[p] == 0
      return " "
    return byte[p]
  return cell_value(store_address(address + index))

' What a cell holds as an integer; a set cell is 0, as the runner's set cells are.
PRI cell_value(hub)
  if entry_of(hub)
    return 0
  return long[hub]

'--- sets --------------------------------------------------------------------------------------
PRI entry_hub(number)
  return chunks[number / CHUNK_ENTRIES] + (number // CHUNK_ENTRIES) * (ENTRY_LONGS * 4)

' The entry of the set that the cell at hub address `hub` holds, or 0 when it holds none.
PRI entry_of(hub) | value, number, entry
  value := long[hub]
  if value & $E000_0000 <> SET_TAG
    return 0
  number := value & $FFFF
  if number => chunk_count * CHUNK_ENTRIES or value >> 16 <> SET_TAG >> 16
    return 0
  entry := entry_hub(number)
  if long[entry] <> hub
    return 0
  return entry

PRI set_at(hub) : entry
  ifnot entry := entry_of(hub)
    fail(string("a set operation on a value that is not a set"))

PRI member(entry, e)
  return long[entry + 4 + (e >> 5) << 2] >> (e & 31) & 1

' A chunk of entries comes from the heap, as a new of its cells would.
PRI add_chunk | place
  place := reg(vm#MB_NP) - CHUNK_LONGS << 2
  if chunk_count == MAX_CHUNKS or place =< reg(vm#MB_EP)
    fail(@no_set_room)
  longfill(place, 0, CHUNK_LONGS)
  chunks[chunk_count++] := place
  set_reg(vm#MB_NP, place)
  set_reg(vm#MB_STALE, reg(vm#MB_STALE) | vm#SETS)

' After a release, the chunks of entries that the heap gave back move below its new end, the
' highest first, so that none is overwritten before it has moved.
PRI keep_chunks | i, highest, place, old, j
  repeat
    highest := -1
    ' Not "from 0 to chunk_count - 1", which counts down to -1 without chunks.
    i := 0
    repeat chunk_count
      if chunks[i] < reg(vm#MB_NP) and (highest < 0 or chunks[i] > chunks[highest])
        highest := i
      i++
    if highest < 0
      return
    place := reg(vm#MB_NP) - CHUNK_LONGS << 2
    if place =< reg(vm#MB_EP)
      fail(@no_set_room)
    old := chunks[highest]
    if place > old
      repeat j from CHUNK_LONGS - 1 to 0
        long[place][j] := long[old][j]
    else
      repeat j from 0 to CHUNK_LONGS - 1
        long[place][j] := long[old][j]
    chunks[highest] := place
    set_reg(vm#MB_NP, place)

'--- the end, and run-time errors --------------------------------------------------------------
PRI finish
#ifdef SIMULATION
  ' The host learns how many clock cycles the program took.
  io.event(EVENT_TIME)
  say_number(cnt - started, false)
  io.raw(LF)
#endif
  io.event(EVENT_END)
  stop_all

PRI stop_all | i
  repeat i from 0 to 2
    if pasm_cogs[i]
      cogstop(pasm_cogs[i] - 1)
  io.stop
  cogstop(cogid)

PRI core_error(kind, value, low, high)
  case kind
    vm#E_RANGE:     range_error(string("the value "), value, low, high)
    vm#E_CHAR:      range_error(string("the character "), value, low, high)
    vm#E_BOOLEAN:   fail_number(string("the boolean value "), value, string(" is neither 0 nor 1"))
    vm#E_STACKHEAP: fail(string("the stack meets the heap"))
    vm#E_NIL:       fail(string("nil pointer used"))
    vm#E_POINTER:   fail_number(string("invalid pointer "), value, 0)
    vm#E_ADDRESS:   bad_address(value)
    ext#E_DIVZERO:  fail(string("division by zero"))
    ext#E_MOD:      fail_number(string("mod by "), value, string(": the divisor must be positive"))
    ext#E_NOTSET:   fail(string("a set operation on a value that is not a set"))
    ext#E_ELEMENT:  fail_number(string("the set element "), value, string(" is outside the sets of 0 to 255"))
    ext#E_UNORDERED: fail(string("sets are not ordered by < or >"))
    ext#E_SETROOM:  fail(@no_set_room)
    ctl#E_NOCASE:   fail_number(@no_case_value, value, 0)
    ctl#E_CASEINDEX:
      begin_message
      say(string("the case index "))
      say_number(value, true)
      say(string(" is outside its table of "))
      say_number(low, true)
      end_message
    ctl#E_UJC:      fail(@no_case)
    ctl#E_NEGATIVE: fail(string("new of a negative size"))
    ctl#E_HEAP:     fail(string("the heap is exhausted: it meets the stack"))

PRI range_error(what, value, low, high)
  begin_message
  say(what)
  say_number(value, true)
  say(string(" is outside its range "))
  say_number(low, true)
  say(string(".."))
  say_number(high, true)
  end_message

PRI fail(text)
  begin_message
  say(text)
  end_message

PRI fail_number(before, value, after)
  begin_message
  say(before)
  say_number(value, true)
  say(after)
  end_message

PRI fail_unsigned(before, value, after)
  begin_message
  say(before)
  say_number(value, false)
  say(after)
  end_message

' The message begins on a line of its own, as the runner's: "kelpmoor-run: run-time error at
' ADDR (NAME): ". kelpctl's cog is idle: every cog that finds an error, or hands an instruction
' on, goes back to waiting for a request.
PRI begin_message | p, i
  io.event(EVENT_ERROR)
#ifndef SIMULATION
  if column
    io.raw(CR)
    io.raw(LF)
#endif
  say(string("kelpmoor-run: run-time error at "))
  p := instr_at - image
  repeat i from 3 to 0
    io.raw(lookupz((p >> (i << 2)) & 15 : "0".."9", "A".."F"))
  say(string(" ("))
  ' The listing name comes from kelpctl's cog, which keeps the names.
  set_reg(vm#MB_OP, @table + (instr_op + ctl#NAME_REQUEST) << 1)
  mailbox[0] := vm#CMD_CTL
  repeat until mailbox[0] == ctl#CMD_NAMED
  p := @mailbox + vm#MB_B
  repeat
    io.raw(byte[p] & $7F)
  until byte[p++] & $80
  say(string("): "))

PRI end_message
#ifndef SIMULATION
  io.raw(CR)
#endif
  io.raw(LF)
  stop_all

PRI say(text)
  if text
    repeat strsize(text)
      io.raw(byte[text++])

PRI say_number(value, signed) | n, i
  n := decimal(value, signed)
  repeat i from 0 to n - 1
    io.raw(digits[i])
