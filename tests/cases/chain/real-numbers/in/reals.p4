l   3
 ent   1   l   4
 ent   2   l   5
 ldcr  2.5                                                                                                                                                                                                    
 sror         10
 ldci           3
 sroi         11
 ldor         10
i   10
 ldoi         11
 flt
 mpr
 ldcr  0.25                                                                                                                                                                                                   
 adr
 sror          9
 ldor          9
 ldci          20
 lda   0       6
 csp         wrr
i   20
 ldor         10
 csp         sqt
 ldci          20
 lda   0       6
 csp         wrr
 ldor         10
 csp         sin
 ldci          20
 lda   0       6
 csp         wrr
i   30
 ldor         10
 csp         cos
 ldci          20
 lda   0       6
 csp         wrr
 lda   0       6
 csp         wln
 ldcr  1.0                                                                                                                                                                                                    
 csp         exp
 ldci          20
i   40
 lda   0       6
 csp         wrr
 ldor         10
 csp         log
 ldci          20
 lda   0       6
 csp         wrr
 ldcr  1.0                                                                                                                                                                                                    
 csp         atn
 ldci          20
i   50
 lda   0       6
 csp         wrr
 lda   0       6
 csp         wln
 ldor          9
 trc
 ldci          10
 lda   0       6
 csp         wri
 ldor         10
i   60
 ngr
 abr
 ldci          20
 lda   0       6
 csp         wrr
 ldor         10
 sqr
 ldci          20
 lda   0       6
 csp         wrr
i   70
 lda   0       6
 csp         wln
 lao          10
 lda   0       5
 csp         rdr
 ldor         10
 ldci           2
 flt
 dvr
 ldci          20
i   80
 lda   0       6
 csp         wrr
 lda   0       6
 csp         wln
 retp
l   4=         12
l   5=          8
q
i    0
 mst           0
 cup   0   l   3
 stp
q
