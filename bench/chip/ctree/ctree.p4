l   3
 ent   1   l   4
 ent   2   l   5
 ldoi         20
 ldci      127773
 dvi
 stri  0          7
 ldoi         20
i   10
 ldci      127773
 mod
 stri  0          6
 ldci       16807
 lodi  0          6
 mpi
 ldci        2836
 lodi  0          7
 mpi
 sbi
i   20
 sroi         20
 ldoi         20
 ldci           0
 leqi
 fjp       l   6
 ldoi         20
 ldci  2147483647
 adi
 sroi         20
l   6
 ldoi         20
i   30
 lodi  0          5
 mod
 stri  0          0
 reti
l   4=          8
l   5=          8
l   7
 ent   1   l   8
 ent   2   l   9
 ldoa          9
 ldcn
 equa
 fjp       l  10
i   40
 lao           9
 ldci           4
 csp         new
 ldoa          9
 chka  1 2147483647
 inca          1
 lodi  0          5
 stoi
 ldoa          9
 chka  1 2147483647
i   50
 ldci           1
 stoi
 ldoa          9
 chka  1 2147483647
 inca          3
 ldcn
 chka  0 2147483647
 stoa
 ldoa          9
 chka  1 2147483647
i   60
 inca          2
 ldcn
 chka  0 2147483647
 stoa
 ujp       l  11
l  10
 ldoa          9
 chka  0 2147483647
 stra  0          7
 ldcb           0
 chkb  0          1
i   70
 strb  0          8
l  12
 loda  0          7
 chka  0 2147483647
 stra  0          6
 lodi  0          5
 loda  0          7
 chka  1 2147483647
 indi          1
 lesi
 fjp       l  13
i   80
 loda  0          7
 chka  1 2147483647
 inda          3
 chka  0 2147483647
 stra  0          7
 ujp       l  14
l  13
 lodi  0          5
 loda  0          7
 chka  1 2147483647
 indi          1
i   90
 grti
 fjp       l  15
 loda  0          7
 chka  1 2147483647
 inda          2
 chka  0 2147483647
 stra  0          7
 ujp       l  16
l  15
 loda  0          7
 chka  1 2147483647
i  100
 loda  0          7
 chka  1 2147483647
 indi          0
 ldci           1
 adi
 stoi
 ldcb           1
 chkb  0          1
 strb  0          8
l  16
l  14
 lodb  0          8
i  110
 loda  0          7
 ldcn
 equa
 ior
 fjp       l  12
 lodb  0          8
 not
 fjp       l  17
 lda   0       7
 ldci           4
i  120
 csp         new
 loda  0          7
 chka  1 2147483647
 inca          1
 lodi  0          5
 stoi
 loda  0          7
 chka  1 2147483647
 ldci           1
 stoi
i  130
 loda  0          7
 chka  1 2147483647
 inca          3
 ldcn
 chka  0 2147483647
 stoa
 loda  0          7
 chka  1 2147483647
 inca          2
 ldcn
i  140
 chka  0 2147483647
 stoa
 lodi  0          5
 loda  0          6
 chka  1 2147483647
 indi          1
 lesi
 fjp       l  18
 loda  0          6
 chka  1 2147483647
i  150
 inca          3
 loda  0          7
 chka  0 2147483647
 stoa
 ujp       l  19
l  18
 loda  0          6
 chka  1 2147483647
 inca          2
 loda  0          7
 chka  0 2147483647
i  160
 stoa
l  19
l  17
l  11
 retp
l   8=          9
l   9=          8
l  20
 ent   1   l  21
 ent   2   l  22
 ldcb           0
 chkb  0          1
 strb  0          0
 ldoa          9
 chka  0 2147483647
 stra  0          6
l  23
i  170
 loda  0          6
 ldcn
 neqa
 fjp       l  24
 lodi  0          5
 loda  0          6
 chka  1 2147483647
 indi          1
 equi
 fjp       l  25
i  180
 ldcb           1
 chkb  0          1
 strb  0          0
 ldcn
 chka  0 2147483647
 stra  0          6
 ujp       l  26
l  25
 lodi  0          5
 loda  0          6
 chka  1 2147483647
i  190
 indi          1
 lesi
 fjp       l  27
 loda  0          6
 chka  1 2147483647
 inda          3
 chka  0 2147483647
 stra  0          6
 ujp       l  28
l  27
 loda  0          6
i  200
 chka  1 2147483647
 inda          2
 chka  0 2147483647
 stra  0          6
l  28
l  26
 ujp       l  23
l  24
 retb
l  21=          7
l  22=          7
l  29
 ent   1   l  30
 ent   2   l  31
 loda  0          5
 ldcn
i  210
 equa
 fjp       l  32
 ldci           0
 stri  0          0
 ujp       l  33
l  32
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          3
 cup   1   l  29
i  220
 stri  0          7
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          2
 cup   1   l  29
 stri  0          6
 lodi  0          7
 lodi  0          6
 grti
i  230
 fjp       l  34
 lodi  0          7
 ldci           1
 adi
 stri  0          0
 ujp       l  35
l  34
 lodi  0          6
 ldci           1
 adi
 stri  0          0
l  35
l  33
i  240
 reti
l  30=          8
l  31=          7
l  36
 ent   1   l  37
 ent   2   l  38
 loda  0          5
 ldcn
 neqa
 fjp       l  39
 mst           1
 loda  0          5
 chka  1 2147483647
i  250
 inda          3
 cup   1   l  36
 loda  0          5
 chka  1 2147483647
 indi          1
 ldoi         13
 lesi
 fjp       l  40
 ldci           0
 sroi         12
l  40
i  260
 loda  0          5
 chka  1 2147483647
 indi          1
 sroi         13
 ldoi         14
 loda  0          5
 chka  1 2147483647
 indi          1
 loda  0          5
 chka  1 2147483647
i  270
 indi          0
 mpi
 adi
 ldci     1000003
 mod
 sroi         14
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          2
i  280
 cup   1   l  36
l  39
 retp
l  37=          6
l  38=          9
l  41
 ent   1   l  42
 ent   2   l  43
 ldci       12345
 sroi         20
 ldci           1
 sroi         19
 ldci           2
 stri  0         24
l  44
i  290
 ldoi         19
 lodi  0         24
 leqi
 fjp       l  45
 lao          10
 csp         sav
 ldcn
 chka  0 2147483647
 sroa          9
 ldci           1
i  300
 sroi         18
 ldci         300
 stri  0         25
l  46
 ldoi         18
 lodi  0         25
 leqi
 fjp       l  47
 mst           0
 mst           0
 ldci       20000
i  310
 cup   1   l   3
 cup   1   l   7
 ldoi         18
 inci          1
 sroi         18
 ujp       l  46
l  47
 ldci           0
 sroi         17
 ldci           0
 sroi         16
i  320
 ldci           1
 sroi         18
 ldci         300
 stri  0         25
l  48
 ldoi         18
 lodi  0         25
 leqi
 fjp       l  49
 mst           0
 mst           0
i  330
 ldci       20000
 cup   1   l   3
 cup   1   l  20
 fjp       l  50
 ldoi         17
 ldci           1
 adi
 sroi         17
 ujp       l  51
l  50
 ldoi         16
i  340
 ldci           1
 adi
 sroi         16
l  51
 ldoi         18
 inci          1
 sroi         18
 ujp       l  48
l  49
 mst           0
 ldoa          9
 cup   1   l  29
i  350
 sroi         15
 ldci           0
 sroi         14
 ldci           1
 ngi
 sroi         13
 ldci           1
 sroi         12
 mst           0
 ldoa          9
i  360
 cup   1   l  36
 ldcn
 chka  0 2147483647
 sroa         23
 ldci           1
 sroi         18
 ldci        2000
 stri  0         25
l  52
 ldoi         18
 lodi  0         25
i  370
 leqi
 fjp       l  53
 lao          22
 ldci           2
 csp         new
 ldoa         22
 chka  1 2147483647
 ldoi         18
 stoi
 ldoa         22
i  380
 chka  1 2147483647
 inca          1
 ldoa         23
 chka  0 2147483647
 stoa
 ldoa         22
 chka  0 2147483647
 sroa         23
 ldoi         18
 inci          1
i  390
 sroi         18
 ujp       l  52
l  53
 ldcn
 chka  0 2147483647
 sroa         21
l  54
 ldoa         23
 ldcn
 neqa
 fjp       l  55
 ldoa         23
i  400
 chka  1 2147483647
 inda          1
 chka  0 2147483647
 sroa         22
 ldoa         23
 chka  1 2147483647
 inca          1
 ldoa         21
 chka  0 2147483647
 stoa
i  410
 ldoa         23
 chka  0 2147483647
 sroa         21
 ldoa         22
 chka  0 2147483647
 sroa         23
 ujp       l  54
l  55
 ldci           0
 sroi         11
l  56
 ldoa         21
i  420
 ldcn
 neqa
 fjp       l  57
 ldoi         11
 ldoa         21
 chka  1 2147483647
 indi          0
 adi
 sroi         11
 ldoa         21
i  430
 chka  1 2147483647
 inda          1
 chka  0 2147483647
 sroa         21
 ujp       l  56
l  57
 ldoi         19
 ldci           1
 mod
 ldci           0
 equi
i  440
 fjp       l  58
 lca'round                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi         19
 ldci           3
 lda   0       6
 csp         wri
i  450
 lca': height                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi         15
 ldci           3
 lda   0       6
 csp         wri
 lca'  hits                                                                                                                                                                                                  '
i  460
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 ldoi         17
 ldci           5
 lda   0       6
 csp         wri
 lca'  misses                                                                                                                                                                                                '
 ldci           8
i  470
 ldci           8
 lda   0       6
 csp         wrs
 ldoi         16
 ldci           5
 lda   0       6
 csp         wri
 lca'  sorted                                                                                                                                                                                                '
 ldci           8
 ldci           8
i  480
 lda   0       6
 csp         wrs
 ldoi         12
 ldci           2
 lda   0       6
 csp         wri
 lca'  sum                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
i  490
 csp         wrs
 ldoi         14
 ldci           8
 lda   0       6
 csp         wri
 lca'  list                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
i  500
 ldoi         11
 ldci           8
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
l  58
 ldoa         10
 csp         rst
 ldoi         19
 inci          1
i  510
 sroi         19
 ujp       l  44
l  45
 retp
l  42=         26
l  43=         11
q
i    0
 mst           0
 cup   0   l  41
 stp
q
