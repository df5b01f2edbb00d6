l   3
 ent   1   l   4
 ent   2   l   5
 lodi  0          5
 chki  1          5
 sroi         13
 retp
l   4=          6
l   5=          6
l   6
 ent   1   l   7
i   10
 ent   2   l   8
 lodi  0          5
 chki  1          5
 stri  0          6
 retp
l   7=          7
l   8=          6
l   9
 ent   1   l  10
 ent   2   l  11
 lodi  0          5
 ldoi         11
 dvi
i   20
 stri  0          0
 reti
l  10=          6
l  11=          7
l  12
 ent   1   l  13
 ent   2   l  14
 ldci           7
 sroi          9
l  15
 ldoi          9
 lodi  0          5
 mod
 sroi          9
i   30
 ldoi          9
 ldci         100
 lesi
 fjp       l  15
 retp
l  13=          6
l  14=          7
l  16
 ent   1   l  17
 ent   2   l  18
 lodi  0          5
 sroi          9
 retp
l  17=          6
l  18=          6
l  19
i   40
 ent   1   l  20
 ent   2   l  21
 mst           1
 lodi  0          5
 ldci           1
 adi
 cup   1   l  19
 retp
l  20=          6
l  21=          7
l  22
 ent   1   l  23
 ent   2   l  24
i   50
 ldci           1
 stri  0          5
 ldci           6
 stri  0          6
l  25
 lodi  0          5
 lodi  0          6
 leqi
 fjp       l  26
 lao          14
 lodi  0          5
i   60
 chki  1          5
 deci          1
 ixa           1
 lodi  0          5
 stoi
 lodi  0          5
 inci          1
 stri  0          5
 ujp       l  25
l  26
 retp
l  23=          7
l  24=          7
l  27
i   70
 ent   1   l  28
 ent   2   l  29
 lodi  0          5
 ujp       l  30
l  32
 ldci           1
 sroi          9
 ujp       l  31
l  33
 ldci           3
 sroi          9
 ujp       l  31
l  30
i   80
 chki  1          3
 ldci           1
 sbi
 xjp       l  34
l  34
 ujp       l  32
 ujc
 ujp       l  33
l  31
 retp
l  28=          6
l  29=          7
l  35
 ent   1   l  36
 ent   2   l  37
i   90
 lao          12
 lda   0       5
 csp         rdi
 ldci           0
 sroi         11
 ldcn
 chka  0 2147483647
 sroa         20
 ldoi         12
 ldci           1
i  100
 equi
 fjp       l  38
 mst           0
 ldci           9
 cup   1   l   3
 ujp       l  39
l  38
 ldoi         12
 ldci           2
 equi
 fjp       l  40
i  110
 mst           0
 ldci           0
 cup   1   l   6
 ujp       l  41
l  40
 ldoi         12
 ldci           3
 equi
 fjp       l  42
 mst           0
 ldci           5
i  120
 cup   1   l   9
 sroi          9
 ujp       l  43
l  42
 ldoi         12
 ldci           4
 equi
 fjp       l  44
 mst           0
 ldci           0
 cup   1   l  12
i  130
 ujp       l  45
l  44
 ldoi         12
 ldci           5
 equi
 fjp       l  46
 mst           0
 ldci           0
 cup   1   l  19
 ujp       l  47
l  46
 ldoi         12
i  140
 ldci           6
 equi
 fjp       l  48
 mst           0
 cup   0   l  22
 ujp       l  49
l  48
 ldoi         12
 ldci           7
 equi
 fjp       l  50
i  150
 mst           0
 ldci           2
 cup   1   l  27
 ujp       l  51
l  50
 ldoi         12
 ldci           8
 equi
 fjp       l  52
 mst           0
 ldci           9
i  160
 cup   1   l  27
 ujp       l  53
l  52
 ldoi         12
 ldci           9
 equi
 fjp       l  54
 ldoa         20
 chka  1 2147483647
 ldci           1
 stoi
i  170
 ujp       l  55
l  54
 ldoi         12
 ldci          10
 equi
 fjp       l  56
 mst           0
 ldoi         12
 chki  1          5
 cup   1   l  16
 ujp       l  57
l  56
i  180
 ldoi         12
 ldci          11
 equi
 fjp       l  58
 ldcb           1
 incb          1
 chkb  0          1
 srob         19
 ujp       l  59
l  58
 ldoi         12
i  190
 ldci          12
 equi
 fjp       l  60
 ldci         300
 sroi         10
 ldoi         10
 sgs
 sros         21
 ujp       l  61
l  60
 ldoi         12
i  200
 ldci          13
 equi
 fjp       l  62
l  63
 lao          20
 ldci           1
 csp         new
 ldcb           0
 fjp       l  63
 ujp       l  64
l  62
 ldoi         12
i  210
 ldci          14
 equi
 fjp       l  65
 lao          10
 lda   0       5
 csp         rdi
 ujp       l  66
l  65
 lao          14
 ldoi         12
 chki  1          5
i  220
 deci          1
 ixa           1
 ldci           0
 stoi
l  66
l  64
l  61
l  59
l  57
l  55
l  53
l  51
l  49
l  47
l  45
l  43
l  41
l  39
 retp
l  36=         22
l  37=         14
q
i    0
 mst           0
 cup   0   l  35
 stp
q
