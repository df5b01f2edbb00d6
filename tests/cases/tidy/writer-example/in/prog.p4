l   4
 ent   1   l   5
 ent   2   l   6
 lodi  0          5
 ujp       l   7
l   7
 retp
l   5=          6
l   6=          7
q
i    0
 mst           0
 cup   0   l   4
 stp
q
