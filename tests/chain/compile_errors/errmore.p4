l   3
 ent   1   l   4
 ent   2   l   5
 retp
l   4=          7
l   5=          5
l   6
 ent   1   l   7
 ent   2   l   8
 retp
l   7=          6
l   8=          5
l   9
 ent   1   l  10
i   10
 ent   2   l  11
 retp
l  10=          6
l  11=          5
l  12
 ent   1   l  13
 ent   2   l  14
 mst           0
 ldci           1
 cup   1   l   6
 mst           0
 lao          10
 cup   1   l   9
i   20
 ldci           2
 stri  0         23
l  15
 lodi  0         23
 leqi
 fjp       l  16
 ldci           1
 sroi          9
 inc          1
 ujp       l  15
l  16
 chkb  0          1
i   30
 srob         11
 ldoa         15
 ldoa         15
 lesa
 chkb  0          1
 srob         11
 ldob         11
 sroi         10
 ldoi         10
 ldci           2
i   40
 ldci           1
 lao          15
 ldci           3
 csp         new
 lao          15
 ldci           2
 csp         new
 ldci  -471805664
 ldoi         10
 ujp       l  17
l  19
i   50
 ldci           1
 sroi          9
 ujp       l  18
l  20
 ldci           2
 sroi          9
 ujp       l  18
l  17
 ord
 sroi         10
 ldoi         10
 sroi         10
i   60
 ldci           1
 sroi          9
 ldci           1
 ldci           2
 sroi         10
 retp
l  13=         24
l  14=         11
q
i    0
 mst           0
 cup   0   l  12
 stp
q
