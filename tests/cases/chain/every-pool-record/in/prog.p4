l   3
 ent   1   l   4
 ent   2   l   5
 lca'abcdefghijklmnopqrstuvwxy      '
 ldci          25
 ldci          25
 lda   0       6
 csp         wrs
i   10
 ldc(      0     79)
 sros           5
 ldc(      0      9)
 sros           6
 ldc()
 sros           7
 ldci           1
 stri  0          5
l   6
 lodi  0          5
 chki  1         10
i   20
 ldci          10
 leqi
 fjp       l   7
 lodi  0          5
 inci           1
 stri  0          5
 ujp       l   6
l   7
 lodi  0          5
 chki -5        300
 chki  0          0
i   30
 chki  -40000      70000
 chki  1         10
 chka  0 2147483647
 chka  1        100
 ldcc ' '
 lca'ab'
 lca'abcdefghijklmnopqrstuvwxy      '
 csp         eof
 ujp       l   9
l   8
l   9
 ujp       l  10
l  10
i   40
 retp
l   4=          9
l   5=         12
l  11=         -1
q
i    0
 mst           0
 cup   0   l   3
 stp
q
l  12
