l   3
 ent   1   l   4
 ent   2   l   5
 ldoi      18704
 ldci           0
 equi
 fjp       l   6
 lodi  0          5
i   10
 sroi      18704
l   6
 retp
l   4=          6
l   5=          7
l   7
 ent   1   l   8
 ent   2   l   9
 lodc  0          5
 ldcc 'A'
 geqc
 lodc  0          5
 ldcc 'Z'
 leqc
i   20
 and
 fjp       l  10
 lodc  0          5
 ordc
 ldci          32
 adi
 chr
 chkc  0        255
 strc  0          0
 ujp       l  11
l  10
i   30
 lodc  0          5
 chkc  0        255
 strc  0          0
l  11
 retc
l   8=          6
l   9=          8
l  12
 ent   1   l  13
 ent   2   l  14
 lodc  0          5
 ldcc 'a'
 geqc
 lodc  0          5
i   40
 ldcc 'z'
 leqc
 and
 lodc  0          5
 ldcc '_'
 equc
 ior
 chkb  0          1
 strb  0          0
 retb
l  13=          6
l  14=          8
l  15
i   50
 ent   1   l  16
 ent   2   l  17
 lodc  0          5
 ldcc '0'
 geqc
 lodc  0          5
 ldcc '9'
 leqc
 and
 chkb  0          1
i   60
 strb  0          0
 retb
l  16=          6
l  17=          8
l  18
 ent   1   l  19
 ent   2   l  20
 ldoi      18702
 ldoi      18703
 leqi
 fjp       l  21
 lao       18630
 ldoi      18702
i   70
 chki  1         72
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 strc  0          0
 ujp       l  22
l  21
 ldcc ';'
 chkc  0        255
 strc  0          0
l  22
i   80
 retc
l  19=          5
l  20=          7
l  23
 ent   1   l  24
 ent   2   l  25
l  26
 ldoi      18702
 ldoi      18703
 leqi
 lao       18630
 ldoi      18702
 chki  1         72
 deci          1
i   90
 ixa           1
 indc          0
 ldcc ' '
 equc
 and
 fjp       l  27
 ldoi      18702
 ldci           1
 adi
 sroi      18702
i  100
 ujp       l  26
l  27
 retp
l  24=          5
l  25=          8
l  28
 ent   1   l  29
 ent   2   l  30
 ldci           1
 stri  0          6
 ldci           8
 stri  0          7
l  31
 lodi  0          6
 lodi  0          7
i  110
 leqi
 fjp       l  32
 loda  0          5
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
i  120
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  31
l  32
 ldci           0
 stri  0          6
l  33
 mst           1
 mst           1
 cup   0   l  18
 chkc  0        255
i  130
 cup   1   l  12
 mst           1
 mst           1
 cup   0   l  18
 chkc  0        255
 cup   1   l  15
 ior
 fjp       l  34
 lodi  0          6
 ldci           1
i  140
 adi
 stri  0          6
 lodi  0          6
 ldci           8
 leqi
 fjp       l  35
 loda  0          5
 lodi  0          6
 chki  1          8
 deci          1
i  150
 ixa           1
 mst           1
 cup   0   l  18
 chkc  0        255
 stoc
l  35
 ldoi      18702
 ldci           1
 adi
 sroi      18702
 ujp       l  33
l  34
i  160
 retp
l  29=          8
l  30=          7
l  36
 ent   1   l  37
 ent   2   l  38
 ldcb           1
 chkb  0          1
 strb  0          8
 ldci           1
 stri  0          7
 ldci           8
 stri  0          9
l  39
i  170
 lodi  0          7
 lodi  0          9
 leqi
 fjp       l  40
 loda  0          5
 lodi  0          7
 chki  1          8
 deci          1
 ixa           1
 indc          0
i  180
 loda  0          6
 lodi  0          7
 chki  1          8
 deci          1
 ixa           1
 indc          0
 neqc
 fjp       l  41
 ldcb           0
 chkb  0          1
i  190
 strb  0          8
l  41
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  39
l  40
 lodb  0          8
 chkb  0          1
 strb  0          0
 retb
l  37=         10
l  38=          8
l  42
 ent   1   l  43
i  200
 ent   2   l  44
 ldci           0
 stri  0          6
 ldci           1
 stri  0          7
 ldoi      18010
 stri  0          8
l  45
 lodi  0          7
 lodi  0          8
 leqi
i  210
 fjp       l  46
 lodi  0          6
 ldci           0
 equi
 fjp       l  47
 mst           1
 loda  0          5
 lao       17410
 lodi  0          7
 chki  1         60
i  220
 deci          1
 ixa           8
 cup   2   l  36
 fjp       l  48
 lodi  0          7
 stri  0          6
l  48
l  47
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  45
l  46
i  230
 lodi  0          6
 stri  0          0
 reti
l  43=          9
l  44=          8
l  49
 ent   1   l  50
 ent   2   l  51
 mst           1
 loda  0          5
 cup   1   l  42
 stri  0          7
 lodi  0          7
i  240
 ldci           0
 grti
 fjp       l  52
 ldoi      18628
 ldci           1
 equi
 fjp       l  53
 mst           1
 ldci           1
 cup   1   l   3
i  250
 ujp       l  54
l  53
 lao       17950
 lodi  0          7
 chki  1         60
 deci          1
 ixa           1
 indb          0
 fjp       l  55
 mst           1
 ldci           1
i  260
 cup   1   l   3
 ujp       l  56
l  55
 lao       17950
 lodi  0          7
 chki  1         60
 deci          1
 ixa           1
 ldcb           1
 chkb  0          1
 stob
i  270
 lao       17890
 lodi  0          7
 chki  1         60
 deci          1
 ixa           1
 indi          0
 lodi  0          6
 neqi
 fjp       l  57
 mst           1
i  280
 ldci           9
 cup   1   l   3
l  57
l  56
l  54
 ujp       l  58
l  52
 ldoi      18010
 ldci          60
 geqi
 fjp       l  59
 mst           1
 ldci           8
 cup   1   l   3
i  290
 ujp       l  60
l  59
 ldoi      18010
 ldci           1
 adi
 sroi      18010
 lao       17410
 ldoi      18010
 chki  1         60
 deci          1
 ixa           8
i  300
 loda  0          5
 mov           8
 lao       17890
 ldoi      18010
 chki  1         60
 deci          1
 ixa           1
 lodi  0          6
 stoi
 lao       17950
i  310
 ldoi      18010
 chki  1         60
 deci          1
 ixa           1
 ldoi      18628
 ldci           2
 equi
 chkb  0          1
 stob
l  60
l  58
 retp
l  50=          8
l  51=         12
l  61
i  320
 ent   1   l  62
 ent   2   l  63
 ldci           0
 stri  0          7
 ldci           1
 stri  0          8
 ldci           8
 stri  0          9
l  64
 lodi  0          8
 lodi  0          9
i  330
 leqi
 fjp       l  65
 loda  0          5
 lodi  0          8
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc ' '
 neqc
i  340
 fjp       l  66
 loda  0          5
 lodi  0          8
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldci           1
 lda   1       6
 csp         wrc
i  350
 lodi  0          7
 ldci           1
 adi
 stri  0          7
l  66
 lodi  0          8
 inci          1
 stri  0          8
 ujp       l  64
l  65
 lodi  0          6
 lodi  0          7
i  360
 grti
 fjp       l  67
 ldcc ' '
 lodi  0          6
 lodi  0          7
 sbi
 lda   1       6
 csp         wrc
l  67
 retp
l  62=         10
l  63=          8
l  68
 ent   1   l  69
i  370
 ent   2   l  70
 ldci           0
 stri  0          6
 mst           1
 cup   0   l  18
 ldcc '''
 equc
 fjp       l  71
 ldoi      18702
 ldci           1
i  380
 adi
 sroi      18702
 mst           1
 cup   0   l  18
 ordc
 stri  0          6
 ldoi      18702
 ldci           1
 adi
 sroi      18702
i  390
 mst           1
 cup   0   l  18
 ldcc '''
 equc
 fjp       l  72
 ldoi      18702
 ldci           1
 adi
 sroi      18702
 ujp       l  73
l  72
i  400
 mst           1
 ldci           4
 cup   1   l   3
l  73
 ujp       l  74
l  71
 mst           1
 mst           1
 cup   0   l  18
 chkc  0        255
 cup   1   l  15
 fjp       l  75
l  76
i  410
 mst           1
 mst           1
 cup   0   l  18
 chkc  0        255
 cup   1   l  15
 fjp       l  77
 lodi  0          6
 ldci          10
 mpi
 mst           1
i  420
 cup   0   l  18
 ordc
 adi
 ldcc '0'
 ordc
 sbi
 stri  0          6
 ldoi      18702
 ldci           1
 adi
i  430
 sroi      18702
 ujp       l  76
l  77
 ujp       l  78
l  75
 mst           1
 mst           1
 cup   0   l  18
 chkc  0        255
 cup   1   l  12
 fjp       l  79
 mst           1
i  440
 lda   0       7
 cup   1   l  28
 mst           1
 lda   0       7
 cup   1   l  42
 stri  0          5
 lodi  0          5
 ldci           0
 grti
 fjp       l  80
i  450
 lao       17890
 lodi  0          5
 chki  1         60
 deci          1
 ixa           1
 indi          0
 stri  0          6
 ujp       l  81
l  80
 ldoi      18628
 ldci           2
i  460
 equi
 fjp       l  82
 mst           1
 ldci           2
 cup   1   l   3
l  82
l  81
 ujp       l  83
l  79
 mst           1
 ldci           4
 cup   1   l   3
l  83
l  78
l  74
 lodi  0          6
i  470
 stri  0          0
 reti
l  69=         15
l  70=          6
l  84
 ent   1   l  85
 ent   2   l  86
 ldcb           0
 chkb  0          1
 strb  0          6
 mst           1
 cup   0   l  18
 ldcc '-'
i  480
 equc
 fjp       l  87
 ldcb           1
 chkb  0          1
 strb  0          6
 ldoi      18702
 ldci           1
 adi
 sroi      18702
l  87
 mst           1
i  490
 cup   0   l  68
 stri  0          5
 lodb  0          6
 fjp       l  88
 lodi  0          5
 ngi
 stri  0          5
l  88
l  89
 mst           1
 cup   0   l  18
 ldcc '+'
i  500
 equc
 mst           1
 cup   0   l  18
 ldcc '-'
 equc
 ior
 fjp       l  90
 mst           1
 cup   0   l  18
 ldcc '+'
i  510
 equc
 fjp       l  91
 ldoi      18702
 ldci           1
 adi
 sroi      18702
 lodi  0          5
 mst           1
 cup   0   l  68
 adi
i  520
 stri  0          5
 ujp       l  92
l  91
 ldoi      18702
 ldci           1
 adi
 sroi      18702
 lodi  0          5
 mst           1
 cup   0   l  68
 sbi
i  530
 stri  0          5
l  92
 ujp       l  89
l  90
 lodi  0          5
 stri  0          0
 reti
l  85=          7
l  86=          6
l  93
 ent   1   l  94
 ent   2   l  95
 ldci           1
 sroi      18702
 ldcb           0
i  540
 chkb  0          1
 srob      18710
 ldcb           0
 chkb  0          1
 srob      18709
 ldcb           0
 chkb  0          1
 srob      18708
 ldcb           0
 chkb  0          1
i  550
 srob      18707
 ldci           0
 sroi      18720
 ldci           0
 sroi      18719
 mst           1
 cup   0   l  23
 mst           1
 mst           1
 cup   0   l  18
i  560
 chkc  0        255
 cup   1   l  12
 fjp       l  96
 ldoi      18702
 stri  0         13
 mst           1
 lda   0       5
 cup   1   l  28
 mst           1
 cup   0   l  18
i  570
 ldcc ':'
 equc
 fjp       l  97
 ldoi      18702
 ldci           1
 adi
 sroi      18702
 ldcb           1
 chkb  0          1
 srob      18710
i  580
 lao       18711
 lda   0       5
 mov           8
 ujp       l  98
l  97
 lodi  0         13
 sroi      18702
l  98
l  96
 mst           1
 cup   0   l  23
 mst           1
 mst           1
i  590
 cup   0   l  18
 chkc  0        255
 cup   1   l  12
 fjp       l  99
 mst           1
 lda   0       5
 cup   1   l  28
 ldci           1
 stri  0         14
 ldci           4
i  600
 stri  0         15
l 100
 lodi  0         14
 lodi  0         15
 leqi
 fjp       l 101
 lao       18721
 lodi  0         14
 chki  1          4
 deci          1
 ixa           1
i  610
 lda   0       5
 lodi  0         14
 chki  1          8
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 stoc
 lodi  0         14
 inci          1
i  620
 stri  0         14
 ujp       l 100
l 101
 ldcb           1
 chkb  0          1
 srob      18709
 ldci           0
 sroi      18720
 ldci           1
 stri  0         14
 ldci          25
i  630
 stri  0         15
l 102
 lodi  0         14
 lodi  0         15
 leqi
 fjp       l 103
 ldoi      18720
 ldci           0
 equi
 fjp       l 104
 lao       18011
i  640
 lodi  0         14
 chki  1         25
 deci          1
 ixa           4
 ldci           1
 chki  1          4
 deci          1
 ixa           1
 indc          0
 lao       18721
i  650
 ldci           1
 chki  1          4
 deci          1
 ixa           1
 indc          0
 equc
 lao       18011
 lodi  0         14
 chki  1         25
 deci          1
i  660
 ixa           4
 ldci           2
 chki  1          4
 deci          1
 ixa           1
 indc          0
 lao       18721
 ldci           2
 chki  1          4
 deci          1
i  670
 ixa           1
 indc          0
 equc
 and
 lao       18011
 lodi  0         14
 chki  1         25
 deci          1
 ixa           4
 ldci           3
i  680
 chki  1          4
 deci          1
 ixa           1
 indc          0
 lao       18721
 ldci           3
 chki  1          4
 deci          1
 ixa           1
 indc          0
i  690
 equc
 and
 lao       18011
 lodi  0         14
 chki  1         25
 deci          1
 ixa           4
 ldci           4
 chki  1          4
 deci          1
i  700
 ixa           1
 indc          0
 lao       18721
 ldci           4
 chki  1          4
 deci          1
 ixa           1
 indc          0
 equc
 and
i  710
 fjp       l 105
 lodi  0         14
 sroi      18720
l 105
l 104
 lodi  0         14
 inci          1
 stri  0         14
 ujp       l 102
l 103
 ldoi      18720
 ldci           0
 equi
i  720
 lda   0       5
 ldci           5
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc ' '
 neqc
 ior
 fjp       l 106
i  730
 mst           1
 ldci           3
 cup   1   l   3
 ldci           0
 sroi      18720
l 106
 mst           1
 cup   0   l  23
 mst           1
 cup   0   l  18
 ldcc ';'
i  740
 neqc
 fjp       l 107
 mst           1
 cup   0   l  18
 ldcc '#'
 equc
 fjp       l 108
 ldcb           1
 chkb  0          1
 srob      18708
i  750
 ldoi      18702
 ldci           1
 adi
 sroi      18702
l 108
 mst           1
 cup   0   l  84
 sroi      18719
 mst           1
 cup   0   l  18
 ldcc ','
i  760
 equc
 fjp       l 109
 ldoi      18702
 ldci           1
 adi
 sroi      18702
 mst           1
 mst           1
 cup   0   l  18
 chkc  0        255
i  770
 cup   1   l   7
 ldcc 'x'
 equc
 fjp       l 110
 ldcb           1
 chkb  0          1
 srob      18707
 ldoi      18702
 ldci           1
 adi
i  780
 sroi      18702
 ujp       l 111
l 110
 mst           1
 ldci           4
 cup   1   l   3
l 111
l 109
l 107
 mst           1
 cup   0   l  23
 mst           1
 cup   0   l  18
 ldcc ';'
i  790
 neqc
 fjp       l 112
 mst           1
 ldci           5
 cup   1   l   3
l 112
 ujp       l 113
l  99
 mst           1
 cup   0   l  18
 ldcc ';'
 neqc
i  800
 fjp       l 114
 mst           1
 ldci           5
 cup   1   l   3
l 114
l 113
 retp
l  94=         16
l  95=          8
l 115
 ent   1   l 116
 ent   2   l 117
 ldob      18710
 ldoi      18720
 ldci          25
i  810
 neqi
 and
 fjp       l 118
 mst           1
 lao       18711
 ldoi      18629
 cup   2   l  49
l 118
 ldob      18709
 ldoi      18720
 ldci           0
i  820
 grti
 and
 fjp       l 119
 ldoi      18720
 ldci          25
 equi
 fjp       l 120
 ldob      18710
 fjp       l 121
 mst           1
i  830
 lao       18711
 ldoi      18719
 cup   2   l  49
 ujp       l 122
l 121
 mst           1
 ldci           6
 cup   1   l   3
l 122
 ujp       l 123
l 120
 ldoi      18720
 ldci          24
i  840
 equi
 fjp       l 124
 ldoi      18628
 ldci           2
 equi
 fjp       l 125
 ldoi      18629
 stri  0          5
 ldoi      18629
 ldoi      18719
i  850
 adi
 ldci           1
 sbi
 stri  0          7
l 126
 lodi  0          5
 lodi  0          7
 leqi
 fjp       l 127
 lodi  0          5
 ldci           0
i  860
 geqi
 lodi  0          5
 ldci         512
 leqi
 and
 fjp       l 128
 lao       18111
 lodi  0          5
 chki  0        512
 ixa           1
i  870
 ldci           0
 stoi
l 128
 lodi  0          5
 inci          1
 stri  0          5
 ujp       l 126
l 127
l 125
 ldoi      18629
 ldoi      18719
 adi
 sroi      18629
i  880
 ujp       l 129
l 124
 ldoi      18628
 ldci           2
 equi
 fjp       l 130
 ldoi      18720
 ldci          23
 equi
 fjp       l 131
 lao       18111
i  890
 ldoi      18629
 chki  0        512
 ixa           1
 ldoi      18719
 stoi
 ujp       l 132
l 131
 ldci           0
 stri  0          6
 ldob      18708
 fjp       l 133
i  900
 ldci           1
 stri  0          6
l 133
 ldob      18707
 fjp       l 134
 lodi  0          6
 ldci           2
 adi
 stri  0          6
l 134
 ldoi      18719
 ldci           0
i  910
 lesi
 ldoi      18719
 ldci        1023
 grti
 ior
 fjp       l 135
 mst           1
 ldci           7
 cup   1   l   3
l 135
 lao       18111
i  920
 ldoi      18629
 chki  0        512
 ixa           1
 ldoi      18720
 ldci        4096
 mpi
 lodi  0          6
 ldci        1024
 mpi
 adi
i  930
 ldoi      18719
 ldci        1024
 mod
 adi
 stoi
l 132
l 130
 ldoi      18629
 ldci           1
 adi
 sroi      18629
l 129
l 123
l 119
 ldoi      18629
i  940
 ldci         512
 grti
 fjp       l 136
 mst           1
 ldci          10
 cup   1   l   3
l 136
 retp
l 116=          8
l 117=         15
l 137
 ent   1   l 138
 ent   2   l 139
 lodi  0          5
i  950
 ujp       l 140
l 142
 lca'label defined twice                                                                                                                                                                                     '
 ldci          19
 ldci          19
 lda   1       6
 csp         wrs
 ujp       l 141
l 143
 lca'undefined label                                                                                                                                                                                         '
 ldci          15
 ldci          15
i  960
 lda   1       6
 csp         wrs
 ujp       l 141
l 144
 lca'unknown mnemonic                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   1       6
 csp         wrs
 ujp       l 141
l 145
 lca'bad operand                                                                                                                                                                                             '
i  970
 ldci          11
 ldci          11
 lda   1       6
 csp         wrs
 ujp       l 141
l 146
 lca'unexpected text                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   1       6
 csp         wrs
i  980
 ujp       l 141
l 147
 lca'equ needs a label                                                                                                                                                                                       '
 ldci          17
 ldci          17
 lda   1       6
 csp         wrs
 ujp       l 141
l 148
 lca'address out of range                                                                                                                                                                                    '
 ldci          20
 ldci          20
i  990
 lda   1       6
 csp         wrs
 ujp       l 141
l 149
 lca'too many labels                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   1       6
 csp         wrs
 ujp       l 141
l 150
 lca'label moved between passes                                                                                                                                                                              '
i 1000
 ldci          26
 ldci          26
 lda   1       6
 csp         wrs
 ujp       l 141
l 151
 lca'program too large                                                                                                                                                                                       '
 ldci          17
 ldci          17
 lda   1       6
 csp         wrs
i 1010
 ujp       l 141
l 140
 chki  1         10
 ldci           1
 sbi
 xjp       l 152
l 152
 ujp       l 142
 ujp       l 143
 ujp       l 144
 ujp       l 145
 ujp       l 146
i 1020
 ujp       l 147
 ujp       l 148
 ujp       l 149
 ujp       l 150
 ujp       l 151
l 141
 retp
l 138=          6
l 139=         10
l 153
 ent   1   l 154
 ent   2   l 155
 ldob      18709
 ldoi      18720
i 1030
 ldci           0
 grti
 and
 ldoi      18720
 ldci          24
 lesi
 and
 fjp       l 156
 lodi  0          6
 ldci           4
i 1040
 lda   1       6
 csp         wri
 lao       18111
 lodi  0          6
 chki  0        512
 ixa           1
 indi          0
 ldci           8
 lda   1       6
 csp         wri
i 1050
 lca'                                                                                                                                                                                                        '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 ujp       l 157
l 156
 ldob      18709
 ldoi      18720
 ldci          25
 equi
i 1060
 and
 fjp       l 158
 lca'                                                                                                                                                                                                        '
 ldci           4
 ldci           4
 lda   1       6
 csp         wrs
 ldoi      18719
 ldci           8
 lda   1       6
i 1070
 csp         wri
 lca'                                                                                                                                                                                                        '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 ujp       l 159
l 158
 ldob      18709
 ldoi      18720
 ldci          24
i 1080
 equi
 and
 fjp       l 160
 lodi  0          6
 ldci           4
 lda   1       6
 csp         wri
 lca'                                                                                                                                                                                                        '
 ldci           8
 ldci           8
i 1090
 lda   1       6
 csp         wrs
 lca'                                                                                                                                                                                                        '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 ujp       l 161
l 160
 ldcc ' '
 ldci          14
i 1100
 lda   1       6
 csp         wrc
l 161
l 159
l 157
 lodi  0          5
 ldci           3
 lda   1       6
 csp         wri
 lca'                                                                                                                                                                                                        '
 ldci           2
 ldci           2
 lda   1       6
i 1110
 csp         wrs
 ldci           1
 stri  0          7
 lao       17289
 lodi  0          5
 chki  1        120
 deci          1
 ixa           1
 indi          0
 stri  0          8
l 162
i 1120
 lodi  0          7
 lodi  0          8
 leqi
 fjp       l 163
 lao        8649
 lodi  0          5
 chki  1        120
 deci          1
 ixa          72
 lodi  0          7
i 1130
 chki  1         72
 deci          1
 ixa           1
 indc          0
 ldci           1
 lda   1       6
 csp         wrc
 lodi  0          7
 inci          1
 stri  0          7
i 1140
 ujp       l 162
l 163
 lda   1       6
 csp         wln
 ldoi      18704
 ldci           0
 neqi
 fjp       l 164
 lca'*** line                                                                                                                                                                                                '
 ldci           8
 ldci           8
i 1150
 lda   1       6
 csp         wrs
 lodi  0          5
 ldci           3
 lda   1       6
 csp         wri
 lca':                                                                                                                                                                                                       '
 ldci           2
 ldci           2
 lda   1       6
i 1160
 csp         wrs
 mst           1
 ldoi      18704
 cup   1   l 137
 lda   1       6
 csp         wln
l 164
 retp
l 154=          9
l 155=          9
l 165
 ent   1   l 166
 ent   2   l 167
 ldci           1
i 1170
 sroi      18628
 ldci           2
 stri  0          7
l 168
 ldoi      18628
 lodi  0          7
 leqi
 fjp       l 169
 ldci           0
 sroi      18629
 ldci           1
i 1180
 stri  0          6
 ldoi      17409
 stri  0          8
l 170
 lodi  0          6
 lodi  0          8
 leqi
 fjp       l 171
 lao       18630
 lao           9
 lodi  0          6
i 1190
 chki  1        120
 deci          1
 ixa          72
 mov          72
 lao       17289
 lodi  0          6
 chki  1        120
 deci          1
 ixa           1
 indi          0
i 1200
 sroi      18703
 ldci           0
 sroi      18704
 ldoi      18629
 stri  0          5
 mst           1
 cup   0   l  93
 mst           1
 cup   0   l 115
 ldoi      18628
i 1210
 ldci           2
 equi
 fjp       l 172
 mst           1
 lodi  0          6
 lodi  0          5
 cup   2   l 153
 ldoi      18704
 ldci           0
 neqi
i 1220
 fjp       l 173
 ldoi      18627
 ldci           1
 adi
 sroi      18627
l 173
l 172
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l 170
l 171
 ldoi      18628
i 1230
 inci          1
 sroi      18628
 ujp       l 168
l 169
 retp
l 166=          9
l 167=          9
l 174
 ent   1   l 175
 ent   2   l 176
 ldci           0
 stri  0         14
 ldci           0
 stri  0         13
i 1240
 ldci           0
 stri  0         12
 ldci           0
 stri  0         11
 ldci           0
 stri  0         10
 ldcb           1
 chkb  0          1
 strb  0         15
l 177
 lodb  0         15
i 1250
 fjp       l 178
 lodi  0         10
 ldci           1
 adi
 stri  0         10
 lodi  0         12
 ldci           0
 lesi
 lodi  0         12
 ldci         512
i 1260
 grti
 ior
 lodi  0         10
 ldci      200000
 grti
 ior
 fjp       l 179
 lda   1       6
 csp         wln
 lca'*** stopped at                                                                                                                                                                                          '
i 1270
 ldci          14
 ldci          14
 lda   1       6
 csp         wrs
 lodi  0         12
 ldci           5
 lda   1       6
 csp         wri
 lca' after                                                                                                                                                                                                  '
 ldci           6
i 1280
 ldci           6
 lda   1       6
 csp         wrs
 lodi  0         10
 ldci           7
 lda   1       6
 csp         wri
 lca' steps                                                                                                                                                                                                  '
 ldci           6
 ldci           6
i 1290
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ldcb           0
 chkb  0          1
 strb  0         15
 ujp       l 180
l 179
 lao       18111
 lodi  0         12
i 1300
 chki  0        512
 ixa           1
 indi          0
 stri  0          9
 lodi  0         12
 ldci           1
 adi
 stri  0         12
 lodi  0          9
 ldci        4096
i 1310
 dvi
 stri  0          8
 lodi  0          9
 ldci        1024
 dvi
 ldci           4
 mod
 stri  0          7
 lodi  0          9
 ldci        1024
i 1320
 mod
 stri  0          6
 lodi  0          7
 ldci           2
 geqi
 fjp       l 181
 lodi  0          6
 lodi  0         13
 adi
 stri  0          6
l 181
i 1330
 lodi  0          7
 odd
 fjp       l 182
 lodi  0          6
 stri  0          5
 ujp       l 183
l 182
 lodi  0          6
 ldci           0
 geqi
 lodi  0          6
i 1340
 ldci         512
 leqi
 and
 fjp       l 184
 lao       18111
 lodi  0          6
 chki  0        512
 ixa           1
 indi          0
 stri  0          5
i 1350
 ujp       l 185
l 184
 ldci           0
 stri  0          5
l 185
l 183
 lodi  0          8
 ujp       l 186
l 188
 lodi  0          5
 stri  0         14
 ujp       l 187
l 189
 lodi  0          6
 ldci           0
i 1360
 geqi
 lodi  0          6
 ldci         512
 leqi
 and
 fjp       l 190
 lao       18111
 lodi  0          6
 chki  0        512
 ixa           1
i 1370
 lodi  0         14
 stoi
l 190
 ujp       l 187
l 191
 lodi  0         14
 lodi  0          5
 adi
 stri  0         14
 ujp       l 187
l 192
 lodi  0         14
 lodi  0          5
i 1380
 sbi
 stri  0         14
 ujp       l 187
l 193
 lodi  0         14
 lodi  0          5
 mpi
 stri  0         14
 ujp       l 187
l 194
 lodi  0          5
 ldci           0
i 1390
 equi
 fjp       l 195
 lda   1       6
 csp         wln
 lca'*** division by zero at                                                                                                                                                                                 '
 ldci          23
 ldci          23
 lda   1       6
 csp         wrs
 lodi  0         12
i 1400
 ldci           1
 sbi
 ldci           5
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 ldcb           0
 chkb  0          1
 strb  0         15
i 1410
 ujp       l 196
l 195
 lodi  0         14
 lodi  0          5
 dvi
 stri  0         14
l 196
 ujp       l 187
l 197
 lodi  0          5
 ldci           0
 leqi
 fjp       l 198
i 1420
 lda   1       6
 csp         wln
 lca'*** bad modulus at                                                                                                                                                                                      '
 ldci          18
 ldci          18
 lda   1       6
 csp         wrs
 lodi  0         12
 ldci           1
 sbi
i 1430
 ldci           5
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 ldcb           0
 chkb  0          1
 strb  0         15
 ujp       l 199
l 198
 lodi  0         14
i 1440
 lodi  0          5
 mod
 stri  0         14
l 199
 ujp       l 187
l 200
 lodi  0          5
 stri  0         13
 ujp       l 187
l 201
 lodi  0          6
 ldci           0
 geqi
i 1450
 lodi  0          6
 ldci         512
 leqi
 and
 fjp       l 202
 lao       18111
 lodi  0          6
 chki  0        512
 ixa           1
 lodi  0         13
i 1460
 stoi
l 202
 ujp       l 187
l 203
 lodi  0         13
 ldci           1
 adi
 stri  0         13
 ujp       l 187
l 204
 lodi  0         13
 ldci           1
 sbi
i 1470
 stri  0         13
 ujp       l 187
l 205
 lodi  0         13
 lodi  0          5
 sbi
 stri  0         14
 ujp       l 187
l 206
 lodi  0          6
 stri  0         12
 ujp       l 187
l 207
i 1480
 lodi  0         14
 ldci           0
 equi
 fjp       l 208
 lodi  0          6
 stri  0         12
l 208
 ujp       l 187
l 209
 lodi  0         14
 ldci           0
 neqi
i 1490
 fjp       l 210
 lodi  0          6
 stri  0         12
l 210
 ujp       l 187
l 211
 lodi  0         14
 ldci           0
 lesi
 fjp       l 212
 lodi  0          6
 stri  0         12
l 212
i 1500
 ujp       l 187
l 213
 lodi  0         14
 ldci           0
 grti
 fjp       l 214
 lodi  0          6
 stri  0         12
l 214
 ujp       l 187
l 215
 lodi  0         11
 ldci          32
i 1510
 geqi
 fjp       l 216
 lda   1       6
 csp         wln
 lca'*** stack overflow at                                                                                                                                                                                   '
 ldci          21
 ldci          21
 lda   1       6
 csp         wrs
 lodi  0         12
i 1520
 ldci           1
 sbi
 ldci           5
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 ldcb           0
 chkb  0          1
 strb  0         15
i 1530
 ujp       l 217
l 216
 lodi  0         11
 ldci           1
 adi
 stri  0         11
 lda   0      16
 lodi  0         11
 chki  1         32
 deci          1
 ixa           1
i 1540
 lodi  0         12
 stoi
 lodi  0          6
 stri  0         12
l 217
 ujp       l 187
l 218
 lodi  0         11
 ldci           0
 equi
 fjp       l 219
 ldcb           0
i 1550
 chkb  0          1
 strb  0         15
 ujp       l 220
l 219
 lda   0      16
 lodi  0         11
 chki  1         32
 deci          1
 ixa           1
 indi          0
 stri  0         12
i 1560
 lodi  0         11
 ldci           1
 sbi
 stri  0         11
l 220
 ujp       l 187
l 221
 lodi  0         14
 ldci           1
 lda   1       6
 csp         wri
 ldcc ' '
i 1570
 ldci           1
 lda   1       6
 csp         wrc
 ujp       l 187
l 222
 lodi  0         14
 ldci          10
 equi
 fjp       l 223
 lda   1       6
 csp         wln
i 1580
 ujp       l 224
l 223
 lodi  0         14
 ldci         256
 mod
 chr
 ldci           1
 lda   1       6
 csp         wrc
l 224
 ujp       l 187
l 225
 ldcb           0
i 1590
 chkb  0          1
 strb  0         15
 ujp       l 187
l 226
 lda   1       6
 csp         wln
 lca'*** not an instruction at                                                                                                                                                                               '
 ldci          25
 ldci          25
 lda   1       6
 csp         wrs
i 1600
 lodi  0         12
 ldci           1
 sbi
 ldci           5
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 ldcb           0
 chkb  0          1
i 1610
 strb  0         15
 ujp       l 187
l 186
 chki  0         25
 ldci           0
 sbi
 xjp       l 227
l 227
 ujp       l 226
 ujp       l 188
 ujp       l 189
 ujp       l 191
i 1620
 ujp       l 192
 ujp       l 193
 ujp       l 194
 ujp       l 197
 ujp       l 200
 ujp       l 201
 ujp       l 203
 ujp       l 204
 ujp       l 205
 ujp       l 206
i 1630
 ujp       l 207
 ujp       l 209
 ujp       l 211
 ujp       l 213
 ujp       l 215
 ujp       l 218
 ujp       l 221
 ujp       l 222
 ujp       l 225
 ujp       l 226
i 1640
 ujp       l 226
 ujp       l 226
l 187
l 180
 ujp       l 177
l 178
 lda   1       6
 csp         wln
 lca'halted after                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   1       6
 csp         wrs
i 1650
 lodi  0         10
 ldci           7
 lda   1       6
 csp         wri
 lca' steps, acc                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   1       6
 csp         wrs
 lodi  0         14
i 1660
 ldci           7
 lda   1       6
 csp         wri
 lca', x                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   1       6
 csp         wrs
 lodi  0         13
 ldci           5
i 1670
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 retp
l 175=         48
l 176=         10
l 228
 ent   1   l 229
 ent   2   l 230
 lao       18011
 ldci           1
 chki  1         25
i 1680
 deci          1
 ixa           4
 lca'lda                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci           2
 chki  1         25
 deci          1
 ixa           4
 lca'sta                                                                                                                                                                                                     '
i 1690
 mov           4
 lao       18011
 ldci           3
 chki  1         25
 deci          1
 ixa           4
 lca'add                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci           4
i 1700
 chki  1         25
 deci          1
 ixa           4
 lca'sub                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci           5
 chki  1         25
 deci          1
 ixa           4
i 1710
 lca'mul                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci           6
 chki  1         25
 deci          1
 ixa           4
 lca'div                                                                                                                                                                                                     '
 mov           4
 lao       18011
i 1720
 ldci           7
 chki  1         25
 deci          1
 ixa           4
 lca'mod                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci           8
 chki  1         25
 deci          1
i 1730
 ixa           4
 lca'ldx                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci           9
 chki  1         25
 deci          1
 ixa           4
 lca'stx                                                                                                                                                                                                     '
 mov           4
i 1740
 lao       18011
 ldci          10
 chki  1         25
 deci          1
 ixa           4
 lca'inx                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci          11
 chki  1         25
i 1750
 deci          1
 ixa           4
 lca'dex                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci          12
 chki  1         25
 deci          1
 ixa           4
 lca'cpx                                                                                                                                                                                                     '
i 1760
 mov           4
 lao       18011
 ldci          13
 chki  1         25
 deci          1
 ixa           4
 lca'jmp                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci          14
i 1770
 chki  1         25
 deci          1
 ixa           4
 lca'jz                                                                                                                                                                                                      '
 mov           4
 lao       18011
 ldci          15
 chki  1         25
 deci          1
 ixa           4
i 1780
 lca'jnz                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci          16
 chki  1         25
 deci          1
 ixa           4
 lca'jn                                                                                                                                                                                                      '
 mov           4
 lao       18011
i 1790
 ldci          17
 chki  1         25
 deci          1
 ixa           4
 lca'jp                                                                                                                                                                                                      '
 mov           4
 lao       18011
 ldci          18
 chki  1         25
 deci          1
i 1800
 ixa           4
 lca'call                                                                                                                                                                                                    '
 mov           4
 lao       18011
 ldci          19
 chki  1         25
 deci          1
 ixa           4
 lca'ret                                                                                                                                                                                                     '
 mov           4
i 1810
 lao       18011
 ldci          20
 chki  1         25
 deci          1
 ixa           4
 lca'out                                                                                                                                                                                                     '
 mov           4
 lao       18011
 ldci          21
 chki  1         25
i 1820
 deci          1
 ixa           4
 lca'outc                                                                                                                                                                                                    '
 mov           4
 lao       18011
 ldci          22
 chki  1         25
 deci          1
 ixa           4
 lca'hlt                                                                                                                                                                                                     '
i 1830
 mov           4
 lao       18011
 ldci          23
 chki  1         25
 deci          1
 ixa           4
 lca'dw                                                                                                                                                                                                      '
 mov           4
 lao       18011
 ldci          24
i 1840
 chki  1         25
 deci          1
 ixa           4
 lca'ds                                                                                                                                                                                                      '
 mov           4
 lao       18011
 ldci          25
 chki  1         25
 deci          1
 ixa           4
i 1850
 lca'equ                                                                                                                                                                                                     '
 mov           4
 ldci           0
 sroi      18626
 ldci         512
 stri  0      18725
l 231
 ldoi      18626
 lodi  0      18725
 leqi
 fjp       l 232
i 1860
 lao       18111
 ldoi      18626
 chki  0        512
 ixa           1
 ldci           0
 stoi
 ldoi      18626
 inci          1
 sroi      18626
 ujp       l 231
l 232
i 1870
 ldci           0
 sroi      17409
l 233
 lao           5
 eof
 not
 ldoi      17409
 ldci         120
 lesi
 and
 fjp       l 234
i 1880
 ldoi      17409
 ldci           1
 adi
 sroi      17409
 ldci           0
 sroi      18625
 ldcb           0
 chkb  0          1
 srob      18706
l 235
 lao           5
i 1890
 csp         eln
 not
 fjp       l 236
 lao       18705
 lda   0       5
 csp         rdc
 ldoi      18625
 ldci          72
 lesi
 fjp       l 237
i 1900
 ldoi      18625
 ldci           1
 adi
 sroi      18625
 lao        8649
 ldoi      17409
 chki  1        120
 deci          1
 ixa          72
 ldoi      18625
i 1910
 chki  1         72
 deci          1
 ixa           1
 ldoc      18705
 chkc  0        255
 stoc
 ldob      18706
 fjp       l 238
 lao           9
 ldoi      17409
i 1920
 chki  1        120
 deci          1
 ixa          72
 ldoi      18625
 chki  1         72
 deci          1
 ixa           1
 ldoc      18705
 chkc  0        255
 stoc
i 1930
 ujp       l 239
l 238
 lao           9
 ldoi      17409
 chki  1        120
 deci          1
 ixa          72
 ldoi      18625
 chki  1         72
 deci          1
 ixa           1
i 1940
 mst           0
 ldoc      18705
 chkc  0        255
 cup   1   l   7
 chkc  0        255
 stoc
l 239
 ldoc      18705
 ldcc '''
 equc
 fjp       l 240
i 1950
 ldob      18706
 not
 chkb  0          1
 srob      18706
l 240
l 237
 ujp       l 235
l 236
 lda   0       5
 csp         rln
 lao       17289
 ldoi      17409
 chki  1        120
i 1960
 deci          1
 ixa           1
 ldoi      18625
 stoi
 ldoi      18625
 ldci           1
 adi
 sroi      18624
 ldci          72
 stri  0      18725
l 241
i 1970
 ldoi      18624
 lodi  0      18725
 leqi
 fjp       l 242
 lao           9
 ldoi      17409
 chki  1        120
 deci          1
 ixa          72
 ldoi      18624
i 1980
 chki  1         72
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
 ldoi      18624
 inci          1
 sroi      18624
 ujp       l 241
l 242
i 1990
 ujp       l 233
l 234
 ldci           0
 sroi      18010
 ldci           0
 sroi      18627
 mst           0
 cup   0   l 165
 lda   0       6
 csp         wln
 lca'symbols:                                                                                                                                                                                                '
i 2000
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi      18626
 ldoi      18010
 stri  0      18725
l 243
i 2010
 ldoi      18626
 lodi  0      18725
 leqi
 fjp       l 244
 lca'                                                                                                                                                                                                        '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 mst           0
i 2020
 lao       17410
 ldoi      18626
 chki  1         60
 deci          1
 ixa           8
 ldci          10
 cup   2   l  61
 lao       17890
 ldoi      18626
 chki  1         60
i 2030
 deci          1
 ixa           1
 indi          0
 ldci           6
 lda   0       6
 csp         wri
 ldoi      18626
 ldci           4
 mod
 ldci           0
i 2040
 equi
 fjp       l 245
 lda   0       6
 csp         wln
l 245
 ldoi      18626
 inci          1
 sroi      18626
 ujp       l 243
l 244
 ldoi      18010
 ldci           4
i 2050
 mod
 ldci           0
 neqi
 fjp       l 246
 lda   0       6
 csp         wln
l 246
 ldoi      18627
 ldci           0
 grti
 fjp       l 247
i 2060
 ldoi      18627
 ldci           1
 lda   0       6
 csp         wri
 lca' errors: not run                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   0       6
 csp         wrs
 lda   0       6
i 2070
 csp         wln
 ujp       l 248
l 247
 lca'running                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 mst           0
i 2080
 cup   0   l 174
l 248
 retp
l 229=      18726
l 230=         11
q
i    0
 mst           0
 cup   0   l 228
 stp
q
