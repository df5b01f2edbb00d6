l   3
 ent   1   l   4
 ent   2   l   5
 ldoi          9
 ldci           1
 adi
 sroi          9
 retp
l   4=          5
l   5=          7
l   6
i   10
 ent   1   l   7
 ent   2   l   8
 lodi  0          5
 stri  0          6
 ldoi          9
 lodi  0          6
 adi
 sroi          9
 retp
l   7=          7
l   8=          7
l   9
 ent   1   l  10
i   20
 ent   2   l  11
 lodi  0          5
 lodi  0          6
 adi
 stri  0          0
 reti
l  10=          7
l  11=          7
l  13
 ent   1   l  14
 ent   2   l  15
 mst           1
 cup   0   l  12
i   30
 retp
l  14=          5
l  15=          5
l  12
 ent   1   l  16
 ent   2   l  17
 lca'a (* not a comment;                                                                                                                                                                                     '
 ldci          20
 ldci          20
 lda   1       6
 csp         wrs
 ldoi          9
 ldci          10
i   40
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 retp
l  16=          5
l  17=          9
l  18
 ent   1   l  19
 ent   2   l  20
 ldci           1
 sroi         10
 ldci           3
i   50
 stri  0         12
l  21
 ldoi         10
 lodi  0         12
 leqi
 fjp       l  22
 mst           0
 cup   0   l   3
 ldoi         10
 inci          1
 sroi         10
i   60
 ujp       l  21
l  22
 mst           0
 ldci           5
 cup   1   l   6
 mst           0
 ldci           1
 ldci           2
 cup   2   l   9
 sroi          9
 mst           0
i   70
 cup   0   l  13
 ldoi          9
 ldci           0
 grti
 fjp       l  23
 ldci           0
 sroi          9
 ujp       l  24
l  23
 ldci           1
 sroi          9
l  24
l  25
i   80
 ldoi          9
 ldci           1
 adi
 sroi          9
 ldoi          9
 ldci           3
 grti
 fjp       l  25
 ldoi          9
 ldci          10
i   90
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 retp
l  19=         13
l  20=         10
q
i    0
 mst           0
 cup   0   l  18
 stp
q
