' The interpreter's second PASM cog: the instructions too large for the first one but too
' frequent for Spin (division and multiplication, sets, block moves and comparisons) and the
' copies of cells that hold sets.
'
' It takes every request that the first cog (kelpvm.spin) puts in the mailbox; what it does not
' run itself it passes on to kelpctl's cog (CMD_CTL), which passes on to the Spin cog what it
' does not run either. It knows an opcode only by the function
' that kelpmoor.spin's table of functions gives it.

CON
  ' Functions of this cog, which kelpmoor.spin gives the opcodes: the order of `functions`.
  F_NEXT  = 0               ' none: the instruction is passed on
  F_DVI   = 1
  F_MOD   = 2
  F_MPI   = 3
  F_SQI   = 4
  F_SGS   = 5
  F_UNI   = 6
  F_INT   = 7
  F_DIF   = 8
  F_INN   = 9
  F_EQU   = 10              ' the comparisons of sets, in the order of the relations below
  F_NEQ   = 11
  F_LES   = 12
  F_LEQ   = 13
  F_GRT   = 14
  F_GEQ   = 15
  F_MOV   = 16              ' MB_A: the cells
  F_LDC   = 23              ' a set constant (MB_A: its record)
  F_EQUM  = 17              ' the comparisons of blocks (MB_A: the cells)
  F_NEQM  = 18
  F_LESM  = 19
  F_LEQM  = 20
  F_GRTM  = 21
  F_GEQM  = 22
  F_COUNT = 24
  ' Relations, in the order of F_EQU .. F_GEQ.
  R_EQU = 0
  R_NEQ = 1
  R_LES = 2
  R_LEQ = 3
  R_GRT = 4
  R_GEQ = 5

  ' Sets: a cell that holds a set holds SET_TAG + the number of its entry; the entry is the
  ' owner cell's hub address and 8 longs of elements (element e is bit e & 31 of long e >> 5).
  ' Entries come in chunks of 8, which the Spin cog takes from the heap as a new of their cells
  ' would take them.
  SET_TAG       = $A000_0000
  ENTRY_LONGS   = 9
  CHUNK_ENTRIES = 8
  CHUNK_LONGS   = ENTRY_LONGS * CHUNK_ENTRIES
  MAX_CHUNKS    = 32

  ' Kinds of run-time error found by this cog (after kelpvm's).
  E_DIVZERO   = 16
  E_MOD       = 17          ' mod by MB_B
  E_NOTSET    = 18          ' a set operation on a value that is not a set
  E_ELEMENT   = 19          ' set element MB_B outside 0..255
  E_UNORDERED = 20          ' sets compared by < or >
  E_SETROOM   = 21          ' no room for another set

  ' The parameter block this cog is started on: longs at these byte offsets.
  P_MAILBOX   = 0
  P_FUNCTIONS = 4           ' hub address of 128 bytes: each opcode's function's cog address
  P_CHUNKS    = 8           ' hub address of the chunk directory (MAX_CHUNKS words)
  P_COUNT     = 12          ' hub address of the number of chunks
  P_LOADED    = 16          ' set by the cog once its code is loaded

OBJ
  vm : "kelpvm"

PUB start(parameters)
'' Starts the cog; returns the cog + 1, or 0. Like kelpvm's cog it sets P_LOADED once its code
'' is loaded and holds on until MB_CMD is 0.
  vm.patch(@entry, @code_end, long[parameters][P_MAILBOX >> 2])
  vm.patch(@boot, @boot_end, long[parameters][P_MAILBOX >> 2])
  return cognew(@entry, parameters) + 1

PUB function(number)
'' The cog address of a function (an F_ constant), for the table of functions.
  return word[@functions][number]

PUB free_from
'' The hub address from which on this object is no longer needed once its cog runs.
  return @functions

DAT
functions     word      to_next, do_dvi, do_mod, do_mpi, do_sqi, do_sgs, do_uni, do_int, do_dif
              word      do_inn, sets_equ, sets_neq, sets_les, sets_leq, sets_grt, sets_geq
              word      do_mov, blocks_equ, blocks_neq, blocks_les, blocks_leq, blocks_grt
              word      blocks_geq, do_ldc

'-------------------------------------------------------------------------------------------
' Each subroutine says what it takes and gives and which registers it changes. Every hub
' instruction with an immediate address names a long of the mailbox by its offset (see
' kelpvm.patch).
'-------------------------------------------------------------------------------------------
              org       0
entry         jmp       #boot

' Waits for a request of the first cog: an instruction, or the copy of a cell. Of the mailbox
' it reads only what the request needs.
wait          rdlong    t, #vm#MB_CMD
              cmp       t, #vm#CMD_OP wz
        if_nz cmp       t, #vm#CMD_COPY wz
        if_nz jmp       #wait
              rdlong    sp, #vm#MB_SP
              cmp       t, #vm#CMD_COPY wz
        if_z  jmp       #do_copy
              rdlong    a, #vm#MB_A
              rdlong    t, #vm#MB_OP
              ' The function of the opcode: the cog address its byte gives.
              shr       t, #1
              add       t, table
              rdbyte    t, t
              jmp       t

' The entry points of the comparisons, one for each relation in their order (so that t, the
' entry's address, gives the relation), and of mov, early in the cog: a function's cog address
' must fit a byte of the table of functions.
sets_equ      jmp       #compare_sets
sets_neq      jmp       #compare_sets
sets_les      jmp       #compare_sets
sets_leq      jmp       #compare_sets
sets_grt      jmp       #compare_sets
sets_geq      jmp       #compare_sets
blocks_equ    jmp       #compare_blocks
blocks_neq    jmp       #compare_blocks
blocks_les    jmp       #compare_blocks
blocks_leq    jmp       #compare_blocks
blocks_grt    jmp       #compare_blocks
blocks_geq    jmp       #compare_blocks
do_mov        jmp       #move

' An instruction of no function here goes to the Spin cog, which reports it.
to_next       mov       t, #vm#CMD_SPIN
              wrlong    t, #vm#MB_CMD
              jmp       #wait

' The answer is the new sp; after new set entries, which changed np and stale in the mailbox,
' it is 0 and sp goes to the mailbox, so that the first cog reloads them all.
done          tjnz      grown, #:all
              wrlong    sp, #vm#MB_CMD
              jmp       #wait
:all          mov       grown, #0
              wrlong    sp, #vm#MB_SP
              wrlong    zero, #vm#MB_CMD
              jmp       #wait

' A run-time error: the Spin cog reports it (kind in a, the value in b).
fail          wrlong    a, #vm#MB_A
              wrlong    b, #vm#MB_B
              mov       t, #vm#CMD_ERR
              wrlong    t, #vm#MB_CMD
              jmp       #wait

'--- arithmetic --------------------------------------------------------------------------------
' The top is b and the cell below it x; pop_x pops the top and leaves x in its place.
do_dvi        call      #operands
              tjz       b, #:zero
              call      #divide
              test      sign, #1 wc
        if_c  neg       q, q
              mov       x, q
              jmp       #pop_x
:zero         mov       a, #E_DIVZERO
              jmp       #fail

' mod is never negative, and its divisor is positive.
do_mod        call      #operands
              cmps      b, #1 wc
        if_c  mov       a, #E_MOD
        if_c  jmp       #fail
              call      #divide
              mov       x, r
              test      dsign, #1 wc
        if_c  cmp       r, #0 wz
 if_c_and_nz  sub       b, r
 if_c_and_nz  mov       x, b
              jmp       #pop_x

do_sqi        rdlong    b, sp
              add       sp, #4
              wrlong    b, sp
do_mpi        call      #operands
              call      #multiply
pop_x         sub       sp, #4
              wrlong    x, sp
              jmp       #done

operands      rdlong    b, sp
              mov       t, sp
              sub       t, #4
              rdlong    x, t
operands_ret  ret

' x = x * b, the low 32 bits. Changes t, u.
multiply      mov       t, b
              mov       u, #0
              abs       t, t wc
        if_c  neg       x, x
:bit          shr       t, #1 wc, wz
        if_c  add       u, x
              shl       x, #1
        if_nz jmp       #:bit
              mov       x, u
multiply_ret  ret

' q = |x| / |b|, r = |x| mod |b|; sign: 1 when the signs differ; dsign: 1 when x < 0.
' The dividend's leading zero bytes are skipped: they give no bits of q or r. Changes x, b, t.
divide        mov       sign, x
              xor       sign, b
              shr       sign, #31
              mov       dsign, x
              shr       dsign, #31
              abs       x, x
              abs       b, b
              mov       q, #0
              mov       r, #0
              mov       t, #32
:skip         cmp       x, top_byte wc
        if_c  shl       x, #8
        if_c  sub       t, #8 wz
 if_c_and_nz  jmp       #:skip
              tjz       t, #divide_ret
:bit          shl       x, #1 wc
              rcl       r, #1
              cmpsub    r, b wc
              rcl       q, #1
              djnz      t, #:bit
divide_ret    ret

'--- sets --------------------------------------------------------------------------------------
' sgs: the element on top becomes the set of it alone.
do_sgs        rdlong    b, sp
              cmp       b, #256 wc
        if_nc mov       a, #E_ELEMENT
        if_nc jmp       #fail
              mov       h, sp
              call      #empty_set
              call      #element
              wrlong    u, t
              jmp       #done

' ldc: pushes a set constant. Its record holds a byte count, then the bytes, the highest
' elements first; the link stage writes no element above 255.
do_ldc        add       sp, #4
              mov       h, sp
              wrlong    zero, h
              call      #empty_set
              add       a, img
              rdbyte    j, a
              mov       t, e
              add       t, #4
              add       a, j
              max       j, #32
              tjz       j, #done
:byte         rdbyte    u, a
              sub       a, #1
              wrbyte    u, t
              add       t, #1
              djnz      j, #:byte
              jmp       #done

' The cell at hub address h gets a set of its own with no elements, entry e. Changes t, j
' and what own_set changes.
empty_set     call      #own_set
              mov       t, e
              mov       j, #8
:clear        add       t, #4
              wrlong    zero, t
              djnz      j, #:clear
empty_set_ret ret

' t = the hub address of the long of element b in entry e, u its bit.
element       mov       t, b
              shr       t, #5
              shl       t, #2
              add       t, e
              add       t, #4
              mov       u, #1
              shl       u, b
element_ret   ret

' uni, int, dif: the set below takes the one on top, which lets its elements go. The operation
' is the instruction at set_op, in the place of or.
do_uni        movi      set_op, #%011010_001
              jmp       #set_operation
do_int        movi      set_op, #%011000_001
              jmp       #set_operation
do_dif        movi      set_op, #%011001_001
set_operation mov       h, sp
              call      #set_at
              call      #let_go
              mov       f, e
              add       f, #4
              sub       h, #4
              call      #set_at
              add       e, #4
              mov       j, #8
              ' Three hub accesses for each long, one in every hub window.
set_long      rdlong    x, e
              rdlong    u, f
              add       f, #4
set_op        or        x, u
              wrlong    x, e
              add       e, #4
              djnz      j, #set_long
              sub       sp, #4
              jmp       #done

' inn: whether the element below the set on top is in it; the set lets its elements go.
do_inn        mov       h, sp
              call      #set_at
              call      #let_go
              sub       sp, #4
              rdlong    b, sp
              mov       x, #0
              cmp       b, #256 wc
        if_c  call      #element
        if_c  rdlong    x, t
        if_c  test      x, u wz
        if_c  muxnz     x, #1
        if_c  and       x, #1
              wrlong    x, sp
              jmp       #done

' A comparison whose left operand looks like a set: sets compare by their elements (=, <>, and
' inclusion), anything else as integers. The entry point (t) gives the relation. Both sets let
' their elements go, which stay as they are until the comparison is done.
compare_sets  mov       rel, t
              sub       rel, #sets_equ
              mov       h, sp
              sub       h, #4
              call      #entry_of
        if_z  jmp       #:cells
              call      #let_go
              mov       g, e
              add       h, #4
              call      #set_at
              call      #let_go
              cmp       rel, #R_LES wz
        if_nz cmp       rel, #R_GRT wz
        if_z  mov       a, #E_UNORDERED
        if_z  jmp       #fail
              ' x collects the elements that keep the left set from being the right one or
              ' from lying in it (=, <>, <=), or the right one from lying in the left (>=).
              cmp       rel, #R_GEQ wz
        if_z  xor       e, g
        if_z  xor       g, e
        if_z  xor       e, g
              add       g, #4
              add       e, #4
              mov       x, #0
              mov       y, #0
              mov       j, #8
:long         rdlong    u, g
              add       g, #4
              mov       w, u
              rdlong    v, e
              add       e, #4
              andn      u, v
              or        x, u
              andn      v, w
              or        y, v
              djnz      j, #:long
              ' x: left elements not in the right set; y: right ones not in the left.
              cmp       rel, #R_LEQ wz
        if_nz cmp       rel, #R_GEQ wz
        if_nz or        x, y
              cmp       x, #0 wz
              mov       x, #0
        if_z  mov       x, #1
              cmp       rel, #R_NEQ wz
        if_z  xor       x, #1
              jmp       #pop_x
:cells        call      #operands
              cmps      x, b wc, wz
              jmp       #relation

' The relation rel of the flags of a comparison (C: less, Z: equal) becomes the top, in the
' place of the two operands.
relation      mov       x, #0
              muxc      x, #%01
              muxz      x, #%10
              mov       t, rel
              shl       t, #2
              add       t, x
              mov       x, truth
              shr       x, t
              and       x, #1
              jmp       #pop_x

'--- blocks ------------------------------------------------------------------------------------
' mov: copies a cells from the address on top to the one below, in increasing order.
move          call      #operands
              sub       sp, #8
              mov       h, x
              call      #store_cell
              cmps      a, #1 wc
        if_c  jmp       #done
              mov       dst, u
              add       h, a
              sub       h, #1
              call      #store_cell
              mov       block, b
              call      #begin_block
              mov       count, a
:cell         call      #next_cell
              mov       d, #0
              tjnz      src, #:set
              wrlong    val, dst
              jmp       #:next
:set          call      #copy
:next         add       dst, #4
              djnz      count, #:cell
              jmp       #done

' equm .. geqm: two blocks of a cells compared cell by cell as integers; the entry point (t)
' gives the relation.
compare_blocks mov      rel, t
              sub       rel, #blocks_equ
              call      #operands
              mov       count, a
              mov       block, b
              call      #begin_block
              call      #swap_blocks
              mov       block, x
              call      #begin_block
              mov       x, #0
              mov       b, #0
:cell         tjz       count, #:compared
              call      #next_cell
              mov       x, val
              call      #swap_blocks
              call      #next_cell
              mov       b, val
              call      #swap_blocks
              sub       count, #1
              cmp       x, b wz
        if_z  jmp       #:cell
:compared     cmps      x, b wc, wz
              jmp       #relation

' The second block's place (block2 .. ended2) and the first's (block .. ended) change places.
swap_blocks   mov       t, block
              mov       block, block2
              mov       block2, t
              mov       t, pointer
              mov       pointer, pointer2
              mov       pointer2, t
              mov       t, ended
              mov       ended, ended2
              mov       ended2, t
swap_blocks_ret ret

' Starts reading the block at the address in block: a string constant (bit 31) from its first
' character, its zero byte and what follows it read as blanks; cells from the cell there.
begin_block   mov       pointer, block
              and       pointer, low16
              mov       ended, #0
begin_block_ret ret

' val = the next cell of the block (block moves on); src = its hub address when it holds a
' set, else 0. A cell that holds a set reads as 0, as the runner's cells do.
' Changes h, e, t, u, v.
next_cell     mov       src, #0
              test      block, bit31 wz
        if_z  jmp       #:cell
              mov       val, #" "
              tjnz      ended, #next_cell_ret
              rdbyte    val, pointer
              add       pointer, #1
              tjnz      val, #next_cell_ret
              mov       ended, #1
              mov       val, #" "
              jmp       #next_cell_ret
:cell         mov       h, block
              call      #store_cell
              add       block, #1
              rdlong    val, u
              mov       h, u
              call      #entry_of
        if_nz mov       val, #0
        if_nz mov       src, h
next_cell_ret ret

' u = the hub address of the store cell h; an address outside the store is an error.
store_cell    cmp       h, cells wc
        if_nc mov       b, h
        if_nc mov       a, #vm#E_ADDRESS
        if_nc jmp       #fail
              mov       u, h
              shl       u, #2
              add       u, base
store_cell_ret ret

' A copy of the cell at hub address src to dst with the set it holds; d: the cell at src lets
' its set go, and so dst takes its entry over (its own, if any, lets go) instead of a copy of
' its elements. copy changes e, f, g, h, j, x and what own_set changes.
do_copy       rdlong    src, #vm#MB_B
              rdlong    dst, #vm#MB_C
              rdlong    d, #vm#MB_D
              call      #copy
              jmp       #done

copy          mov       h, src
              call      #entry_of
        if_z  jmp       #:plain
              mov       g, e
              mov       h, dst
              tjz       d, #:elements
              mov       x, v
              call      #entry_of
        if_nz call      #let_go
              wrlong    dst, g
              or        x, tag
              wrlong    x, dst
              jmp       #copy_ret
:elements     call      #own_set
              mov       f, e
              add       g, #4
              mov       j, #8
              ' Two hub accesses for each long, one in every hub window.
:long         rdlong    u, g
              add       g, #4
              add       f, #4
              wrlong    u, f
              djnz      j, #:long
              jmp       #copy_ret
:plain        rdlong    u, src
              wrlong    u, dst
copy_ret      ret

' e = the entry of the set that the cell at hub address h holds, and v its number, or e = 0
' (Z set then). Changes t, u.
entry_of      mov       e, #0
              rdlong    v, h
              sub       v, tag
              cmp       v, entries wc
        if_nc jmp       #:none
              call      #entry_at
              rdlong    t, u
              cmp       t, h wz
        if_z  mov       e, u
:none         cmp       e, #0 wz
entry_of_ret  ret

' e = the entry of the set at h, which must be one; v its number.
set_at        call      #entry_of
        if_z  mov       a, #E_NOTSET
        if_z  jmp       #fail
set_at_ret    ret

' u = the hub address of entry v. Changes t.
entry_at      mov       u, v
              shr       u, #3
              shl       u, #1
              add       u, chunks
              rdword    u, u
              mov       t, v
              and       t, #7
              shl       t, #2
              add       u, t
              shl       t, #3
              add       u, t
entry_at_ret  ret

' Entry e (number v) is free: no cell owns it. The last two let go are kept at hand for own_set.
let_go        wrlong    zero, e
              mov       kept2, kept
              mov       kept, v
              shl       kept, #16
              or        kept, e
let_go_ret    ret

' Gives the cell at hub address h a set of its own, the one it has or a free entry; e is its
' entry, whose elements are left as they are. An entry let go lately is tried first; otherwise
' the entries are searched, and without a free one the Spin cog adds a chunk.
' Changes t, u, v, w, k.
own_set       call      #entry_of
        if_nz jmp       #own_set_ret
:kept         mov       u, kept wz
        if_z  jmp       #:round
              mov       kept, kept2
              mov       kept2, #0
              mov       v, u
              shr       v, #16
              and       u, low16
              rdlong    w, u wz
        if_z  jmp       #:take
              jmp       #:kept
:round        rdlong    np, #vm#MB_NP
              mov       k, entries wz
        if_z  jmp       #:grow
:try          mov       v, next_entry
              add       next_entry, #1
              cmp       next_entry, entries wc
        if_nc mov       next_entry, #0
              call      #entry_at
              ' An entry is free when no live cell (the stack up to its top, the heap)
              ' holds its set.
              rdlong    w, u
              tjz       w, #:take
              cmp       w, sp wc, wz
        if_be jmp       #:held
              cmp       w, np wc
        if_c  jmp       #:take
:held         rdlong    t, w
              or        v, tag
              cmp       t, v wz
              andn      v, tag
        if_nz jmp       #:take
              djnz      k, #:try
:grow         mov       t, #vm#CMD_GROW
              wrlong    t, #vm#MB_CMD
:wait         rdlong    t, #vm#MB_CMD
              cmp       t, #vm#CMD_GROWN wz
        if_nz jmp       #:wait
              rdlong    entries, chunk_count
              shl       entries, #3
              mov       grown, #1
              jmp       #:round
:take         mov       e, u
              wrlong    h, e
              or        v, tag
              wrlong    v, h
own_set_ret   ret
code_end

zero          long      0
tag           long      SET_TAG
bit31         long      $8000_0000
low16         long      $FFFF
top_byte      long      $0100_0000
next_entry    long      0
entries       long      0       ' set entries: 8 for each chunk
grown         long      0
kept          long      0       ' entries let go (number << 16 | hub address), or 0
kept2         long      0
' For each relation (in the order R_EQU .. R_GEQ) four bits, indexed by C + 2 * Z of the
' comparison: whether the relation holds.
truth         long      %0101 << 20 | %0001 << 16 | %0110 << 12 | %0010 << 8 | %0011 << 4 | %0100

' The start: says that the cog is loaded and holds on until the store is laid out. Registers
' that it does not use take its place afterwards.
boot          mov       t, par
              add       t, #P_FUNCTIONS
              rdlong    table, t
              add       t, #P_CHUNKS - P_FUNCTIONS
              rdlong    chunks, t
              add       t, #P_COUNT - P_CHUNKS
              rdlong    chunk_count, t
              add       t, #P_LOADED - P_COUNT
              wrlong    t, t
:hold         rdlong    t, #vm#MB_CMD wz
        if_nz jmp       #:hold
              rdlong    base, #vm#MB_BASE
              rdlong    cells, #vm#MB_CELLS
              rdlong    img, #vm#MB_IMG
              rdlong    t, #vm#MB_TBL
              ' The function byte of the table entry at hub address x is at table + x / 2.
              shr       t, #1
              sub       table, t
              jmp       #wait
boot_end

              org       boot
' Registers the start does not use take its place.
a             res       1
b             res       1
d             res       1
sp            res       1
np            res       1
rel           res       1
e             res       1
f             res       1
g             res       1
h             res       1
val           res       1
q             res       1
r             res       1
u             res       1
v             res       1
w             res       1
x             res       1
y             res       1
sign          res       1
dsign         res       1
src           res       1
dst           res       1
count         res       1
block         res       1
pointer       res       1
ended         res       1
block2        res       1
pointer2      res       1
ended2        res       1
' Those that it sets.
table         res       1
chunks        res       1
chunk_count   res       1
base          res       1
cells         res       1
img           res       1
j             res       1
k             res       1
t             res       1
              fit       496
