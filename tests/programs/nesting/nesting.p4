l   7
 ent   1   l   8
 ent   2   l   9
 lodi  4          5
 lodi  3          5
 adi
 lodi  2          5
 adi
i   10
 lodi  1          5
 adi
 lodi  0          5
 adi
 stri  0          6
 lodi  4          6
 ldci           1
 adi
 stri  4          6
 lodi  3          6
i   20
 ldci          10
 adi
 stri  3          6
 lodi  2          6
 ldci         100
 adi
 stri  2          6
 lodi  1          6
 ldci        1000
 adi
i   30
 stri  1          6
 ldoi          9
 lodi  0          6
 adi
 sroi          9
 lca'    level5: a..e =                                                                                                                                                                                      '
 ldci          18
 ldci          18
 lda   5       6
 csp         wrs
i   40
 lodi  4          5
 ldci           3
 lda   5       6
 csp         wri
 lodi  3          5
 ldci           3
 lda   5       6
 csp         wri
 lodi  2          5
 ldci           3
i   50
 lda   5       6
 csp         wri
 lodi  1          5
 ldci           3
 lda   5       6
 csp         wri
 lodi  0          5
 ldci           3
 lda   5       6
 csp         wri
i   60
 lca' sum                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   5       6
 csp         wrs
 lodi  0          6
 ldci           4
 lda   5       6
 csp         wri
 lda   5       6
i   70
 csp         wln
 retp
l   8=          7
l   9=          9
l   6
 ent   1   l  10
 ent   2   l  11
 lodi  0          5
 stri  0          6
 mst           0
 lodi  0          5
 ldci           1
 adi
i   80
 cup   1   l   7
 mst           0
 lodi  0          5
 ldci           2
 adi
 cup   1   l   7
 lca'   level4: x4 =                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   4       6
i   90
 csp         wrs
 lodi  0          6
 ldci           6
 lda   4       6
 csp         wri
 lda   4       6
 csp         wln
 retp
l  10=          7
l  11=         11
l   5
 ent   1   l  12
 ent   2   l  13
i  100
 lodi  0          5
 stri  0          6
 mst           0
 lodi  0          5
 ldci           1
 adi
 cup   1   l   6
 lca'  level3: x3 =                                                                                                                                                                                          '
 ldci          14
 ldci          14
i  110
 lda   3       6
 csp         wrs
 lodi  0          6
 ldci           6
 lda   3       6
 csp         wri
 lda   3       6
 csp         wln
 retp
l  12=          7
l  13=         10
l   4
 ent   1   l  14
i  120
 ent   2   l  15
 lodi  0          5
 stri  0          6
 mst           0
 lodi  0          5
 ldci           1
 adi
 cup   1   l   5
 mst           0
 lodi  0          5
i  130
 ldci          10
 adi
 cup   1   l   5
 lca' level2: x2 =                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   2       6
 csp         wrs
 lodi  0          6
 ldci           6
i  140
 lda   2       6
 csp         wri
 lda   2       6
 csp         wln
 retp
l  14=          7
l  15=         11
l   3
 ent   1   l  16
 ent   2   l  17
 lodi  0          5
 stri  0          6
 mst           0
i  150
 lodi  0          5
 ldci           1
 adi
 cup   1   l   4
 lca'level1: x1 =                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   1       6
 csp         wrs
 lodi  0          6
i  160
 ldci           6
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 retp
l  16=          7
l  17=         10
l  19
 ent   1   l  20
 ent   2   l  21
 lodi  1          7
 lodi  0          5
i  170
 adi
 stri  1          7
 loda  1          6
 loda  1          6
 indi          0
 lodi  1          5
 lodi  0          5
 mpi
 adi
 stoi
i  180
 retp
l  20=          6
l  21=          9
l  18
 ent   1   l  22
 ent   2   l  23
 ldci           0
 stri  0          7
 mst           0
 lodi  0          5
 cup   1   l  19
 lodi  0          5
 ldci           5
i  190
 lesi
 fjp       l  24
 mst           1
 lodi  0          5
 ldci           1
 adi
 loda  0          6
 cup   2   l  18
l  24
 mst           0
 ldci           1
i  200
 cup   1   l  19
 ldoi         10
 ldci          10
 mpi
 lodi  0          7
 ldci          10
 mod
 adi
 sroi         10
 lca'walk depth                                                                                                                                                                                              '
i  210
 ldci          10
 ldci          10
 lda   1       6
 csp         wrs
 lodi  0          5
 ldci           2
 lda   1       6
 csp         wri
 lca' mine                                                                                                                                                                                                   '
 ldci           5
i  220
 ldci           5
 lda   1       6
 csp         wrs
 lodi  0          7
 ldci           3
 lda   1       6
 csp         wri
 lca' total                                                                                                                                                                                                  '
 ldci           6
 ldci           6
i  230
 lda   1       6
 csp         wrs
 loda  0          6
 indi          0
 ldci           5
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 retp
l  22=          8
l  23=         13
l  26
i  240
 ent   1   l  27
 ent   2   l  28
 lodi  1          5
 ldci          10
 lesi
 fjp       l  29
 ldci           0
 stri  0          0
 ujp       l  30
l  29
 mst           2
i  250
 lodi  1          5
 ldci          10
 dvi
 cup   1   l  25
 stri  0          0
l  30
 reti
l  27=          5
l  28=          7
l  25
 ent   1   l  31
 ent   2   l  32
 lodi  0          5
 ldci          10
i  260
 mod
 stri  0          6
 lodi  0          6
 mst           0
 cup   0   l  26
 adi
 stri  0          0
 reti
l  31=          7
l  32=          7
l  33
 ent   1   l  34
 ent   2   l  35
i  270
 loda  0          5
 loda  0          5
 indi          0
 ldci           2
 mpi
 ldci           1
 adi
 stoi
 loda  0          6
 loda  0          6
i  280
 indc          0
 incc          1
 chkc  0        255
 stoc
 loda  0          7
 loda  0          7
 indb          0
 not
 chkb  0          1
 stob
i  290
 loda  0          8
 loda  0          8
 indi          0
 inci          1
 chki  0          5
 stoi
 loda  0          9
 loda  0          9
 indi          0
 ldci           7
i  300
 adi
 ldci          10
 mod
 chki  0          9
 stoi
 loda  0         10
 loda  0         10
 indc          0
 ordc
 ldci           2
i  310
 adi
 chr
 chkc 97        122
 stoc
 ldci           1
 stri  0         15
 ldci           5
 stri  0         16
l  36
 lodi  0         15
 lodi  0         16
i  320
 leqi
 fjp       l  37
 loda  0         11
 lodi  0         15
 chki  1          5
 deci          1
 ixa           1
 loda  0         11
 lodi  0         15
 chki  1          5
i  330
 deci          1
 ixa           1
 indi          0
 loda  0         11
 lodi  0         15
 chki  1          5
 deci          1
 ixa           1
 indi          0
 mpi
i  340
 stoi
 lodi  0         15
 inci          1
 stri  0         15
 ujp       l  36
l  37
 loda  0         12
 indi          1
 stri  0         15
 loda  0         12
 inca          1
i  350
 loda  0         12
 indi          0
 stoi
 loda  0         12
 lodi  0         15
 stoi
 loda  0         13
 loda  0         13
 inds          0
 loda  0          8
i  360
 indi          0
 ordi
 sgs
 uni
 ldc(      0)
 dif
 stos
 loda  0         14
 ldci           2
 csp         new
i  370
 loda  0         14
 inda          0
 chka  1 2147483647
 loda  0          5
 indi          0
 stoi
 loda  0         14
 inda          0
 chka  1 2147483647
 inca          1
i  380
 ldcn
 chka  0 2147483647
 stoa
 retp
l  34=         17
l  35=          9
l  38
 ent   1   l  39
 ent   2   l  40
 lodi  0          5
 ldci           2
 dvi
 stri  0          0
i  390
 reti
l  39=          6
l  40=          7
l  41
 ent   1   l  42
 ent   2   l  43
 lodc  0          5
 ldcc 'z'
 equc
 fjp       l  44
 ldcc 'a'
 chkc  0        255
 strc  0          0
i  400
 ujp       l  45
l  44
 lodc  0          5
 incc          1
 chkc  0        255
 strc  0          0
l  45
 retc
l  42=          6
l  43=          7
l  46
 ent   1   l  47
 ent   2   l  48
 lodi  0          5
 ldci           2
i  410
 geqi
 chkb  0          1
 strb  0          7
 ldci           2
 stri  0          6
l  49
 lodb  0          7
 lodi  0          6
 lodi  0          6
 mpi
 lodi  0          5
i  420
 leqi
 and
 fjp       l  50
 lodi  0          5
 lodi  0          6
 mod
 ldci           0
 equi
 fjp       l  51
 ldcb           0
i  430
 chkb  0          1
 strb  0          7
l  51
 lodi  0          6
 ldci           1
 adi
 stri  0          6
 ujp       l  49
l  50
 lodb  0          7
 chkb  0          1
 strb  0          0
i  440
 retb
l  47=          8
l  48=          8
l  52
 ent   1   l  53
 ent   2   l  54
 lda   0       7
 ldci           2
 csp         new
 loda  0          7
 chka  1 2147483647
 lodi  0          5
 stoi
i  450
 loda  0          7
 chka  1 2147483647
 inca          1
 loda  0          6
 chka  0 2147483647
 stoa
 loda  0          7
 chka  0 2147483647
 stra  0          0
 reta
l  53=          8
l  54=          7
l  55
i  460
 ent   1   l  56
 ent   2   l  57
 lodi  0          5
 ordi
 lodi  0          6
 ordi
 adi
 ldci           5
 ordi
 grti
i  470
 fjp       l  58
 ldci           5
 chki  0          5
 stri  0          0
 ujp       l  59
l  58
 ldci           0
 chki  0          5
 stri  0          0
l  59
 reti
l  56=          7
l  57=          7
l  60
 ent   1   l  61
i  480
 ent   2   l  62
 lodi  0          5
 abi
 ldci          10
 mod
 chki  0          9
 stri  0          0
 reti
l  61=          6
l  62=          7
l  63
 ent   1   l  64
 ent   2   l  65
i  490
 lodc  0          5
 ordc
 ldcc 'a'
 ordc
 sbi
 ldci           1
 adi
 stri  0          0
 reti
l  64=          6
l  65=          7
l  66
 ent   1   l  67
i  500
 ent   2   l  68
 ldoi          9
 ldci           1
 adi
 sroi          9
 ldoi         10
 ldoi          9
 adi
 sroi         10
 retp
l  67=          5
l  68=          7
l  70
i  510
 ent   1   l  71
 ent   2   l  72
 mst           2
 cup   0   l  66
 mst           2
 cup   0   l  66
 retp
l  71=          5
l  72=          5
l  69
 ent   1   l  73
 ent   2   l  74
 mst           0
i  520
 cup   0   l  70
 mst           0
 cup   0   l  70
 retp
l  73=          5
l  74=          5
l  75
 ent   1   l  76
 ent   2   l  77
 ldci           0
 sroi          9
 mst           0
 ldci           1
i  530
 cup   1   l   3
 lca'g =                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           6
 lda   0       6
 csp         wri
i  540
 lda   0       6
 csp         wln
 ldci           0
 sroi         10
 ldci           0
 sroi          9
 mst           0
 ldci           1
 lao           9
 cup   2   l  18
i  550
 lca'trace                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi         10
 ldci           8
 lda   0       6
 csp         wri
 lca' g                                                                                                                                                                                                      '
i  560
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           5
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  570
 lca'sumdigits                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 mst           0
 ldci   987654321
 cup   1   l  25
 ldci           4
 lda   0       6
i  580
 csp         wri
 mst           0
 ldci           7
 cup   1   l  25
 ldci           3
 lda   0       6
 csp         wri
 mst           0
 ldci        1000
 cup   1   l  25
i  590
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci          20
 sroi         11
 ldcc 'p'
 chkc  0        255
 sroc         24
i  600
 ldcb           1
 chkb  0          1
 srob         23
 ldci           1
 chki  0          5
 sroi         12
 ldci           6
 chki  0          9
 sroi         13
 ldcc 'm'
i  610
 chkc 97        122
 sroc         14
 ldci           1
 sroi         11
 ldci           5
 stri  0         26
l  78
 ldoi         11
 lodi  0         26
 leqi
 fjp       l  79
i  620
 lao          15
 ldoi         11
 chki  1          5
 deci          1
 ixa           1
 ldoi         11
 ldci           1
 adi
 stoi
 ldoi         11
i  630
 inci          1
 sroi         11
 ujp       l  78
l  79
 ldci          11
 sroi         21
 ldci          22
 sroi         20
 ldc(      0      3)
 sros         22
 ldci          20
i  640
 sroi         11
 mst           0
 lao          11
 lao          24
 lao          23
 lao          12
 lao          13
 lao          14
 lao          15
 lao          20
i  650
 lao          22
 lao          25
 cup  10   l  33
 lca'after allvars:                                                                                                                                                                                          '
 ldci          14
 ldci          14
 lda   0       6
 csp         wrs
 ldoi         11
 ldci           4
i  660
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldoc         24
 ldci           1
 lda   0       6
 csp         wrc
i  670
 ldob         23
 ordb
 ldci           2
 lda   0       6
 csp         wri
 ldoi         12
 ordi
 ldci           2
 lda   0       6
 csp         wri
i  680
 ldoi         13
 ldci           2
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldoc         14
 ldci           1
i  690
 lda   0       6
 csp         wrc
 ldci           1
 sroi         11
 ldci           5
 stri  0         26
l  80
 ldoi         11
 lodi  0         26
 leqi
 fjp       l  81
i  700
 lao          15
 ldoi         11
 chki  1          5
 deci          1
 ixa           1
 indi          0
 ldci           3
 lda   0       6
 csp         wri
 ldoi         11
i  710
 inci          1
 sroi         11
 ujp       l  80
l  81
 ldoi         21
 ldci           3
 lda   0       6
 csp         wri
 ldoi         20
 ldci           3
 lda   0       6
i  720
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldci           0
 sroi         12
 ldci           5
 ordi
 stri  0         26
l  82
i  730
 ldoi         12
 ordi
 lodi  0         26
 leqi
 fjp       l  83
 ldoi         12
 ordi
 ldos         22
 inn
 fjp       l  84
i  740
 ldoi         12
 ordi
 ldci           1
 lda   0       6
 csp         wri
l  84
 ldoi         12
 inci          1
 sroi         12
 ujp       l  82
l  83
 ldoa         25
i  750
 chka  1 2147483647
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'functions                                                                                                                                                                                               '
 ldci           9
 ldci           9
i  760
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 mst           0
 ldci           7
 cup   1   l  38
 ldci           3
 lda   0       6
 csp         wri
i  770
 mst           0
 ldci           7
 ngi
 cup   1   l  38
 ldci           3
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
i  780
 csp         wrc
 mst           0
 ldcc 'y'
 chkc  0        255
 cup   1   l  41
 ldci           1
 lda   0       6
 csp         wrc
 mst           0
 ldcc 'z'
i  790
 chkc  0        255
 cup   1   l  41
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldci           1
 sroi         11
 ldci          30
i  800
 stri  0         26
l  85
 ldoi         11
 lodi  0         26
 leqi
 fjp       l  86
 mst           0
 ldoi         11
 cup   1   l  46
 fjp       l  87
 ldoi         11
i  810
 ldci           3
 lda   0       6
 csp         wri
l  87
 ldoi         11
 inci          1
 sroi         11
 ujp       l  85
l  86
 lda   0       6
 csp         wln
 ldcn
i  820
 chka  0 2147483647
 sroa         25
 ldci           1
 sroi         11
 ldci           5
 stri  0         26
l  88
 ldoi         11
 lodi  0         26
 leqi
 fjp       l  89
i  830
 mst           0
 ldoi         11
 ldoi         11
 mpi
 ldoa         25
 cup   2   l  52
 chka  0 2147483647
 sroa         25
 ldoi         11
 inci          1
i  840
 sroi         11
 ujp       l  88
l  89
l  90
 ldoa         25
 ldcn
 neqa
 fjp       l  91
 ldoa         25
 chka  1 2147483647
 indi          0
 ldci           4
i  850
 lda   0       6
 csp         wri
 ldoa         25
 chka  1 2147483647
 inda          1
 chka  0 2147483647
 sroa         25
 ujp       l  90
l  91
 lda   0       6
 csp         wln
i  860
 mst           0
 ldci           2
 chki  0          5
 ldci           4
 chki  0          5
 cup   2   l  55
 ordi
 ldci           2
 lda   0       6
 csp         wri
i  870
 mst           0
 ldci           0
 chki  0          5
 ldci           1
 chki  0          5
 cup   2   l  55
 ordi
 ldci           2
 lda   0       6
 csp         wri
i  880
 lda   0       6
 csp         wln
 mst           0
 ldci       12345
 ngi
 cup   1   l  60
 chki  0          9
 sroi         13
 ldoi         13
 ldci           2
i  890
 lda   0       6
 csp         wri
 mst           0
 ldci           8
 cup   1   l  60
 ldci           2
 lda   0       6
 csp         wri
 mst           0
 ldcc 'a'
i  900
 chkc 97        122
 cup   1   l  63
 ldci           3
 lda   0       6
 csp         wri
 mst           0
 ldcc 'z'
 chkc 97        122
 cup   1   l  63
 ldci           3
i  910
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           0
 sroi          9
 ldci           0
 sroi         10
 mst           0
 cup   0   l  69
i  920
 lca'bump                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           3
 lda   0       6
 csp         wri
 ldoi         10
i  930
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 retp
l  76=         27
l  77=         25
q
i    0
 mst           0
 cup   0   l  75
 stp
q
