' The interpreter's line to the user: the serial port on pins 31 (receive) and 30 (transmit)
' at 115200 baud 8N1, or, in a build made for simulation (SIMULATION defined), the console of
' the Propeller simulator, with escapes that let the host tell output, errors and the end apart.

CON
  BAUD        = 115_200
  BUFFER      = 64          ' bytes in each ring buffer (a power of 2)
  RX_PIN      = 31
  TX_PIN      = 30

  ' The simulator's console: a command word and its parameter at addresses of its own.
  SYS_COMMAND = $1234_0000
  SYS_PARM    = $1234_0004
  SYS_PUTCH   = 1
  SYS_GETCH   = 2

  ' Bytes of the host's framing in a simulation build: DLE escapes the byte after it.
  DLE         = $10
  CTRL_D      = $04         ' Ctrl-D: the end of the input
  CTRL_Z      = $1A         ' Ctrl-Z: the end of the input too

DAT
cog           long      0
' The ring buffers and their indexes, shared with the serial cog: the writer of a buffer
' advances its head, the reader its tail.
rx_head       long      0
rx_tail       long      0
tx_head       long      0
tx_tail       long      0
bit_ticks     long      0
rx_buffer     byte      0[BUFFER]
tx_buffer     byte      0[BUFFER]
ended         byte      0

PUB start
'' Starts the serial cog (not in a simulation build); true when it runs.
#ifdef SIMULATION
  return true
#else
  bit_ticks := clkfreq / BAUD
  cog := cognew(@serial, @rx_head) + 1
  return cog
#endif

PUB stop
'' Sends what is still buffered, then stops the serial cog.
#ifndef SIMULATION
  repeat until tx_tail == tx_head
  ' The last byte leaves the shift register within ten bit times.
  waitcnt(cnt + bit_ticks * 11)
  if cog
    cogstop(cog - 1)
    cog := 0
#endif

PUB tx(c)
'' Sends one byte of the program's output as it stands.
#ifdef SIMULATION
  ' The console turns a carriage return into a line feed, and DLE frames the host's events.
  if c == 13
    put(DLE)
    c := "C"
  elseif c == DLE
    put(DLE)
#endif
  put(c)

PUB line_end
'' A line end of the program's output: CR LF on the serial port, LF to the simulator.
#ifndef SIMULATION
  put(13)
#endif
  put(10)

PUB event(kind)
'' A mark of the host's framing (simulation build): DLE and the kind.
#ifdef SIMULATION
  put(DLE)
  put(kind)
#endif

PUB raw(c)
'' One byte of a message as it stands.
  put(c)

PUB rx : c
'' The next byte of the program's input, or -1 once the input has ended. Ctrl-D (EOT) and
'' Ctrl-Z (SUB) end the input; DLE takes the byte after it as it stands.
  if ended
    return -1
  c := get
  if c == CTRL_D or c == CTRL_Z
    ended := 1
    return -1
  if c == DLE
    c := get

PRI put(c)
#ifdef SIMULATION
  long[SYS_PARM] := c
  word[SYS_COMMAND] := SYS_PUTCH
  repeat while word[SYS_COMMAND]
#else
  repeat until ((tx_head + 1) & (BUFFER - 1)) <> tx_tail
  tx_buffer[tx_head] := c
  tx_head := (tx_head + 1) & (BUFFER - 1)
#endif

PRI get : c
#ifdef SIMULATION
  repeat
    long[SYS_PARM] := 0
    word[SYS_COMMAND] := SYS_GETCH
    repeat while word[SYS_COMMAND]
    c := long[SYS_PARM]
  until c => 0
#else
  repeat while rx_tail == rx_head
  c := rx_buffer[rx_tail]
  rx_tail := (rx_tail + 1) & (BUFFER - 1)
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
              mov       rx_buf, t
              add       t, #BUFFER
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
              and       u, #BUFFER - 1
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
              and       t, #BUFFER - 1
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
