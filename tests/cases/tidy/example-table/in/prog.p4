l  17
 lca'hello     '
 ldc(  1  3  5)
 ujp       l  17
 xjp       l  20
 cup   0   l  12
 ldcc ' '
 lodi   0    5
i   10
 retp
l   5=12
q
