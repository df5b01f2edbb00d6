l   5
 ent   1   l   6
 ent   2   l   7
 ldob         12
 ldoi         10
 fjp       l   8
 ldci           1
 sroi          9
l   8
l   9
i   10
 ldoc         11
 fjp       l  10
 ldci           2
 sroi          9
 ujp       l   9
l  10
 fjp       l  11
 ldci           3
 sroi          9
 ldoc         11
 incc          1
i   20
 sroc         11
 ujp       l32767
l  11
 lao          13
 lao          10
 ldci           1
 sroi          9
 ldci           1
 sroi         10
 ldcc '@'
 ldci           1
i   30
 ldoc         11
 chkb  0          1
 srob         12
 ldos         16
 ldos         16
 less
 chkb  0          1
 srob         12
 ldoi         10
 ujp       l  12
l  14
i   40
 ldci           1
 sroi          9
 ujp       l  13
l  15
 ldci           2
 sroi          9
 ujp       l  13
l  16
 ldci           3
 sroi          9
l  12
 chki  1          1
 ldci           1
i   50
 sbi
 xjp       l  17
l  17
 ujp       l  14
 ujp       l  15
l  13
l   3
 ldci           1
 sroi         10
l   3
 ldci           2
 sroi         10
 ldci           3
 ldcc 'a'
i   60
 ldoi         10
 not
 ldob         12
 ldci           9
 sroi         10
 ldcr  1.5e                                                                                                                                                                                                   
 ldcr  1.                                                                                                                                                                                                     
 lca'unterminated)                                                                                                                                                                                           '
 ldci          13
 ldci          13
i   70
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 retp
l   6=         19
l   7=         19
q
i    0
 mst           0
 cup   0   l   5
 stp
q
