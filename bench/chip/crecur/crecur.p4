l   3
 ent   1   l   4
 ent   2   l   5
 ldoi         11
 ldci           1
 adi
 sroi         11
 lodi  0          5
i   10
 ldci           2
 lesi
 fjp       l   6
 lodi  0          5
 stri  0          0
 ujp       l   7
l   6
 mst           1
 lodi  0          5
 ldci           1
 sbi
i   20
 cup   1   l   3
 mst           1
 lodi  0          5
 ldci           2
 sbi
 cup   1   l   3
 adi
 stri  0          0
l   7
 reti
l   4=          6
l   5=          8
l   8
 ent   1   l   9
i   30
 ent   2   l  10
 ldoi         11
 ldci           1
 adi
 sroi         11
 lodi  0          5
 ldci           0
 equi
 fjp       l  11
 lodi  0          6
i   40
 ldci           1
 adi
 stri  0          0
 ujp       l  12
l  11
 lodi  0          6
 ldci           0
 equi
 fjp       l  13
 mst           1
 lodi  0          5
i   50
 ldci           1
 sbi
 ldci           1
 cup   2   l   8
 stri  0          0
 ujp       l  14
l  13
 mst           1
 lodi  0          5
 ldci           1
 sbi
i   60
 mst           1
 lodi  0          5
 lodi  0          6
 ldci           1
 sbi
 cup   2   l   8
 cup   2   l   8
 stri  0          0
l  14
l  12
 reti
l   9=          7
l  10=         10
l  15
 ent   1   l  16
i   70
 ent   2   l  17
 lodi  0          5
 ldci           0
 grti
 fjp       l  18
 mst           1
 lodi  0          5
 ldci           1
 sbi
 lodi  0          6
i   80
 lodi  0          8
 lodi  0          7
 cup   4   l  15
 ldoi         10
 ldci           1
 adi
 sroi         10
 mst           1
 lodi  0          5
 ldci           1
i   90
 sbi
 lodi  0          8
 lodi  0          7
 lodi  0          6
 cup   4   l  15
l  18
 retp
l  16=          9
l  17=         13
l  19
 ent   1   l  20
 ent   2   l  21
 ldoi         11
 ldci           1
i  100
 adi
 sroi         11
 lodi  0          6
 lodi  0          5
 lesi
 fjp       l  22
 mst           1
 mst           1
 lodi  0          5
 ldci           1
i  110
 sbi
 lodi  0          6
 lodi  0          7
 cup   3   l  19
 mst           1
 lodi  0          6
 ldci           1
 sbi
 lodi  0          7
 lodi  0          5
i  120
 cup   3   l  19
 mst           1
 lodi  0          7
 ldci           1
 sbi
 lodi  0          5
 lodi  0          6
 cup   3   l  19
 cup   3   l  19
 stri  0          0
i  130
 ujp       l  23
l  22
 lodi  0          7
 stri  0          0
l  23
 reti
l  20=          8
l  21=         14
l  24
 ent   1   l  25
 ent   2   l  26
 ldci           1
 stri  0          6
 ldci           8
 stri  0          7
l  27
i  140
 lodi  0          6
 lodi  0          7
 leqi
 fjp       l  28
 lao          50
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 indb          0
i  150
 not
 lao          20
 lodi  0          5
 lodi  0          6
 adi
 chki  2         16
 deci          2
 ixa           1
 indb          0
 not
i  160
 and
 lao          35
 lodi  0          5
 lodi  0          6
 sbi
 chki -7          7
 inci          7
 ixa           1
 indb          0
 not
i  170
 and
 fjp       l  29
 lao          12
 lodi  0          5
 chki  1          8
 deci          1
 ixa           1
 lodi  0          6
 stoi
 lao          50
i  180
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 ldcb           1
 chkb  0          1
 stob
 lao          20
 lodi  0          5
 lodi  0          6
i  190
 adi
 chki  2         16
 deci          2
 ixa           1
 ldcb           1
 chkb  0          1
 stob
 lao          35
 lodi  0          5
 lodi  0          6
i  200
 sbi
 chki -7          7
 inci          7
 ixa           1
 ldcb           1
 chkb  0          1
 stob
 lodi  0          5
 ldci           8
 equi
i  210
 fjp       l  30
 ldoi          9
 ldci           1
 adi
 sroi          9
 ujp       l  31
l  30
 mst           1
 lodi  0          5
 ldci           1
 adi
i  220
 cup   1   l  24
l  31
 lao          50
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 lao          20
i  230
 lodi  0          5
 lodi  0          6
 adi
 chki  2         16
 deci          2
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 lao          35
i  240
 lodi  0          5
 lodi  0          6
 sbi
 chki -7          7
 inci          7
 ixa           1
 ldcb           0
 chkb  0          1
 stob
l  29
 lodi  0          6
i  250
 inci          1
 stri  0          6
 ujp       l  27
l  28
 retp
l  25=          8
l  26=          9
l  32
 ent   1   l  33
 ent   2   l  34
 ldci           0
 sroi         11
 lca'fib(16) =                                                                                                                                                                                               '
 ldci           9
i  260
 ldci           9
 lda   0       6
 csp         wrs
 mst           0
 ldci          16
 cup   1   l   3
 ldci           7
 lda   0       6
 csp         wri
 lca'   calls                                                                                                                                                                                                '
i  270
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi         11
 ldci           9
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  280
 ldci           0
 sroi         11
 lca'ack(2, 40) =                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 mst           0
 ldci           2
 ldci          40
i  290
 cup   2   l   8
 ldci           6
 lda   0       6
 csp         wri
 lca'   calls                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi         11
i  300
 ldci           9
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           0
 sroi         11
 lca'ack(3, 3) =                                                                                                                                                                                             '
 ldci          11
 ldci          11
i  310
 lda   0       6
 csp         wrs
 mst           0
 ldci           3
 ldci           3
 cup   2   l   8
 ldci           6
 lda   0       6
 csp         wri
 lca'   calls                                                                                                                                                                                                '
i  320
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi         11
 ldci           9
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  330
 ldci           0
 sroi         10
 mst           0
 ldci          11
 ldci           1
 ldci           2
 ldci           3
 cup   4   l  15
 lca'hanoi(11):                                                                                                                                                                                              '
 ldci          10
i  340
 ldci          10
 lda   0       6
 csp         wrs
 ldoi         10
 ldci           8
 lda   0       6
 csp         wri
 lca' moves                                                                                                                                                                                                  '
 ldci           6
 ldci           6
i  350
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi         11
 lca'tak(12, 8, 4) =                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
i  360
 csp         wrs
 mst           0
 ldci          12
 ldci           8
 ldci           4
 cup   3   l  19
 ldci           3
 lda   0       6
 csp         wri
 lca'   calls                                                                                                                                                                                                '
i  370
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi         11
 ldci           9
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  380
 ldci           1
 sroi         58
 ldci           8
 stri  0         59
l  35
 ldoi         58
 lodi  0         59
 leqi
 fjp       l  36
 lao          50
 ldoi         58
i  390
 chki  1          8
 deci          1
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 ldoi         58
 inci          1
 sroi         58
 ujp       l  35
l  36
i  400
 ldci           2
 sroi         58
 ldci          16
 stri  0         59
l  37
 ldoi         58
 lodi  0         59
 leqi
 fjp       l  38
 lao          20
 ldoi         58
i  410
 chki  2         16
 deci          2
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 ldoi         58
 inci          1
 sroi         58
 ujp       l  37
l  38
i  420
 ldci           7
 ngi
 sroi         58
 ldci           7
 stri  0         59
l  39
 ldoi         58
 lodi  0         59
 leqi
 fjp       l  40
 lao          35
i  430
 ldoi         58
 chki -7          7
 inci          7
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 ldoi         58
 inci          1
 sroi         58
i  440
 ujp       l  39
l  40
 ldci           0
 sroi          9
 ldci           1
 sroi         58
 ldci           1
 stri  0         59
l  41
 ldoi         58
 lodi  0         59
 leqi
i  450
 fjp       l  42
 mst           0
 ldci           1
 cup   1   l  24
 ldoi         58
 inci          1
 sroi         58
 ujp       l  41
l  42
 lca'queens:                                                                                                                                                                                                 '
 ldci           8
i  460
 ldci           8
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           4
 lda   0       6
 csp         wri
 lca' solutions in 1 run                                                                                                                                                                                     '
 ldci          19
 ldci          19
i  470
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 retp
l  33=         60
l  34=         18
q
i    0
 mst           0
 cup   0   l  32
 stp
q
