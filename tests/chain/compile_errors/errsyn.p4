l   3
 ent   1   l   4
 ent   2   l   5
 ldoi         10
 fjp       l   6
l   6
l   7
 fjp       l   8
 ujp       l   7
l   8
l   9
 ldoi         10
i   10
 ldci           2
 stri  0         11
l  10
 lodi  0         11
 leqi
 fjp       l  11
 ldci           3
 sroi         10
 inc          1
 ujp       l  10
l  11
 ldci           1
i   20
 fjp       l  12
 ldci           3
 sroi         10
 dec          1
 ujp       l32767
l  12
 ujp       l  13
l  15
 ldci           1
 sroi         10
l  13
 ldci           1
 ldci           1
i   30
 sroi         10
 ldci           1
 retp
l   4=         12
l   5=          6
q
i    0
 mst           0
 cup   0   l   3
 stp
q
