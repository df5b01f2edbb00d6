l   3
 ent   1   l   4
 ldci           1
 ldci           2
i    7
 ldci           3
 ldci           4
i    9
 ldci           5
i   12
 retp
l   4=          9
q
i    0
 mst           0
 cup   0   l   3
 stp
q
