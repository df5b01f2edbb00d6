l   3
 ent   1   l   4
 ent   2   l   5
 ldci           0
 sroi       4008
 ldci           1
 sroi       4014
 ldci           3
i   10
 stri  0       4017
l   6
 ldoi       4014
 lodi  0       4017
 leqi
 fjp       l   7
 ldci           2
 sroi       4016
 ldci        4000
 stri  0       4018
l   8
 ldoi       4016
i   20
 lodi  0       4018
 leqi
 fjp       l   9
 lao           9
 ldoi       4016
 chki  2       4000
 deci          2
 ixa           1
 ldcb           1
 chkb  0          1
i   30
 stob
 ldoi       4016
 inci          1
 sroi       4016
 ujp       l   8
l   9
 ldci           2
 sroi       4016
l  10
 ldoi       4016
 ldoi       4016
 mpi
i   40
 ldci        4000
 leqi
 fjp       l  11
 lao           9
 ldoi       4016
 chki  2       4000
 deci          2
 ixa           1
 indb          0
 fjp       l  12
i   50
 ldoi       4016
 ldoi       4016
 mpi
 sroi       4015
l  13
 ldoi       4015
 ldci        4000
 leqi
 fjp       l  14
 lao           9
 ldoi       4015
i   60
 chki  2       4000
 deci          2
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 ldoi       4015
 ldoi       4016
 adi
 sroi       4015
i   70
 ujp       l  13
l  14
l  12
 ldoi       4016
 ldci           1
 adi
 sroi       4016
 ujp       l  10
l  11
 ldci           0
 sroi       4013
 ldci           0
 sroi       4012
i   80
 ldci           0
 sroi       4010
 ldci           2
 sroi       4009
 ldci           2
 sroi       4016
 ldci        4000
 stri  0       4018
l  15
 ldoi       4016
 lodi  0       4018
i   90
 leqi
 fjp       l  16
 lao           9
 ldoi       4016
 chki  2       4000
 deci          2
 ixa           1
 indb          0
 fjp       l  17
 ldoi       4013
i  100
 ldci           1
 adi
 sroi       4013
 ldoi       4016
 ldoi       4009
 sbi
 sroi       4011
 ldoi       4011
 ldci           2
 equi
i  110
 fjp       l  18
 ldoi       4012
 ldci           1
 adi
 sroi       4012
l  18
 ldoi       4011
 ldoi       4010
 grti
 fjp       l  19
 ldoi       4011
i  120
 sroi       4010
l  19
 ldoi       4016
 sroi       4009
l  17
 ldoi       4016
 inci          1
 sroi       4016
 ujp       l  15
l  16
 ldoi       4008
 ldoi       4013
 adi
i  130
 sroi       4008
 ldoi       4014
 inci          1
 sroi       4014
 ujp       l   6
l   7
 lca'primes below                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
i  140
 ldci        4000
 ldci           6
 lda   0       6
 csp         wri
 ldcc ':'
 ldci           1
 lda   0       6
 csp         wrc
 ldoi       4013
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
 ldoi       4012
i  160
 ldci           5
 lda   0       6
 csp         wri
 lca', largest gap                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   0       6
 csp         wrs
 ldoi       4010
 ldci           4
i  170
 lda   0       6
 csp         wri
 lca', last prime                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi       4009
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
 ldci           3
 ldci           4
i  190
 lda   0       6
 csp         wri
 lca' passes:                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi       4008
 ldci           8
 lda   0       6
i  200
 csp         wri
 lda   0       6
 csp         wln
 retp
l   4=       4019
l   5=          9
q
i    0
 mst           0
 cup   0   l   3
 stp
q
