l   1
 ujp       l   2
l   5=          6
l   6 = 7
l1234=56
 ldci 1
l   2
 stp
