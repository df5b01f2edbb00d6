l   3
 ent   1   l   4
 ent   2   l   5
 ldci           0
 sroi        267
 ldci         255
 stri  0        271
l   6
 ldoi        267
i   10
 lodi  0        271
 leqi
 fjp       l   7
 lao          11
 ldoi        267
 chr
 ordc
 chki  0        255
 ixa           1
 ldoi        267
i   20
 ldci          10
 mod
 ldci           1
 adi
 stoi
 ldoi        267
 inci          1
 sroi        267
 ujp       l   6
l   7
 ldci         255
i   30
 chr
 chkc  0        255
 sroc         10
 ldoc         10
 incc          1
 ordc
 ldci           4
 lda   0       6
 csp         wri
 lao          11
i   40
 ldoc         10
 incc          1
 ordc
 chki  0        255
 ixa           1
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
i   50
 csp         wln
 ldoc         10
 incc          1
 ldci           0
 chr
 equc
 fjp       l   8
 lca'succ(chr(255)) = chr(0)                                                                                                                                                                                 '
 ldci          23
 ldci          23
i   60
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ujp       l   9
l   8
 lca'no wrap                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
i   70
 lda   0       6
 csp         wln
l   9
 ldoc         10
 incc          1
 ldcc 'a'
 lesc
 fjp       l  10
 lca'below a                                                                                                                                                                                                 '
 ldci           7
 ldci           7
i   80
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ujp       l  11
l  10
 lca'not below a                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
i   90
 lda   0       6
 csp         wln
l  11
 ldci         254
 chr
 chkc  0        255
 sroc         10
 ldoc         10
 incc          1
 incc          1
 ordc
i  100
 ldci           4
 lda   0       6
 csp         wri
 ldoc         10
 incc          1
 incc          1
 incc          1
 ordc
 ldci           4
 lda   0       6
i  110
 csp         wri
 lda   0       6
 csp         wln
 ldci         255
 chr
 incc          1
 ordc
 sroi        267
 ldoi        267
 ldci           4
i  120
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldoc         10
 incc          1
 chkc  0        255
 sroc          9
 ldoc          9
 ordc
i  130
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lao         268
 lca'xyz                                                                                                                                                                                                     '
 mov           3
 lao         268
 ldci           3
i  140
 chki  1          3
 deci          1
 ixa           1
 indc          0
 incc          1
 ordc
 ldci           4
 lda   0       6
 csp         wri
 lao         268
i  150
 ldci           1
 chki  1          3
 deci          1
 ixa           1
 indc          0
 incc          1
 ldci           1
 lda   0       6
 csp         wrc
 lao         268
i  160
 ldci           2
 chki  1          3
 deci          1
 ixa           1
 indc          0
 incc          1
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
i  170
 csp         wln
 ldcc 'a'
 chkc  0        255
 sroc         10
l  12
 ldoc         10
 ldcc 'f'
 lesc
 fjp       l  13
 ldoc         10
 ldci           1
i  180
 lda   0       6
 csp         wrc
 ldoc         10
 incc          1
 chkc  0        255
 sroc         10
 ujp       l  12
l  13
 lda   0       6
 csp         wln
 retp
l   4=        272
l   5=          9
q
i    0
 mst           0
 cup   0   l   3
 stp
q
