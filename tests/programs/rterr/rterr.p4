l   3
 ent   1   l   4
 ent   2   l   5
 lao           9
 lodi  0          5
 chki  1          5
 deci          1
 ixa           1
i   10
 lodi  0          6
 stoi
 retp
l   4=          7
l   5=          7
l   6
 ent   1   l   7
 ent   2   l   8
 lao          15
 ldci           1
 csp         new
 ldoa         15
 chka  1 2147483647
i   20
 ldci          77
 stoi
 ldci           1
 sroi         14
 ldci           5
 stri  0         16
l   9
 ldoi         14
 lodi  0         16
 leqi
 fjp       l  10
i   30
 mst           0
 ldoi         14
 ldoi         14
 ldoi         14
 mpi
 cup   2   l   3
 ldoi         14
 inci          1
 sroi         14
 ujp       l   9
l  10
i   40
 lca'filled                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 lao           9
 ldci           5
 chki  1          5
 deci          1
 ixa           1
i   50
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 mst           0
 ldci           6
 ldci          36
 cup   2   l   3
i   60
 lca'not reached                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 retp
l   7=         17
l   8=         13
q
i    0
 mst           0
 cup   0   l   6
 stp
q
