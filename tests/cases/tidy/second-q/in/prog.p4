l   3
 retp
q
i    0
 mst           0
 stp
q
i    5
 ldci 1
q
l   9
 stp
