l   3
 ldci           7
 retp
q
 mst           0
 cup   0   l   3
 stp
q
