l   3
 ent   1   l   4
 ent   2   l   5
 lao          11
 lda   0       5
 csp         rdc
 lao          11
 lda   0       5
i   10
 csp         rdc
 lca'at the end of the first line input^ has code                                                                                                                                                            '
 ldci          44
 ldci          44
 lda   0       6
 csp         wrs
 ldoc          5
 ordc
 ldci           4
 lda   0       6
i   20
 csp         wri
 lda   0       6
 csp         wln
 lao          11
 lda   0       5
 csp         rdc
 lca'but read gives code                                                                                                                                                                                     '
 ldci          19
 ldci          19
 lda   0       6
i   30
 csp         wrs
 ldoc         11
 ordc
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           1
 sroi          9
i   40
 ldci          13
 stri  0         12
l   6
 ldoi          9
 lodi  0         12
 leqi
 fjp       l   7
 lao          10
 lda   0       5
 csp         rdi
 ldoi         10
i   50
 ldci          12
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldoi          9
 inci          1
 sroi          9
 ujp       l   6
l   7
 lda   0       5
i   60
 csp         rln
l   8
 lao           5
 eof
 not
 fjp       l   9
 lao          11
 lda   0       5
 csp         rdc
 ujp       l   8
l   9
 lca'the last line end reads as code                                                                                                                                                                         '
i   70
 ldci          31
 ldci          31
 lda   0       6
 csp         wrs
 ldoc         11
 ordc
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
i   80
 csp         wln
 lao          11
 lda   0       5
 csp         rdc
 lca'and a read past the end as code                                                                                                                                                                         '
 ldci          31
 ldci          31
 lda   0       6
 csp         wrs
 ldoc         11
i   90
 ordc
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 retp
l   4=         13
l   5=          9
q
i    0
 mst           0
 cup   0   l   3
 stp
q
