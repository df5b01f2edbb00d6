' The interpreter's start-up: the tables the cogs are made from and the code that starts them
' and lays out the hub RAM. It is laid out after the part of the interpreter that stays, and so
' are kelpext, kelpctl, kelpvm, kelpserial and (where the compiler puts it) the wrapper's copy
' of the image: once the cogs run, the image moves down to where this object
' begins, and what lies after them is the store.

CON
  STACK_LONGS   = 80        ' the Spin cog's stack, at the top of the hub RAM (the tests reach 63)

  ' The longs of the layout that start gives.
  L_FROM        = 0         ' where the wrapper put the image
  L_BYTES       = 1         ' its bytes
  L_IMAGE       = 2         ' where it goes: where this object begins
  L_BASE        = 3         ' hub address of cell 0, behind the image
  L_CELLS       = 4         ' cells in the store, up to the Spin stack

OBJ
  p4  : "Diru-V4"
  ext : "kelpext"
  ctl : "kelpctl"
  vm  : "kelpvm"

DAT
' Which handler of kelpvm runs each opcode of the wrapper: the dispatch table is built from
' this list.
pairs         byte      p4#Opc_CSPELN, vm#H_SPIN, p4#Opc_CSPEOF, vm#H_SPIN, p4#Opc_CSPGET, vm#H_SPIN
              byte      p4#Opc_CSPNEW, vm#H_CTL, p4#Opc_CSPPUT, vm#H_SPIN, p4#Opc_CSPRDC, vm#H_SPIN
              byte      p4#Opc_CSPRDI, vm#H_SPIN, p4#Opc_CSPRLN, vm#H_SPIN, p4#Opc_CSPRST, vm#H_SPIN
              byte      p4#Opc_CSPSAV, vm#H_CTL, p4#Opc_CSPWLN, vm#H_SPIN, p4#Opc_CSPWRB, vm#H_SPIN
              byte      p4#Opc_CSPWRC, vm#H_SPIN, p4#Opc_CSPWRI, vm#H_SPIN, p4#Opc_CSPWRS, vm#H_SPIN
              byte      p4#Opc_CSPWRU, vm#H_SPIN, p4#Opc_ABI, vm#H_ABI, p4#Opc_ABR, vm#H_SPIN
              byte      p4#Opc_ADI, vm#H_ADI, p4#Opc_ADR, vm#H_SPIN, p4#Opc_AND, vm#H_AND
              byte      p4#Opc_CHKA_B, vm#H_CHKA_B, p4#Opc_CHKA_W, vm#H_CHKA_W, p4#Opc_CHKB, vm#H_CHKB
              byte      p4#Opc_CHKC_ZB, vm#H_CHKC_ZB, p4#Opc_CHKC_OB, vm#H_CHKC_OB, p4#Opc_CHKC_BB, vm#H_CHKC_BB
              byte      p4#Opc_CHKI_B, vm#H_CHKI_B, p4#Opc_CHKI_W, vm#H_CHKI_W, p4#Opc_CHR, vm#H_CHR
              byte      p4#Opc_CUP_ZW, vm#H_CUP_ZW, p4#Opc_CUP_OW, vm#H_CUP_OW, p4#Opc_CUP_BW, vm#H_CUP_BW
              byte      p4#Opc_DECI_B, vm#H_DEC_B, p4#Opc_DECI_W, vm#H_DEC_W, p4#Opc_DECI_L, vm#H_DEC_L
              byte      p4#Opc_DIF, vm#H_SERVICE, p4#Opc_DVI, vm#H_SERVICE, p4#Opc_DVR, vm#H_SPIN
              byte      p4#Opc_ENT1_B, vm#H_ENT1_B, p4#Opc_ENT1_W, vm#H_ENT1_W, p4#Opc_ENT2_B, vm#H_ENT2_B
              byte      p4#Opc_ENT2_W, vm#H_ENT2_W, p4#Opc_EQUX, vm#H_EQU, p4#Opc_EQUR, vm#H_SPIN
              byte      p4#Opc_EQUM_W, vm#H_SERVICE_W, p4#Opc_FJP_A, vm#H_FJP, p4#Opc_FLO, vm#H_SPIN
              byte      p4#Opc_FLT, vm#H_SPIN, p4#Opc_GEQX, vm#H_GEQ, p4#Opc_GEQR, vm#H_SPIN
              byte      p4#Opc_GEQM_W, vm#H_SERVICE_W, p4#Opc_GRTX, vm#H_GRT, p4#Opc_GRTR, vm#H_SPIN
              byte      p4#Opc_GRTM_W, vm#H_SERVICE_W, p4#Opc_INCX_B, vm#H_INC_B, p4#Opc_INCX_W, vm#H_INC_W
              byte      p4#Opc_INCX_L, vm#H_INC_L, p4#Opc_INDX_B, vm#H_IND_B, p4#Opc_INDX_W, vm#H_IND_W
              byte      p4#Opc_INN, vm#H_SERVICE, p4#Opc_INT, vm#H_SERVICE, p4#Opc_IOR, vm#H_IOR
              byte      p4#Opc_IXA_B, vm#H_IXA_B, p4#Opc_IXA_W, vm#H_IXA_W, p4#Opc_LAO_B, vm#H_PUSH_B
              byte      p4#Opc_LAO_W, vm#H_PUSH_W, p4#Opc_LCA_B, vm#H_CTL_B, p4#Opc_LCA_W, vm#H_CTL_W
              byte      p4#Opc_LDA_BB, vm#H_LDA_BB, p4#Opc_LDA_BW, vm#H_LDA_BW, p4#Opc_LDC_B, vm#H_SERVICE_B
              byte      p4#Opc_LDC_W, vm#H_SERVICE_W, p4#Opc_LDCB_F, vm#H_PUSH_0, p4#Opc_LDCB_T, vm#H_PUSH_1
              byte      p4#Opc_LDCC_Z, vm#H_PUSH_0, p4#Opc_LDCC_O, vm#H_PUSH_1, p4#Opc_LDCC_B, vm#H_PUSH_B
              byte      p4#Opc_LDCI_B, vm#H_PUSH_B, p4#Opc_LDCI_W, vm#H_PUSH_W, p4#Opc_LDCI_L, vm#H_PUSH_L
              byte      p4#Opc_LDCN, vm#H_LDCN, p4#Opc_LDOX_B, vm#H_LDO_B, p4#Opc_LDOX_W, vm#H_LDO_W
              byte      p4#Opc_LEQX, vm#H_LEQ, p4#Opc_LEQR, vm#H_SPIN, p4#Opc_LEQM_W, vm#H_SERVICE_W
              byte      p4#Opc_LESX, vm#H_LES, p4#Opc_LESR, vm#H_SPIN, p4#Opc_LESM_W, vm#H_SERVICE_W
              byte      p4#Opc_LODX_BB, vm#H_LOD_BB, p4#Opc_LODX_BW, vm#H_LOD_BW, p4#Opc_LODA_BB, vm#H_LOD_BB
              byte      p4#Opc_LODA_BW, vm#H_LOD_BW, p4#Opc_MOD, vm#H_SERVICE, p4#Opc_MOV_B, vm#H_SERVICE_B
              byte      p4#Opc_MOV_W, vm#H_SERVICE_W, p4#Opc_MPI, vm#H_SERVICE, p4#Opc_MPR, vm#H_SPIN
              byte      p4#Opc_MST_Z, vm#H_MST_Z, p4#Opc_MST_O, vm#H_MST_O, p4#Opc_MST_B, vm#H_MST_B
              byte      p4#Opc_NEQX, vm#H_NEQ, p4#Opc_NEQR, vm#H_SPIN, p4#Opc_NEQM_W, vm#H_SERVICE_W
              byte      p4#Opc_NGI, vm#H_NGI, p4#Opc_NGR, vm#H_SPIN, p4#Opc_NOT, vm#H_NOT
              byte      p4#Opc_ODD, vm#H_ODD, p4#Opc_ORDX, vm#H_ORD, p4#Opc_RETX, vm#H_RETX
              byte      p4#Opc_RETP, vm#H_RETP, p4#Opc_SBI, vm#H_SBI, p4#Opc_SBR, vm#H_SPIN
              byte      p4#Opc_SGS, vm#H_SERVICE, p4#Opc_SQI, vm#H_SERVICE, p4#Opc_SQR, vm#H_SPIN
              byte      p4#Opc_SROX_B, vm#H_SRO_B, p4#Opc_SROX_W, vm#H_SRO_W, p4#Opc_STOX, vm#H_STO
              byte      p4#Opc_STP, vm#H_SPIN, p4#Opc_STRX_BB, vm#H_STR_BB, p4#Opc_STRX_BW, vm#H_STR_BW
              byte      p4#Opc_TRC, vm#H_SPIN, p4#Opc_UJC, vm#H_CTL, p4#Opc_UJP_A, vm#H_UJP
              byte      p4#Opc_UNI, vm#H_SERVICE, p4#Opc_XJP, vm#H_CTL

' The opcodes that kelpext's cog runs, with their functions there; 0 ends the list (the first
' entry is cspeln's, which is not among them).
ext_ops       byte      p4#Opc_DVI, ext#F_DVI, p4#Opc_MOD, ext#F_MOD, p4#Opc_MPI, ext#F_MPI
              byte      p4#Opc_SQI, ext#F_SQI, p4#Opc_SGS, ext#F_SGS, p4#Opc_UNI, ext#F_UNI
              byte      p4#Opc_INT, ext#F_INT, p4#Opc_DIF, ext#F_DIF, p4#Opc_INN, ext#F_INN
              byte      p4#Opc_EQUX, ext#F_EQU, p4#Opc_NEQX, ext#F_NEQ, p4#Opc_LESX, ext#F_LES
              byte      p4#Opc_LEQX, ext#F_LEQ, p4#Opc_GRTX, ext#F_GRT, p4#Opc_GEQX, ext#F_GEQ
              byte      p4#Opc_MOV_B, ext#F_MOV, p4#Opc_MOV_W, ext#F_MOV
              byte      p4#Opc_EQUM_W, ext#F_EQUM, p4#Opc_NEQM_W, ext#F_NEQM
              byte      p4#Opc_LESM_W, ext#F_LESM, p4#Opc_LEQM_W, ext#F_LEQM
              byte      p4#Opc_GRTM_W, ext#F_GRTM, p4#Opc_GEQM_W, ext#F_GEQM
              byte      p4#Opc_LDC_B, ext#F_LDC, p4#Opc_LDC_W, ext#F_LDC, 0

' The opcodes of kelpctl's cog, in the order of its C_ constants.
ctl_ops       byte      p4#Opc_XJP, p4#Opc_CSPNEW, p4#Opc_CSPSAV, p4#Opc_LCA_B, p4#Opc_LCA_W
              byte      p4#Opc_INDX_B, p4#Opc_INDX_W, p4#Opc_UJC, p4#Opc_UJP_A

' What kelpext's and kelpctl's cogs are started on.
ext_start     long      0[5]
ctl_start     long      0[3]

PUB start(mailbox, table, functions, chunks, chunk_count, cogs, layout) | p
'' Starts the interpreter's cogs (their numbers + 1 to cogs, three bytes) on the mailbox, the
'' dispatch table, the table of kelpext's functions and the chunk directory; once they are
'' loaded, gives layout (longs) where the image goes, where this object begins, and the store.
'' The image stays where
'' the wrapper put it (layout: FROM and BYTES) until the caller moves it: it may lie over this
'' object's code.
  bytefill(functions, ext.function(ext#F_NEXT), 128)
  p := @ext_ops
  repeat while byte[p]
    byte[functions][byte[p]] := ext.function(byte[p + 1])
    p += 2
  ext_start[0] := mailbox
  ext_start[1] := functions
  ext_start[2] := chunks
  ext_start[3] := chunk_count
  byte[cogs][1] := ext.start(@ext_start)
  ctl_start[0] := mailbox
  ctl_start[1] := @ctl_ops
  byte[cogs][2] := ctl.start(@ctl_start)
  byte[cogs][0] := vm.start(mailbox, table, @pairs)
  ' Each cog says so once its code is loaded; then its hub copy may go.
  repeat until ext_start[ext#P_LOADED >> 2] and ctl_start[ctl#P_LOADED >> 2] and long[mailbox][vm#MB_A >> 2]
  long[layout][L_FROM] := p4.BytecodeStart
  long[layout][L_BYTES] := image_bytes(long[layout][L_FROM])
  long[layout][L_IMAGE] := @pairs
  p := (@pairs + long[layout][L_BYTES] + 3) & !3
  long[layout][L_BASE] := p + 4
  long[layout][L_CELLS] := ($8000 - STACK_LONGS * 4 - p - 4) >> 2

' The image's bytes: up to the wrapper's code, which follows its DAT, the image. The wrapper's
' object header (a long, then one for each method and object) ends where the image begins;
' if none is found there, the image is taken up to the end of the program.
PRI image_bytes(image) | head, longs, i
  repeat longs from 2 to 4
    head := image - longs << 2
    if byte[head + 2] => 2 and byte[head + 2] + byte[head + 3] == longs
      result := word[head]
      repeat i from 1 to byte[head + 2] - 1
        result <#= word[head + i << 2]
      return result - longs << 2
  return word[$0008] - image
