l   3
 ent   1   l   4
 ent   2   l   5
 ldcc '['
 ldci           1
 lda   1       6
 csp         wrc
 ldci           0
i   10
 stri  0          6
 ldci         255
 stri  0          7
l   6
 lodi  0          6
 lodi  0          7
 leqi
 fjp       l   7
 lodi  0          6
 lods  0          5
 inn
i   20
 fjp       l   8
 ldcc ' '
 ldci           1
 lda   1       6
 csp         wrc
 lodi  0          6
 ldci           1
 lda   1       6
 csp         wri
l   8
 lodi  0          6
i   30
 inci          1
 stri  0          6
 ujp       l   6
l   7
 lca' ]                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
i   40
 retp
l   4=          8
l   5=          9
l   9
 ent   1   l  10
 ent   2   l  11
 lca'chr keeps the low byte                                                                                                                                                                                  '
 ldci          22
 ldci          22
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i   50
 ldci         321
 sroi         10
 ldoi         10
 chr
 chkc  0        255
 sroc         12
 ldoc         12
 ldci           1
 lda   0       6
 csp         wrc
i   60
 ldoc         12
 ordc
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci         256
 ldci          97
 adi
i   70
 sroi         10
 ldoi         10
 chr
 chkc  0        255
 sroc         12
 ldoc         12
 ldci           1
 lda   0       6
 csp         wrc
 ldoc         12
i   80
 ordc
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci         191
 ngi
 sroi         10
 ldoi         10
i   90
 chr
 chkc  0        255
 sroc         12
 ldoc         12
 ldci           1
 lda   0       6
 csp         wrc
 ldoc         12
 ordc
 ldci           4
i  100
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci  2147483647
 sroi         10
 ldoi         10
 chr
 chkc  0        255
 sroc         12
i  110
 ldoc         12
 ordc
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'set elements outside 0..255                                                                                                                                                                             '
 ldci          27
 ldci          27
i  120
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci         300
 sroi         10
 ldoi         10
 sgs
 sros         15
 mst           0
i  130
 ldos         15
 cup   1   l   3
 ldci         256
 sroi         10
 ldoi         10
 sgs
 sros         15
 mst           0
 ldos         15
 cup   1   l   3
i  140
 ldci           1
 ngi
 sroi         10
 ldoi         10
 sgs
 sros         15
 mst           0
 ldos         15
 cup   1   l   3
 ldci         511
i  150
 sroi         10
 ldci        1000
 sroi          9
 ldoi         10
 sgs
 ldoi          9
 sgs
 uni
 ldc(      2)
 uni
i  160
 sros         15
 mst           0
 ldos         15
 cup   1   l   3
 ldci         300
 sroi         10
 ldc(     44)
 sros         15
 ldoi         10
 ldos         15
i  170
 inn
 fjp       l  12
 lca'300 in [44]                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ujp       l  13
l  12
i  180
 lca'300 not in [44]                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  13
 ldci           1
 ngi
 sroi         10
i  190
 ldc(    255)
 sros         15
 ldoi         10
 ldos         15
 inn
 fjp       l  14
 lca'-1 in [255]                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
i  200
 csp         wrs
 lda   0       6
 csp         wln
 ujp       l  15
l  14
 lca'-1 not in [255]                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
 csp         wrs
 lda   0       6
i  210
 csp         wln
l  15
 ldci         256
 sroi         10
 ldc(      0)
 sros         15
 ldoi         10
 ldos         15
 inn
 fjp       l  16
 lca'256 in [0]                                                                                                                                                                                              '
i  220
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ujp       l  17
l  16
 lca'256 not in [0]                                                                                                                                                                                          '
 ldci          14
 ldci          14
i  230
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  17
 lca'the literal 2147483648                                                                                                                                                                                  '
 ldci          22
 ldci          22
 lda   0       6
 csp         wrs
 lda   0       6
i  240
 csp         wln
 ldci -2147483648
 sroi         10
 ldoi         10
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci  2147483647
i  250
 ngi
 ldci           1
 sbi
 sroi         10
 ldoi         10
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  260
 lca'control variables after for loops                                                                                                                                                                       '
 ldci          33
 ldci          33
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi         11
 ldci           5
i  270
 stri  0         16
l  18
 ldoi         11
 lodi  0         16
 leqi
 fjp       l  19
 ldoi         11
 sroi         10
 ldoi         11
 inci          1
 sroi         11
i  280
 ujp       l  18
l  19
 ldoi         11
 ldci           3
 lda   0       6
 csp         wri
 ldoi         10
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
i  290
 csp         wln
 ldci           5
 sroi         11
 ldci           1
 stri  0         16
l  20
 ldoi         11
 lodi  0         16
 geqi
 fjp       l  21
 ldoi         11
i  300
 sroi         10
 ldoi         11
 deci          1
 sroi         11
 ujp       l  20
l  21
 ldoi         11
 ldci           3
 lda   0       6
 csp         wri
 ldoi         10
i  310
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci          42
 sroi         11
 ldci           3
 sroi         11
 ldci           2
i  320
 stri  0         16
l  22
 ldoi         11
 lodi  0         16
 leqi
 fjp       l  23
 ldci           0
 sroi         10
 ldoi         11
 inci          1
 sroi         11
i  330
 ujp       l  22
l  23
 ldoi         11
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldcc 'a'
 sroc         12
 ldcc 'e'
i  340
 ordc
 stri  0         16
l  24
 ldoc         12
 ordc
 lodi  0         16
 leqc
 fjp       l  25
 ldoc         12
 ordc
 sroi         10
i  350
 ldoc         12
 incc          1
 sroc         12
 ujp       l  24
l  25
 ldoc         12
 ldci           1
 lda   0       6
 csp         wrc
 ldoc         12
 ordc
i  360
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           0
 sroi         14
 ldci           2
 ordi
 stri  0         16
l  26
i  370
 ldoi         14
 ordi
 lodi  0         16
 leqi
 fjp       l  27
 ldoi         14
 ordi
 sroi         10
 ldoi         14
 inci          1
i  380
 sroi         14
 ujp       l  26
l  27
 ldoi         14
 ordi
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldcb           0
i  390
 srob         13
 ldcb           1
 ordb
 stri  0         16
l  28
 ldob         13
 ordb
 lodi  0         16
 leqb
 fjp       l  29
 ldob         13
i  400
 ordb
 sroi         10
 ldob         13
 incb          1
 srob         13
 ujp       l  28
l  29
 ldob         13
 ordb
 ldci           3
 lda   0       6
i  410
 csp         wri
 lda   0       6
 csp         wln
 lca'succ at the top of char                                                                                                                                                                                 '
 ldci          23
 ldci          23
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  420
 ldci         254
 chr
 chkc  0        255
 sroc         12
 ldoc         12
 incc          1
 chkc  0        255
 sroc         12
 ldoc         12
 ordc
i  430
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldoc         12
 incc          1
 chkc  0        255
 sroc         12
 ldoc         12
i  440
 ordc
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 retp
l  10=         17
l  11=         13
q
i    0
 mst           0
 cup   0   l   9
 stp
q
