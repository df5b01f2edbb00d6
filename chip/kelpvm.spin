' The fast half of the interpreter: a cog that runs the image's instructions itself.
'
' It knows instructions only by its own handler numbers (the H_ constants); kelpmoor.spin maps
' the wrapper's opcodes onto them and builds the dispatch table in the hub. What this cog does
' not run itself (standard procedures, sets, blocks, division, messages) it hands to the Spin
' cog through the mailbox, and waits. chip/README.md describes the registers and the store.

CON
  ' The mailbox: longs at these byte offsets, shared with the Spin cog. MB_A .. MB_EP are the
  ' registers a .. ep of this cog, in their order.
  MB_CMD   = 0              ' 0 when idle; a CMD_ while the Spin cog works
  MB_A     = 4              ' the operand, or the kind of error
  MB_B     = 8              ' further values
  MB_C     = 12
  MB_D     = 16
  MB_OP    = 20             ' hub address of the instruction's entry in the dispatch table
  MB_PC    = 24             ' hub address of the next instruction byte
  MB_SP    = 28             ' hub address of the top cell of the stack
  MB_MP    = 32             ' hub address of the current frame
  MB_NP    = 36             ' hub address of the lowest cell of the heap
  MB_EP    = 40             ' hub address of the highest cell the stack may reach
  MB_STALE = 44             ' the STALE_ and SETS bits
  MB_BASE  = 48             ' hub address of cell 0 (these four are read once, at the start)
  MB_CELLS = 52             ' cells in the store
  MB_IMG   = 56             ' hub address of the image
  MB_TBL   = 60             ' hub address of the dispatch table
  MB_LONGS = 16

  CMD_OP      = 1           ' the Spin cog runs the instruction whose table entry is MB_OP
  CMD_ERR     = 2           ' a run-time error: MB_A the kind, MB_B to MB_D its values
  CMD_REFRESH = 3           ' the Spin cog reads the byte of the file whose buffer is at MB_B
  CMD_COPY    = 4           ' the cell at MB_B goes to MB_C with its set; MB_D: and lets it go
  ' Commands between the other cogs: kelpext's cog passes an instruction on to kelpctl's
  ' (CMD_CTL), which passes it on to the Spin cog (CMD_SPIN); kelpext's asks the Spin cog for
  ' set entries (CMD_GROW) and goes on when it has them (CMD_GROWN).
  CMD_SPIN    = 5
  CMD_GROW    = 6
  CMD_GROWN   = 7
  CMD_CTL     = 8

  ' Bits of MB_STALE: the buffers of input and prd are not yet read; sets exist (so that copies
  ' of cells must look for them).
  STALE_INPUT = %001
  STALE_PRD   = %010
  SETS        = %100

  ' Kinds of run-time error found by this cog.
  E_RANGE     = 1           ' value MB_B outside MB_C..MB_D
  E_CHAR      = 2           ' character MB_B outside MB_C..MB_D
  E_BOOLEAN   = 3           ' boolean value MB_B
  E_STACKHEAP = 4           ' the stack meets the heap
  E_NIL       = 5           ' nil pointer used
  E_POINTER   = 6           ' invalid pointer MB_B
  E_ADDRESS   = 7           ' address MB_B is no cell of the store

  ' Handler numbers: the order of the list `handlers` below.
  H_SERVICE   = 0
  H_SERVICE_B = 1
  H_SERVICE_W = 2
  H_PUSH_B    = 3
  H_PUSH_W    = 4
  H_PUSH_L    = 5
  H_PUSH_0    = 6
  H_PUSH_1    = 7
  H_LDCN      = 8
  H_LOD_BB    = 9
  H_LOD_BW    = 10
  H_LDA_BB    = 11
  H_LDA_BW    = 12
  H_LDO_B     = 13
  H_LDO_W     = 14
  H_STR_BB    = 15
  H_STR_BW    = 16
  H_SRO_B     = 17
  H_SRO_W     = 18
  H_STO       = 19
  H_IND_B     = 20
  H_IND_W     = 21
  H_INC_B     = 22
  H_INC_W     = 23
  H_INC_L     = 24
  H_DEC_B     = 25
  H_DEC_W     = 26
  H_DEC_L     = 27
  H_IXA_B     = 28
  H_IXA_W     = 29
  H_ADI       = 30
  H_SBI       = 31
  H_NGI       = 32
  H_ABI       = 33
  H_ODD       = 34
  H_AND       = 35
  H_IOR       = 36
  H_NOT       = 37
  H_ORD       = 38
  H_CHR       = 39
  H_EQU       = 40
  H_NEQ       = 41
  H_LES       = 42
  H_LEQ       = 43
  H_GRT       = 44
  H_GEQ       = 45
  H_CHKA_B    = 46
  H_CHKA_W    = 47
  H_CHKB      = 48
  H_CHKC_ZB   = 49
  H_CHKC_OB   = 50
  H_CHKC_BB   = 51
  H_CHKI_B    = 52
  H_CHKI_W    = 53
  H_MST_Z     = 54
  H_MST_O     = 55
  H_MST_B     = 56
  H_CUP_ZW    = 57
  H_CUP_OW    = 58
  H_CUP_BW    = 59
  H_ENT1_B    = 60
  H_ENT1_W    = 61
  H_ENT2_B    = 62
  H_ENT2_W    = 63
  H_RETX      = 64
  H_RETP      = 65
  H_UJP       = 66
  H_FJP       = 67
  H_CTL       = 68          ' kelpctl's cog runs it
  H_CTL_B     = 69
  H_CTL_W     = 70
  H_SPIN      = 71          ' the Spin cog runs it
  H_COUNT     = 72

PUB start(mailbox, table, pairs) | p, h
'' Builds the dispatch table (128 words: a handler's cog address, the instruction's length in
'' bytes 9 to 11) from the pairs (opcode, handler number) and starts the cog on the mailbox;
'' returns the cog + 1, or 0. The cog holds on until MB_CMD is 0, and sets MB_A once its code
'' is loaded.
  p := pairs
  repeat 128
    h := byte[p + 1]
    word[table][byte[p]] := word[@handlers][h] | byte[@lengths][h] << 9
    p += 2
  patch(@request_bcd, @request_end, mailbox)
  patch(@boot, @boot_end, mailbox)
  long[mailbox][MB_A >> 2] := 0
  return cognew(@entry, mailbox) + 1

PUB patch(first, last, mailbox)
'' Gives the cog code from hub address first up to last the mailbox's address: there every
'' hub instruction with an immediate address names a long of the mailbox by its offset. The
'' mailbox must lie in the first 512 bytes of the hub, where such an address reaches.
  repeat while first < last
    if long[first] >> 29 == 0 and long[first] & constant(1 << 22)
      long[first] += mailbox
    first += 4

PUB free_from
'' The hub address from which on this object is no longer needed once its cog runs: its code
'' has been loaded into the cog.
  return @handlers

DAT
handlers      word      run_service, run_service_b, run_service_w, run_push_b, run_push_w, run_push_l
              word      run_push_0, run_push_1, run_ldcn, run_lod_bb, run_lod_bw, run_lda_bb
              word      run_lda_bw, run_ldo_b, run_ldo_w, run_str_bb, run_str_bw, run_sro_b
              word      run_sro_w, run_sto, run_ind_b, run_ind_w, run_inc_b, run_inc_w
              word      run_inc_l, run_dec_b, run_dec_w, run_dec_l, run_ixa_b, run_ixa_w
              word      run_adi, run_sbi, run_ngi, run_abi, run_odd, run_and
              word      run_ior, run_not, run_ord, run_chr, run_equ, run_neq
              word      run_les, run_leq, run_grt, run_geq, run_chka_b, run_chka_w
              word      run_chkb, run_chkc_zb, run_chkc_ob, run_chkc_bb, run_chki_b, run_chki_w
              word      run_mst_z, run_mst_o, run_mst_b, run_cup_zw, run_cup_ow, run_cup_bw
              word      run_ent1_b, run_ent1_w, run_ent2_b, run_ent2_w, run_retx, run_retp
              word      run_ujp, run_fjp, run_ctl, run_ctl_b, run_ctl_w, run_spin
lengths       byte      1, 2, 3, 2, 3, 5
              byte      1, 1, 1, 3, 4, 3
              byte      4, 2, 3, 3, 4, 2
              byte      3, 1, 2, 3, 2, 3
              byte      5, 2, 3, 5, 2, 3
              byte      1, 1, 1, 1, 1, 1
              byte      1, 1, 1, 1, 1, 1
              byte      1, 1, 1, 1, 2, 3
              byte      1, 2, 2, 3, 2, 3
              byte      1, 1, 2, 3, 3, 4
              byte      2, 3, 2, 3, 1, 1
              byte      3, 3, 1, 2, 3, 1

'-------------------------------------------------------------------------------------------
' Registers: pc, sp, mp, np and ep are hub addresses; a cell index c is the hub address
' base + 4c. The top cell of the stack lives in tos; its hub copy is written when the stack
' grows over it, or when another cog must see the stack.
'-------------------------------------------------------------------------------------------
              org       0
entry         jmp       #boot

' The dispatch: the opcode indexes the hub table of handler addresses.
loop          rdbyte    op, pc
              shl       op, #1
              add       op, tbl
              rdword    t, op
              add       pc, #1
              jmp       t

'--- constants -------------------------------------------------------------------------------
run_push_b    rdbyte    a, pc
              add       pc, #1
push_a        wrlong    tos, sp
              add       sp, #4
              mov       tos, a
              jmp       #loop

run_push_w    call      #fetch_w
              jmp       #push_a

run_push_l    call      #fetch_l
              jmp       #push_a

run_push_0    mov       a, #0
              jmp       #push_a

run_push_1    mov       a, #1
              jmp       #push_a

run_ldcn      mov       a, nil
              jmp       #push_a

'--- loads and stores --------------------------------------------------------------------------
run_lod_bb    call      #frame
              rdbyte    a, pc
              add       pc, #1
lod_at        shl       a, #2
              add       a, fr
load_a        tjnz      has_sets, #load_slow
              rdlong    a, a
              jmp       #push_a

run_lod_bw    call      #frame
              call      #fetch_w
              jmp       #lod_at

run_lda_bb    call      #frame
              rdbyte    a, pc
              add       pc, #1
lda_at        sub       fr, base
              sar       fr, #2
              add       a, fr
              jmp       #push_a

run_lda_bw    call      #frame
              call      #fetch_w
              jmp       #lda_at

run_ldo_b     rdbyte    a, pc
              add       pc, #1
              cmp       a, #5 wz
        if_z  jmp       #ldo_input
ldo_at        shl       a, #2
              add       a, base
              jmp       #load_a

run_ldo_w     call      #fetch_w
              jmp       #ldo_at

' input^ (ldo 5) while the byte input is at is not yet read: the Spin cog reads it first.
ldo_input     test      stale, #STALE_INPUT wz
        if_z  jmp       #ldo_at
              mov       b, base
              add       b, #20
              mov       cmd, #CMD_REFRESH
              jmpret    request_ret, #request_bcd
              jmp       #ldo_at

' A load while sets exist: a set that the cell at hub address a holds is copied with it.
load_slow     mov       b, a
              rdlong    a, b
              wrlong    tos, sp
              add       sp, #4
              mov       tos, a
              mov       c, sp
              mov       d, #0
              call      #copy_set
              jmp       #loop

run_str_bb    call      #frame
              rdbyte    a, pc
              add       pc, #1
str_at        shl       a, #2
              add       a, fr
              call      #store
pop           sub       sp, #4
              rdlong    tos, sp
              jmp       #loop

run_str_bw    call      #frame
              call      #fetch_w
              jmp       #str_at

run_sro_b     rdbyte    a, pc
              add       pc, #1
sro_at        shl       a, #2
              add       a, base
              call      #store
              jmp       #pop

run_sro_w     call      #fetch_w
              jmp       #sro_at

run_sto       mov       a, sp
              sub       a, #4
              rdlong    a, a
              cmp       a, cells wc
        if_nc jmp       #sto_bad
              shl       a, #2
              add       a, base
              call      #store
              sub       sp, #4
              jmp       #pop
sto_bad       mov       b, a
              mov       a, #E_ADDRESS
              jmp       #fail

' Stores tos at hub address a. While sets exist a set goes to its new cell with its elements,
' and its stack cell lets them go.
store         tjnz      has_sets, #store_slow
              wrlong    tos, a
store_ret     ret
store_slow    mov       b, sp
              mov       c, a
              mov       d, #1
              call      #copy_set
              tjz       d, #store_ret
              wrlong    tos, a
              jmp       #store_ret

' ind: the address on top becomes the cell `a` cells from it. An address outside the store
' (a string constant, nil, or none) goes to kelpctl's cog.
run_ind_b     rdbyte    a, pc
              add       pc, #1
ind_at        cmp       tos, cells wc
        if_nc jmp       #ctl_at
              mov       b, tos
              add       b, a
              cmp       b, cells wc
        if_nc jmp       #ctl_at
              shl       b, #2
              add       b, base
              tjnz      has_sets, #ind_slow
              rdlong    tos, b
              jmp       #loop
ind_slow      rdlong    tos, b
              mov       c, sp
              mov       d, #0
              call      #copy_set
              jmp       #loop

run_ind_w     call      #fetch_w
              jmp       #ind_at

run_inc_b     rdbyte    a, pc
              add       pc, #1
inc_a         add       tos, a
              jmp       #loop

run_inc_w     call      #fetch_w
              jmp       #inc_a

run_inc_l     call      #fetch_l
              jmp       #inc_a

run_dec_b     rdbyte    a, pc
              add       pc, #1
dec_a         sub       tos, a
              jmp       #loop

run_dec_w     call      #fetch_w
              jmp       #dec_a

run_dec_l     call      #fetch_l
              jmp       #dec_a

' ixa: the address below the index becomes address + b * index.
run_ixa_b     rdbyte    b, pc
              add       pc, #1
ixa_at        mov       a, tos
              sub       sp, #4
              rdlong    tos, sp
              cmp       b, #1 wz
        if_z  mov       b, a
        if_nz call      #multiply
              add       tos, b
              jmp       #loop

run_ixa_w     call      #fetch_w
              mov       b, a
              jmp       #ixa_at

'--- arithmetic ---------------------------------------------------------------------------------
run_adi       sub       sp, #4
              rdlong    a, sp
              add       tos, a
              jmp       #loop

run_sbi       sub       sp, #4
              rdlong    a, sp
              sub       a, tos
              mov       tos, a
              jmp       #loop

run_ngi       neg       tos, tos
              jmp       #loop

run_abi       abs       tos, tos
              jmp       #loop

run_odd       and       tos, #1
              jmp       #loop

run_and       sub       sp, #4
              rdlong    a, sp
              and       tos, a
              and       tos, #1
              jmp       #loop

run_ior       sub       sp, #4
              rdlong    a, sp
              or        tos, a
              and       tos, #1
              jmp       #loop

run_not       and       tos, #1
              xor       tos, #1
run_ord       jmp       #loop

run_chr       and       tos, #$FF
              jmp       #loop

'--- comparisons -------------------------------------------------------------------------------
' compare sets the flags on (left - right) and clears tos; each comparison sets it to 1 on its
' own condition. A left operand that looks like a set (top bits %101) goes to the Spin cog,
' which compares sets.
run_equ       call      #compare
              muxz      tos, #1
              jmp       #loop
run_neq       call      #compare
              muxnz     tos, #1
              jmp       #loop
run_les       call      #compare
              muxc      tos, #1
              jmp       #loop
run_leq       call      #compare
   if_c_or_z  mov       tos, #1
              jmp       #loop
run_grt       call      #compare
 if_nc_and_nz mov       tos, #1
              jmp       #loop
run_geq       call      #compare
              muxnc     tos, #1
              jmp       #loop

compare       sub       sp, #4
              rdlong    a, sp
              tjz       has_sets, #compare_cells
              mov       t, a
              shr       t, #29
              cmp       t, #%101 wz
        if_z  jmp       #compare_set
compare_cells cmps      a, tos wc,wz
              mov       tos, #0
compare_ret   ret
compare_set   add       sp, #4
              jmp       #run_service

'--- checks --------------------------------------------------------------------------------------
' chka: the pointer on top must be nil (where the lowest value of the record is 0) or a cell
' of the heap.
run_chka_b    rdbyte    a, pc
              add       pc, #1
chka_at       cmp       tos, nil wz
        if_z  jmp       #chka_nil
              cmp       tos, cells wc
        if_nc jmp       #chka_bad
              mov       t, tos
              shl       t, #2
              add       t, base
              cmp       t, np wc
        if_nc jmp       #loop
chka_bad      mov       b, tos
              mov       a, #E_POINTER
              jmp       #fail
chka_nil      add       a, img
              add       a, #4
              rdbyte    t, a
              tjz       t, #loop
              mov       a, #E_NIL
              jmp       #fail

run_chka_w    call      #fetch_w
              jmp       #chka_at

run_chkb      cmp       tos, #2 wc
        if_c  jmp       #loop
              mov       b, tos
              mov       a, #E_BOOLEAN
              jmp       #fail

run_chkc_zb   mov       c, #0
              jmp       #chkc_hi
run_chkc_ob   mov       c, #1
              jmp       #chkc_hi
run_chkc_bb   rdbyte    c, pc
              add       pc, #1
chkc_hi       rdbyte    d, pc
              add       pc, #1
              and       tos, #$FF
              cmp       tos, c wc
        if_nc cmp       d, tos wc
        if_nc jmp       #loop
              mov       b, tos
              mov       a, #E_CHAR
              jmp       #fail

' chki: the bounds record holds a size byte (the high nibble the minimum's size code, the low
' nibble the maximum's), then the two values.
run_chki_b    rdbyte    a, pc
              add       pc, #1
chki_at       add       a, img
              rdbyte    lvl, a
              add       a, #1
              ror       lvl, #4
              call      #read_sized
              mov       c, v
              rol       lvl, #4
              call      #read_sized
              mov       d, v
              cmps      tos, c wc
        if_nc cmps      d, tos wc
        if_nc jmp       #loop
              mov       b, tos
              mov       a, #E_RANGE
              jmp       #fail

run_chki_w    call      #fetch_w
              jmp       #chki_at

'--- calls and returns ---------------------------------------------------------------------------
' mst: the static link, the dynamic link and ep go to the cells 2 to 4 above the top.
run_mst_z     mov       fr, mp
              jmp       #mst_at
run_mst_o     mov       lvl, #1
              jmpret    frame_ret, #frame_of
              jmp       #mst_at
run_mst_b     call      #frame
mst_at        mov       t, sp
              add       t, #20
              cmp       t, np wc
        if_nc jmp       #stack_heap
              wrlong    tos, sp
              sub       t, #12
              wrlong    fr, t
              add       t, #4
              wrlong    mp, t
              add       t, #4
              wrlong    ep, t
              add       t, #4
              mov       sp, t
              jmp       #loop

' cup: the frame begins below the parameters and the mark; the return address goes to its
' fifth cell, which is the top when there are no parameters.
run_cup_zw    mov       lvl, #0
              jmp       #cup_at
run_cup_ow    mov       lvl, #1
              jmp       #cup_at
run_cup_bw    rdbyte    lvl, pc
              add       pc, #1
cup_at        call      #fetch_w
              wrlong    tos, sp
              shl       lvl, #2
              mov       t, sp
              sub       t, lvl
              mov       mp, t
              sub       mp, #16
              wrlong    pc, t
              cmp       t, sp wz
        if_z  mov       tos, pc
              mov       pc, img
              add       pc, a
              jmp       #loop

run_ent1_b    rdbyte    a, pc
              add       pc, #1
ent1_at       wrlong    tos, sp
              shl       a, #2
              mov       sp, mp
              add       sp, a
              cmp       sp, np wc
        if_nc jmp       #stack_heap
              rdlong    tos, sp
              jmp       #loop

run_ent1_w    call      #fetch_w
              jmp       #ent1_at

run_ent2_b    rdbyte    a, pc
              add       pc, #1
ent2_at       shl       a, #2
              mov       ep, sp
              add       ep, a
              cmp       np, ep wc
        if_nc jmp       #loop
stack_heap    mov       a, #E_STACKHEAP
              jmp       #fail

run_ent2_w    call      #fetch_w
              jmp       #ent2_at

run_retp      mov       sp, mp
              sub       sp, #4
              jmp       #leave
run_retx      mov       sp, mp
leave         mov       t, mp
              add       t, #8
              rdlong    mp, t
              add       t, #4
              rdlong    ep, t
              add       t, #4
              rdlong    pc, t
              rdlong    tos, sp
              jmp       #loop

'--- jumps ---------------------------------------------------------------------------------------
run_ujp       call      #fetch_w
              mov       pc, img
              add       pc, a
              jmp       #loop

run_fjp       call      #fetch_w
              test      tos, #1 wz
        if_z  mov       pc, img
        if_z  add       pc, a
              jmp       #pop

'--- the other cogs' share ----------------------------------------------------------------------
' kelpext's cog runs what H_SERVICE names, kelpctl's what H_CTL names, the Spin cog what H_SPIN
' names: each gets its requests at first hand.
run_service   mov       a, #0
              jmp       #service_at
run_service_w call      #fetch_w
              jmp       #service_at
run_service_b rdbyte    a, pc
              add       pc, #1
service_at    mov       cmd, #CMD_OP
hand_over     call      #request
              jmp       #loop

run_ctl       mov       a, #0
              jmp       #ctl_at
run_ctl_w     call      #fetch_w
              jmp       #ctl_at
run_ctl_b     rdbyte    a, pc
              add       pc, #1
ctl_at        mov       cmd, #CMD_CTL
              jmp       #hand_over

run_spin      mov       cmd, #CMD_SPIN
              jmp       #hand_over

' Copies the cell at hub address b to c through kelpext's cog when tos looks like a set (its
' top bits %101; sets exist); d = 1: the cell at b is a stack cell that lets its set go. d
' comes back 0 when the copy is made.
copy_set      mov       t, tos
              shr       t, #29
              cmp       t, #%101 wz
        if_nz jmp       #copy_set_ret
              mov       cmd, #CMD_COPY
              jmpret    request_ret, #request_bcd
              mov       d, #0
copy_set_ret  ret

' A run-time error: the Spin cog reports it and stops everything; this cog waits for that.
fail          mov       cmd, #CMD_ERR

' Hands the instruction that ends at pc to another cog and waits until it is done. Every hub
' instruction here with an immediate address names a long of the mailbox by its offset (the
' start adds the mailbox's address, which lies in the first 512 bytes of the hub). Only what
' the others may need goes over: a (b .. d from request_bcd), the instruction's entry in the
' dispatch table (which gives the opcode and the length), pc, sp, ep, and the top of the stack
' to the hub. The answer is the new sp when nothing else changed (kelpext's), else 0: then pc,
' sp, np and stale come back from the mailbox.
request_bcd   wrlong    b, #MB_B
              wrlong    c, #MB_C
              wrlong    d, #MB_D
request       wrlong    tos, sp
              wrlong    a, #MB_A
              wrlong    op, #MB_OP
              wrlong    pc, #MB_PC
              wrlong    sp, #MB_SP
              wrlong    ep, #MB_EP
              wrlong    cmd, #MB_CMD
:wait         rdlong    t, #MB_CMD
              cmp       t, #16 wc
        if_c  tjnz      t, #:wait
              tjz       t, #reload
              mov       sp, t
reload_top    rdlong    tos, sp
request_ret   ret
reload        rdlong    sp, #MB_SP
              rdlong    pc, #MB_PC
              rdlong    np, #MB_NP
              rdlong    stale, #MB_STALE
              mov       has_sets, stale
              and       has_sets, #SETS
              jmp       #reload_top
request_end

'--- subroutines ---------------------------------------------------------------------------------
' The level byte, then fr = the frame that many static links out from the current one.
frame         rdbyte    lvl, pc
              add       pc, #1
frame_of      mov       fr, mp
              tjz       lvl, #frame_ret
              call      #walk
frame_ret     ret

walk          add       fr, #4
              rdlong    fr, fr
              djnz      lvl, #walk
walk_ret      ret

' The next two bytes of the image, most significant first.
fetch_w       rdbyte    a, pc
              add       pc, #1
              shl       a, #8
              rdbyte    t, pc
              add       pc, #1
              or        a, t
fetch_w_ret   ret

fetch_l       call      #fetch_w
              mov       u, a
              call      #fetch_w
              shl       u, #16
              or        a, u
fetch_l_ret   ret

' A value of the size code in the low nibble of lvl at hub address a into v: 0 to 4 bytes,
' 9 and 10 one or two bytes sign-extended; a moves past it.
read_sized    mov       v, #0
              mov       k, lvl
              and       k, #7 wz
        if_z  jmp       #read_sized_ret
              test      lvl, #8 wz
        if_nz neg       v, #1
:byte         shl       v, #8
              rdbyte    u, a
              add       a, #1
              or        v, u
              djnz      k, #:byte
read_sized_ret ret

' b = a * b, the low 32 bits.
multiply      mov       t, b
              mov       b, #0
              abs       t, t wc
        if_c  neg       a, a
:bit          shr       t, #1 wc, wz
        if_c  add       b, a
              shl       a, #1
        if_nz jmp       #:bit
multiply_ret  ret

nil           long      1_070_001

' The start, run once: it says that the cog is loaded, then holds on until the Spin cog has
' laid out the store. The registers take its place afterwards; each one that it sets lies
' where the instruction that sets it is, or where one already run is.
boot          mov       t, par
              wrlong    t, #MB_A
:hold         rdlong    t, #MB_CMD wz
        if_nz jmp       #:hold
              rdlong    pc, #MB_PC
              rdlong    sp, #MB_SP
              rdlong    mp, #MB_MP
              rdlong    np, #MB_NP
              rdlong    ep, #MB_EP
              rdlong    stale, #MB_STALE
              rdlong    base, #MB_BASE
              rdlong    cells, #MB_CELLS
              rdlong    img, #MB_IMG
              rdlong    tbl, #MB_TBL
              mov       has_sets, stale
              and       has_sets, #SETS
              rdlong    tos, sp
              jmp       #loop
boot_end

              org       boot
t             res       1
op            res       1
cmd           res       1
u             res       1
pc            res       1
sp            res       1
mp            res       1
np            res       1
ep            res       1
stale         res       1
base          res       1
cells         res       1
img           res       1
tbl           res       1
has_sets      res       1
v             res       1
tos           res       1
k             res       1
lvl           res       1
fr            res       1
a             res       1
b             res       1
c             res       1
d             res       1
              fit       496
