l   4
 ent   1   l   5
 ent   2   l   6
 ldci           1
 sroi         10
 retp
l   5=         13
l   6=          6
q
i    0
 mst           0
 cup   0   l   4
 stp
q
