l   3
 ent   1   l   4
 ent   2   l   5
 lda   0      11
 loda  0          6
 mov           8
 loda  0          5
 lda   0      11
i   10
 mov           8
 loda  0          5
 inca          8
 stra  0         19
 loda  0         19
 inca          2
 lodi  0          7
 stoi
 loda  0         19
 inca          1
i   20
 lodi  0          8
 stoi
 loda  0         19
 lodi  0          9
 stoi
 loda  0          5
 inca         11
 lodi  0         10
 stoi
 loda  0          5
i   30
 inca         12
 lda   0      11
 ldci           1
 chki  1          8
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 stoc
 retp
l   4=         20
l   5=          8
l   6
i   40
 ent   1   l   7
 ent   2   l   8
 lda   0       6
 loda  0          5
 mov          13
 lda   0       6
 ldci           8
 ldci           8
 lda   1       6
 csp         wrs
i   50
 ldcc ' '
 ldci           1
 lda   1       6
 csp         wrc
 lodc  0         18
 ldci           1
 lda   1       6
 csp         wrc
 lodi  0         16
 ldci           3
i   60
 lda   1       6
 csp         wri
 lodi  0         15
 ldci           3
 lda   1       6
 csp         wri
 lodi  0         14
 ldci           5
 lda   1       6
 csp         wri
i   70
 lodi  0         17
 ldci           4
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 retp
l   7=         19
l   8=          9
l   9
 ent   1   l  10
 ent   2   l  11
 loda  0          5
i   80
 indi          8
 loda  0          6
 indi          8
 neqi
 fjp       l  12
 loda  0          5
 indi          8
 loda  0          6
 indi          8
 lesi
i   90
 chkb  0          1
 strb  0          0
 ujp       l  13
l  12
 loda  0          5
 indi          9
 loda  0          6
 indi          9
 neqi
 fjp       l  14
 loda  0          5
i  100
 indi          9
 loda  0          6
 indi          9
 lesi
 chkb  0          1
 strb  0          0
 ujp       l  15
l  14
 loda  0          5
 indi         10
 loda  0          6
i  110
 indi         10
 lesi
 chkb  0          1
 strb  0          0
l  15
l  13
 retb
l  10=          7
l  11=          7
l  16
 ent   1   l  17
 ent   2   l  18
 lda   0       6
 loda  0          5
 mov           6
i  120
 lodi  0          8
 ordi
 ujp       l  19
l  21
 ldci           3
 lodi  0          9
 mpi
 lodi  0          9
 mpi
 stri  0          0
 ujp       l  20
l  22
i  130
 lodi  0         10
 lodi  0          9
 mpi
 stri  0          0
 ujp       l  20
l  23
 lodi  0         11
 lodi  0         10
 mpi
 ldci           2
 dvi
i  140
 stri  0          0
 ujp       l  20
l  19
 chki  0          2
 ldci           0
 sbi
 xjp       l  24
l  24
 ujp       l  21
 ujp       l  22
 ujp       l  23
l  20
 reti
l  17=         12
l  18=          8
l  25
i  150
 ent   1   l  26
 ent   2   l  27
 ldci           1
 stri  0         11
 ldci           3
 stri  0         12
l  28
 lodi  0         11
 lodi  0         12
 leqi
 fjp       l  29
i  160
 ldci           1
 stri  0         10
 ldci           3
 stri  0         13
l  30
 lodi  0         10
 lodi  0         13
 leqi
 fjp       l  31
 ldci           0
 stri  0          8
i  170
 ldci           1
 stri  0          9
 ldci           3
 stri  0         14
l  32
 lodi  0          9
 lodi  0         14
 leqi
 fjp       l  33
 lodi  0          8
 loda  0          5
i  180
 lodi  0         11
 chki  1          3
 deci          1
 ixa           3
 lodi  0          9
 chki  1          3
 deci          1
 ixa           1
 indi          0
 loda  0          6
i  190
 lodi  0          9
 chki  1          3
 deci          1
 ixa           3
 lodi  0         10
 chki  1          3
 deci          1
 ixa           1
 indi          0
 mpi
i  200
 adi
 stri  0          8
 lodi  0          9
 inci          1
 stri  0          9
 ujp       l  32
l  33
 loda  0          7
 lodi  0         11
 chki  1          3
 deci          1
i  210
 ixa           3
 lodi  0         10
 chki  1          3
 deci          1
 ixa           1
 lodi  0          8
 stoi
 lodi  0         10
 inci          1
 stri  0         10
i  220
 ujp       l  30
l  31
 lodi  0         11
 inci          1
 stri  0         11
 ujp       l  28
l  29
 retp
l  26=         15
l  27=          9
l  34
 ent   1   l  35
 ent   2   l  36
 ldci           1
 stri  0          7
i  230
 ldci           3
 stri  0          8
l  37
 lodi  0          7
 lodi  0          8
 leqi
 fjp       l  38
 ldci           1
 stri  0          6
 ldci           3
 stri  0          9
l  39
i  240
 lodi  0          6
 lodi  0          9
 leqi
 fjp       l  40
 loda  0          5
 lodi  0          7
 chki  1          3
 deci          1
 ixa           3
 lodi  0          6
i  250
 chki  1          3
 deci          1
 ixa           1
 indi          0
 ldci           6
 lda   1       6
 csp         wri
 lodi  0          6
 inci          1
 stri  0          6
i  260
 ujp       l  39
l  40
 lda   1       6
 csp         wln
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  37
l  38
 retp
l  35=         10
l  36=          8
l  41
 ent   1   l  42
 ent   2   l  43
i  270
 loda  0          5
 ldci           8
 ldci           8
 lda   1       6
 csp         wrs
 ldcc ' '
 ldci           1
 lda   1       6
 csp         wrc
 loda  0          6
i  280
 ldci           8
 ldci           8
 lda   1       6
 csp         wrs
 ldcc ' '
 ldci           1
 lda   1       6
 csp         wrc
 loda  0          5
 loda  0          6
i  290
 equm          8
 fjp       l  44
 lca' =                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
l  44
 loda  0          5
 loda  0          6
 neqm          8
i  300
 fjp       l  45
 lca' <>                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   1       6
 csp         wrs
l  45
 loda  0          5
 loda  0          6
 lesm          8
 fjp       l  46
i  310
 lca' <                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
l  46
 loda  0          5
 loda  0          6
 leqm          8
 fjp       l  47
 lca' <=                                                                                                                                                                                                     '
i  320
 ldci           3
 ldci           3
 lda   1       6
 csp         wrs
l  47
 loda  0          5
 loda  0          6
 grtm          8
 fjp       l  48
 lca' >                                                                                                                                                                                                      '
 ldci           2
i  330
 ldci           2
 lda   1       6
 csp         wrs
l  48
 loda  0          5
 loda  0          6
 geqm          8
 fjp       l  49
 lca' >=                                                                                                                                                                                                     '
 ldci           3
 ldci           3
i  340
 lda   1       6
 csp         wrs
l  49
 lda   1       6
 csp         wln
 retp
l  42=          7
l  43=          9
l  50
 ent   1   l  51
 ent   2   l  52
 lca'records                                                                                                                                                                                                 '
 ldci           7
 ldci           7
i  350
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 mst           0
 lao           9
 ldci           1
 chki  1          6
 deci          1
 ixa          13
i  360
 lca'ada                                                                                                                                                                                                     '
 ldci          10
 ldci          12
 ldci        1815
 ldci         165
 cup   6   l   3
 mst           0
 lao           9
 ldci           2
 chki  1          6
i  370
 deci          1
 ixa          13
 lca'alan                                                                                                                                                                                                    '
 ldci          23
 ldci           6
 ldci        1912
 ldci         178
 cup   6   l   3
 mst           0
 lao           9
i  380
 ldci           3
 chki  1          6
 deci          1
 ixa          13
 lca'grace                                                                                                                                                                                                   '
 ldci           9
 ldci          12
 ldci        1906
 ldci         160
 cup   6   l   3
i  390
 mst           0
 lao           9
 ldci           4
 chki  1          6
 deci          1
 ixa          13
 lca'niklaus                                                                                                                                                                                                 '
 ldci          15
 ldci           2
 ldci        1934
i  400
 ldci         180
 cup   6   l   3
 mst           0
 lao           9
 ldci           5
 chki  1          6
 deci          1
 ixa          13
 lca'edsger                                                                                                                                                                                                  '
 ldci          11
i  410
 ldci           5
 ldci        1930
 ldci         185
 cup   6   l   3
 mst           0
 lao           9
 ldci           6
 chki  1          6
 deci          1
 ixa          13
i  420
 lca'barbara                                                                                                                                                                                                 '
 ldci           3
 ldci          11
 ldci        1939
 ldci         170
 cup   6   l   3
 ldci           1
 sroi        274
 ldci           6
 stri  0        275
l  53
i  430
 ldoi        274
 lodi  0        275
 leqi
 fjp       l  54
 mst           0
 lao           9
 ldoi        274
 chki  1          6
 deci          1
 ixa          13
i  440
 cup   1   l   6
 ldoi        274
 inci          1
 sroi        274
 ujp       l  53
l  54
 lca'sorted by birth date (record assignment)                                                                                                                                                                '
 ldci          40
 ldci          40
 lda   0       6
 csp         wrs
i  450
 lda   0       6
 csp         wln
 ldci           2
 sroi        274
 ldci           6
 stri  0        275
l  55
 ldoi        274
 lodi  0        275
 leqi
 fjp       l  56
i  460
 lao         100
 lao           9
 ldoi        274
 chki  1          6
 deci          1
 ixa          13
 mov          13
 ldoi        274
 ldci           1
 sbi
i  470
 sroi        273
l  57
 ldoi        273
 ldci           1
 geqi
 mst           0
 lao         100
 lao           9
 ldoi        273
 chki  1          6
 deci          1
i  480
 ixa          13
 cup   2   l   9
 and
 fjp       l  58
 lao           9
 ldoi        273
 ldci           1
 adi
 chki  1          6
 deci          1
i  490
 ixa          13
 lao           9
 ldoi        273
 chki  1          6
 deci          1
 ixa          13
 mov          13
 ldoi        273
 ldci           1
 sbi
i  500
 sroi        273
 ujp       l  57
l  58
 lao           9
 ldoi        273
 ldci           1
 adi
 chki  1          6
 deci          1
 ixa          13
 lao         100
i  510
 mov          13
 ldoi        274
 inci          1
 sroi        274
 ujp       l  55
l  56
 ldci           1
 sroi        274
 ldci           6
 stri  0        275
l  59
 ldoi        274
i  520
 lodi  0        275
 leqi
 fjp       l  60
 mst           0
 lao           9
 ldoi        274
 chki  1          6
 deci          1
 ixa          13
 cup   1   l   6
i  530
 ldoi        274
 inci          1
 sroi        274
 ujp       l  59
l  60
 lao          87
 lao           9
 ldci           1
 chki  1          6
 deci          1
 ixa          13
i  540
 mov          13
 ldoi         95
 ldci         100
 adi
 sroi         95
 lao          87
 ldci           1
 chki  1          8
 deci          1
 ixa           1
i  550
 ldcc 'A'
 chkc  0        255
 stoc
 mst           0
 lao          87
 cup   1   l   6
 mst           0
 lao           9
 ldci           1
 chki  1          6
i  560
 deci          1
 ixa          13
 cup   1   l   6
 lca'variant records                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  570
 lao         113
 ldci           1
 chki  1          4
 deci          1
 ixa           6
 stra  0        275
 ldoa        275
 inca          1
 ldci           0
 stoi
i  580
 ldoa        275
 ldci           0
 stoi
 ldoa        275
 inca          2
 ldci           0
 chki  0          2
 stoi
 ldoa        275
 inca          3
i  590
 ldci           5
 stoi
 lao         113
 ldci           2
 chki  1          4
 deci          1
 ixa           6
 stra  0        275
 ldoa        275
 inca          1
i  600
 ldci           1
 stoi
 ldoa        275
 ldci           2
 stoi
 ldoa        275
 inca          2
 ldci           1
 chki  0          2
 stoi
i  610
 ldoa        275
 inca          4
 ldci           4
 stoi
 ldoa        275
 inca          3
 ldci           6
 stoi
 lao         113
 ldci           3
i  620
 chki  1          4
 deci          1
 ixa           6
 stra  0        275
 ldoa        275
 inca          1
 ldci           3
 ngi
 stoi
 ldoa        275
i  630
 ldci           7
 stoi
 ldoa        275
 inca          2
 ldci           2
 chki  0          2
 stoi
 ldoa        275
 inca          5
 ldci           3
i  640
 stoi
 ldoa        275
 inca          4
 ldci           8
 stoi
 ldoa        275
 inca          3
 ldci           9
 stoi
 lao         113
i  650
 ldci           4
 chki  1          4
 deci          1
 ixa           6
 lao         113
 ldci           2
 chki  1          4
 deci          1
 ixa           6
 mov           6
i  660
 lao         113
 ldci           4
 chki  1          4
 deci          1
 ixa           6
 inca          3
 ldci          10
 stoi
 ldci           1
 sroi        274
i  670
 ldci           4
 stri  0        275
l  61
 ldoi        274
 lodi  0        275
 leqi
 fjp       l  62
 ldoi        274
 ldci           2
 lda   0       6
 csp         wri
i  680
 lao         113
 ldoi        274
 chki  1          4
 deci          1
 ixa           6
 indi          2
 ordi
 ldci           2
 lda   0       6
 csp         wri
i  690
 lao         113
 ldoi        274
 chki  1          4
 deci          1
 ixa           6
 indi          1
 ldci           4
 lda   0       6
 csp         wri
 lao         113
i  700
 ldoi        274
 chki  1          4
 deci          1
 ixa           6
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 mst           0
 lao         113
i  710
 ldoi        274
 chki  1          4
 deci          1
 ixa           6
 cup   1   l  16
 ldci           6
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  720
 ldoi        274
 inci          1
 sroi        274
 ujp       l  61
l  62
 lca'matrices                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 lda   0       6
i  730
 csp         wln
 ldci           1
 sroi        274
 ldci           3
 stri  0        275
l  63
 ldoi        274
 lodi  0        275
 leqi
 fjp       l  64
 ldci           1
i  740
 sroi        273
 ldci           3
 stri  0        276
l  65
 ldoi        273
 lodi  0        276
 leqi
 fjp       l  66
 lao         155
 ldoi        274
 chki  1          3
i  750
 deci          1
 ixa           3
 ldoi        273
 chki  1          3
 deci          1
 ixa           1
 ldoi        274
 ldoi        273
 adi
 stoi
i  760
 lao         146
 ldoi        274
 chki  1          3
 deci          1
 ixa           3
 ldoi        273
 chki  1          3
 deci          1
 ixa           1
 ldoi        274
i  770
 ldci          10
 mpi
 ldoi        273
 sbi
 stoi
 ldoi        273
 inci          1
 sroi        273
 ujp       l  65
l  66
 ldoi        274
i  780
 inci          1
 sroi        274
 ujp       l  63
l  64
 mst           0
 lao         155
 lao         146
 lao         137
 cup   3   l  25
 mst           0
 lao         137
i  790
 cup   1   l  34
 lao         146
 lao         137
 mov           9
 lao         137
 ldci           2
 chki  1          3
 deci          1
 ixa           3
 ldci           2
i  800
 chki  1          3
 deci          1
 ixa           1
 ldci           0
 stoi
 mst           0
 lao         146
 lao         155
 lao         137
 cup   3   l  25
i  810
 mst           0
 lao         137
 cup   1   l  34
 lca'a cube                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  820
 ldci           0
 sroi        274
 ldci           2
 stri  0        275
l  67
 ldoi        274
 lodi  0        275
 leqi
 fjp       l  68
 ldci           0
 sroi        273
i  830
 ldci           2
 stri  0        276
l  69
 ldoi        273
 lodi  0        276
 leqi
 fjp       l  70
 ldci           0
 sroi        272
 ldci           2
 stri  0        277
l  71
i  840
 ldoi        272
 lodi  0        277
 leqi
 fjp       l  72
 lao         164
 ldoi        274
 chki  0          2
 ixa           9
 ldoi        273
 chki  0          2
i  850
 ixa           3
 ldoi        272
 chki  0          2
 ixa           1
 ldoi        274
 ldci           9
 mpi
 ldoi        273
 ldci           3
 mpi
i  860
 adi
 ldoi        272
 adi
 stoi
 ldoi        272
 inci          1
 sroi        272
 ujp       l  71
l  72
 ldoi        273
 inci          1
i  870
 sroi        273
 ujp       l  69
l  70
 ldoi        274
 inci          1
 sroi        274
 ujp       l  67
l  68
 ldci           0
 sroi        271
 ldci           0
 sroi        274
i  880
 ldci           2
 stri  0        275
l  73
 ldoi        274
 lodi  0        275
 leqi
 fjp       l  74
 ldoi        271
 lao         164
 ldoi        274
 chki  0          2
i  890
 ixa           9
 ldoi        274
 chki  0          2
 ixa           3
 ldoi        274
 chki  0          2
 ixa           1
 indi          0
 adi
 lao         164
i  900
 ldoi        274
 chki  0          2
 ixa           9
 ldci           2
 ldoi        274
 sbi
 chki  0          2
 ixa           3
 ldoi        274
 chki  0          2
i  910
 ixa           1
 indi          0
 adi
 sroi        271
 ldoi        274
 inci          1
 sroi        274
 ujp       l  73
l  74
 lca'diagonals                                                                                                                                                                                               '
 ldci           9
i  920
 ldci           9
 lda   0       6
 csp         wrs
 ldoi        271
 ldci           5
 lda   0       6
 csp         wri
 lao         164
 ldci           2
 chki  0          2
i  930
 ixa           9
 ldci           1
 chki  0          2
 ixa           3
 ldci           0
 chki  0          2
 ixa           1
 indi          0
 ldci           4
 lda   0       6
i  940
 csp         wri
 lao         164
 ldci           0
 chki  0          2
 ixa           9
 ldci           1
 chki  0          2
 ixa           3
 ldci           2
 chki  0          2
i  950
 ixa           1
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'arrays of arrays of char                                                                                                                                                                                '
 ldci          24
 ldci          24
i  960
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi        274
 ldci           3
 stri  0        275
l  75
 ldoi        274
 lodi  0        275
i  970
 leqi
 fjp       l  76
 ldci           1
 sroi        273
 ldci           4
 stri  0        276
l  77
 ldoi        273
 lodi  0        276
 leqi
 fjp       l  78
i  980
 lao         203
 ldoi        274
 chki  1          3
 deci          1
 ixa           4
 ldoi        273
 chki  1          4
 deci          1
 ixa           1
 ldcc 'a'
i  990
 ordc
 ldoi        274
 ldci           1
 sbi
 ldci           4
 mpi
 adi
 ldoi        273
 adi
 ldci           1
i 1000
 sbi
 chr
 chkc  0        255
 stoc
 ldoi        273
 inci          1
 sroi        273
 ujp       l  77
l  78
 ldoi        274
 inci          1
i 1010
 sroi        274
 ujp       l  75
l  76
 lao         191
 lao         203
 mov          12
 lao         191
 ldci           2
 chki  1          3
 deci          1
 ixa           4
i 1020
 lao         203
 ldci           1
 chki  1          3
 deci          1
 ixa           4
 mov           4
 lao         191
 ldci           1
 chki  1          3
 deci          1
i 1030
 ixa           4
 ldci           1
 chki  1          4
 deci          1
 ixa           1
 ldcc 'Z'
 chkc  0        255
 stoc
 ldci           1
 sroi        274
i 1040
 ldci           3
 stri  0        275
l  79
 ldoi        274
 lodi  0        275
 leqi
 fjp       l  80
 ldci           1
 sroi        273
 ldci           4
 stri  0        276
l  81
i 1050
 ldoi        273
 lodi  0        276
 leqi
 fjp       l  82
 lao         203
 ldoi        274
 chki  1          3
 deci          1
 ixa           4
 ldoi        273
i 1060
 chki  1          4
 deci          1
 ixa           1
 indc          0
 ldci           1
 lda   0       6
 csp         wrc
 ldoi        273
 inci          1
 sroi        273
i 1070
 ujp       l  81
l  82
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldci           1
 sroi        273
 ldci           4
 stri  0        276
l  83
 ldoi        273
i 1080
 lodi  0        276
 leqi
 fjp       l  84
 lao         191
 ldoi        274
 chki  1          3
 deci          1
 ixa           4
 ldoi        273
 chki  1          4
i 1090
 deci          1
 ixa           1
 indc          0
 ldci           1
 lda   0       6
 csp         wrc
 ldoi        273
 inci          1
 sroi        273
 ujp       l  83
l  84
i 1100
 lda   0       6
 csp         wln
 ldoi        274
 inci          1
 sroi        274
 ujp       l  79
l  80
 lca'comparing names                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
i 1110
 csp         wrs
 lda   0       6
 csp         wln
 lao         215
 ldci           1
 chki  1          6
 deci          1
 ixa           8
 lca'apple                                                                                                                                                                                                   '
 mov           8
i 1120
 lao         215
 ldci           2
 chki  1          6
 deci          1
 ixa           8
 lca'apricot                                                                                                                                                                                                 '
 mov           8
 lao         215
 ldci           3
 chki  1          6
i 1130
 deci          1
 ixa           8
 lca'apple                                                                                                                                                                                                   '
 mov           8
 lao         215
 ldci           4
 chki  1          6
 deci          1
 ixa           8
 lca'banana                                                                                                                                                                                                  '
i 1140
 mov           8
 lao         215
 ldci           5
 chki  1          6
 deci          1
 ixa           8
 lca'Apple                                                                                                                                                                                                   '
 mov           8
 lao         215
 ldci           6
i 1150
 chki  1          6
 deci          1
 ixa           8
 lca'apples                                                                                                                                                                                                  '
 mov           8
 ldci           1
 sroi        274
 ldci           5
 stri  0        275
l  85
 ldoi        274
i 1160
 lodi  0        275
 leqi
 fjp       l  86
 mst           0
 lao         215
 ldoi        274
 chki  1          6
 deci          1
 ixa           8
 lao         215
i 1170
 ldoi        274
 ldci           1
 adi
 chki  1          6
 deci          1
 ixa           8
 cup   2   l  41
 ldoi        274
 inci          1
 sroi        274
i 1180
 ujp       l  85
l  86
 mst           0
 lao         215
 ldci           1
 chki  1          6
 deci          1
 ixa           8
 lao         215
 ldci           3
 chki  1          6
i 1190
 deci          1
 ixa           8
 cup   2   l  41
 mst           0
 lao         215
 ldci           6
 chki  1          6
 deci          1
 ixa           8
 lao         215
i 1200
 ldci           1
 chki  1          6
 deci          1
 ixa           8
 cup   2   l  41
 lao         263
 lao         215
 ldci           4
 chki  1          6
 deci          1
i 1210
 ixa           8
 mov           8
 mst           0
 lao         263
 lao         215
 ldci           4
 chki  1          6
 deci          1
 ixa           8
 cup   2   l  41
i 1220
 lca'sorted names                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi        274
 ldci           6
i 1230
 ldci           1
 sbi
 stri  0        275
l  87
 ldoi        274
 lodi  0        275
 leqi
 fjp       l  88
 ldoi        274
 ldci           1
 adi
i 1240
 sroi        273
 ldci           6
 stri  0        276
l  89
 ldoi        273
 lodi  0        276
 leqi
 fjp       l  90
 lao         215
 ldoi        273
 chki  1          6
i 1250
 deci          1
 ixa           8
 lao         215
 ldoi        274
 chki  1          6
 deci          1
 ixa           8
 lesm          8
 fjp       l  91
 lao         263
i 1260
 lao         215
 ldoi        274
 chki  1          6
 deci          1
 ixa           8
 mov           8
 lao         215
 ldoi        274
 chki  1          6
 deci          1
i 1270
 ixa           8
 lao         215
 ldoi        273
 chki  1          6
 deci          1
 ixa           8
 mov           8
 lao         215
 ldoi        273
 chki  1          6
i 1280
 deci          1
 ixa           8
 lao         263
 mov           8
l  91
 ldoi        273
 inci          1
 sroi        273
 ujp       l  89
l  90
 ldoi        274
 inci          1
i 1290
 sroi        274
 ujp       l  87
l  88
 ldci           1
 sroi        274
 ldci           6
 stri  0        275
l  92
 ldoi        274
 lodi  0        275
 leqi
 fjp       l  93
i 1300
 lao         215
 ldoi        274
 chki  1          6
 deci          1
 ixa           8
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldcc '|'
i 1310
 ldci           1
 lda   0       6
 csp         wrc
 ldoi        274
 inci          1
 sroi        274
 ujp       l  92
l  93
 lda   0       6
 csp         wln
 lao         215
i 1320
 ldci           1
 chki  1          6
 deci          1
 ixa           8
 lca'Apple                                                                                                                                                                                                   '
 equm          8
 fjp       l  94
 lca'first is Apple                                                                                                                                                                                          '
 ldci          14
 ldci          14
i 1330
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  94
 lao         215
 ldci           6
 chki  1          6
 deci          1
 ixa           8
 lca'apricot                                                                                                                                                                                                 '
i 1340
 grtm          8
 fjp       l  95
 lca'last is after apricot                                                                                                                                                                                   '
 ldci          21
 ldci          21
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  95
 retp
l  51=        278
l  52=         66
q
i    0
 mst           0
 cup   0   l  50
 stp
q
