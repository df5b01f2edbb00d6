l   3
 ent   1   l   4
 ent   2   l   5
 lca'line                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   1       6
 csp         wrs
i   10
 lodi  0          5
 ldci           4
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 lca'line                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   1       8
i   20
 csp         wrs
 lodi  0          5
 ldci           4
 lda   1       8
 csp         wri
 lda   1       8
 csp         wln
 retp
l   4=          6
l   5=          9
l   6
 ent   1   l   7
 ent   2   l   8
i   30
 lca'writing a table to prr                                                                                                                                                                                  '
 ldci          22
 ldci          22
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lca'table of powers                                                                                                                                                                                         '
 ldci          15
 ldci          15
i   40
 lda   0       8
 csp         wrs
 lda   0       8
 csp         wln
 lca'--------------------                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   0       8
 csp         wrs
 lda   0       8
i   50
 csp         wln
 ldci           1
 sroi         11
 ldci          12
 stri  0         19
l   9
 ldoi         11
 lodi  0         19
 leqi
 fjp       l  10
 ldoi         11
i   60
 sroi          9
 ldoi         11
 ldci           3
 lda   0       8
 csp         wri
 ldci           2
 sroi         10
 ldci           5
 stri  0         20
l  11
 ldoi         10
i   70
 lodi  0         20
 leqi
 fjp       l  12
 ldoi          9
 ldoi         11
 mpi
 sroi          9
 ldoi          9
 ldci           9
 lda   0       8
i   80
 csp         wri
 ldoi         10
 inci          1
 sroi         10
 ujp       l  11
l  12
 lda   0       8
 csp         wln
 ldoi         11
 inci          1
 sroi         11
i   90
 ujp       l   9
l  10
 lca'--------------------                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   0       8
 csp         wrs
 lda   0       8
 csp         wln
 lda   0       8
 csp         wln
i  100
 lao          13
 lca'kelpie                                                                                                                                                                                                  '
 mov           6
 ldci           0
 sroi         11
 ldci           7
 stri  0         19
l  13
 ldoi         11
 lodi  0         19
 leqi
i  110
 fjp       l  14
 ldcc '['
 ldci           1
 lda   0       8
 csp         wrc
 lao          13
 ldoi         11
 ldci           6
 lda   0       8
 csp         wrs
i  120
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       8
 csp         wrs
 ldcc 'x'
 ldoi         11
 lda   0       8
 csp         wrc
 lca'][                                                                                                                                                                                                      '
i  130
 ldci           2
 ldci           2
 lda   0       8
 csp         wrs
 ldoi         11
 ldoi         11
 lda   0       8
 csp         wri
 ldcc ']'
 ldci           1
i  140
 lda   0       8
 csp         wrc
 lda   0       8
 csp         wln
 ldoi         11
 inci          1
 sroi         11
 ujp       l  13
l  14
 lda   0       8
 csp         wln
i  150
 ldcc 'a'
 sroc         12
 ldcc 'z'
 ordc
 stri  0         19
l  15
 ldoc         12
 ordc
 lodi  0         19
 leqc
 fjp       l  16
i  160
 ldoc         12
 ldci           1
 lda   0       8
 csp         wrc
 ldoc         12
 incc          1
 sroc         12
 ujp       l  15
l  16
 lda   0       8
 csp         wln
i  170
 ldci           0
 sroi         11
 ldci          25
 stri  0         19
l  17
 ldoi         11
 lodi  0         19
 leqi
 fjp       l  18
 ldcc 'A'
 ordc
i  180
 ldoi         11
 ldci           7
 mpi
 ldci          26
 mod
 adi
 chr
 ldci           1
 lda   0       8
 csp         wrc
i  190
 ldoi         11
 inci          1
 sroi         11
 ujp       l  17
l  18
 lda   0       8
 csp         wln
 mst           0
 ldci           1
 cup   1   l   3
 mst           0
i  200
 ldci           2
 cup   1   l   3
 lca'the console and prr are separate files                                                                                                                                                                  '
 ldci          38
 ldci          38
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lca'the last line of prr has no line end                                                                                                                                                                    '
i  210
 ldci          36
 ldci          36
 lda   0       8
 csp         wrs
 lca'done                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 lda   0       6
i  220
 csp         wln
 retp
l   7=         21
l   8=         11
q
i    0
 mst           0
 cup   0   l   6
 stp
q
