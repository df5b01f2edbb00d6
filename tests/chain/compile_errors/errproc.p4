l   3
 ent   1   l   4
 ent   2   l   5
 retp
l   4=          7
l   5=          5
l   6
 ent   1   l   7
 ent   2   l   8
 ldci           1
 retp
l   7=          5
l   8=          6
l   9
i   10
 ent   1   l  10
 ent   2   l  11
 ldci           1
 retc
l  10=          6
l  11=          6
l  12
 ent   1   l  13
 ent   2   l  14
 retp
l  13=          5
l  14=          5
l  15
 ent   1   l  16
 ent   2   l  17
 loda  0          5
i   20
 ldci           1
 stoi
 retp
l  16=          6
l  17=          7
l  18
 ent   1   l  19
 ent   2   l  20
 retp
l  19=          5
l  20=          5
l  21
 ent   1   l  22
 ent   2   l  23
 mst           0
 ldci           1
i   30
 cup   1   l   3
 mst           0
 cup   0   l   3
 mst           0
 cup   0   l  15
 ldci           3
 mst           0
 cup   0   l  12
 mst           0
 ldci           1
i   40
 cup   1   l   9
 retp
l  22=         13
l  23=          8
q
i    0
 mst           0
 cup   0   l  21
 stp
q
