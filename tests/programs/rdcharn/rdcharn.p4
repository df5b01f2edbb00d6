l   3
 ent   1   l   4
 ent   2   l   5
 lodc  0          5
 ldcc 'a'
 geqc
 lodc  0          5
 ldcc 'z'
i   10
 leqc
 and
 lodc  0          5
 ldcc 'A'
 geqc
 lodc  0          5
 ldcc 'Z'
 leqc
 and
 ior
i   20
 fjp       l   6
 ldci           0
 stri  0          0
 ujp       l   7
l   6
 lodc  0          5
 ldcc '0'
 geqc
 lodc  0          5
 ldcc '9'
 leqc
i   30
 and
 fjp       l   8
 ldci           1
 stri  0          0
 ujp       l   9
l   8
 lodc  0          5
 ldcc ' '
 equc
 fjp       l  10
 ldci           2
i   40
 stri  0          0
 ujp       l  11
l  10
 ldci           3
 stri  0          0
l  11
l   9
l   7
 reti
l   4=          6
l   5=          9
l  12
 ent   1   l  13
 ent   2   l  14
 ldci           0
 sroi         11
 ldci           3
i   50
 stri  0         21
l  15
 ldoi         11
 lodi  0         21
 leqi
 fjp       l  16
 lao          16
 ldoi         11
 chki  0          3
 ixa           1
 ldci           0
i   60
 stoi
 ldoi         11
 inci          1
 sroi         11
 ujp       l  15
l  16
 lca'get:                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
l  17
i   70
 lao           5
 csp         eln
 not
 fjp       l  18
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldoc          5
 ldci           1
i   80
 lda   0       6
 csp         wrc
 lao           5
 csp         get
 ujp       l  17
l  18
 lca' |                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
i   90
 lda   0       6
 csp         wln
 lda   0       5
 csp         rln
 lca'read:                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldci           0
i  100
 sroi         14
l  19
 lao           5
 csp         eln
 chkb  0          1
 srob         20
 lao          10
 lda   0       5
 csp         rdc
 ldoi         14
 ldci           1
i  110
 adi
 sroi         14
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldoc         10
 ordc
 ldci           1
 lda   0       6
i  120
 csp         wri
 ldob         20
 fjp       l  19
 lca' (                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldoi         14
 ldci           1
i  130
 lda   0       6
 csp         wri
 lca' reads)                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldoc          5
i  140
 chkc  0        255
 sroc          9
 lca'next line starts with                                                                                                                                                                                   '
 ldci          22
 ldci          22
 lda   0       6
 csp         wrs
 ldoc          9
 ldci           1
 lda   0       6
i  150
 csp         wrc
 lda   0       6
 csp         wln
 ldci           0
 sroi         15
 ldci           0
 sroi         13
 ldci           0
 sroi         12
l  20
 lao           5
i  160
 eof
 not
 fjp       l  21
 ldoi         15
 ldci           1
 adi
 sroi         15
 ldci           0
 sroi         14
 ldoi         15
i  170
 ldci           3
 lda   0       6
 csp         wri
 lca':                                                                                                                                                                                                       '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 lao           5
 csp         eln
i  180
 fjp       l  22
 lca'(empty)                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
l  22
l  23
 lao           5
 csp         eln
 not
 fjp       l  24
i  190
 lao          10
 lda   0       5
 csp         rdc
 ldoi         14
 ldci           1
 adi
 sroi         14
 lao          16
 mst           0
 ldoc         10
i  200
 chkc  0        255
 cup   1   l   3
 chki  0          3
 ixa           1
 lao          16
 mst           0
 ldoc         10
 chkc  0        255
 cup   1   l   3
 chki  0          3
i  210
 ixa           1
 indi          0
 ldci           1
 adi
 stoi
 ldoc         10
 ldcc ' '
 equc
 fjp       l  25
 ldoi         12
i  220
 ldci           1
 adi
 sroi         12
 ldcc '_'
 ldci           1
 lda   0       6
 csp         wrc
 ujp       l  26
l  25
 ldoc         10
 ldci           1
i  230
 lda   0       6
 csp         wrc
l  26
 ujp       l  23
l  24
 ldoi         13
 ldoi         14
 adi
 sroi         13
 lca' [                                                                                                                                                                                                      '
 ldci           2
 ldci           2
i  240
 lda   0       6
 csp         wrs
 ldoi         14
 ldci           1
 lda   0       6
 csp         wri
 ldcc ']'
 ldci           1
 lda   0       6
 csp         wrc
i  250
 lda   0       6
 csp         wln
 lda   0       5
 csp         rln
 ujp       l  20
l  21
 lca'lines                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
i  260
 ldoi         15
 ldci           4
 lda   0       6
 csp         wri
 lca', characters                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi         13
i  270
 ldci           5
 lda   0       6
 csp         wri
 lca', blanks                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi         12
 ldci           4
i  280
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'letters                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 lao          16
i  290
 ldci           0
 chki  0          3
 ixa           1
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lca', digits                                                                                                                                                                                                '
 ldci           8
 ldci           8
i  300
 lda   0       6
 csp         wrs
 lao          16
 ldci           1
 chki  0          3
 ixa           1
 indi          0
 ldci           4
 lda   0       6
 csp         wri
i  310
 lca', blanks                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 lao          16
 ldci           2
 chki  0          3
 ixa           1
 indi          0
i  320
 ldci           4
 lda   0       6
 csp         wri
 lca', others                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 lao          16
 ldci           3
i  330
 chki  0          3
 ixa           1
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lao           5
 eof
i  340
 lao           5
 csp         eln
 and
 fjp       l  27
 lca'eof and eoln at the end                                                                                                                                                                                 '
 ldci          23
 ldci          23
 lda   0       6
 csp         wrs
 lda   0       6
i  350
 csp         wln
l  27
 lao          10
 lda   0       5
 csp         rdc
 lca'a read past the end gives [                                                                                                                                                                             '
 ldci          27
 ldci          27
 lda   0       6
 csp         wrs
 ldoc         10
i  360
 ldci           1
 lda   0       6
 csp         wrc
 ldcc ']'
 ldci           1
 lda   0       6
 csp         wrc
 ldoc         10
 ordc
 ldci           4
i  370
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lda   0       5
 csp         rln
 lca'and readln past the end does nothing                                                                                                                                                                    '
 ldci          36
 ldci          36
 lda   0       6
i  380
 csp         wrs
 lda   0       6
 csp         wln
 retp
l  13=         22
l  14=          9
q
i    0
 mst           0
 cup   0   l  12
 stp
q
