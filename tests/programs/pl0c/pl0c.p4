l   3
 ent   1   l   4
 ent   2   l   5
 lca' ****                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   1       6
 csp         wrs
i   10
 ldcc ' '
 ldoi         25
 ldci           1
 sbi
 lda   1       6
 csp         wrc
 ldcc '^'
 ldci           1
 lda   1       6
 csp         wrc
i   20
 lodi  0          5
 ldci           2
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 ldoi         22
 ldci           1
 adi
 sroi         22
i   30
 retp
l   4=          6
l   5=          9
l   6
 ent   1   l   7
 ent   2   l   8
 ldoi         25
 ldoi         24
 equi
 fjp       l   9
 lao           5
 eof
 fjp       l  10
i   40
 ldob       3671
 not
 fjp       l  11
 lca' program incomplete                                                                                                                                                                                     '
 ldci          19
 ldci          19
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
l  11
i   50
 ldcb           1
 chkb  0          1
 srob       3671
 ldcc '.'
 chkc  0        255
 sroc          9
 ujp       l  12
l  10
 ldci           0
 sroi         24
 ldci           0
i   60
 sroi         25
 ldoi         26
 ldci           5
 lda   1       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   1       6
 csp         wrc
l  13
 lao           5
i   70
 csp         eln
 not
 fjp       l  14
 ldoi         24
 ldci           1
 adi
 sroi         24
 lao           9
 lda   1       5
 csp         rdc
i   80
 ldoc          9
 ldci           1
 lda   1       6
 csp         wrc
 lao          27
 ldoi         24
 chki  1         81
 deci          1
 ixa           1
 ldoc          9
i   90
 chkc  0        255
 stoc
 ujp       l  13
l  14
 lda   1       6
 csp         wln
 lda   1       5
 csp         rln
 ldoi         24
 ldci           1
 adi
i  100
 sroi         24
 lao          27
 ldoi         24
 chki  1         81
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
l  12
l   9
 ldob       3671
i  110
 not
 fjp       l  15
 ldoi         25
 ldci           1
 adi
 sroi         25
 lao          27
 ldoi         25
 chki  1         81
 deci          1
i  120
 ixa           1
 indc          0
 chkc  0        255
 sroc          9
l  15
 retp
l   7=          5
l   8=          9
l  16
 ent   1   l  17
 ent   2   l  18
 lodc  0          5
 ldcc 'a'
 geqc
i  130
 lodc  0          5
 ldcc 'z'
 leqc
 and
 chkb  0          1
 strb  0          0
 retb
l  17=          6
l  18=          8
l  19
 ent   1   l  20
 ent   2   l  21
 lodc  0          5
i  140
 ldcc '0'
 geqc
 lodc  0          5
 ldcc '9'
 leqc
 and
 chkb  0          1
 strb  0          0
 retb
l  20=          6
l  21=          8
l  22
 ent   1   l  23
i  150
 ent   2   l  24
l  25
 ldoc          9
 ldcc ' '
 equc
 ldob       3671
 not
 and
 fjp       l  26
 mst           1
 cup   0   l   6
i  160
 ujp       l  25
l  26
 ldob       3671
 fjp       l  27
 ldci          18
 chki  0         32
 sroi         10
 ujp       l  28
l  27
 mst           1
 ldoc          9
 chkc  0        255
i  170
 cup   1   l  16
 fjp       l  29
 ldci           0
 stri  0          5
l  30
 lodi  0          5
 ldci          10
 lesi
 fjp       l  31
 lodi  0          5
 ldci           1
i  180
 adi
 stri  0          5
 lao         108
 lodi  0          5
 chki  1         10
 deci          1
 ixa           1
 ldoc          9
 chkc  0        255
 stoc
l  31
i  190
 mst           1
 cup   0   l   6
 mst           1
 ldoc          9
 chkc  0        255
 cup   1   l  16
 mst           1
 ldoc          9
 chkc  0        255
 cup   1   l  19
i  200
 ior
 not
 ldob       3671
 ior
 fjp       l  30
 lodi  0          5
 ldoi         23
 geqi
 fjp       l  32
 lodi  0          5
i  210
 sroi         23
 ujp       l  33
l  32
l  34
 lao         108
 ldoi         23
 chki  1         10
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
i  220
 ldoi         23
 ldci           1
 sbi
 sroi         23
 ldoi         23
 lodi  0          5
 equi
 fjp       l  34
l  33
 lao          11
 lao         108
i  230
 mov          10
 ldci           1
 stri  0          7
 ldci          14
 stri  0          6
l  35
 lodi  0          7
 lodi  0          6
 adi
 ldci           2
 dvi
i  240
 stri  0          5
 lao          11
 lao        1921
 lodi  0          5
 chki  1         14
 deci          1
 ixa          10
 leqm         10
 fjp       l  36
 lodi  0          5
i  250
 ldci           1
 sbi
 stri  0          6
l  36
 lao          11
 lao        1921
 lodi  0          5
 chki  1         14
 deci          1
 ixa          10
 geqm         10
i  260
 fjp       l  37
 lodi  0          5
 ldci           1
 adi
 stri  0          7
l  37
 lodi  0          7
 lodi  0          6
 grti
 fjp       l  35
 lodi  0          7
i  270
 ldci           1
 sbi
 lodi  0          6
 grti
 fjp       l  38
 lao        2061
 lodi  0          5
 chki  1         14
 deci          1
 ixa           1
i  280
 indi          0
 chki  0         32
 sroi         10
 ujp       l  39
l  38
 ldci           1
 chki  0         32
 sroi         10
l  39
 ujp       l  40
l  29
 mst           1
 ldoc          9
i  290
 chkc  0        255
 cup   1   l  19
 fjp       l  41
 ldci           0
 stri  0          5
 ldci           0
 sroi         21
 ldci           2
 chki  0         32
 sroi         10
l  42
i  300
 ldci          10
 ldoi         21
 mpi
 ldoc          9
 ordc
 ldcc '0'
 ordc
 sbi
 adi
 sroi         21
i  310
 lodi  0          5
 ldci           1
 adi
 stri  0          5
 mst           1
 cup   0   l   6
 mst           1
 ldoc          9
 chkc  0        255
 cup   1   l  19
i  320
 not
 ldob       3671
 ior
 fjp       l  42
 lodi  0          5
 ldci           9
 grti
 fjp       l  43
 mst           1
 ldci          30
i  330
 cup   1   l   3
l  43
 ujp       l  44
l  41
 ldoc          9
 ldcc ':'
 equc
 fjp       l  45
 mst           1
 cup   0   l   6
 ldoc          9
 ldcc '='
i  340
 equc
 fjp       l  46
 ldci          19
 chki  0         32
 sroi         10
 mst           1
 cup   0   l   6
 ujp       l  47
l  46
 ldci           0
 chki  0         32
i  350
 sroi         10
l  47
 ujp       l  48
l  45
 ldoc          9
 ldcc '<'
 equc
 fjp       l  49
 mst           1
 cup   0   l   6
 ldoc          9
 ldcc '='
i  360
 equc
 fjp       l  50
 ldci          11
 chki  0         32
 sroi         10
 mst           1
 cup   0   l   6
 ujp       l  51
l  50
 ldoc          9
 ldcc '>'
i  370
 equc
 fjp       l  52
 ldci           9
 chki  0         32
 sroi         10
 mst           1
 cup   0   l   6
 ujp       l  53
l  52
 ldci          10
 chki  0         32
i  380
 sroi         10
l  53
l  51
 ujp       l  54
l  49
 ldoc          9
 ldcc '>'
 equc
 fjp       l  55
 mst           1
 cup   0   l   6
 ldoc          9
 ldcc '='
i  390
 equc
 fjp       l  56
 ldci          13
 chki  0         32
 sroi         10
 mst           1
 cup   0   l   6
 ujp       l  57
l  56
 ldci          12
 chki  0         32
i  400
 sroi         10
l  57
 ujp       l  58
l  55
 lao        2075
 ldoc          9
 ordc
 chki  0        255
 ixa           1
 indi          0
 chki  0         32
 sroi         10
i  410
 ldoi         10
 ldci          18
 neqi
 fjp       l  59
 mst           1
 cup   0   l   6
l  59
l  58
l  54
l  48
l  44
l  40
l  28
 retp
l  23=          8
l  24=          8
l  60
 ent   1   l  61
 ent   2   l  62
 ldoi         26
i  420
 ldci         600
 grti
 fjp       l  63
 ldob       3672
 not
 fjp       l  64
 lca' program too long                                                                                                                                                                                       '
 ldci          17
 ldci          17
 lda   1       6
i  430
 csp         wrs
 lda   1       6
 csp         wln
l  64
 ldcb           1
 chkb  0          1
 srob       3672
 ujp       l  65
l  63
 lao         118
 ldoi         26
 chki  0        600
i  440
 ixa           3
 stra  0          8
 loda  0          8
 lodi  0          5
 chki  0          7
 stoi
 loda  0          8
 inca          1
 lodi  0          6
 chki  0          3
i  450
 stoi
 loda  0          8
 inca          2
 lodi  0          7
 chki  0       2047
 stoi
 ldoi         26
 ldci           1
 adi
 sroi         26
l  65
i  460
 retp
l  61=          9
l  62=          9
l  66
 ent   1   l  67
 ent   2   l  68
 ldoi         10
 ordi
 lods  0          5
 inn
 not
 fjp       l  69
 mst           1
i  470
 lodi  0          7
 cup   1   l   3
 lods  0          5
 lods  0          6
 uni
 strs  0          5
l  70
 ldoi         10
 ordi
 lods  0          5
 inn
i  480
 not
 fjp       l  71
 mst           1
 cup   0   l  22
 ujp       l  70
l  71
l  69
 retp
l  67=          8
l  68=          8
l  73
 ent   1   l  74
 ent   2   l  75
 lodi  1          6
 ldci         100
i  490
 geqi
 fjp       l  76
 ldob       3672
 not
 fjp       l  77
 lca' too many names                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   2       6
 csp         wrs
i  500
 lda   2       6
 csp         wln
l  77
 ldcb           1
 chkb  0          1
 srob       3672
 ujp       l  78
l  76
 lodi  1          6
 ldci           1
 adi
 stri  1          6
i  510
 lao        2358
 lodi  1          6
 chki  0        100
 ixa          13
 stra  0          6
 loda  0          6
 lao          11
 mov          10
 loda  0          6
 inca         10
i  520
 lodi  0          5
 chki  0          2
 stoi
 lodi  0          5
 ordi
 ujp       l  79
l  81
 ldoi         21
 ldci        2047
 grti
 fjp       l  82
i  530
 mst           2
 ldci          31
 cup   1   l   3
 ldci           0
 sroi         21
l  82
 loda  0          6
 inca         11
 ldoi         21
 stoi
 ujp       l  80
l  83
i  540
 loda  0          6
 inca         12
 lodi  1          5
 stoi
 loda  0          6
 inca         11
 lodi  1          8
 stoi
 lodi  1          8
 ldci           1
i  550
 adi
 stri  1          8
 ujp       l  80
l  84
 loda  0          6
 inca         12
 lodi  1          5
 stoi
 ujp       l  80
l  79
 chki  0          2
 ldci           0
i  560
 sbi
 xjp       l  85
l  85
 ujp       l  81
 ujp       l  83
 ujp       l  84
l  80
l  78
 retp
l  74=          7
l  75=          9
l  86
 ent   1   l  87
 ent   2   l  88
 lda   0       6
 loda  0          5
i  570
 mov          10
 lao        2358
 ldci           0
 chki  0        100
 ixa          13
 lda   0       6
 mov          10
 lodi  1          6
 stri  0         16
l  89
 lao        2358
i  580
 lodi  0         16
 chki  0        100
 ixa          13
 lda   0       6
 neqm         10
 fjp       l  90
 lodi  0         16
 ldci           1
 sbi
 stri  0         16
i  590
 ujp       l  89
l  90
 lodi  0         16
 stri  0          0
 reti
l  87=         17
l  88=          7
l  91
 ent   1   l  92
 ent   2   l  93
 ldoi         10
 ldci           1
 equi
 fjp       l  94
i  600
 mst           2
 cup   0   l  22
 ldoi         10
 ldci           8
 equi
 ldoi         10
 ldci          19
 equi
 ior
 fjp       l  95
i  610
 ldoi         10
 ldci          19
 equi
 fjp       l  96
 mst           2
 ldci           1
 cup   1   l   3
l  96
 mst           2
 cup   0   l  22
 ldoi         10
i  620
 ldci           2
 equi
 fjp       l  97
 mst           1
 ldci           0
 chki  0          2
 cup   1   l  73
 mst           2
 cup   0   l  22
 ujp       l  98
l  97
i  630
 mst           2
 ldci           2
 cup   1   l   3
l  98
 ujp       l  99
l  95
 mst           2
 ldci           3
 cup   1   l   3
l  99
 ujp       l 100
l  94
 mst           2
 ldci           4
i  640
 cup   1   l   3
l 100
 retp
l  92=          5
l  93=         10
l 101
 ent   1   l 102
 ent   2   l 103
 ldoi         10
 ldci           1
 equi
 fjp       l 104
 mst           1
 ldci           1
i  650
 chki  0          2
 cup   1   l  73
 mst           2
 cup   0   l  22
 ujp       l 105
l 104
 mst           2
 ldci           4
 cup   1   l   3
l 105
 retp
l 102=          5
l 103=          7
l 106
 ent   1   l 107
i  660
 ent   2   l 108
 lodi  1         10
 stri  0          5
 ldoi         26
 ldci           1
 sbi
 stri  0          6
l 109
 lodi  0          5
 lodi  0          6
 leqi
i  670
 fjp       l 110
 lao         118
 lodi  0          5
 chki  0        600
 ixa           3
 stra  0          7
 lodi  0          5
 ldci           5
 lda   2       6
 csp         wri
i  680
 ldcc ' '
 ldci           1
 lda   2       6
 csp         wrc
 lao        2331
 loda  0          7
 indi          0
 ordi
 chki  0          7
 ixa           3
i  690
 ldci           3
 ldci           3
 lda   2       6
 csp         wrs
 loda  0          7
 indi          1
 ldci           3
 lda   2       6
 csp         wri
 loda  0          7
i  700
 indi          2
 ldci           5
 lda   2       6
 csp         wri
 lda   2       6
 csp         wln
 lodi  0          5
 inci          1
 stri  0          5
 ujp       l 109
l 110
i  710
 retp
l 107=          8
l 108=          9
l 114
 ent   1   l 115
 ent   2   l 116
 mst           5
 ldos       2355
 lods  0          5
 ldci          24
 cup   3   l  66
l 117
 ldoi         10
 ordi
i  720
 ldos       2355
 inn
 fjp       l 118
 ldoi         10
 ldci           1
 equi
 fjp       l 119
 mst           4
 lao          11
 cup   1   l  86
i  730
 stri  0          6
 lodi  0          6
 ldci           0
 equi
 fjp       l 120
 mst           5
 ldci          11
 cup   1   l   3
 ujp       l 121
l 120
 lao        2358
i  740
 lodi  0          6
 chki  0        100
 ixa          13
 stra  0          7
 loda  0          7
 indi         10
 ordi
 ujp       l 122
l 124
 mst           5
 ldci           0
i  750
 chki  0          7
 ldci           0
 loda  0          7
 indi         11
 cup   3   l  60
 ujp       l 123
l 125
 mst           5
 ldci           2
 chki  0          7
 lodi  4          5
i  760
 loda  0          7
 indi         12
 sbi
 loda  0          7
 indi         11
 cup   3   l  60
 ujp       l 123
l 126
 mst           5
 ldci          21
 cup   1   l   3
i  770
 ujp       l 123
l 122
 chki  0          2
 ldci           0
 sbi
 xjp       l 127
l 127
 ujp       l 124
 ujp       l 125
 ujp       l 126
l 123
l 121
 mst           5
 cup   0   l  22
i  780
 ujp       l 128
l 119
 ldoi         10
 ldci           2
 equi
 fjp       l 129
 ldoi         21
 ldci        2047
 grti
 fjp       l 130
 mst           5
i  790
 ldci          31
 cup   1   l   3
 ldci           0
 sroi         21
l 130
 mst           5
 ldci           0
 chki  0          7
 ldci           0
 ldoi         21
 cup   3   l  60
i  800
 mst           5
 cup   0   l  22
 ujp       l 131
l 129
 ldoi         10
 ldci          14
 equi
 fjp       l 132
 mst           5
 cup   0   l  22
 mst           3
i  810
 ldc(     15)
 lods  0          5
 uni
 cup   1   l 112
 ldoi         10
 ldci          15
 equi
 fjp       l 133
 mst           5
 cup   0   l  22
i  820
 ujp       l 134
l 133
 mst           5
 ldci          22
 cup   1   l   3
l 134
l 132
l 131
l 128
 mst           5
 lods  0          5
 ldc(     14)
 ldci          23
 cup   3   l  66
 ujp       l 117
l 118
i  830
 retp
l 115=          8
l 116=         25
l 113
 ent   1   l 135
 ent   2   l 136
 mst           0
 lods  0          5
 ldc(      5      6)
 uni
 cup   1   l 114
l 137
 ldoi         10
 ordi
i  840
 ldc(      5      6)
 inn
 fjp       l 138
 ldoi         10
 chki  0         32
 stri  0          6
 mst           4
 cup   0   l  22
 mst           0
 lods  0          5
i  850
 ldc(      5      6)
 uni
 cup   1   l 114
 lodi  0          6
 ldci           5
 equi
 fjp       l 139
 mst           4
 ldci           1
 chki  0          7
i  860
 ldci           0
 ldci           4
 cup   3   l  60
 ujp       l 140
l 139
 mst           4
 ldci           1
 chki  0          7
 ldci           0
 ldci           5
 cup   3   l  60
l 140
i  870
 ujp       l 137
l 138
 retp
l 135=          7
l 136=         13
l 112
 ent   1   l 141
 ent   2   l 142
 ldoi         10
 ordi
 ldc(      3      4)
 inn
 fjp       l 143
 ldoi         10
i  880
 chki  0         32
 stri  0          6
 mst           3
 cup   0   l  22
 mst           0
 lods  0          5
 ldc(      3      4)
 uni
 cup   1   l 113
 lodi  0          6
i  890
 ldci           4
 equi
 fjp       l 144
 mst           3
 ldci           1
 chki  0          7
 ldci           0
 ldci           1
 cup   3   l  60
l 144
 ujp       l 145
l 143
i  900
 mst           0
 lods  0          5
 ldc(      3      4)
 uni
 cup   1   l 113
l 145
l 146
 ldoi         10
 ordi
 ldc(      3      4)
 inn
 fjp       l 147
i  910
 ldoi         10
 chki  0         32
 stri  0          6
 mst           3
 cup   0   l  22
 mst           0
 lods  0          5
 ldc(      3      4)
 uni
 cup   1   l 113
i  920
 lodi  0          6
 ldci           3
 equi
 fjp       l 148
 mst           3
 ldci           1
 chki  0          7
 ldci           0
 ldci           2
 cup   3   l  60
i  930
 ujp       l 149
l 148
 mst           3
 ldci           1
 chki  0          7
 ldci           0
 ldci           3
 cup   3   l  60
l 149
 ujp       l 146
l 147
 retp
l 141=          7
l 142=         17
l 150
 ent   1   l 151
i  940
 ent   2   l 152
 ldoi         10
 ldci           7
 equi
 fjp       l 153
 mst           3
 cup   0   l  22
 mst           1
 lods  0          5
 cup   1   l 112
i  950
 mst           3
 ldci           1
 chki  0          7
 ldci           0
 ldci           6
 cup   3   l  60
 ujp       l 154
l 153
 mst           1
 ldc(      8      9     10     11     12     13)
 lods  0          5
i  960
 uni
 cup   1   l 112
 ldoi         10
 ordi
 ldc(      8      9     10     11     12     13)
 inn
 not
 fjp       l 155
 mst           3
 ldci          20
i  970
 cup   1   l   3
 ujp       l 156
l 155
 ldoi         10
 chki  0         32
 stri  0          6
 mst           3
 cup   0   l  22
 mst           1
 lods  0          5
 cup   1   l 112
i  980
 lodi  0          6
 ordi
 ujp       l 157
l 159
 mst           3
 ldci           1
 chki  0          7
 ldci           0
 ldci           8
 cup   3   l  60
 ujp       l 158
l 160
i  990
 mst           3
 ldci           1
 chki  0          7
 ldci           0
 ldci           9
 cup   3   l  60
 ujp       l 158
l 161
 mst           3
 ldci           1
 chki  0          7
i 1000
 ldci           0
 ldci          10
 cup   3   l  60
 ujp       l 158
l 162
 mst           3
 ldci           1
 chki  0          7
 ldci           0
 ldci          11
 cup   3   l  60
i 1010
 ujp       l 158
l 163
 mst           3
 ldci           1
 chki  0          7
 ldci           0
 ldci          12
 cup   3   l  60
 ujp       l 158
l 164
 mst           3
 ldci           1
i 1020
 chki  0          7
 ldci           0
 ldci          13
 cup   3   l  60
 ujp       l 158
l 157
 chki  8         13
 ldci           8
 sbi
 xjp       l 165
l 165
 ujp       l 159
i 1030
 ujp       l 160
 ujp       l 161
 ujp       l 164
 ujp       l 163
 ujp       l 162
l 158
l 156
l 154
 retp
l 151=          7
l 152=         32
l 111
 ent   1   l 166
 ent   2   l 167
 ldoi         10
 ldci           1
i 1040
 equi
 fjp       l 168
 mst           1
 lao          11
 cup   1   l  86
 stri  0          8
 lodi  0          8
 ldci           0
 equi
 fjp       l 169
i 1050
 mst           2
 ldci          11
 cup   1   l   3
 ujp       l 170
l 169
 lao        2358
 lodi  0          8
 chki  0        100
 ixa          13
 indi         10
 ldci           1
i 1060
 neqi
 fjp       l 171
 mst           2
 ldci          12
 cup   1   l   3
 ldci           0
 stri  0          8
l 171
l 170
 mst           2
 cup   0   l  22
 ldoi         10
i 1070
 ldci          19
 equi
 fjp       l 172
 mst           2
 cup   0   l  22
 ujp       l 173
l 172
 mst           2
 ldci          13
 cup   1   l   3
l 173
 mst           0
i 1080
 lods  0          5
 cup   1   l 112
 lodi  0          8
 ldci           0
 neqi
 fjp       l 174
 lao        2358
 lodi  0          8
 chki  0        100
 ixa          13
i 1090
 stra  0          9
 mst           2
 ldci           3
 chki  0          7
 lodi  1          5
 loda  0          9
 indi         12
 sbi
 loda  0          9
 indi         11
i 1100
 cup   3   l  60
l 174
 ujp       l 175
l 168
 ldoi         10
 ldci          29
 equi
 fjp       l 176
 mst           2
 cup   0   l  22
 ldoi         10
 ldci           1
i 1110
 neqi
 fjp       l 177
 mst           2
 ldci          14
 cup   1   l   3
 ujp       l 178
l 177
 mst           1
 lao          11
 cup   1   l  86
 stri  0          8
i 1120
 lodi  0          8
 ldci           0
 equi
 fjp       l 179
 mst           2
 ldci          11
 cup   1   l   3
 ujp       l 180
l 179
 lao        2358
 lodi  0          8
i 1130
 chki  0        100
 ixa          13
 stra  0          9
 loda  0          9
 indi         10
 ldci           2
 equi
 fjp       l 181
 mst           2
 ldci           4
i 1140
 chki  0          7
 lodi  1          5
 loda  0          9
 indi         12
 sbi
 loda  0          9
 indi         11
 cup   3   l  60
 ujp       l 182
l 181
 mst           2
i 1150
 ldci          15
 cup   1   l   3
l 182
l 180
 mst           2
 cup   0   l  22
l 178
 ujp       l 183
l 176
 ldoi         10
 ldci          20
 equi
 fjp       l 184
 mst           2
i 1160
 cup   0   l  22
 ldoi         10
 ldci           1
 neqi
 fjp       l 185
 mst           2
 ldci          14
 cup   1   l   3
 ujp       l 186
l 185
 mst           1
i 1170
 lao          11
 cup   1   l  86
 stri  0          8
 lodi  0          8
 ldci           0
 equi
 fjp       l 187
 mst           2
 ldci          11
 cup   1   l   3
i 1180
 ujp       l 188
l 187
 lao        2358
 lodi  0          8
 chki  0        100
 ixa          13
 indi         10
 ldci           1
 neqi
 fjp       l 189
 mst           2
i 1190
 ldci          12
 cup   1   l   3
 ujp       l 190
l 189
 mst           2
 ldci           1
 chki  0          7
 ldci           0
 ldci          16
 cup   3   l  60
 lao        2358
i 1200
 lodi  0          8
 chki  0        100
 ixa          13
 stra  0          9
 mst           2
 ldci           3
 chki  0          7
 lodi  1          5
 loda  0          9
 indi         12
i 1210
 sbi
 loda  0          9
 indi         11
 cup   3   l  60
l 190
l 188
 mst           2
 cup   0   l  22
l 186
 ujp       l 191
l 184
 ldoi         10
 ldci          21
 equi
i 1220
 fjp       l 192
 mst           2
 cup   0   l  22
 mst           0
 lods  0          5
 cup   1   l 112
 mst           2
 ldci           1
 chki  0          7
 ldci           0
i 1230
 ldci          14
 cup   3   l  60
 ujp       l 193
l 192
 ldoi         10
 ldci          24
 equi
 fjp       l 194
 mst           2
 cup   0   l  22
 mst           0
i 1240
 ldc(     25     28)
 lods  0          5
 uni
 cup   1   l 150
 ldoi         10
 ldci          25
 equi
 fjp       l 195
 mst           2
 cup   0   l  22
i 1250
 ujp       l 196
l 195
 mst           2
 ldci          16
 cup   1   l   3
l 196
 ldoi         26
 stri  0          7
 mst           2
 ldci           7
 chki  0          7
 ldci           0
i 1260
 ldci           0
 cup   3   l  60
 mst           1
 lods  0          5
 ldc(     26)
 uni
 cup   1   l 111
 ldoi         10
 ldci          26
 equi
i 1270
 fjp       l 197
 ldoi         26
 stri  0          6
 mst           2
 ldci           6
 chki  0          7
 ldci           0
 ldci           0
 cup   3   l  60
 lao         118
i 1280
 lodi  0          7
 chki  0        600
 ixa           3
 inca          2
 ldoi         26
 chki  0       2047
 stoi
 mst           2
 cup   0   l  22
 mst           1
i 1290
 lods  0          5
 cup   1   l 111
 lao         118
 lodi  0          6
 chki  0        600
 ixa           3
 inca          2
 ldoi         26
 chki  0       2047
 stoi
i 1300
 ujp       l 198
l 197
 lao         118
 lodi  0          7
 chki  0        600
 ixa           3
 inca          2
 ldoi         26
 chki  0       2047
 stoi
l 198
 ujp       l 199
l 194
i 1310
 ldoi         10
 ldci          22
 equi
 fjp       l 200
 mst           2
 cup   0   l  22
 mst           1
 ldc(     17     23)
 lods  0          5
 uni
i 1320
 cup   1   l 111
l 201
 ldoi         10
 ordi
 ldc(     17)
 ldos       2356
 uni
 inn
 fjp       l 202
 ldoi         10
 ldci          17
i 1330
 equi
 fjp       l 203
 mst           2
 cup   0   l  22
 ujp       l 204
l 203
 mst           2
 ldci          10
 cup   1   l   3
l 204
 mst           1
 ldc(     17     23)
i 1340
 lods  0          5
 uni
 cup   1   l 111
 ujp       l 201
l 202
 ldoi         10
 ldci          23
 equi
 fjp       l 205
 mst           2
 cup   0   l  22
i 1350
 ujp       l 206
l 205
 mst           2
 ldci          17
 cup   1   l   3
l 206
 ujp       l 207
l 200
 ldoi         10
 ldci          27
 equi
 fjp       l 208
 ldoi         26
i 1360
 stri  0          7
 mst           2
 cup   0   l  22
 mst           0
 ldc(     28)
 lods  0          5
 uni
 cup   1   l 150
 ldoi         26
 stri  0          6
i 1370
 mst           2
 ldci           7
 chki  0          7
 ldci           0
 ldci           0
 cup   3   l  60
 ldoi         10
 ldci          28
 equi
 fjp       l 209
i 1380
 mst           2
 cup   0   l  22
 ujp       l 210
l 209
 mst           2
 ldci          18
 cup   1   l   3
l 210
 mst           1
 lods  0          5
 cup   1   l 111
 mst           2
i 1390
 ldci           6
 chki  0          7
 ldci           0
 lodi  0          7
 cup   3   l  60
 lao         118
 lodi  0          6
 chki  0        600
 ixa           3
 inca          2
i 1400
 ldoi         26
 chki  0       2047
 stoi
l 208
l 207
l 199
l 193
l 191
l 183
l 175
 mst           2
 lods  0          5
 ldc()
 ldci          19
 cup   3   l  66
 retp
l 166=         10
l 167=         57
l  72
 ent   1   l 211
i 1410
 ent   2   l 212
 ldci           3
 stri  0          8
 lodi  0          6
 stri  0          9
 lao        2358
 lodi  0          6
 chki  0        100
 ixa          13
 inca         11
i 1420
 ldoi         26
 stoi
 mst           1
 ldci           6
 chki  0          7
 ldci           0
 ldci           0
 cup   3   l  60
 lodi  0          5
 ldci           3
i 1430
 grti
 fjp       l 213
 mst           1
 ldci          32
 cup   1   l   3
l 213
l 214
 ldoi         10
 ldci          30
 equi
 fjp       l 215
 mst           1
i 1440
 cup   0   l  22
l 216
 mst           0
 cup   0   l  91
l 217
 ldoi         10
 ldci          16
 equi
 fjp       l 218
 mst           1
 cup   0   l  22
 mst           0
i 1450
 cup   0   l  91
 ujp       l 217
l 218
 ldoi         10
 ldci          17
 equi
 fjp       l 219
 mst           1
 cup   0   l  22
 ujp       l 220
l 219
 mst           1
i 1460
 ldci           5
 cup   1   l   3
l 220
 ldoi         10
 ldci           1
 neqi
 fjp       l 216
l 215
 ldoi         10
 ldci          31
 equi
 fjp       l 221
i 1470
 mst           1
 cup   0   l  22
l 222
 mst           0
 cup   0   l 101
l 223
 ldoi         10
 ldci          16
 equi
 fjp       l 224
 mst           1
 cup   0   l  22
i 1480
 mst           0
 cup   0   l 101
 ujp       l 223
l 224
 ldoi         10
 ldci          17
 equi
 fjp       l 225
 mst           1
 cup   0   l  22
 ujp       l 226
l 225
i 1490
 mst           1
 ldci           5
 cup   1   l   3
l 226
 ldoi         10
 ldci           1
 neqi
 fjp       l 222
l 221
l 227
 ldoi         10
 ldci          32
 equi
i 1500
 fjp       l 228
 mst           1
 cup   0   l  22
 ldoi         10
 ldci           1
 equi
 fjp       l 229
 mst           0
 ldci           2
 chki  0          2
i 1510
 cup   1   l  73
 mst           1
 cup   0   l  22
 ujp       l 230
l 229
 mst           1
 ldci           4
 cup   1   l   3
l 230
 ldoi         10
 ldci          17
 equi
i 1520
 fjp       l 231
 mst           1
 cup   0   l  22
 ujp       l 232
l 231
 mst           1
 ldci           5
 cup   1   l   3
l 232
 mst           1
 lodi  0          5
 ldci           1
i 1530
 adi
 lodi  0          6
 ldc(     17)
 lods  0          7
 uni
 cup   3   l  72
 ldoi         10
 ldci          17
 equi
 fjp       l 233
i 1540
 mst           1
 cup   0   l  22
 mst           1
 ldos       2356
 ldc(      1     32)
 uni
 lods  0          7
 ldci           6
 cup   3   l  66
 ujp       l 234
l 233
i 1550
 mst           1
 ldci           5
 cup   1   l   3
l 234
 ujp       l 227
l 228
 mst           1
 ldos       2356
 ldc(      1)
 uni
 ldos       2357
 ldci           7
i 1560
 cup   3   l  66
 ldoi         10
 ordi
 ldos       2357
 inn
 not
 fjp       l 214
 lao         118
 lao        2358
 lodi  0          9
i 1570
 chki  0        100
 ixa          13
 indi         11
 chki  0        600
 ixa           3
 inca          2
 ldoi         26
 chki  0       2047
 stoi
 lao        2358
i 1580
 lodi  0          9
 chki  0        100
 ixa          13
 stra  0         11
 loda  0         11
 inca         11
 ldoi         26
 stoi
 ldoi         26
 stri  0         10
i 1590
 mst           1
 ldci           5
 chki  0          7
 ldci           0
 lodi  0          8
 cup   3   l  60
 mst           0
 ldc(     17     23)
 lods  0          7
 uni
i 1600
 cup   1   l 111
 mst           1
 ldci           1
 chki  0          7
 ldci           0
 ldci           0
 cup   3   l  60
 mst           1
 lods  0          7
 ldc()
i 1610
 ldci           8
 cup   3   l  66
 mst           0
 cup   0   l 106
 retp
l 211=         12
l 212=         34
l 236
 ent   1   l 237
 ent   2   l 238
 ldcb           0
 chkb  0          1
 strb  0          5
l 239
i 1620
 lodb  0          5
 not
 fjp       l 240
 lao           5
 eof
 fjp       l 241
 ldcb           1
 chkb  0          1
 strb  0          5
 ujp       l 242
l 241
i 1630
 lao           5
 csp         eln
 fjp       l 243
 lda   2       5
 csp         rln
 ujp       l 244
l 243
 ldoc          5
 ldcc ' '
 equc
 fjp       l 245
i 1640
 lao           5
 csp         get
 ujp       l 246
l 245
 ldcb           1
 chkb  0          1
 strb  0          5
l 246
l 244
l 242
 ujp       l 239
l 240
 lao           5
 eof
 fjp       l 247
i 1650
 ldci           0
 stri  0          6
 ujp       l 248
l 247
 lda   0       6
 lda   2       5
 csp         rdi
l 248
 lodi  0          6
 stri  0          0
 reti
l 237=          7
l 238=          7
l 249
 ent   1   l 250
i 1660
 ent   2   l 251
 lodi  1          6
 stri  0          6
l 252
 lodi  0          5
 ldci           0
 grti
 fjp       l 253
 lda   1      11
 lodi  0          6
 chki  1       1000
i 1670
 deci          1
 ixa           1
 indi          0
 stri  0          6
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
 ujp       l 252
l 253
 lodi  0          6
i 1680
 stri  0          0
 reti
l 250=          7
l 251=          7
l 235
 ent   1   l 254
 ent   2   l 255
 lca' start pl/0                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   1       6
 csp         wrs
 lda   1       6
i 1690
 csp         wln
 ldci           0
 stri  0          5
 ldci           1
 stri  0          6
 ldci           0
 stri  0          7
 ldci           0
 stri  0       1011
 lda   0      11
i 1700
 ldci           1
 chki  1       1000
 deci          1
 ixa           1
 ldci           0
 stoi
 lda   0      11
 ldci           2
 chki  1       1000
 deci          1
i 1710
 ixa           1
 ldci           0
 stoi
 lda   0      11
 ldci           3
 chki  1       1000
 deci          1
 ixa           1
 ldci           0
 stoi
l 256
i 1720
 lda   0       8
 lao         118
 lodi  0          7
 chki  0        600
 ixa           3
 mov           3
 lodi  0          7
 ldci           1
 adi
 stri  0          7
i 1730
 lodi  0       1011
 ldci           1
 adi
 stri  0       1011
 lodi  0          8
 ordi
 ujp       l 257
l 259
 lodi  0          5
 ldci           1
 adi
i 1740
 stri  0          5
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lodi  0         10
 stoi
 ujp       l 258
l 260
 lodi  0         10
i 1750
 ujp       l 261
l 263
 lodi  0          6
 ldci           1
 sbi
 stri  0          5
 lda   0      11
 lodi  0          5
 ldci           3
 adi
 chki  1       1000
i 1760
 deci          1
 ixa           1
 indi          0
 stri  0          7
 lda   0      11
 lodi  0          5
 ldci           2
 adi
 chki  1       1000
 deci          1
i 1770
 ixa           1
 indi          0
 stri  0          6
 ujp       l 262
l 264
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
i 1780
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 ngi
 stoi
 ujp       l 262
l 265
 lodi  0          5
 ldci           1
i 1790
 sbi
 stri  0          5
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
 lodi  0          5
 chki  1       1000
i 1800
 deci          1
 ixa           1
 indi          0
 lda   0      11
 lodi  0          5
 ldci           1
 adi
 chki  1       1000
 deci          1
 ixa           1
i 1810
 indi          0
 adi
 stoi
 ujp       l 262
l 266
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
 lda   0      11
 lodi  0          5
i 1820
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 lda   0      11
i 1830
 lodi  0          5
 ldci           1
 adi
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 sbi
 stoi
 ujp       l 262
l 267
i 1840
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
i 1850
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 lda   0      11
 lodi  0          5
 ldci           1
 adi
 chki  1       1000
i 1860
 deci          1
 ixa           1
 indi          0
 mpi
 stoi
 ujp       l 262
l 268
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
i 1870
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
i 1880
 indi          0
 lda   0      11
 lodi  0          5
 ldci           1
 adi
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 dvi
i 1890
 stoi
 ujp       l 262
l 269
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
 lodi  0          5
 chki  1       1000
i 1900
 deci          1
 ixa           1
 indi          0
 odd
 ordb
 stoi
 ujp       l 262
l 270
 lodi  0          5
 ldci           1
 sbi
i 1910
 stri  0          5
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
i 1920
 ixa           1
 indi          0
 lda   0      11
 lodi  0          5
 ldci           1
 adi
 chki  1       1000
 deci          1
 ixa           1
 indi          0
i 1930
 equi
 ordb
 stoi
 ujp       l 262
l 271
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
 lda   0      11
 lodi  0          5
i 1940
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 lda   0      11
i 1950
 lodi  0          5
 ldci           1
 adi
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 neqi
 ordb
 stoi
i 1960
 ujp       l 262
l 272
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
i 1970
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 lda   0      11
 lodi  0          5
 ldci           1
 adi
i 1980
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 lesi
 ordb
 stoi
 ujp       l 262
l 273
 lodi  0          5
 ldci           1
i 1990
 sbi
 stri  0          5
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
 lodi  0          5
 chki  1       1000
i 2000
 deci          1
 ixa           1
 indi          0
 lda   0      11
 lodi  0          5
 ldci           1
 adi
 chki  1       1000
 deci          1
 ixa           1
i 2010
 indi          0
 geqi
 ordb
 stoi
 ujp       l 262
l 274
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
 lda   0      11
i 2020
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 indi          0
i 2030
 lda   0      11
 lodi  0          5
 ldci           1
 adi
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 grti
 ordb
i 2040
 stoi
 ujp       l 262
l 275
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
i 2050
 ixa           1
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 lda   0      11
 lodi  0          5
 ldci           1
i 2060
 adi
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 leqi
 ordb
 stoi
 ujp       l 262
l 276
 lda   0      11
i 2070
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 ldci          12
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
i 2080
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
 ujp       l 262
l 277
 lodi  0          5
 ldci           1
 adi
 stri  0          5
 lda   0      11
i 2090
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 mst           0
 cup   0   l 236
 stoi
 ujp       l 262
l 261
 chki  0         16
 ldci           0
i 2100
 sbi
 xjp       l 278
l 278
 ujp       l 263
 ujp       l 264
 ujp       l 265
 ujp       l 266
 ujp       l 267
 ujp       l 268
 ujp       l 269
 ujc
i 2110
 ujp       l 270
 ujp       l 271
 ujp       l 272
 ujp       l 273
 ujp       l 274
 ujp       l 275
 ujp       l 276
 ujc
 ujp       l 277
l 262
 ujp       l 258
l 279
i 2120
 lodi  0          5
 ldci           1
 adi
 stri  0          5
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 lda   0      11
i 2130
 mst           0
 lodi  0          9
 cup   1   l 249
 lodi  0         10
 adi
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 stoi
i 2140
 ujp       l 258
l 280
 lda   0      11
 mst           0
 lodi  0          9
 cup   1   l 249
 lodi  0         10
 adi
 chki  1       1000
 deci          1
 ixa           1
i 2150
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
 ixa           1
 indi          0
 stoi
 lodi  0          5
 ldci           1
 sbi
i 2160
 stri  0          5
 ujp       l 258
l 281
 lda   0      11
 lodi  0          5
 ldci           1
 adi
 chki  1       1000
 deci          1
 ixa           1
 mst           0
i 2170
 lodi  0          9
 cup   1   l 249
 stoi
 lda   0      11
 lodi  0          5
 ldci           2
 adi
 chki  1       1000
 deci          1
 ixa           1
i 2180
 lodi  0          6
 stoi
 lda   0      11
 lodi  0          5
 ldci           3
 adi
 chki  1       1000
 deci          1
 ixa           1
 lodi  0          7
i 2190
 stoi
 lodi  0          5
 ldci           1
 adi
 stri  0          6
 lodi  0         10
 stri  0          7
 ujp       l 258
l 282
 lodi  0          5
 lodi  0         10
i 2200
 adi
 stri  0          5
 ujp       l 258
l 283
 lodi  0         10
 stri  0          7
 ujp       l 258
l 284
 lda   0      11
 lodi  0          5
 chki  1       1000
 deci          1
i 2210
 ixa           1
 indi          0
 ldci           0
 equi
 fjp       l 285
 lodi  0         10
 stri  0          7
l 285
 lodi  0          5
 ldci           1
 sbi
i 2220
 stri  0          5
 ujp       l 258
l 257
 chki  0          7
 ldci           0
 sbi
 xjp       l 286
l 286
 ujp       l 259
 ujp       l 260
 ujp       l 279
 ujp       l 280
i 2230
 ujp       l 281
 ujp       l 282
 ujp       l 283
 ujp       l 284
l 258
 lodi  0          7
 ldci           0
 equi
 fjp       l 256
 lca' end pl/0 after                                                                                                                                                                                         '
 ldci          15
i 2240
 ldci          15
 lda   1       6
 csp         wrs
 lodi  0       1011
 ldci           8
 lda   1       6
 csp         wri
 lca' instructions                                                                                                                                                                                           '
 ldci          13
 ldci          13
i 2250
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 retp
l 254=       1012
l 255=         12
l 287
 ent   1   l 288
 ent   2   l 289
 ldci           0
 chr
 sroc       3673
i 2260
 ldci         254
 chr
 ordc
 stri  0       3674
l 290
 ldoc       3673
 ordc
 lodi  0       3674
 leqc
 fjp       l 291
 lao        2075
i 2270
 ldoc       3673
 ordc
 chki  0        255
 ixa           1
 ldci           0
 chki  0         32
 stoi
 ldoc       3673
 incc          1
 sroc       3673
i 2280
 ujp       l 290
l 291
 lao        2075
 ldci         255
 chr
 ordc
 chki  0        255
 ixa           1
 ldci           0
 chki  0         32
 stoi
i 2290
 lao        1921
 ldci           1
 chki  1         14
 deci          1
 ixa          10
 lca'begin                                                                                                                                                                                                   '
 mov          10
 lao        1921
 ldci           2
 chki  1         14
i 2300
 deci          1
 ixa          10
 lca'call                                                                                                                                                                                                    '
 mov          10
 lao        1921
 ldci           3
 chki  1         14
 deci          1
 ixa          10
 lca'const                                                                                                                                                                                                   '
i 2310
 mov          10
 lao        1921
 ldci           4
 chki  1         14
 deci          1
 ixa          10
 lca'do                                                                                                                                                                                                      '
 mov          10
 lao        1921
 ldci           5
i 2320
 chki  1         14
 deci          1
 ixa          10
 lca'else                                                                                                                                                                                                    '
 mov          10
 lao        1921
 ldci           6
 chki  1         14
 deci          1
 ixa          10
i 2330
 lca'end                                                                                                                                                                                                     '
 mov          10
 lao        1921
 ldci           7
 chki  1         14
 deci          1
 ixa          10
 lca'if                                                                                                                                                                                                      '
 mov          10
 lao        1921
i 2340
 ldci           8
 chki  1         14
 deci          1
 ixa          10
 lca'odd                                                                                                                                                                                                     '
 mov          10
 lao        1921
 ldci           9
 chki  1         14
 deci          1
i 2350
 ixa          10
 lca'procedure                                                                                                                                                                                               '
 mov          10
 lao        1921
 ldci          10
 chki  1         14
 deci          1
 ixa          10
 lca'then                                                                                                                                                                                                    '
 mov          10
i 2360
 lao        1921
 ldci          11
 chki  1         14
 deci          1
 ixa          10
 lca'var                                                                                                                                                                                                     '
 mov          10
 lao        1921
 ldci          12
 chki  1         14
i 2370
 deci          1
 ixa          10
 lca'while                                                                                                                                                                                                   '
 mov          10
 lao        1921
 ldci          13
 chki  1         14
 deci          1
 ixa          10
 lca'zzzzzzzzzz                                                                                                                                                                                              '
i 2380
 mov          10
 lao        1921
 ldci          14
 chki  1         14
 deci          1
 ixa          10
 lca'zzzzzzzzzz                                                                                                                                                                                              '
 mov          10
 lao        2061
 ldci           1
i 2390
 chki  1         14
 deci          1
 ixa           1
 ldci          22
 chki  0         32
 stoi
 lao        2061
 ldci           2
 chki  1         14
 deci          1
i 2400
 ixa           1
 ldci          29
 chki  0         32
 stoi
 lao        2061
 ldci           3
 chki  1         14
 deci          1
 ixa           1
 ldci          30
i 2410
 chki  0         32
 stoi
 lao        2061
 ldci           4
 chki  1         14
 deci          1
 ixa           1
 ldci          28
 chki  0         32
 stoi
i 2420
 lao        2061
 ldci           5
 chki  1         14
 deci          1
 ixa           1
 ldci          26
 chki  0         32
 stoi
 lao        2061
 ldci           6
i 2430
 chki  1         14
 deci          1
 ixa           1
 ldci          23
 chki  0         32
 stoi
 lao        2061
 ldci           7
 chki  1         14
 deci          1
i 2440
 ixa           1
 ldci          24
 chki  0         32
 stoi
 lao        2061
 ldci           8
 chki  1         14
 deci          1
 ixa           1
 ldci           7
i 2450
 chki  0         32
 stoi
 lao        2061
 ldci           9
 chki  1         14
 deci          1
 ixa           1
 ldci          32
 chki  0         32
 stoi
i 2460
 lao        2061
 ldci          10
 chki  1         14
 deci          1
 ixa           1
 ldci          25
 chki  0         32
 stoi
 lao        2061
 ldci          11
i 2470
 chki  1         14
 deci          1
 ixa           1
 ldci          31
 chki  0         32
 stoi
 lao        2061
 ldci          12
 chki  1         14
 deci          1
i 2480
 ixa           1
 ldci          27
 chki  0         32
 stoi
 lao        2061
 ldci          13
 chki  1         14
 deci          1
 ixa           1
 ldci           0
i 2490
 chki  0         32
 stoi
 lao        2061
 ldci          14
 chki  1         14
 deci          1
 ixa           1
 ldci           0
 chki  0         32
 stoi
i 2500
 lao        2075
 ldcc '+'
 ordc
 chki  0        255
 ixa           1
 ldci           3
 chki  0         32
 stoi
 lao        2075
 ldcc '-'
i 2510
 ordc
 chki  0        255
 ixa           1
 ldci           4
 chki  0         32
 stoi
 lao        2075
 ldcc '*'
 ordc
 chki  0        255
i 2520
 ixa           1
 ldci           5
 chki  0         32
 stoi
 lao        2075
 ldcc '/'
 ordc
 chki  0        255
 ixa           1
 ldci           6
i 2530
 chki  0         32
 stoi
 lao        2075
 ldcc '('
 ordc
 chki  0        255
 ixa           1
 ldci          14
 chki  0         32
 stoi
i 2540
 lao        2075
 ldcc ')'
 ordc
 chki  0        255
 ixa           1
 ldci          15
 chki  0         32
 stoi
 lao        2075
 ldcc '='
i 2550
 ordc
 chki  0        255
 ixa           1
 ldci           8
 chki  0         32
 stoi
 lao        2075
 ldcc ','
 ordc
 chki  0        255
i 2560
 ixa           1
 ldci          16
 chki  0         32
 stoi
 lao        2075
 ldcc '.'
 ordc
 chki  0        255
 ixa           1
 ldci          18
i 2570
 chki  0         32
 stoi
 lao        2075
 ldcc '#'
 ordc
 chki  0        255
 ixa           1
 ldci           9
 chki  0         32
 stoi
i 2580
 lao        2075
 ldcc ';'
 ordc
 chki  0        255
 ixa           1
 ldci          17
 chki  0         32
 stoi
 lao        2075
 ldcc '?'
i 2590
 ordc
 chki  0        255
 ixa           1
 ldci          20
 chki  0         32
 stoi
 lao        2075
 ldcc '!'
 ordc
 chki  0        255
i 2600
 ixa           1
 ldci          21
 chki  0         32
 stoi
 lao        2331
 ldci           0
 ordi
 chki  0          7
 ixa           3
 lca'lit                                                                                                                                                                                                     '
i 2610
 mov           3
 lao        2331
 ldci           1
 ordi
 chki  0          7
 ixa           3
 lca'opr                                                                                                                                                                                                     '
 mov           3
 lao        2331
 ldci           2
i 2620
 ordi
 chki  0          7
 ixa           3
 lca'lod                                                                                                                                                                                                     '
 mov           3
 lao        2331
 ldci           3
 ordi
 chki  0          7
 ixa           3
i 2630
 lca'sto                                                                                                                                                                                                     '
 mov           3
 lao        2331
 ldci           4
 ordi
 chki  0          7
 ixa           3
 lca'cal                                                                                                                                                                                                     '
 mov           3
 lao        2331
i 2640
 ldci           5
 ordi
 chki  0          7
 ixa           3
 lca'int                                                                                                                                                                                                     '
 mov           3
 lao        2331
 ldci           6
 ordi
 chki  0          7
i 2650
 ixa           3
 lca'jmp                                                                                                                                                                                                     '
 mov           3
 lao        2331
 ldci           7
 ordi
 chki  0          7
 ixa           3
 lca'jpc                                                                                                                                                                                                     '
 mov           3
i 2660
 ldc(     30     31     32)
 sros       2357
 ldc(     20     21     22     24     27     29)
 sros       2356
 ldc(      1      2     14)
 sros       2355
 ldci           0
 sroi         22
 ldci           0
 sroi         25
i 2670
 ldci           0
 sroi         26
 ldci           0
 sroi         24
 ldcc ' '
 chkc  0        255
 sroc          9
 ldci          10
 sroi         23
 ldcb           0
i 2680
 chkb  0          1
 srob       3671
 ldcb           0
 chkb  0          1
 srob       3672
 mst           0
 cup   0   l  22
 mst           0
 ldci           0
 ldci           0
i 2690
 ldc(     18)
 ldos       2357
 uni
 ldos       2356
 uni
 cup   3   l  72
 ldoi         10
 ldci          18
 neqi
 fjp       l 292
i 2700
 mst           0
 ldci           9
 cup   1   l   3
l 292
 ldob       3672
 fjp       l 293
 ldoi         22
 ldci           1
 adi
 sroi         22
l 293
 ldoi         22
i 2710
 ldci           0
 equi
 fjp       l 294
 mst           0
 cup   0   l 235
 ujp       l 295
l 294
 lca' errors in pl/0 program:                                                                                                                                                                                '
 ldci          24
 ldci          24
 lda   0       6
i 2720
 csp         wrs
 ldoi         22
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
l 295
 retp
l 288=       3675
l 289=         13
q
i    0
 mst           0
 cup   0   l 287
 stp
q
