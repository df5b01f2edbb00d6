l   3
 ent   1   l   4
 ent   2   l   5
 ldci           1
 sroi          9
 ldoi          9
 ldci           2
 equi
i   10
 fjp       l   6
 lca'xx                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l   6
 lca'a = b                                                                                                                                                                                                   '
 ldci           5
i   20
 ldci           5
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 retp
l   4=         10
l   5=          9
q
i    0
 mst           0
 cup   0   l   3
 stp
q
