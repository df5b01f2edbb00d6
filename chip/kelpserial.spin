' The serial cog of the interpreter's line to the user (kelpio.spin): the serial port on pins
' 31 (receive) and 30 (transmit) at 115200 baud 8N1. Its code is laid out behind the part of
' the interpreter that stays, and becomes part of the store once the cog runs.

CON
  BAUD        = 115_200
  RX_PIN      = 31
  TX_PIN      = 30

  ' The line it is started on (kelpio's): longs at these byte offsets, then the two buffers.
  T_TICKS     = 16          ' clock cycles in a bit
  T_LOADED    = 24          ' set by the cog once its code is loaded

PUB start(line)
'' Starts the serial cog on the line and waits until its code is loaded; returns the cog + 1,
'' or 0, and 0 in a simulation build, which has none.
#ifndef SIMULATION
  long[line][T_TICKS >> 2] := clkfreq / BAUD
  long[line][T_LOADED >> 2] := 0
  if result := cognew(@serial, line) + 1
    repeat until long[line][T_LOADED >> 2]
#endif

#ifndef SIMULATION
DAT
'-------------------------------------------------------------------------------------------
' The serial cog: a receiver and a transmitter as two coroutines that hand over to each other
' (jmpret) while they wait for the next bit time.
'-------------------------------------------------------------------------------------------
              org       0
serial        mov       t, par
              mov       rx_head_at, t
              add       t, #4
              mov       rx_tail_at, t
              add       t, #4
              mov       tx_head_at, t
              add       t, #4
              mov       tx_tail_at, t
              add       t, #4
              rdlong    ticks, t
              add       t, #4
              rdlong    buffer_mask, t
              add       t, #4
              wrlong    t, t
              add       t, #4
              mov       rx_buf, t
              add       t, buffer_mask
              add       t, #1
              mov       tx_buf, t
              or        outa, tx_mask
              or        dira, tx_mask
              mov       tx_code, #transmit

' Waits for a start bit, samples eight data bits in the middle of each, and puts the byte in
' the receive buffer (a byte that finds the buffer full is lost).
receive       jmpret    rx_code, tx_code
              test      rx_mask, ina wc
        if_c  jmp       #receive
              mov       rx_bits, #9
              mov       rx_time, ticks
              shr       rx_time, #1
              add       rx_time, cnt
:bit          add       rx_time, ticks
:wait         jmpret    rx_code, tx_code
              mov       t, rx_time
              sub       t, cnt
              cmps      t, #0 wc
        if_nc jmp       #:wait
              test      rx_mask, ina wc
              rcr       rx_data, #1
              djnz      rx_bits, #:bit
              shr       rx_data, #32 - 9
              and       rx_data, #$FF
              rdlong    t, rx_head_at
              mov       u, t
              add       u, #1
              and       u, buffer_mask
              rdlong    v, rx_tail_at
              cmp       u, v wz
        if_z  jmp       #receive
              add       t, rx_buf
              wrbyte    rx_data, t
              wrlong    u, rx_head_at
              jmp       #receive

' Takes the next byte of the transmit buffer and shifts it out: a start bit, eight data bits,
' a stop bit.
transmit      jmpret    tx_code, rx_code
              rdlong    t, tx_tail_at
              rdlong    u, tx_head_at
              cmp       t, u wz
        if_z  jmp       #transmit
              mov       u, t
              add       u, tx_buf
              rdbyte    tx_data, u
              add       t, #1
              and       t, buffer_mask
              wrlong    t, tx_tail_at
              or        tx_data, #$100
              shl       tx_data, #1
              mov       tx_bits, #10
              mov       tx_time, cnt
:bit          shr       tx_data, #1 wc
              muxc      outa, tx_mask
              add       tx_time, ticks
:wait         jmpret    tx_code, rx_code
              mov       t, tx_time
              sub       t, cnt
              cmps      t, #0 wc
        if_nc jmp       #:wait
              djnz      tx_bits, #:bit
              jmp       #transmit

rx_mask       long      |< RX_PIN
tx_mask       long      |< TX_PIN

buffer_mask   res       1
rx_head_at    res       1
rx_tail_at    res       1
tx_head_at    res       1
tx_tail_at    res       1
rx_buf        res       1
tx_buf        res       1
ticks         res       1
rx_code       res       1
tx_code       res       1
rx_bits       res       1
rx_time       res       1
rx_data       res       1
tx_bits       res       1
tx_time       res       1
tx_data       res       1
t             res       1
u             res       1
v             res       1
              fit       496
#endif
