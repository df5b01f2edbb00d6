l   3
 ent   1   l   4
 ent   2   l   5
 ldoi         33
 ldci        1103
 mpi
 ldci       12345
 adi
i   10
 ldci       32768
 mod
 sroi         33
 ldoi         33
 lodi  0          5
 mod
 stri  0          0
 reti
l   4=          6
l   5=          7
l   6
 ent   1   l   7
 ent   2   l   8
i   20
 lda   0       6
 ldci           3
 csp         new
 loda  0          6
 chka  1 2147483647
 lodi  0          5
 stoi
 loda  0          6
 chka  1 2147483647
 inca          1
i   30
 ldcn
 chka  0 2147483647
 stoa
 loda  0          6
 chka  1 2147483647
 inca          2
 ldoa         15
 chka  0 2147483647
 stoa
 ldoa         15
i   40
 ldcn
 equa
 fjp       l   9
 loda  0          6
 chka  0 2147483647
 sroa         16
 ujp       l  10
l   9
 ldoa         15
 chka  1 2147483647
 inca          1
i   50
 loda  0          6
 chka  0 2147483647
 stoa
l  10
 loda  0          6
 chka  0 2147483647
 sroa         15
 retp
l   7=          7
l   8=          7
l  11
 ent   1   l  12
 ent   2   l  13
 loda  0          5
i   60
 chka  1 2147483647
 inda          2
 ldcn
 equa
 fjp       l  14
 loda  0          5
 chka  1 2147483647
 inda          1
 chka  0 2147483647
 sroa         16
i   70
 ujp       l  15
l  14
 loda  0          5
 chka  1 2147483647
 inda          2
 chka  1 2147483647
 inca          1
 loda  0          5
 chka  1 2147483647
 inda          1
 chka  0 2147483647
i   80
 stoa
l  15
 loda  0          5
 chka  1 2147483647
 inda          1
 ldcn
 equa
 fjp       l  16
 loda  0          5
 chka  1 2147483647
 inda          2
i   90
 chka  0 2147483647
 sroa         15
 ujp       l  17
l  16
 loda  0          5
 chka  1 2147483647
 inda          1
 chka  1 2147483647
 inca          2
 loda  0          5
 chka  1 2147483647
i  100
 inda          2
 chka  0 2147483647
 stoa
l  17
 retp
l  12=          6
l  13=          7
l  18
 ent   1   l  19
 ent   2   l  20
 ldoa         16
 chka  0 2147483647
 stra  0          5
 lca'forward:                                                                                                                                                                                                '
i  110
 ldci           8
 ldci           8
 lda   1       6
 csp         wrs
l  21
 loda  0          5
 ldcn
 neqa
 fjp       l  22
 loda  0          5
 chka  1 2147483647
i  120
 indi          0
 ldci           4
 lda   1       6
 csp         wri
 loda  0          5
 chka  1 2147483647
 inda          1
 chka  0 2147483647
 stra  0          5
 ujp       l  21
l  22
i  130
 lca'  backward:                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   1       6
 csp         wrs
 ldoa         15
 chka  0 2147483647
 stra  0          5
l  23
 loda  0          5
 ldcn
i  140
 neqa
 fjp       l  24
 loda  0          5
 chka  1 2147483647
 indi          0
 ldci           4
 lda   1       6
 csp         wri
 loda  0          5
 chka  1 2147483647
i  150
 inda          2
 chka  0 2147483647
 stra  0          5
 ujp       l  23
l  24
 lda   1       6
 csp         wln
 retp
l  19=          6
l  20=          9
l  25
 ent   1   l  26
 ent   2   l  27
 loda  0          5
i  160
 inda          0
 ldcn
 equa
 fjp       l  28
 loda  0          5
 ldci           4
 csp         new
 loda  0          5
 inda          0
 chka  1 2147483647
i  170
 inca          1
 lodi  0          6
 stoi
 loda  0          5
 inda          0
 chka  1 2147483647
 ldci           1
 stoi
 loda  0          5
 inda          0
i  180
 chka  1 2147483647
 inca          3
 ldcn
 chka  0 2147483647
 stoa
 loda  0          5
 inda          0
 chka  1 2147483647
 inca          2
 ldcn
i  190
 chka  0 2147483647
 stoa
 ujp       l  29
l  28
 lodi  0          6
 loda  0          5
 inda          0
 chka  1 2147483647
 indi          1
 lesi
 fjp       l  30
i  200
 mst           1
 loda  0          5
 inda          0
 chka  1 2147483647
 inca          3
 lodi  0          6
 cup   2   l  25
 ujp       l  31
l  30
 lodi  0          6
 loda  0          5
i  210
 inda          0
 chka  1 2147483647
 indi          1
 grti
 fjp       l  32
 mst           1
 loda  0          5
 inda          0
 chka  1 2147483647
 inca          2
i  220
 lodi  0          6
 cup   2   l  25
 ujp       l  33
l  32
 loda  0          5
 inda          0
 chka  1 2147483647
 loda  0          5
 inda          0
 chka  1 2147483647
 indi          0
i  230
 ldci           1
 adi
 stoi
l  33
l  31
l  29
 retp
l  26=          7
l  27=         12
l  34
 ent   1   l  35
 ent   2   l  36
l  37
 loda  0          5
 ldcn
 neqa
 fjp       l  38
i  240
 lodi  0          6
 loda  0          5
 chka  1 2147483647
 indi          1
 equi
 fjp       l  39
 loda  0          5
 chka  0 2147483647
 stra  0          0
 ldcn
i  250
 chka  0 2147483647
 stra  0          5
 ujp       l  40
l  39
 lodi  0          6
 loda  0          5
 chka  1 2147483647
 indi          1
 lesi
 fjp       l  41
 loda  0          5
i  260
 chka  1 2147483647
 inda          3
 chka  0 2147483647
 stra  0          5
 ujp       l  42
l  41
 loda  0          5
 chka  1 2147483647
 inda          2
 chka  0 2147483647
 stra  0          5
l  42
i  270
 ldcn
 chka  0 2147483647
 stra  0          0
l  40
 ujp       l  37
l  38
 reta
l  35=          7
l  36=          7
l  43
 ent   1   l  44
 ent   2   l  45
 loda  0          5
 ldcn
 neqa
i  280
 fjp       l  46
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          3
 cup   1   l  43
 loda  0          5
 chka  1 2147483647
 indi          1
 ldci           3
i  290
 lda   1       6
 csp         wri
 loda  0          5
 chka  1 2147483647
 indi          0
 ldci           1
 grti
 fjp       l  47
 ldcc 'x'
 ldci           1
i  300
 lda   1       6
 csp         wrc
 loda  0          5
 chka  1 2147483647
 indi          0
 ldci           1
 lda   1       6
 csp         wri
l  47
 mst           1
 loda  0          5
i  310
 chka  1 2147483647
 inda          2
 cup   1   l  43
l  46
 retp
l  44=          6
l  45=          9
l  48
 ent   1   l  49
 ent   2   l  50
 loda  0          5
 ldcn
 equa
 fjp       l  51
i  320
 ldci           0
 stri  0          0
 ujp       l  52
l  51
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          3
 cup   1   l  48
 stri  0          7
 mst           1
i  330
 loda  0          5
 chka  1 2147483647
 inda          2
 cup   1   l  48
 stri  0          6
 lodi  0          7
 lodi  0          6
 grti
 fjp       l  53
 lodi  0          7
i  340
 ldci           1
 adi
 stri  0          0
 ujp       l  54
l  53
 lodi  0          6
 ldci           1
 adi
 stri  0          0
l  54
l  52
 reti
l  49=          8
l  50=          7
l  55
 ent   1   l  56
i  350
 ent   2   l  57
 loda  0          5
 ldcn
 equa
 fjp       l  58
 ldci           0
 stri  0          0
 ujp       l  59
l  58
 ldci           1
 mst           1
i  360
 loda  0          5
 chka  1 2147483647
 inda          3
 cup   1   l  55
 adi
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          2
 cup   1   l  55
i  370
 adi
 stri  0          0
l  59
 reti
l  56=          6
l  57=          7
l  60
 ent   1   l  61
 ent   2   l  62
 lca'single cells                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
i  380
 lda   0       6
 csp         wln
 lao          11
 ldci           1
 csp         new
 lao          10
 ldci           1
 csp         new
 ldoa         11
 chka  1 2147483647
i  390
 ldci           5
 stoi
 ldoa         10
 chka  1 2147483647
 ldci           7
 stoi
 ldoa         11
 chka  0 2147483647
 sroa          9
 ldoa          9
i  400
 chka  1 2147483647
 ldoa          9
 chka  1 2147483647
 indi          0
 ldoa         10
 chka  1 2147483647
 indi          0
 adi
 stoi
 ldoa         11
i  410
 chka  1 2147483647
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 ldoa         10
 chka  1 2147483647
 indi          0
 ldci           4
 lda   0       6
i  420
 csp         wri
 ldoa          9
 chka  1 2147483647
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldoa         11
i  430
 ldoa          9
 equa
 fjp       l  63
 lca'a = c                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  63
i  440
 ldoa         11
 ldoa         10
 neqa
 fjp       l  64
 lca'a <> b                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 lda   0       6
i  450
 csp         wln
l  64
 ldcn
 chka  0 2147483647
 sroa          9
 ldoa          9
 ldcn
 equa
 fjp       l  65
 lca'c is nil                                                                                                                                                                                                '
 ldci           8
i  460
 ldci           8
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  65
 lao          19
 ldci           1
 csp         new
 ldoa         19
 chka  1 2147483647
i  470
 ldoa         10
 chka  0 2147483647
 stoa
 ldoa         19
 chka  1 2147483647
 inda          0
 chka  1 2147483647
 ldoa         19
 chka  1 2147483647
 inda          0
i  480
 chka  1 2147483647
 indi          0
 ldci          10
 mpi
 stoi
 lca'through a pointer to a pointer:                                                                                                                                                                         '
 ldci          31
 ldci          31
 lda   0       6
 csp         wrs
i  490
 ldoa         10
 chka  1 2147483647
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           1
 sroi         37
i  500
 ldci          10
 stri  0         39
l  66
 ldoi         37
 lodi  0         39
 leqi
 fjp       l  67
 lao          21
 ldoi         37
 chki  1         10
 deci          1
i  510
 ixa           1
 ldci           1
 csp         new
 lao          21
 ldoi         37
 chki  1         10
 deci          1
 ixa           1
 inda          0
 chka  1 2147483647
i  520
 ldoi         37
 ldoi         37
 mpi
 stoi
 ldoi         37
 inci          1
 sroi         37
 ujp       l  66
l  67
 ldci           0
 sroi         34
i  530
 ldci          10
 sroi         37
 ldci           1
 stri  0         39
l  68
 ldoi         37
 lodi  0         39
 geqi
 fjp       l  69
 ldoi         34
 lao          21
i  540
 ldoi         37
 chki  1         10
 deci          1
 ixa           1
 inda          0
 chka  1 2147483647
 indi          0
 adi
 sroi         34
 ldoi         37
i  550
 deci          1
 sroi         37
 ujp       l  68
l  69
 lca'sum of squares                                                                                                                                                                                          '
 ldci          14
 ldci          14
 lda   0       6
 csp         wrs
 ldoi         34
 ldci           5
i  560
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lao          21
 ldci           3
 chki  1         10
 deci          1
 ixa           1
 lao          21
i  570
 ldci           4
 chki  1         10
 deci          1
 ixa           1
 inda          0
 chka  0 2147483647
 stoa
 lao          21
 ldci           3
 chki  1         10
i  580
 deci          1
 ixa           1
 inda          0
 chka  1 2147483647
 ldci           1
 ngi
 stoi
 lao          21
 ldci           4
 chki  1         10
i  590
 deci          1
 ixa           1
 inda          0
 chka  1 2147483647
 indi          0
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  600
 lca'a large record                                                                                                                                                                                          '
 ldci          14
 ldci          14
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lao          13
 ldci         101
 csp         new
i  610
 ldoa         13
 chka  1 2147483647
 ldci          99
 stoi
 ldci           1
 sroi         37
 ldci         100
 stri  0         39
l  70
 ldoi         37
 lodi  0         39
i  620
 leqi
 fjp       l  71
 ldoa         13
 chka  1 2147483647
 inca          1
 ldoi         37
 chki  1        100
 deci          1
 ixa           1
 ldoi         37
i  630
 stoi
 ldoi         37
 inci          1
 sroi         37
 ujp       l  70
l  71
 lao          12
 ldci         101
 csp         new
 ldoa         12
 chka  1 2147483647
i  640
 ldoa         13
 chka  1 2147483647
 mov         101
 ldoa         12
 chka  1 2147483647
 inca          1
 ldci          50
 chki  1        100
 deci          1
 ixa           1
i  650
 ldci           0
 stoi
 ldci           0
 sroi         34
 ldci           1
 sroi         37
 ldci         100
 stri  0         39
l  72
 ldoi         37
 lodi  0         39
i  660
 leqi
 fjp       l  73
 ldoi         34
 ldoa         13
 chka  1 2147483647
 inca          1
 ldoi         37
 chki  1        100
 deci          1
 ixa           1
i  670
 indi          0
 adi
 ldoa         12
 chka  1 2147483647
 inca          1
 ldoi         37
 chki  1        100
 deci          1
 ixa           1
 indi          0
i  680
 sbi
 sroi         34
 ldoi         37
 inci          1
 sroi         37
 ujp       l  72
l  73
 lca'tag                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   0       6
i  690
 csp         wrs
 ldoa         12
 chka  1 2147483647
 indi          0
 ldci           3
 lda   0       6
 csp         wri
 lca' difference                                                                                                                                                                                             '
 ldci          11
 ldci          11
i  700
 lda   0       6
 csp         wrs
 ldoi         34
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'variant records on the heap                                                                                                                                                                             '
 ldci          27
i  710
 ldci          27
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lao          32
 ldci           4
 csp         new
 lao          31
 ldci           4
i  720
 csp         new
 ldoa         32
 chka  1 2147483647
 ldci           1
 stoi
 ldoa         32
 chka  1 2147483647
 inca          1
 ldci           0
 chki  0          1
i  730
 stoi
 ldoa         32
 chka  1 2147483647
 inca          2
 ldci          42
 stoi
 ldoa         31
 chka  1 2147483647
 ldci           2
 stoi
i  740
 ldoa         31
 chka  1 2147483647
 inca          1
 ldci           1
 chki  0          1
 stoi
 ldoa         31
 chka  1 2147483647
 inca          3
 ldci           3
i  750
 stoi
 ldoa         31
 chka  1 2147483647
 inca          2
 ldci           4
 stoi
 ldoa         31
 chka  1 2147483647
 stra  0         39
 ldoa         39
i  760
 indi          0
 ldci           2
 lda   0       6
 csp         wri
 ldoa         39
 indi          1
 ordi
 ldci           2
 lda   0       6
 csp         wri
i  770
 ldoa         39
 indi          3
 ldoa         39
 indi          2
 mpi
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  780
 ldoa         32
 chka  1 2147483647
 stra  0         39
 ldoa         39
 indi          0
 ldci           2
 lda   0       6
 csp         wri
 ldoa         39
 indi          1
i  790
 ordi
 ldci           2
 lda   0       6
 csp         wri
 ldoa         39
 indi          2
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
i  800
 csp         wln
 lca'a doubly linked list                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldcn
 chka  0 2147483647
i  810
 sroa         16
 ldcn
 chka  0 2147483647
 sroa         15
 ldci           1
 sroi         37
 ldci           8
 stri  0         39
l  74
 ldoi         37
 lodi  0         39
i  820
 leqi
 fjp       l  75
 mst           0
 ldoi         37
 ldci          11
 mpi
 cup   1   l   6
 ldoi         37
 inci          1
 sroi         37
i  830
 ujp       l  74
l  75
 mst           0
 cup   0   l  18
 ldoa         16
 chka  1 2147483647
 inda          1
 chka  1 2147483647
 inda          1
 chka  0 2147483647
 sroa         14
i  840
 mst           0
 ldoa         14
 cup   1   l  11
 mst           0
 ldoa         16
 cup   1   l  11
 mst           0
 ldoa         15
 cup   1   l  11
 mst           0
i  850
 cup   0   l  18
 ldoa         16
 chka  0 2147483647
 sroa         14
l  76
 ldoa         14
 ldcn
 neqa
 fjp       l  77
 ldoa         14
 chka  1 2147483647
i  860
 ldoa         14
 chka  1 2147483647
 indi          0
 ldci           1
 adi
 stoi
 ldoa         14
 chka  1 2147483647
 inda          1
 chka  0 2147483647
i  870
 sroa         14
 ujp       l  76
l  77
 mst           0
 cup   0   l  18
 lca'mark and release                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   0       6
 csp         wrs
 lda   0       6
i  880
 csp         wln
 lao          20
 csp         sav
 lao           9
 ldci           1
 csp         new
 lao          21
 ldci           1
 chki  1         10
 deci          1
i  890
 ixa           1
 ldoa          9
 chka  0 2147483647
 stoa
 ldcn
 chka  0 2147483647
 sroa         18
 ldci           7
 sroi         33
 ldci           1
i  900
 sroi         37
 ldci          60
 stri  0         39
l  78
 ldoi         37
 lodi  0         39
 leqi
 fjp       l  79
 mst           0
 lao          18
 mst           0
i  910
 ldci          50
 cup   1   l   3
 cup   2   l  25
 ldoi         37
 inci          1
 sroi         37
 ujp       l  78
l  79
 mst           0
 ldoa         18
 cup   1   l  43
i  920
 lda   0       6
 csp         wln
 lca'nodes                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 mst           0
 ldoa         18
 cup   1   l  55
i  930
 ldci           4
 lda   0       6
 csp         wri
 lca' height                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 mst           0
 ldoa         18
i  940
 cup   1   l  48
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldcb           1
 chkb  0          1
 srob         38
 ldci           0
i  950
 sroi         37
 ldci           9
 stri  0         39
l  80
 ldoi         37
 lodi  0         39
 leqi
 fjp       l  81
 mst           0
 ldoa         18
 ldoi         37
i  960
 ldci           5
 mpi
 cup   2   l  34
 chka  0 2147483647
 sroa         17
 ldoa         17
 ldcn
 equa
 fjp       l  82
 ldoi         37
i  970
 ldci           5
 mpi
 ldci           3
 lda   0       6
 csp         wri
 ldcc '-'
 ldci           1
 lda   0       6
 csp         wrc
 ujp       l  83
l  82
i  980
 ldoi         37
 ldci           5
 mpi
 ldci           3
 lda   0       6
 csp         wri
 ldcc '+'
 ldci           1
 lda   0       6
 csp         wrc
l  83
i  990
 ldoi         37
 inci          1
 sroi         37
 ujp       l  80
l  81
 lda   0       6
 csp         wln
 ldoa         20
 csp         rst
 lao          11
 ldci           1
i 1000
 csp         new
 ldoa         11
 lao          21
 ldci           1
 chki  1         10
 deci          1
 ixa           1
 inda          0
 equa
 fjp       l  84
i 1010
 lca'release gave the heap back                                                                                                                                                                              '
 ldci          26
 ldci          26
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  84
 lao          10
 ldci           1
 csp         new
i 1020
 ldcn
 chka  0 2147483647
 sroa         18
 ldci           1
 sroi         37
 ldci          15
 stri  0         39
l  85
 ldoi         37
 lodi  0         39
 leqi
i 1030
 fjp       l  86
 mst           0
 lao          18
 ldoi         37
 ldci           7
 mpi
 ldci          16
 mod
 cup   2   l  25
 ldoi         37
i 1040
 inci          1
 sroi         37
 ujp       l  85
l  86
 mst           0
 ldoa         18
 cup   1   l  43
 lda   0       6
 csp         wln
 lca'nodes                                                                                                                                                                                                   '
 ldci           5
i 1050
 ldci           5
 lda   0       6
 csp         wrs
 mst           0
 ldoa         18
 cup   1   l  55
 ldci           4
 lda   0       6
 csp         wri
 lca' height                                                                                                                                                                                                 '
i 1060
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 mst           0
 ldoa         18
 cup   1   l  48
 ldci           4
 lda   0       6
 csp         wri
i 1070
 lda   0       6
 csp         wln
 ldcn
 chka  0 2147483647
 sroa         16
 ldci           1
 sroi         37
 ldci           6
 stri  0         39
l  87
 ldoi         37
i 1080
 lodi  0         39
 leqi
 fjp       l  88
 lao          14
 ldci           3
 csp         new
 ldoa         14
 chka  1 2147483647
 ldoi         37
 stoi
i 1090
 ldoa         14
 chka  1 2147483647
 inca          2
 ldcn
 chka  0 2147483647
 stoa
 ldoa         14
 chka  1 2147483647
 inca          1
 ldoa         16
i 1100
 chka  0 2147483647
 stoa
 ldoa         14
 chka  0 2147483647
 sroa         16
 ldoi         37
 inci          1
 sroi         37
 ujp       l  87
l  88
 ldcn
i 1110
 chka  0 2147483647
 sroa         15
l  89
 ldoa         16
 ldcn
 neqa
 fjp       l  90
 ldoa         16
 chka  1 2147483647
 inda          1
 chka  0 2147483647
i 1120
 sroa         14
 ldoa         16
 chka  1 2147483647
 inca          1
 ldoa         15
 chka  0 2147483647
 stoa
 ldoa         16
 chka  0 2147483647
 sroa         15
i 1130
 ldoa         14
 chka  0 2147483647
 sroa         16
 ujp       l  89
l  90
 ldoa         15
 chka  0 2147483647
 sroa         14
l  91
 ldoa         14
 ldcn
 neqa
i 1140
 fjp       l  92
 ldoa         14
 chka  1 2147483647
 indi          0
 ldci           2
 lda   0       6
 csp         wri
 ldoa         14
 chka  1 2147483647
 inda          1
i 1150
 chka  0 2147483647
 sroa         14
 ujp       l  91
l  92
 lda   0       6
 csp         wln
 retp
l  61=         40
l  62=         20
q
i    0
 mst           0
 cup   0   l  60
 stp
q
