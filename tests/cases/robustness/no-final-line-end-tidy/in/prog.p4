l   3
 ent   1   l   4
 ent   2   l   5
 lca'Hi  '
 ldci          2
 ldci          2
 lda   0       6
 csp         wrs
 retp
l   4=       6
l   5=       8
q
 mst   0
 cup   0   l   3
 stp