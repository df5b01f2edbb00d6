l   3
 ent   1   l   4
 ent   2   l   5
 ldci           0
 sroi         10
 ldci           0
 sroi          9
l   6
 lao           5
i   10
 eof
 not
 fjp       l   7
 lao          11
 lda   0       5
 csp         rdi
 ldoi         10
 ldoi         11
 adi
 sroi         10
i   20
 ldoi          9
 ldci           1
 adi
 sroi          9
 lca'read                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 ldoi         11
i   30
 ldci           6
 lda   0       6
 csp         wri
 lca', sum so far                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi         10
 ldci           7
i   40
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ujp       l   6
l   7
 lca'total of                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
i   50
 ldoi          9
 ldci           3
 lda   0       6
 csp         wri
 lca' numbers:                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 ldoi         10
i   60
 ldci           7
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 retp
l   4=         12
l   5=          9
q
i    0
 mst           0
 cup   0   l   3
 stp
q
