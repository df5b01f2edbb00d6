l   3
 ent   1   l   4
 ent   2   l   5
 lao          10
 lda   0       5
 csp         rdi
 lao           9
 lda   0       5
i   10
 csp         rdi
 lca'a div b for a =                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
 csp         wrs
 ldoi         10
 ldci           3
 lda   0       6
 csp         wri
i   20
 lca', b =                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
i   30
 csp         wln
 ldoi         10
 ldoi          9
 dvi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 retp
l   4=         11
l   5=          9
q
i    0
 mst           0
 cup   0   l   3
 stp
q
