l   1
 reta
 ldci 1
 rets
 ldci 2
 retr
 ldci 3
 retp
 ldci 4
 reti
 ldci 5
 retb
 ldci 6
 retc
 ldci 7
