' The interpreter's line to the user: the ring buffers of the serial port, which the serial cog
' of kelpserial.spin runs, or, in a build made for simulation (SIMULATION defined), the console
' of the Propeller simulator, with escapes that let the host tell output, errors and the end
' apart.

CON
  BUFFER      = 64          ' bytes in each ring buffer (a power of 2)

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
' The line the serial cog is started on (kelpserial.spin): the ring buffers and their indexes,
' shared with it (the writer of a buffer advances its head, the reader its tail), and its
' settings.
rx_head       long      0
rx_tail       long      0
tx_head       long      0
tx_tail       long      0
bit_ticks     long      0       ' clock cycles in a bit
mask          long      BUFFER - 1
loaded        long      0       ' set by the serial cog once its code is loaded
rx_buffer     byte      0[BUFFER]
tx_buffer     byte      0[BUFFER]
ended         byte      0

PUB line
'' The line to start the serial cog on.
  return @rx_head

PUB start(serial_cog)
'' Takes the serial cog (its number + 1, or 0 in a simulation build) into account.
  cog := serial_cog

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
