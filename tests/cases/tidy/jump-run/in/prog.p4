l   1
 ujp       l   2
 ujp       l   3
 ujp       l   4
 ldci 5
 fjp       l   9
 ujp       l   1
l   2
 stp
