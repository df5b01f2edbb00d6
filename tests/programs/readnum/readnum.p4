l   3
 ent   1   l   4
 ent   2   l   5
 lao           5
 eof
 fjp       l   6
 lca' (eof)                                                                                                                                                                                                  '
 ldci           6
i   10
 ldci           6
 lda   1       6
 csp         wrs
 ujp       l   7
l   6
 lao           5
 csp         eln
 fjp       l   8
 lca' (eoln)                                                                                                                                                                                                 '
 ldci           7
 ldci           7
i   20
 lda   1       6
 csp         wrs
 ujp       l   9
l   8
 lca' (next                                                                                                                                                                                                  '
 ldci           7
 ldci           7
 lda   1       6
 csp         wrs
 ldoc          5
 ldci           1
i   30
 lda   1       6
 csp         wrc
 ldcc ')'
 ldci           1
 lda   1       6
 csp         wrc
l   9
l   7
 retp
l   4=          5
l   5=          9
l  10
 ent   1   l  11
 ent   2   l  12
 ldcb           0
i   40
 chkb  0          1
 strb  0          5
l  13
 lodb  0          5
 not
 fjp       l  14
 lao           5
 eof
 fjp       l  15
 ldcb           1
 chkb  0          1
i   50
 strb  0          5
 ujp       l  16
l  15
 lao           5
 csp         eln
 fjp       l  17
 lda   1       5
 csp         rln
 ujp       l  18
l  17
 ldoc          5
 ldcc ' '
i   60
 equc
 fjp       l  19
 lao           5
 csp         get
 ujp       l  20
l  19
 ldcb           1
 chkb  0          1
 strb  0          5
l  20
l  18
l  16
 ujp       l  13
l  14
 retp
l  11=          6
l  12=          7
l  21
i   70
 ent   1   l  22
 ent   2   l  23
 lao          16
 lda   0       5
 csp         rdi
 lca'count                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
i   80
 ldoi         16
 ldci           3
 lda   0       6
 csp         wri
 mst           0
 cup   0   l   3
 lda   0       6
 csp         wln
 ldci           1
 sroi         15
i   90
 ldoi         16
 stri  0         38
l  24
 ldoi         15
 lodi  0         38
 leqi
 fjp       l  25
 lao          18
 ldoi         15
 chki  1         20
 deci          1
i  100
 ixa           1
 lda   0       5
 csp         rdi
 lao          18
 ldoi         15
 chki  1         20
 deci          1
 ixa           1
 indi          0
 ldci          12
i  110
 lda   0       6
 csp         wri
 mst           0
 cup   0   l   3
 lda   0       6
 csp         wln
 ldoi         15
 inci          1
 sroi         15
 ujp       l  24
l  25
i  120
 lda   0       5
 csp         rln
 lao          11
 lda   0       5
 csp         rdi
 lao          10
 lda   0       5
 csp         rdi
 lao           9
 lda   0       5
i  130
 csp         rdi
 lca'x y z                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi         11
 ldci          12
 lda   0       6
 csp         wri
i  140
 ldoi         10
 ldci          12
 lda   0       6
 csp         wri
 ldoi          9
 ldci          12
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  150
 lda   0       5
 csp         rln
 lao          11
 lda   0       5
 csp         rdi
 lca'number then text                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   0       6
 csp         wrs
i  160
 ldoi         11
 ldci           6
 lda   0       6
 csp         wri
 mst           0
 cup   0   l   3
 lao          17
 lda   0       5
 csp         rdc
 lca' read char                                                                                                                                                                                              '
i  170
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 ldoc         17
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  180
 lda   0       5
 csp         rln
 lao          11
 lda   0       5
 csp         rdi
 lao          10
 lda   0       5
 csp         rdi
 lca'over blank lines                                                                                                                                                                                        '
 ldci          16
i  190
 ldci          16
 lda   0       6
 csp         wrs
 ldoi         11
 ldci           6
 lda   0       6
 csp         wri
 ldoi         10
 ldci           6
 lda   0       6
i  200
 csp         wri
 lda   0       6
 csp         wln
 lda   0       5
 csp         rln
 lao          11
 lda   0       5
 csp         rdi
 mst           0
 cup   0   l   3
i  210
 lao          10
 lda   0       5
 csp         rdi
 mst           0
 cup   0   l   3
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldoi         11
i  220
 ldci           1
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldoi         10
 ldci           1
 lda   0       6
i  230
 csp         wri
 lda   0       6
 csp         wln
 lda   0       5
 csp         rln
 ldci           0
 sroi         13
 ldci           0
 sroi         12
 mst           0
i  240
 cup   0   l  10
l  26
 lao           5
 eof
 not
 fjp       l  27
 lao          14
 lda   0       5
 csp         rdi
 ldoi         12
 ldci           1
i  250
 adi
 sroi         12
 ldoi         13
 ldoi         14
 adi
 sroi         13
 ldoi         14
 ldci           1
 lda   0       6
 csp         wri
i  260
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldoi         12
 ldci           8
 mod
 ldci           0
 equi
 fjp       l  28
i  270
 lda   0       6
 csp         wln
l  28
 mst           0
 cup   0   l  10
 ujp       l  26
l  27
 lda   0       6
 csp         wln
 lca'numbers                                                                                                                                                                                                 '
 ldci           7
 ldci           7
i  280
 lda   0       6
 csp         wrs
 ldoi         12
 ldci           4
 lda   0       6
 csp         wri
 lca' sum                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
i  290
 csp         wrs
 ldoi         13
 ldci          12
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lao           5
 csp         eln
 fjp       l  29
i  300
 lca'eoln is true at the end of the input                                                                                                                                                                    '
 ldci          36
 ldci          36
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  29
 retp
l  22=         39
l  23=          9
q
i    0
 mst           0
 cup   0   l  21
 stp
q
