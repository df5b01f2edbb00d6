l   3
 ent   1   l   4
 ent   2   l   5
 ldoi       1168
 ldci      127773
 dvi
 stri  0          7
 ldoi       1168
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
 sroi       1168
 ldoi       1168
 ldci           0
 leqi
 fjp       l   6
 ldoi       1168
 ldci  2147483647
 adi
 sroi       1168
l   6
 ldoi       1168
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
 lao           9
 ldoi        206
 chki  0         64
 ixa           2
i   40
 lodi  0          5
 chki  0         13
 stoi
 lao           9
 ldoi        206
 chki  0         64
 ixa           2
 inca          1
 lodi  0          6
 stoi
i   50
 ldoi        206
 ldci           1
 adi
 sroi        206
 retp
l   8=          7
l   9=          7
l  10
 ent   1   l  11
 ent   2   l  12
 ldci           0
 stri  0          7
 ldci           0
i   60
 stri  0          6
 ldcb           1
 chkb  0          1
 strb  0          8
l  13
 lodb  0          8
 fjp       l  14
 ldoi        205
 ldci           1
 adi
 sroi        205
i   70
 lao           9
 lodi  0          7
 chki  0         64
 ixa           2
 stra  0          9
 lodi  0          7
 ldci           1
 adi
 stri  0          7
 loda  0          9
i   80
 indi          0
 ordi
 ujp       l  15
l  17
 lodi  0          6
 ldci           1
 adi
 stri  0          6
 lao         155
 lodi  0          6
 chki  1         50
i   90
 deci          1
 ixa           1
 loda  0          9
 indi          1
 stoi
 ujp       l  16
l  18
 lodi  0          6
 ldci           1
 adi
 stri  0          6
i  100
 lao         155
 lodi  0          6
 chki  1         50
 deci          1
 ixa           1
 lao         139
 loda  0          9
 indi          1
 chki  0         15
 ixa           1
i  110
 indi          0
 stoi
 ujp       l  16
l  19
 lao         139
 loda  0          9
 indi          1
 chki  0         15
 ixa           1
 lao         155
 lodi  0          6
i  120
 chki  1         50
 deci          1
 ixa           1
 indi          0
 stoi
 lodi  0          6
 ldci           1
 sbi
 stri  0          6
 ujp       l  16
l  20
i  130
 lodi  0          6
 ldci           1
 sbi
 stri  0          6
 lao         155
 lodi  0          6
 chki  1         50
 deci          1
 ixa           1
 lao         155
i  140
 lodi  0          6
 chki  1         50
 deci          1
 ixa           1
 indi          0
 lao         155
 lodi  0          6
 ldci           1
 adi
 chki  1         50
i  150
 deci          1
 ixa           1
 indi          0
 adi
 stoi
 ujp       l  16
l  21
 lodi  0          6
 ldci           1
 sbi
 stri  0          6
i  160
 lao         155
 lodi  0          6
 chki  1         50
 deci          1
 ixa           1
 lao         155
 lodi  0          6
 chki  1         50
 deci          1
 ixa           1
i  170
 indi          0
 lao         155
 lodi  0          6
 ldci           1
 adi
 chki  1         50
 deci          1
 ixa           1
 indi          0
 sbi
i  180
 stoi
 ujp       l  16
l  22
 lodi  0          6
 ldci           1
 sbi
 stri  0          6
 lao         155
 lodi  0          6
 chki  1         50
 deci          1
i  190
 ixa           1
 lao         155
 lodi  0          6
 chki  1         50
 deci          1
 ixa           1
 indi          0
 lao         155
 lodi  0          6
 ldci           1
i  200
 adi
 chki  1         50
 deci          1
 ixa           1
 indi          0
 mpi
 stoi
 ujp       l  16
l  23
 lodi  0          6
 ldci           1
i  210
 sbi
 stri  0          6
 lao         155
 lodi  0          6
 chki  1         50
 deci          1
 ixa           1
 lao         155
 lodi  0          6
 chki  1         50
i  220
 deci          1
 ixa           1
 indi          0
 lao         155
 lodi  0          6
 ldci           1
 adi
 chki  1         50
 deci          1
 ixa           1
i  230
 indi          0
 dvi
 stoi
 ujp       l  16
l  24
 lodi  0          6
 ldci           1
 sbi
 stri  0          6
 lao         155
 lodi  0          6
i  240
 chki  1         50
 deci          1
 ixa           1
 lao         155
 lodi  0          6
 chki  1         50
 deci          1
 ixa           1
 indi          0
 lao         155
i  250
 lodi  0          6
 ldci           1
 adi
 chki  1         50
 deci          1
 ixa           1
 indi          0
 mod
 stoi
 ujp       l  16
l  25
i  260
 loda  0          9
 indi          1
 stri  0          7
 ujp       l  16
l  26
 lao         155
 lodi  0          6
 chki  1         50
 deci          1
 ixa           1
 indi          0
i  270
 stri  0          5
 lodi  0          6
 ldci           1
 sbi
 stri  0          6
 lodi  0          5
 ldci           0
 equi
 fjp       l  27
 loda  0          9
i  280
 indi          1
 stri  0          7
l  27
 ujp       l  16
l  28
 lodi  0          6
 ldci           2
 sbi
 stri  0          6
 lao         155
 lodi  0          6
 ldci           1
i  290
 adi
 chki  1         50
 deci          1
 ixa           1
 indi          0
 lao         155
 lodi  0          6
 ldci           2
 adi
 chki  1         50
i  300
 deci          1
 ixa           1
 indi          0
 lesi
 fjp       l  29
 loda  0          9
 indi          1
 stri  0          7
l  29
 ujp       l  16
l  30
 lao         139
i  310
 loda  0          9
 indi          1
 chki  0         15
 ixa           1
 lao         139
 loda  0          9
 indi          1
 chki  0         15
 ixa           1
 indi          0
i  320
 ldci           1
 adi
 stoi
 ujp       l  16
l  31
 lodi  0          6
 ldci           1
 adi
 stri  0          6
 lao         155
 lodi  0          6
i  330
 chki  1         50
 deci          1
 ixa           1
 lao         155
 lodi  0          6
 ldci           1
 sbi
 chki  1         50
 deci          1
 ixa           1
i  340
 indi          0
 stoi
 ujp       l  16
l  32
 ldcb           0
 chkb  0          1
 strb  0          8
 ujp       l  16
l  15
 chki  0         13
 ldci           0
 sbi
i  350
 xjp       l  33
l  33
 ujp       l  17
 ujp       l  18
 ujp       l  19
 ujp       l  20
 ujp       l  21
 ujp       l  22
 ujp       l  23
 ujp       l  24
 ujp       l  25
i  360
 ujp       l  26
 ujp       l  28
 ujp       l  32
 ujp       l  30
 ujp       l  31
l  16
 ujp       l  13
l  14
 retp
l  11=         10
l  12=         11
l  34
 ent   1   l  35
 ent   2   l  36
 ldci           0
i  370
 sroi        206
 mst           1
 ldci           0
 chki  0         13
 ldci           2
 cup   2   l   7
 mst           1
 ldci           2
 chki  0         13
 ldci           1
i  380
 cup   2   l   7
 mst           1
 ldci           0
 chki  0         13
 ldci           0
 cup   2   l   7
 mst           1
 ldci           2
 chki  0         13
 ldci           3
i  390
 cup   2   l   7
 mst           1
 ldci           0
 chki  0         13
 ldci           0
 cup   2   l   7
 mst           1
 ldci           2
 chki  0         13
 ldci           4
i  400
 cup   2   l   7
 mst           1
 ldci           1
 chki  0         13
 ldci           1
 cup   2   l   7
 mst           1
 ldci           1
 chki  0         13
 ldci           0
i  410
 cup   2   l   7
 mst           1
 ldci          10
 chki  0         13
 ldci          11
 cup   2   l   7
 mst           1
 ldci           8
 chki  0         13
 ldci          40
i  420
 cup   2   l   7
 mst           1
 ldci          11
 chki  0         13
 ldci           0
 cup   2   l   7
 mst           1
 ldci           0
 chki  0         13
 ldci           2
i  430
 cup   2   l   7
 mst           1
 ldci           2
 chki  0         13
 ldci           2
 cup   2   l   7
 mst           1
 ldci           1
 chki  0         13
 ldci           2
i  440
 cup   2   l   7
 mst           1
 ldci           1
 chki  0         13
 ldci           2
 cup   2   l   7
 mst           1
 ldci           5
 chki  0         13
 ldci           0
i  450
 cup   2   l   7
 mst           1
 ldci           1
 chki  0         13
 ldci           1
 cup   2   l   7
 mst           1
 ldci           0
 chki  0         13
 ldci           1
i  460
 cup   2   l   7
 mst           1
 ldci           3
 chki  0         13
 ldci           0
 cup   2   l   7
 mst           1
 ldci          10
 chki  0         13
 ldci          21
i  470
 cup   2   l   7
 mst           1
 ldci           8
 chki  0         13
 ldci          30
 cup   2   l   7
 mst           1
 ldci           1
 chki  0         13
 ldci           1
i  480
 cup   2   l   7
 mst           1
 ldci           1
 chki  0         13
 ldci           2
 cup   2   l   7
 mst           1
 ldci           7
 chki  0         13
 ldci           0
i  490
 cup   2   l   7
 mst           1
 ldci           9
 chki  0         13
 ldci          36
 cup   2   l   7
 mst           1
 ldci          12
 chki  0         13
 ldci           2
i  500
 cup   2   l   7
 mst           1
 ldci           8
 chki  0         13
 ldci          13
 cup   2   l   7
 mst           1
 ldci          11
 chki  0         13
 ldci           0
i  510
 cup   2   l   7
 mst           1
 ldci          11
 chki  0         13
 ldci           0
 cup   2   l   7
 mst           1
 ldci          11
 chki  0         13
 ldci           0
i  520
 cup   2   l   7
 mst           1
 ldci          12
 chki  0         13
 ldci           3
 cup   2   l   7
 mst           1
 ldci           1
 chki  0         13
 ldci           4
i  530
 cup   2   l   7
 mst           1
 ldci           1
 chki  0         13
 ldci           1
 cup   2   l   7
 mst           1
 ldci           3
 chki  0         13
 ldci           0
i  540
 cup   2   l   7
 mst           1
 ldci           2
 chki  0         13
 ldci           4
 cup   2   l   7
 mst           1
 ldci          11
 chki  0         13
 ldci           0
i  550
 cup   2   l   7
 mst           1
 ldci          12
 chki  0         13
 ldci           1
 cup   2   l   7
 mst           1
 ldci           8
 chki  0         13
 ldci           6
i  560
 cup   2   l   7
 mst           1
 ldci          11
 chki  0         13
 ldci           0
 cup   2   l   7
 mst           1
 ldci          11
 chki  0         13
 ldci           0
i  570
 cup   2   l   7
 mst           1
 ldci          11
 chki  0         13
 ldci           0
 cup   2   l   7
 retp
l  35=          5
l  36=         87
l  37
 ent   1   l  38
 ent   2   l  39
 lao           9
i  580
 ldci          35
 chki  0         64
 ixa           2
 ldci           8
 chki  0         13
 stoi
 lao           9
 ldci          35
 chki  0         64
 ixa           2
i  590
 inca          1
 ldci          36
 stoi
 retp
l  38=          5
l  39=          7
l  40
 ent   1   l  41
 ent   2   l  42
 ldci           1
 stri  0          8
 ldci           8
 stri  0          9
l  43
i  600
 lodi  0          8
 lodi  0          9
 leqi
 fjp       l  44
 ldci           1
 stri  0          7
 ldci           8
 stri  0         10
l  45
 lodi  0          7
 lodi  0         10
i  610
 leqi
 fjp       l  46
 ldci           0
 stri  0          5
 ldci           1
 stri  0          6
 ldci           8
 stri  0         11
l  47
 lodi  0          6
 lodi  0         11
i  620
 leqi
 fjp       l  48
 lodi  0          5
 lao         335
 lodi  0          8
 chki  1          8
 deci          1
 ixa           8
 lodi  0          6
 chki  1          8
i  630
 deci          1
 ixa           1
 indi          0
 lao         271
 lodi  0          6
 chki  1          8
 deci          1
 ixa           8
 lodi  0          7
 chki  1          8
i  640
 deci          1
 ixa           1
 indi          0
 mpi
 adi
 stri  0          5
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  47
l  48
i  650
 lao         207
 lodi  0          8
 chki  1          8
 deci          1
 ixa           8
 lodi  0          7
 chki  1          8
 deci          1
 ixa           1
 lodi  0          5
i  660
 ldci       10007
 mod
 stoi
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  45
l  46
 lodi  0          8
 inci          1
 stri  0          8
i  670
 ujp       l  43
l  44
 retp
l  41=         12
l  42=          9
l  49
 ent   1   l  50
 ent   2   l  51
 lao         999
 lodi  0          5
 ldci         101
 mod
 chki  0        101
 ixa           1
i  680
 indi          0
 stri  0          6
l  52
 lodi  0          6
 ldci           0
 neqi
 fjp       l  53
 lao         399
 lodi  0          6
 chki  1        200
 deci          1
i  690
 ixa           3
 indi          2
 lodi  0          5
 equi
 fjp       l  54
 lodi  0          6
 stri  0          0
 ldci           0
 stri  0          6
 ujp       l  55
l  54
i  700
 lao         399
 lodi  0          6
 chki  1        200
 deci          1
 ixa           3
 indi          0
 stri  0          6
 ldci           0
 stri  0          0
l  55
 ujp       l  52
l  53
i  710
 lao         999
 lodi  0          5
 ldci         101
 mod
 chki  0        101
 ixa           1
 indi          0
 ldci           0
 equi
 fjp       l  56
i  720
 ldci           0
 stri  0          0
l  56
 reti
l  50=          7
l  51=          8
l  57
 ent   1   l  58
 ent   2   l  59
 ldci           0
 stri  0         31
 ldci           1
 stri  0         32
 lodi  0          5
i  730
 stri  0         33
l  60
 lodi  0         32
 lodi  0         33
 leqi
 fjp       l  61
 lda   0       6
 lodi  0         32
 chki  1         20
 deci          1
 ixa           1
i  740
 ldci           2
 mst           1
 ldci           4
 cup   1   l   3
 adi
 stoi
 lodi  0         31
 lda   0       6
 lodi  0         32
 chki  1         20
i  750
 deci          1
 ixa           1
 indi          0
 adi
 stri  0         31
 lodi  0         32
 inci          1
 stri  0         32
 ujp       l  60
l  61
 lodi  0          5
i  760
 ldci           1
 sbi
 stri  0         30
 ldci          60
 lodi  0         31
 sbi
 stri  0         29
 ldci           1
 stri  0         28
 ldci           1
i  770
 stri  0         32
 lodi  0          5
 stri  0         33
l  62
 lodi  0         32
 lodi  0         33
 leqi
 fjp       l  63
 ldci           1
 stri  0         27
 lda   0       6
i  780
 lodi  0         32
 chki  1         20
 deci          1
 ixa           1
 indi          0
 stri  0         34
l  64
 lodi  0         27
 lodi  0         34
 leqi
 fjp       l  65
i  790
 lao        1101
 lodi  0         28
 chki  1         60
 deci          1
 ixa           1
 ldcc 'a'
 ordc
 lodi  0         32
 lodi  0         27
 adi
i  800
 ldci          26
 mod
 adi
 chr
 chkc  0        255
 stoc
 lodi  0         28
 ldci           1
 adi
 stri  0         28
i  810
 lodi  0         27
 inci          1
 stri  0         27
 ujp       l  64
l  65
 lodi  0         32
 lodi  0         30
 leqi
 fjp       l  66
 lodi  0         29
 lodi  0         30
i  820
 dvi
 stri  0         26
 lodi  0         32
 lodi  0         29
 lodi  0         30
 mod
 leqi
 fjp       l  67
 lodi  0         26
 ldci           1
i  830
 adi
 stri  0         26
l  67
 ldci           1
 stri  0         27
 lodi  0         26
 stri  0         34
l  68
 lodi  0         27
 lodi  0         34
 leqi
 fjp       l  69
i  840
 lao        1101
 lodi  0         28
 chki  1         60
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
 lodi  0         28
 ldci           1
i  850
 adi
 stri  0         28
 lodi  0         27
 inci          1
 stri  0         27
 ujp       l  68
l  69
l  66
 lodi  0         32
 inci          1
 stri  0         32
 ujp       l  62
l  63
l  70
i  860
 lodi  0         28
 ldci          60
 leqi
 fjp       l  71
 lao        1101
 lodi  0         28
 chki  1         60
 deci          1
 ixa           1
 ldcc '.'
i  870
 chkc  0        255
 stoc
 lodi  0         28
 ldci           1
 adi
 stri  0         28
 ujp       l  70
l  71
 retp
l  58=         35
l  59=          9
l  72
 ent   1   l  73
 ent   2   l  74
i  880
 ldci        2024
 sroi       1168
 ldci           0
 sroi       1162
 ldci           0
 sroi       1161
 mst           0
 cup   0   l  34
 mst           0
 cup   0   l  37
i  890
 ldci           1
 sroi       1164
 ldci           2
 stri  0       1169
l  75
 ldoi       1164
 lodi  0       1169
 leqi
 fjp       l  76
 ldci           0
 sroi        205
i  900
 lao         139
 ldci           0
 chki  0         15
 ixa           1
 ldci         500
 ldoi       1164
 adi
 stoi
 mst           0
 cup   0   l  10
i  910
 ldoi       1162
 lao         139
 ldci           3
 chki  0         15
 ixa           1
 indi          0
 adi
 sroi       1162
 ldoi       1164
 ldci           2
i  920
 equi
 fjp       l  77
 lca'vm: primes below                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   0       6
 csp         wrs
 lao         139
 ldci           0
 chki  0         15
i  930
 ixa           1
 indi          0
 ldci           5
 lda   0       6
 csp         wri
 ldcc ':'
 ldci           1
 lda   0       6
 csp         wrc
 lao         139
i  940
 ldci           3
 chki  0         15
 ixa           1
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lca' sum                                                                                                                                                                                                    '
 ldci           4
 ldci           4
i  950
 lda   0       6
 csp         wrs
 lao         139
 ldci           4
 chki  0         15
 ixa           1
 indi          0
 ldci           8
 lda   0       6
 csp         wri
i  960
 lca' steps                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 ldoi        205
 ldci           8
 lda   0       6
 csp         wri
 lda   0       6
i  970
 csp         wln
l  77
 ldoi       1164
 inci          1
 sroi       1164
 ujp       l  75
l  76
 ldci           1
 sroi       1167
 ldci           8
 stri  0       1169
l  78
 ldoi       1167
i  980
 lodi  0       1169
 leqi
 fjp       l  79
 ldci           1
 sroi       1166
 ldci           8
 stri  0       1170
l  80
 ldoi       1166
 lodi  0       1170
 leqi
i  990
 fjp       l  81
 lao         335
 ldoi       1167
 chki  1          8
 deci          1
 ixa           8
 ldoi       1166
 chki  1          8
 deci          1
 ixa           1
i 1000
 mst           0
 ldci         100
 cup   1   l   3
 stoi
 lao         271
 ldoi       1167
 chki  1          8
 deci          1
 ixa           8
 ldoi       1166
i 1010
 chki  1          8
 deci          1
 ixa           1
 mst           0
 ldci         100
 cup   1   l   3
 stoi
 ldoi       1166
 inci          1
 sroi       1166
i 1020
 ujp       l  80
l  81
 ldoi       1167
 inci          1
 sroi       1167
 ujp       l  78
l  79
 ldci           1
 sroi       1164
 ldci           4
 stri  0       1169
l  82
 ldoi       1164
i 1030
 lodi  0       1169
 leqi
 fjp       l  83
 mst           0
 cup   0   l  40
 lao         335
 lao         207
 mov          64
 ldoi       1164
 inci          1
i 1040
 sroi       1164
 ujp       l  82
l  83
 ldci           0
 sroi       1165
 ldci           1
 sroi       1167
 ldci           8
 stri  0       1169
l  84
 ldoi       1167
 lodi  0       1169
i 1050
 leqi
 fjp       l  85
 ldoi       1165
 lao         207
 ldoi       1167
 chki  1          8
 deci          1
 ixa           8
 ldoi       1167
 chki  1          8
i 1060
 deci          1
 ixa           1
 indi          0
 adi
 lao         207
 ldoi       1167
 chki  1          8
 deci          1
 ixa           8
 ldci           8
i 1070
 ldci           1
 adi
 ldoi       1167
 sbi
 chki  1          8
 deci          1
 ixa           1
 indi          0
 adi
 ldci       10007
i 1080
 mod
 sroi       1165
 ldoi       1167
 inci          1
 sroi       1167
 ujp       l  84
l  85
 lca'matrix trace                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
i 1090
 csp         wrs
 ldoi       1165
 ldci           6
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           1
 sroi       1164
 ldci           2
i 1100
 stri  0       1169
l  86
 ldoi       1164
 lodi  0       1169
 leqi
 fjp       l  87
 ldci           0
 sroi       1167
 ldci         101
 stri  0       1170
l  88
 ldoi       1167
i 1110
 lodi  0       1170
 leqi
 fjp       l  89
 lao         999
 ldoi       1167
 chki  0        101
 ixa           1
 ldci           0
 stoi
 ldoi       1167
i 1120
 inci          1
 sroi       1167
 ujp       l  88
l  89
 ldci           1
 sroi       1167
 ldci         200
 stri  0       1170
l  90
 ldoi       1167
 lodi  0       1170
 leqi
i 1130
 fjp       l  91
 lao         399
 ldoi       1167
 chki  1        200
 deci          1
 ixa           3
 inca          2
 mst           0
 ldci       50000
 cup   1   l   3
i 1140
 stoi
 lao         399
 ldoi       1167
 chki  1        200
 deci          1
 ixa           3
 inca          1
 ldoi       1167
 stoi
 lao         399
i 1150
 ldoi       1167
 chki  1        200
 deci          1
 ixa           3
 lao         999
 lao         399
 ldoi       1167
 chki  1        200
 deci          1
 ixa           3
i 1160
 indi          2
 ldci         101
 mod
 chki  0        101
 ixa           1
 indi          0
 stoi
 lao         999
 lao         399
 ldoi       1167
i 1170
 chki  1        200
 deci          1
 ixa           3
 indi          2
 ldci         101
 mod
 chki  0        101
 ixa           1
 ldoi       1167
 stoi
i 1180
 ldoi       1167
 inci          1
 sroi       1167
 ujp       l  90
l  91
 ldci           0
 sroi       1163
 ldci           1
 sroi       1167
 ldci         200
 stri  0       1170
l  92
i 1190
 ldoi       1167
 lodi  0       1170
 leqi
 fjp       l  93
 mst           0
 mst           0
 ldci       50000
 cup   1   l   3
 cup   1   l  49
 ldci           0
i 1200
 neqi
 fjp       l  94
 ldoi       1163
 ldci           1
 adi
 sroi       1163
l  94
 ldoi       1167
 inci          1
 sroi       1167
 ujp       l  92
l  93
i 1210
 ldoi       1161
 ldoi       1163
 adi
 sroi       1161
 ldoi       1164
 inci          1
 sroi       1164
 ujp       l  86
l  87
 lca'hash: found                                                                                                                                                                                             '
 ldci          11
i 1220
 ldci          11
 lda   0       6
 csp         wrs
 ldoi       1161
 ldci           6
 lda   0       6
 csp         wri
 lca' of                                                                                                                                                                                                     '
 ldci           3
 ldci           3
i 1230
 lda   0       6
 csp         wrs
 ldci          12
 ldci         200
 mpi
 ldci           6
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i 1240
 ldci           1
 sroi       1164
 ldci         200
 stri  0       1169
l  95
 ldoi       1164
 lodi  0       1169
 leqi
 fjp       l  96
 mst           0
 ldci           5
i 1250
 ldoi       1164
 ldci           6
 mod
 adi
 cup   1   l  57
 ldoi       1164
 ldci        1500
 mod
 ldci           0
 equi
i 1260
 fjp       l  97
 ldcc '['
 ldci           1
 lda   0       6
 csp         wrc
 lao        1101
 ldci          60
 ldci          60
 lda   0       6
 csp         wrs
i 1270
 ldcc ']'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
l  97
 ldoi       1164
 inci          1
 sroi       1164
 ujp       l  95
l  96
i 1280
 lca'total                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi       1162
 ldci           8
 lda   0       6
 csp         wri
 lda   0       6
i 1290
 csp         wln
 retp
l  73=       1171
l  74=         10
q
i    0
 mst           0
 cup   0   l  72
 stp
q
