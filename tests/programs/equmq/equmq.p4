l   3
 ent   1   l   4
 ent   2   l   5
 loda  0          5
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
i   10
 ldcc ' '
 ldci           1
 lda   1       6
 csp         wrc
 loda  0          6
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 ldcc ':'
i   20
 ldci           1
 lda   1       6
 csp         wrc
 loda  0          5
 loda  0          6
 equm          2
 fjp       l   6
 lca' equal                                                                                                                                                                                                  '
 ldci           6
 ldci           6
i   30
 lda   1       6
 csp         wrs
 ujp       l   7
l   6
 lca' unequal                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   1       6
 csp         wrs
l   7
 loda  0          5
 loda  0          6
i   40
 lesm          2
 fjp       l   8
 lca' less                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   1       6
 csp         wrs
l   8
 loda  0          5
 loda  0          6
 grtm          2
i   50
 fjp       l   9
 lca' greater                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   1       6
 csp         wrs
l   9
 lda   1       6
 csp         wln
 retp
l   4=          7
l   5=          9
l  10
 ent   1   l  11
i   60
 ent   2   l  12
 lao           9
 lca'xy                                                                                                                                                                                                      '
 mov           2
 lao          11
 ldci           1
 chki  1          2
 deci          1
 ixa           1
 ldcc 'x'
i   70
 chkc  0        255
 stoc
 lao          11
 ldci           2
 chki  1          2
 deci          1
 ixa           1
 ldcc 'y'
 chkc  0        255
 stoc
i   80
 mst           0
 lao          11
 lao           9
 cup   2   l   3
 ldci       70000
 sroi         14
 ldcc 'x'
 chkc  0        255
 sroc         15
 lao          11
i   90
 ldci           1
 chki  1          2
 deci          1
 ixa           1
 ldoc         15
 chkc  0        255
 stoc
 mst           0
 lao          11
 lao           9
i  100
 cup   2   l   3
 lao          11
 ldci           1
 chki  1          2
 deci          1
 ixa           1
 indc          0
 lao           9
 ldci           1
 chki  1          2
i  110
 deci          1
 ixa           1
 indc          0
 equc
 fjp       l  13
 lca'but the characters are equal                                                                                                                                                                            '
 ldci          28
 ldci          28
 lda   0       6
 csp         wrs
i  120
 lda   0       6
 csp         wln
l  13
 lao           9
 lca'yy                                                                                                                                                                                                      '
 mov           2
 mst           0
 lao          11
 lao           9
 cup   2   l   3
 lao          11
i  130
 lca'xy                                                                                                                                                                                                      '
 mov           2
 mst           0
 lao          11
 lao           9
 cup   2   l   3
 ldci         321
 sroi         13
 lao          11
 ldci           1
i  140
 chki  1          2
 deci          1
 ixa           1
 ldoi         13
 chr
 chkc  0        255
 stoc
 lao           9
 lca'Ay                                                                                                                                                                                                      '
 mov           2
i  150
 mst           0
 lao          11
 lao           9
 cup   2   l   3
 lao          11
 ldci           1
 chki  1          2
 deci          1
 ixa           1
 lao           9
i  160
 ldci           1
 chki  1          2
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 stoc
 mst           0
 lao          11
 lao           9
i  170
 cup   2   l   3
 retp
l  11=         16
l  12=         18
q
i    0
 mst           0
 cup   0   l  10
 stp
q
