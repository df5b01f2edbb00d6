l   3
 ent   1   l   4
 ent   2   l   5
 ldci           0
 sroi      25008
 ldci           1
 sroi      25014
 ldci         160
i   10
 stri  0      25017
l   6
 ldoi      25014
 lodi  0      25017
 leqi
 fjp       l   7
 ldci           2
 sroi      25016
 ldci       25000
 stri  0      25018
l   8
 ldoi      25016
i   20
 lodi  0      25018
 leqi
 fjp       l   9
 lao           9
 ldoi      25016
 chki  2      25000
 deci          2
 ixa           1
 ldcb           1
 chkb  0          1
i   30
 stob
 ldoi      25016
 inci          1
 sroi      25016
 ujp       l   8
l   9
 ldci           2
 sroi      25016
l  10
 ldoi      25016
 ldoi      25016
 mpi
i   40
 ldci       25000
 leqi
 fjp       l  11
 lao           9
 ldoi      25016
 chki  2      25000
 deci          2
 ixa           1
 indb          0
 fjp       l  12
i   50
 ldoi      25016
 ldoi      25016
 mpi
 sroi      25015
l  13
 ldoi      25015
 ldci       25000
 leqi
 fjp       l  14
 lao           9
 ldoi      25015
i   60
 chki  2      25000
 deci          2
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 ldoi      25015
 ldoi      25016
 adi
 sroi      25015
i   70
 ujp       l  13
l  14
l  12
 ldoi      25016
 ldci           1
 adi
 sroi      25016
 ujp       l  10
l  11
 ldci           0
 sroi      25013
 ldci           0
 sroi      25012
i   80
 ldci           0
 sroi      25010
 ldci           2
 sroi      25009
 ldci           2
 sroi      25016
 ldci       25000
 stri  0      25018
l  15
 ldoi      25016
 lodi  0      25018
i   90
 leqi
 fjp       l  16
 lao           9
 ldoi      25016
 chki  2      25000
 deci          2
 ixa           1
 indb          0
 fjp       l  17
 ldoi      25013
i  100
 ldci           1
 adi
 sroi      25013
 ldoi      25016
 ldoi      25009
 sbi
 sroi      25011
 ldoi      25011
 ldci           2
 equi
i  110
 fjp       l  18
 ldoi      25012
 ldci           1
 adi
 sroi      25012
l  18
 ldoi      25011
 ldoi      25010
 grti
 fjp       l  19
 ldoi      25011
i  120
 sroi      25010
l  19
 ldoi      25016
 sroi      25009
l  17
 ldoi      25016
 inci          1
 sroi      25016
 ujp       l  15
l  16
 ldoi      25008
 ldoi      25013
 adi
i  130
 sroi      25008
 ldoi      25014
 inci          1
 sroi      25014
 ujp       l   6
l   7
 lca'primes below                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
i  140
 ldci       25000
 ldci           6
 lda   0       6
 csp         wri
 ldcc ':'
 ldci           1
 lda   0       6
 csp         wrc
 ldoi      25013
 ldci           5
i  150
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'twin pairs                                                                                                                                                                                              '
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 ldoi      25012
i  160
 ldci           5
 lda   0       6
 csp         wri
 lca', largest gap                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   0       6
 csp         wrs
 ldoi      25010
 ldci           4
i  170
 lda   0       6
 csp         wri
 lca', last prime                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi      25009
 ldci           6
 lda   0       6
i  180
 csp         wri
 lda   0       6
 csp         wln
 lca'total over                                                                                                                                                                                              '
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 ldci         160
 ldci           4
i  190
 lda   0       6
 csp         wri
 lca' passes:                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi      25008
 ldci           8
 lda   0       6
i  200
 csp         wri
 lda   0       6
 csp         wln
 retp
l   4=      25019
l   5=          9
q
i    0
 mst           0
 cup   0   l   3
 stp
q
