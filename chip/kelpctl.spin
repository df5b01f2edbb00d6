' The interpreter's third PASM cog: case jumps, new and mark of the heap, string constants and
' loads through addresses outside the store, which the Spin cog would run a hundred times more
' slowly; and the keeper of the opcodes' listing names, which the Spin cog asks for at a
' run-time error.
'
' It takes the requests of the first cog (kelpvm.spin) with CMD_CTL; what it does not run
' itself it passes on to the Spin cog (CMD_SPIN). It knows the opcodes it runs by the list
' kelpmoor.spin gives it at the start.

CON
  ' The opcodes this cog knows, in the order of the list it is given.
  C_XJP   = 0
  C_NEW   = 1
  C_SAV   = 2
  C_LCA_B = 3               ' MB_A: the record of the string
  C_LCA_W = 4
  C_IND_B = 5               ' MB_A: the offset
  C_IND_W = 6
  C_UJC   = 7
  C_UJP   = 8               ' not run here: marks the entries of a case table
  C_COUNT = 9

  ' Kinds of run-time error found by this cog (after kelpext's).
  E_NOCASE    = 32          ' no case has the value MB_B
  E_CASEINDEX = 33          ' case index MB_B outside its table of MB_C
  E_UJC       = 34
  E_NEGATIVE  = 35          ' new of a negative size
  E_HEAP      = 36          ' the heap is exhausted: it meets the stack

  ' The parameter block this cog is started on: longs at these byte offsets.
  P_MAILBOX   = 0
  P_OPCODES   = 4           ' hub address of C_COUNT bytes: the opcodes, in the order of C_
  P_LOADED    = 8           ' set by the cog once its code is loaded

  ' The request for the listing name of opcode N is CMD_CTL with the dispatch entry of opcode
  ' 128 + N in MB_OP; the answer is CMD_NAMED, with the name at MB_B and on, bit 7 set in its
  ' last character ("?" for an opcode without a name).
  NAME_REQUEST = 128
  CMD_NAMED    = 9

OBJ
  p4 : "Diru-V4"
  vm : "kelpvm"

PUB start(parameters)
'' Starts the cog; returns the cog + 1, or 0. It sets P_LOADED once its code is loaded and
'' holds on until MB_CMD is 0.
  vm.patch(@entry, @code_end, long[parameters][P_MAILBOX >> 2])
  vm.patch(@boot, @boot_end, long[parameters][P_MAILBOX >> 2])
  return cognew(@entry, parameters) + 1

PUB free_from
'' The hub address from which on this object is no longer needed once its cog runs.
  return @entry

DAT
'-------------------------------------------------------------------------------------------
' Every hub instruction with an immediate address names a long of the mailbox by its offset
' (see kelpvm.patch).
'-------------------------------------------------------------------------------------------
              org       0
entry         jmp       #boot

' Waits for a request of the first cog, and reads what its instructions need of the mailbox.
wait          rdlong    t, #vm#MB_CMD
              cmp       t, #vm#CMD_CTL wz
        if_nz jmp       #wait
              rdlong    a, #vm#MB_A
              rdlong    op, #vm#MB_OP
              rdlong    pc, #vm#MB_PC
              rdlong    sp, #vm#MB_SP
              rdlong    np, #vm#MB_NP
              rdlong    ep, #vm#MB_EP
              mov       t, op
              sub       t, tbl
              shr       t, #1
              cmp       t, op_xjp wz
        if_z  jmp       #do_xjp
              cmp       t, op_new wz
        if_z  jmp       #do_new
              cmp       t, op_sav wz
        if_z  jmp       #do_sav
              cmp       t, op_ujc wz
        if_z  jmp       #do_ujc
              cmp       t, op_lca_b wz
        if_nz cmp       t, op_lca_w wz
        if_z  jmp       #do_lca
              cmp       t, op_ind_b wz
        if_nz cmp       t, op_ind_w wz
        if_z  jmp       #do_ind
              cmp       t, #NAME_REQUEST wc
        if_nc jmp       #do_name
              mov       t, #vm#CMD_SPIN
              wrlong    t, #vm#MB_CMD
              jmp       #wait

' The registers the instruction may have changed go back; the answer 0 makes the first cog
' reload them.
done          wrlong    pc, #vm#MB_PC
              wrlong    sp, #vm#MB_SP
              wrlong    np, #vm#MB_NP
              wrlong    zero, #vm#MB_CMD
              jmp       #wait

' A run-time error: the Spin cog reports it (kind in a, values in b and c).
fail          wrlong    a, #vm#MB_A
              wrlong    b, #vm#MB_B
              wrlong    c, #vm#MB_C
              mov       t, #vm#CMD_ERR
              wrlong    t, #vm#MB_CMD
              jmp       #wait

'--- case jumps --------------------------------------------------------------------------------
' xjp: the index on top selects an entry of the table of ujp (3 bytes) and ujc (1 byte) that
' follows the instruction.
do_xjp        rdlong    b, sp
              sub       sp, #4
              mov       c, #0
              mov       p, pc
:entry        rdbyte    t, p
              cmp       t, op_ujp wz
        if_z  jmp       #:ujp
              cmp       t, op_ujc wz
        if_nz mov       a, #E_CASEINDEX
        if_nz jmp       #fail
              cmp       c, b wz
        if_z  mov       a, #E_NOCASE
        if_z  jmp       #fail
              add       p, #1
              jmp       #:next
:ujp          cmp       c, b wz
        if_z  jmp       #:jump
              add       p, #3
:next         add       c, #1
              jmp       #:entry
:jump         add       p, #1
              rdbyte    pc, p
              shl       pc, #8
              add       p, #1
              rdbyte    t, p
              or        pc, t
              add       pc, img
              jmp       #done

do_ujc        mov       a, #E_UJC
              jmp       #fail

'--- the heap ----------------------------------------------------------------------------------
' new: size cells from the heap, whose address goes to the pointer below the size.
do_new        rdlong    b, sp
              cmps      b, #0 wc
        if_c  mov       a, #E_NEGATIVE
        if_c  jmp       #fail
              ' In cells: the place of the new cells, and the highest cell of the stack.
              mov       x, np
              sub       x, base
              sar       x, #2
              sub       x, b
              mov       t, ep
              sub       t, base
              sar       t, #2
              cmps      t, x wc
        if_nc mov       a, #E_HEAP
        if_nc jmp       #fail
              sub       sp, #4
              call      #store_address
              wrlong    x, h
              shl       x, #2
              add       x, base
              mov       np, x
              sub       sp, #4
              jmp       #done

' sav (mark): the pointer on top gets the heap's lowest cell.
do_sav        call      #store_address
              mov       x, np
              sub       x, base
              sar       x, #2
              wrlong    x, h
              sub       sp, #4
              jmp       #done

' h = the hub address of the store cell whose address is on top; an address outside the store
' is an error.
store_address rdlong    h, sp
              cmp       h, cells wc
        if_nc jmp       #bad_address
              shl       h, #2
              add       h, base
store_address_ret ret
bad_address   mov       b, h
              mov       a, #vm#E_ADDRESS
              jmp       #fail

'--- strings -----------------------------------------------------------------------------------
' lca: the address of a string constant is the hub address of its first character, with bit
' 31 set so that no cell address is one.
do_lca        add       sp, #4
              mov       x, a
              add       x, img
              or        x, bit31
              wrlong    x, sp
              jmp       #done

' ind of an address that is no cell of the store: a character of a string constant, which holds
' its characters up to a zero byte and blanks after it; nothing beyond the store's end, as the
' runner's store reads as zeros there; otherwise an error.
do_ind        rdlong    h, sp
              test      h, bit31 wz
        if_z  jmp       #:cell
              and       h, low16
              tjz       a, #:at
:skip         rdbyte    t, h
              tjz       t, #:blank
              add       h, #1
              djnz      a, #:skip
:at           rdbyte    x, h
              tjnz      x, #:found
:blank        mov       x, #" "
:found        wrlong    x, sp
              jmp       #done
:cell         cmp       h, cells wc
        if_nc jmp       #bad_address
              wrlong    zero, sp
              jmp       #done

'--- names -------------------------------------------------------------------------------------
' The listing name of opcode t - NAME_REQUEST, from the table names_of, to the mailbox.
do_name       sub       t, #NAME_REQUEST
              mov       q, names_from
              mov       h, name_to
:record       call      #next_byte
              cmp       x, #$FF wz
        if_z  jmp       #:unknown
              cmp       x, t wz
:char         call      #next_byte
        if_z  wrbyte    x, h
        if_z  add       h, #1
              test      x, #$80 wc
        if_nc jmp       #:char
        if_nz jmp       #:record
:answer       mov       t, #CMD_NAMED
              wrlong    t, #vm#MB_CMD
              jmp       #wait
:unknown      mov       x, #"?" | $80
              wrbyte    x, h
              jmp       #:answer

' x = the byte q of this cog's memory; q goes on to the next.
next_byte     mov       x, q
              shr       x, #2
              movs      :read, x
              mov       c, q
              and       c, #3
              shl       c, #3
:read         mov       x, 0-0
              shr       x, c
              and       x, #$FF
              add       q, #1
next_byte_ret ret

code_end
zero          long      0
bit31         long      $8000_0000
low16         long      $FFFF
d_one         long      1 << 9
names_from    long      names_of << 2

' The start: the opcodes, then it says that the cog is loaded and holds on until the store is
' laid out.
boot          mov       t, par
              add       t, #P_OPCODES
              rdlong    p, t
              movd      :put, #op_xjp
              nop
              mov       j, #C_COUNT
:put          rdbyte    0-0, p
              add       p, #1
              add       :put, d_one
              djnz      j, #:put
              rdlong    name_to, par
              add       name_to, #vm#MB_B
              add       t, #P_LOADED - P_OPCODES
              wrlong    t, t
:hold         rdlong    t, #vm#MB_CMD wz
        if_nz jmp       #:hold
              rdlong    base, #vm#MB_BASE
              rdlong    cells, #vm#MB_CELLS
              rdlong    img, #vm#MB_IMG
              rdlong    tbl, #vm#MB_TBL
              jmp       #wait
boot_end

' The listing name of every opcode, as run-time errors show it: the opcode, then the name with
' bit 7 set in its last character; $FF ends the table. It stays in this cog only, so that it
' takes no hub RAM.
names_of      byte      p4#Opc_CSPELN, "cspel", "n" | $80
              byte      p4#Opc_CSPEOF, "cspeo", "f" | $80
              byte      p4#Opc_CSPGET, "cspge", "t" | $80
              byte      p4#Opc_CSPNEW, "cspne", "w" | $80
              byte      p4#Opc_CSPPUT, "csppu", "t" | $80
              byte      p4#Opc_CSPRDC, "csprd", "c" | $80
              byte      p4#Opc_CSPRDI, "csprd", "i" | $80
              byte      p4#Opc_CSPRLN, "csprl", "n" | $80
              byte      p4#Opc_CSPRST, "csprs", "t" | $80
              byte      p4#Opc_CSPSAV, "cspsa", "v" | $80
              byte      p4#Opc_CSPWLN, "cspwl", "n" | $80
              byte      p4#Opc_CSPWRB, "cspwr", "b" | $80
              byte      p4#Opc_CSPWRC, "cspwr", "c" | $80
              byte      p4#Opc_CSPWRI, "cspwr", "i" | $80
              byte      p4#Opc_CSPWRS, "cspwr", "s" | $80
              byte      p4#Opc_CSPWRU, "cspwr", "u" | $80
              byte      p4#Opc_ABI, "ab", "i" | $80
              byte      p4#Opc_ABR, "ab", "r" | $80
              byte      p4#Opc_ADI, "ad", "i" | $80
              byte      p4#Opc_ADR, "ad", "r" | $80
              byte      p4#Opc_AND, "an", "d" | $80
              byte      p4#Opc_CHKA_B, "chka ", "b" | $80
              byte      p4#Opc_CHKA_W, "chka ", "w" | $80
              byte      p4#Opc_CHKB, "chk", "b" | $80
              byte      p4#Opc_CHKC_ZB, "chkc z", "b" | $80
              byte      p4#Opc_CHKC_OB, "chkc o", "b" | $80
              byte      p4#Opc_CHKC_BB, "chkc b", "b" | $80
              byte      p4#Opc_CHKI_B, "chki ", "b" | $80
              byte      p4#Opc_CHKI_W, "chki ", "w" | $80
              byte      p4#Opc_CHR, "ch", "r" | $80
              byte      p4#Opc_CUP_ZW, "cup  z", "w" | $80
              byte      p4#Opc_CUP_OW, "cup  o", "w" | $80
              byte      p4#Opc_CUP_BW, "cup  b", "w" | $80
              byte      p4#Opc_DECI_B, "deci ", "b" | $80
              byte      p4#Opc_DECI_W, "deci ", "w" | $80
              byte      p4#Opc_DECI_L, "deci ", "l" | $80
              byte      p4#Opc_DIF, "di", "f" | $80
              byte      p4#Opc_DVI, "dv", "i" | $80
              byte      p4#Opc_DVR, "dv", "r" | $80
              byte      p4#Opc_ENT1_B, "ent1 ", "b" | $80
              byte      p4#Opc_ENT1_W, "ent1 ", "w" | $80
              byte      p4#Opc_ENT2_B, "ent2 ", "b" | $80
              byte      p4#Opc_ENT2_W, "ent2 ", "w" | $80
              byte      p4#Opc_EQUX, "equ", "x" | $80
              byte      p4#Opc_EQUR, "equ", "r" | $80
              byte      p4#Opc_EQUM_W, "equ", "m" | $80
              byte      p4#Opc_FJP_A, "fj", "p" | $80
              byte      p4#Opc_FLO, "fl", "o" | $80
              byte      p4#Opc_FLT, "fl", "t" | $80
              byte      p4#Opc_GEQX, "geq", "x" | $80
              byte      p4#Opc_GEQR, "geq", "r" | $80
              byte      p4#Opc_GEQM_W, "geq", "m" | $80
              byte      p4#Opc_GRTX, "grt", "x" | $80
              byte      p4#Opc_GRTR, "grt", "r" | $80
              byte      p4#Opc_GRTM_W, "grt", "m" | $80
              byte      p4#Opc_INCX_B, "incx ", "b" | $80
              byte      p4#Opc_INCX_W, "incx ", "w" | $80
              byte      p4#Opc_INCX_L, "incx ", "l" | $80
              byte      p4#Opc_INDX_B, "indx ", "b" | $80
              byte      p4#Opc_INDX_W, "indx ", "w" | $80
              byte      p4#Opc_INN, "in", "n" | $80
              byte      p4#Opc_INT, "in", "t" | $80
              byte      p4#Opc_IOR, "io", "r" | $80
              byte      p4#Opc_IXA_B, "ixa  ", "b" | $80
              byte      p4#Opc_IXA_W, "ixa  ", "w" | $80
              byte      p4#Opc_LAO_B, "lao  ", "b" | $80
              byte      p4#Opc_LAO_W, "lao  ", "w" | $80
              byte      p4#Opc_LCA_B, "lca  ", "b" | $80
              byte      p4#Opc_LCA_W, "lca  ", "w" | $80
              byte      p4#Opc_LDA_BB, "lda  b", "b" | $80
              byte      p4#Opc_LDA_BW, "lda  b", "w" | $80
              byte      p4#Opc_LDC_B, "ldc  ", "b" | $80
              byte      p4#Opc_LDC_W, "ldc  ", "w" | $80
              byte      p4#Opc_LDCB_F, "ldcb ", "f" | $80
              byte      p4#Opc_LDCB_T, "ldcb ", "t" | $80
              byte      p4#Opc_LDCC_Z, "ldcc ", "z" | $80
              byte      p4#Opc_LDCC_O, "ldcc ", "o" | $80
              byte      p4#Opc_LDCC_B, "ldcc ", "b" | $80
              byte      p4#Opc_LDCI_B, "ldci ", "b" | $80
              byte      p4#Opc_LDCI_W, "ldci ", "w" | $80
              byte      p4#Opc_LDCI_L, "ldci ", "l" | $80
              byte      p4#Opc_LDCN, "ldc", "n" | $80
              byte      p4#Opc_LDOX_B, "ldox ", "b" | $80
              byte      p4#Opc_LDOX_W, "ldox ", "w" | $80
              byte      p4#Opc_LEQX, "leq", "x" | $80
              byte      p4#Opc_LEQR, "leq", "r" | $80
              byte      p4#Opc_LEQM_W, "leq", "m" | $80
              byte      p4#Opc_LESX, "les", "x" | $80
              byte      p4#Opc_LESR, "les", "r" | $80
              byte      p4#Opc_LESM_W, "les", "m" | $80
              byte      p4#Opc_LODX_BB, "lodx b", "b" | $80
              byte      p4#Opc_LODX_BW, "lodx b", "w" | $80
              byte      p4#Opc_LODA_BB, "loda b", "b" | $80
              byte      p4#Opc_LODA_BW, "loda b", "w" | $80
              byte      p4#Opc_MOD, "mo", "d" | $80
              byte      p4#Opc_MOV_B, "mov  ", "b" | $80
              byte      p4#Opc_MOV_W, "mov  ", "w" | $80
              byte      p4#Opc_MPI, "mp", "i" | $80
              byte      p4#Opc_MPR, "mp", "r" | $80
              byte      p4#Opc_MST_Z, "mst  ", "z" | $80
              byte      p4#Opc_MST_O, "mst  ", "o" | $80
              byte      p4#Opc_MST_B, "mst  ", "b" | $80
              byte      p4#Opc_NEQX, "neq", "x" | $80
              byte      p4#Opc_NEQR, "neq", "r" | $80
              byte      p4#Opc_NEQM_W, "neq", "m" | $80
              byte      p4#Opc_NGI, "ng", "i" | $80
              byte      p4#Opc_NGR, "ng", "r" | $80
              byte      p4#Opc_NOT, "no", "t" | $80
              byte      p4#Opc_ODD, "od", "d" | $80
              byte      p4#Opc_ORDX, "ord", "x" | $80
              byte      p4#Opc_RETX, "ret", "x" | $80
              byte      p4#Opc_RETP, "ret", "p" | $80
              byte      p4#Opc_SBI, "sb", "i" | $80
              byte      p4#Opc_SBR, "sb", "r" | $80
              byte      p4#Opc_SGS, "sg", "s" | $80
              byte      p4#Opc_SQI, "sq", "i" | $80
              byte      p4#Opc_SQR, "sq", "r" | $80
              byte      p4#Opc_SROX_B, "srox ", "b" | $80
              byte      p4#Opc_SROX_W, "srox ", "w" | $80
              byte      p4#Opc_STOX, "sto", "x" | $80
              byte      p4#Opc_STP, "st", "p" | $80
              byte      p4#Opc_STRX_BB, "strx b", "b" | $80
              byte      p4#Opc_STRX_BW, "strx b", "w" | $80
              byte      p4#Opc_TRC, "tr", "c" | $80
              byte      p4#Opc_UJC, "uj", "c" | $80
              byte      p4#Opc_UJP_A, "uj", "p" | $80
              byte      p4#Opc_UNI, "un", "i" | $80
              byte      p4#Opc_XJP, "xj", "p" | $80
              byte      $FF     ' the end


a             res       1
b             res       1
c             res       1
d             res       1
op            res       1
pc            res       1
sp            res       1
mp            res       1
np            res       1
ep            res       1
h             res       1
x             res       1
' The opcodes, in the order of the C_ constants.
op_xjp        res       1
op_new        res       1
op_sav        res       1
op_lca_b      res       1
op_lca_w      res       1
op_ind_b      res       1
op_ind_w      res       1
op_ujc        res       1
op_ujp        res       1
base          res       1
cells         res       1
img           res       1
tbl           res       1
p             res       1
j             res       1
q             res       1
name_to       res       1
t             res       1
              fit       496
