l   3
 ent   1   l   4
 ent   2   l   5
 lodi  0          5
 ldci          12
 lda   1       6
 csp         wri
 lodi  0          6
i   10
 ldci          12
 lda   1       6
 csp         wri
 lodi  0          5
 lodi  0          6
 dvi
 ldci          12
 lda   1       6
 csp         wri
 lodi  0          6
i   20
 ldci           0
 grti
 fjp       l   6
 lodi  0          5
 lodi  0          6
 mod
 ldci          12
 lda   1       6
 csp         wri
 ujp       l   7
l   6
i   30
 lca'           -                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   1       6
 csp         wrs
l   7
 lda   1       6
 csp         wln
 retp
l   4=          7
l   5=          9
l   8
 ent   1   l   9
 ent   2   l  10
i   40
 ldci           0
 stri  0          6
l  11
 lodi  0          5
 ldci           1
 neqi
 fjp       l  12
 lodi  0          5
 odd
 fjp       l  13
 ldci           3
i   50
 lodi  0          5
 mpi
 ldci           1
 adi
 stri  0          5
 ujp       l  14
l  13
 lodi  0          5
 ldci           2
 dvi
 stri  0          5
l  14
i   60
 lodi  0          6
 ldci           1
 adi
 stri  0          6
 ujp       l  11
l  12
 lodi  0          6
 stri  0          0
 reti
l   9=          7
l  10=          7
l  15
 ent   1   l  16
 ent   2   l  17
i   70
 ldci -2147483647
 ldci           1
 sbi
 sroi          9
 lca'limits                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 lda   0       6
i   80
 csp         wln
 ldci  2147483647
 ldci          10
 lda   0       6
 csp         wri
 ldci -2147483647
 ldci          10
 lda   0       6
 csp         wri
 ldoi          9
i   90
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci  2147483647
 ldci           1
 lda   0       6
 csp         wri
 ldcc ' '
i  100
 ldci           1
 lda   0       6
 csp         wrc
 ldoi          9
 ldci           1
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'wrap-around                                                                                                                                                                                             '
i  110
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci  2147483647
 sroi         15
 ldci           1
 sroi         14
i  120
 lca'big+1                                                                                                                                                                                                   '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi         15
 ldoi         14
 adi
 ldci          10
 lda   0       6
i  130
 csp         wri
 lda   0       6
 csp         wln
 lca'big+big                                                                                                                                                                                                 '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi         15
 ldoi         15
i  140
 adi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'big*2                                                                                                                                                                                                   '
 ldci          12
 ldci          12
 lda   0       6
i  150
 csp         wrs
 ldoi         15
 ldci           2
 mpi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'big*big                                                                                                                                                                                                 '
i  160
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi         15
 ldoi         15
 mpi
 ldci          10
 lda   0       6
 csp         wri
i  170
 lda   0       6
 csp         wln
 lca'big*3                                                                                                                                                                                                   '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldci           3
 ldci  2147483647
 mpi
i  180
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'small-1                                                                                                                                                                                                 '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
i  190
 ldoi          9
 ldci           1
 sbi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'small+small                                                                                                                                                                                             '
 ldci          12
i  200
 ldci          12
 lda   0       6
 csp         wrs
 ldoi          9
 ldoi          9
 adi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
i  210
 csp         wln
 lca'small*-1                                                                                                                                                                                                '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           1
 ngi
 mpi
i  220
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'-small                                                                                                                                                                                                  '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
i  230
 ldoi          9
 ngi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'abs(small)                                                                                                                                                                                              '
 ldci          12
 ldci          12
i  240
 lda   0       6
 csp         wrs
 ldoi          9
 abi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'abs(nbig)                                                                                                                                                                                               '
i  250
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldci -2147483647
 abi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
i  260
 csp         wln
 ldci       46341
 sroi         13
 lca'sqr(46340)                                                                                                                                                                                              '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi         13
 ldci           1
i  270
 sbi
 sqi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'sqr(46341)                                                                                                                                                                                              '
 ldci          12
 ldci          12
i  280
 lda   0       6
 csp         wrs
 ldoi         13
 sqi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'sqr(-46341)                                                                                                                                                                                             '
i  290
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi         13
 ngi
 sqi
 ldci          10
 lda   0       6
 csp         wri
i  300
 lda   0       6
 csp         wln
 ldci       65536
 sroi         13
 lca'sqr(65536)                                                                                                                                                                                              '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi         13
i  310
 sqi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'65536*65535                                                                                                                                                                                             '
 ldci          12
 ldci          12
 lda   0       6
i  320
 csp         wrs
 ldoi         13
 ldoi         13
 ldci           1
 sbi
 mpi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
i  330
 csp         wln
 ldci      100000
 sroi         13
 lca'100000^2                                                                                                                                                                                                '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi         13
 ldoi         13
i  340
 mpi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           1
 sroi         12
 ldci           1
 sroi         11
i  350
 ldci          40
 stri  0         29
l  18
 ldoi         11
 lodi  0         29
 leqi
 fjp       l  19
 ldoi         12
 ldci           3
 mpi
 sroi         12
i  360
 ldoi         11
 ldci           8
 mod
 ldci           0
 equi
 fjp       l  20
 lca'3^                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
i  370
 csp         wrs
 ldoi         11
 ldci           2
 lda   0       6
 csp         wri
 lca' =                                                                                                                                                                                                      '
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
i  380
 ldoi         12
 ldci          11
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
l  20
 ldoi         11
 inci          1
 sroi         11
 ujp       l  18
l  19
i  390
 ldci           1
 sroi         12
 ldci           1
 sroi         11
 ldci          33
 stri  0         29
l  21
 ldoi         11
 lodi  0         29
 leqi
 fjp       l  22
i  400
 ldoi         12
 ldoi         12
 adi
 sroi         12
 ldoi         11
 inci          1
 sroi         11
 ujp       l  21
l  22
 lca'2^33 wraps to                                                                                                                                                                                           '
 ldci          13
i  410
 ldci          13
 lda   0       6
 csp         wrs
 ldoi         12
 ldci           2
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           1
i  420
 sroi         12
 ldci           1
 sroi         11
 ldci          31
 stri  0         29
l  23
 ldoi         11
 lodi  0         29
 leqi
 fjp       l  24
 ldoi         12
i  430
 ldci           2
 mpi
 sroi         12
 ldoi         11
 inci          1
 sroi         11
 ujp       l  23
l  24
 lca'2^31 wraps to                                                                                                                                                                                           '
 ldci          13
 ldci          13
i  440
 lda   0       6
 csp         wrs
 ldoi         12
 ldci          12
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'small div 2                                                                                                                                                                                             '
 ldci          12
i  450
 ldci          12
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           2
 dvi
 ldci          10
 lda   0       6
 csp         wri
 lca'  small mod 7                                                                                                                                                                                           '
i  460
 ldci          14
 ldci          14
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           7
 mod
 ldci           1
 lda   0       6
 csp         wri
i  470
 lda   0       6
 csp         wln
 lca'small div -1                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           1
 ngi
i  480
 dvi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'big div -1                                                                                                                                                                                              '
 ldci          12
 ldci          12
 lda   0       6
i  490
 csp         wrs
 ldci  2147483647
 ldci           1
 ngi
 dvi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  500
 lca'div and mod                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lca'           p           q     p div q     p mod q                                                                                                                                                        '
 ldci          48
 ldci          48
i  510
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 mst           0
 ldci          17
 ldci           5
 cup   2   l   3
 mst           0
 ldci          17
i  520
 ngi
 ldci           5
 cup   2   l   3
 mst           0
 ldci          17
 ldci           5
 ngi
 cup   2   l   3
 mst           0
 ldci          17
i  530
 ngi
 ldci           5
 ngi
 cup   2   l   3
 mst           0
 ldci          15
 ldci           5
 cup   2   l   3
 mst           0
 ldci          15
i  540
 ngi
 ldci           5
 cup   2   l   3
 mst           0
 ldci          15
 ldci           5
 ngi
 cup   2   l   3
 mst           0
 ldci          15
i  550
 ngi
 ldci           5
 ngi
 cup   2   l   3
 mst           0
 ldci           0
 ldci           5
 cup   2   l   3
 mst           0
 ldci           0
i  560
 ldci           5
 ngi
 cup   2   l   3
 mst           0
 ldci           4
 ldci           5
 cup   2   l   3
 mst           0
 ldci           4
 ngi
i  570
 ldci           5
 cup   2   l   3
 mst           0
 ldci           1
 ldci           1
 cup   2   l   3
 mst           0
 ldci           1
 ngi
 ldci           1
i  580
 cup   2   l   3
 mst           0
 ldci           7
 ldci           1
 ngi
 cup   2   l   3
 mst           0
 ldci           7
 ngi
 ldci           1
i  590
 ngi
 cup   2   l   3
 mst           0
 ldci  2147483647
 ldci           2
 cup   2   l   3
 mst           0
 ldoi          9
 ldci           2
 cup   2   l   3
i  600
 mst           0
 ldci  2147483647
 ldci           2
 ngi
 cup   2   l   3
 mst           0
 ldoi          9
 ldci           2
 ngi
 cup   2   l   3
i  610
 mst           0
 ldci  2147483647
 ldci  2147483647
 cup   2   l   3
 mst           0
 ldoi          9
 ldci  2147483647
 cup   2   l   3
 mst           0
 ldoi          9
i  620
 ldoi          9
 cup   2   l   3
 mst           0
 ldci -2147483647
 ldci          10
 cup   2   l   3
 mst           0
 ldci   123456789
 ldci        1000
 cup   2   l   3
i  630
 lca'constant expressions (unary minus binds looser than div/mod)                                                                                                                                            '
 ldci          60
 ldci          60
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci          17
 ldci           5
 dvi
i  640
 ngi
 ldci          10
 lda   0       6
 csp         wri
 ldci          17
 ldci           5
 mod
 ngi
 ldci          10
 lda   0       6
i  650
 csp         wri
 ldci          17
 ngi
 ldci           5
 dvi
 ldci          10
 lda   0       6
 csp         wri
 ldci          17
 ldci           5
i  660
 ngi
 dvi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           7
 ldci           3
 sbi
i  670
 ldci           2
 sbi
 ldci          10
 lda   0       6
 csp         wri
 ldci         100
 ldci          10
 dvi
 ldci           5
 dvi
i  680
 ldci          10
 lda   0       6
 csp         wri
 ldci           2
 ldci           3
 mpi
 ldci           4
 mod
 ldci          10
 lda   0       6
i  690
 csp         wri
 ldci           2
 ldci           3
 mpi
 ngi
 ldci          10
 lda   0       6
 csp         wri
 ldci           7
 ngi
i  700
 ldci           2
 adi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'constants around the table limit of pint                                                                                                                                                                '
 ldci          40
 ldci          40
i  710
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci       26143
 ldci          10
 lda   0       6
 csp         wri
 ldci       26144
 ldci          10
i  720
 lda   0       6
 csp         wri
 ldci      -26144
 ldci          10
 lda   0       6
 csp         wri
 ldci       26143
 ldci           1
 adi
 ldci          10
i  730
 lda   0       6
 csp         wri
 ldci       26143
 ngi
 ldci           1
 sbi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
i  740
 csp         wln
 ldci       26144
 sroi         15
 ldci      -26144
 sroi         14
 ldoi         15
 ldci           1
 sbi
 ldci          10
 lda   0       6
i  750
 csp         wri
 ldoi         14
 ldci           1
 adi
 ldci          10
 lda   0       6
 csp         wri
 ldoi         15
 ldoi         14
 mpi
i  760
 ldci          10
 lda   0       6
 csp         wri
 ldci     1000000
 ldci     1000000
 mpi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
i  770
 csp         wln
 lca'odd, abs, sqr                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           3
 ngi
i  780
 sroi         11
 ldci           3
 stri  0         29
l  25
 ldoi         11
 lodi  0         29
 leqi
 fjp       l  26
 ldoi         11
 ldci           3
 lda   0       6
i  790
 csp         wri
 ldoi         11
 odd
 fjp       l  27
 lca' odd                                                                                                                                                                                                    '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ujp       l  28
l  27
i  800
 lca' even                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
l  28
 ldoi         11
 abi
 ldci           3
 lda   0       6
 csp         wri
i  810
 ldoi         11
 sqi
 ldci           3
 lda   0       6
 csp         wri
 ldoi         11
 ldci     1000003
 mpi
 abi
 ldci           9
i  820
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldoi         11
 inci          1
 sroi         11
 ujp       l  25
l  26
 ldoi          9
 odd
i  830
 fjp       l  29
 lca'small odd                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ujp       l  30
l  29
 lca'small even                                                                                                                                                                                              '
i  840
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  30
 ldci  2147483647
 odd
 fjp       l  31
 lca'big odd                                                                                                                                                                                                 '
i  850
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ujp       l  32
l  31
 lca'big even                                                                                                                                                                                                '
 ldci           8
 ldci           8
i  860
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  32
 lca'comparisons                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
i  870
 csp         wln
 lao          16
 ldci           1
 chki  1          8
 deci          1
 ixa           1
 ldoi          9
 stoi
 lao          16
 ldci           2
i  880
 chki  1          8
 deci          1
 ixa           1
 ldci -2147483647
 stoi
 lao          16
 ldci           3
 chki  1          8
 deci          1
 ixa           1
i  890
 ldci           1
 ngi
 stoi
 lao          16
 ldci           4
 chki  1          8
 deci          1
 ixa           1
 ldci           0
 stoi
i  900
 lao          16
 ldci           5
 chki  1          8
 deci          1
 ixa           1
 ldci           1
 stoi
 lao          16
 ldci           6
 chki  1          8
i  910
 deci          1
 ixa           1
 ldci           2
 stoi
 lao          16
 ldci           7
 chki  1          8
 deci          1
 ixa           1
 ldci  2147483647
i  920
 ldci           1
 sbi
 stoi
 lao          16
 ldci           8
 chki  1          8
 deci          1
 ixa           1
 ldci  2147483647
 stoi
i  930
 ldci           1
 sroi         11
 ldci           8
 stri  0         29
l  33
 ldoi         11
 lodi  0         29
 leqi
 fjp       l  34
 ldci           1
 sroi         10
i  940
 ldci           8
 stri  0         30
l  35
 ldoi         10
 lodi  0         30
 leqi
 fjp       l  36
 ldci           0
 sroi         13
 lao          16
 ldoi         11
i  950
 chki  1          8
 deci          1
 ixa           1
 indi          0
 lao          16
 ldoi         10
 chki  1          8
 deci          1
 ixa           1
 indi          0
i  960
 lesi
 fjp       l  37
 ldoi         13
 ldci           1
 adi
 sroi         13
l  37
 lao          16
 ldoi         11
 chki  1          8
 deci          1
i  970
 ixa           1
 indi          0
 lao          16
 ldoi         10
 chki  1          8
 deci          1
 ixa           1
 indi          0
 leqi
 fjp       l  38
i  980
 ldoi         13
 ldci           2
 adi
 sroi         13
l  38
 lao          16
 ldoi         11
 chki  1          8
 deci          1
 ixa           1
 indi          0
i  990
 lao          16
 ldoi         10
 chki  1          8
 deci          1
 ixa           1
 indi          0
 equi
 fjp       l  39
 ldoi         13
 ldci           4
i 1000
 adi
 sroi         13
l  39
 lao          16
 ldoi         11
 chki  1          8
 deci          1
 ixa           1
 indi          0
 lao          16
 ldoi         10
i 1010
 chki  1          8
 deci          1
 ixa           1
 indi          0
 neqi
 fjp       l  40
 ldoi         13
 ldci           8
 adi
 sroi         13
l  40
i 1020
 lao          16
 ldoi         11
 chki  1          8
 deci          1
 ixa           1
 indi          0
 lao          16
 ldoi         10
 chki  1          8
 deci          1
i 1030
 ixa           1
 indi          0
 geqi
 fjp       l  41
 ldoi         13
 ldci          16
 adi
 sroi         13
l  41
 lao          16
 ldoi         11
i 1040
 chki  1          8
 deci          1
 ixa           1
 indi          0
 lao          16
 ldoi         10
 chki  1          8
 deci          1
 ixa           1
 indi          0
i 1050
 grti
 fjp       l  42
 ldoi         13
 ldci          32
 adi
 sroi         13
l  42
 ldoi         13
 ldci           3
 lda   0       6
 csp         wri
i 1060
 ldoi         10
 inci          1
 sroi         10
 ujp       l  35
l  36
 lda   0       6
 csp         wln
 ldoi         11
 inci          1
 sroi         11
 ujp       l  33
l  34
i 1070
 ldci           3
 sroi         15
 ldci           5
 sroi         14
 ldci           7
 sroi         13
 ldoi         15
 ldoi         14
 lesi
 ldoi         14
i 1080
 ldoi         13
 lesi
 and
 ldoi         13
 ldoi         15
 lesi
 not
 and
 fjp       l  43
 lca'chain 1 ok                                                                                                                                                                                              '
i 1090
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  43
 ldoi         15
 ldoi         14
 lesi
 ldoi         14
i 1100
 ldoi         13
 lesi
 equb
 fjp       l  44
 lca'chain 2 ok                                                                                                                                                                                              '
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 lda   0       6
i 1110
 csp         wln
l  44
 ldoi         15
 ldoi         14
 grti
 ldoi         14
 ldoi         13
 grti
 ior
 ldoi         13
 ldoi         15
i 1120
 grti
 ior
 fjp       l  45
 lca'chain 3 ok                                                                                                                                                                                              '
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  45
i 1130
 ldoi         15
 ldoi         14
 adi
 ldoi         13
 mpi
 ldoi         15
 ldoi         14
 sbi
 ldoi         13
 dvi
i 1140
 sbi
 ldci          56
 equi
 fjp       l  46
 lca'chain 4 ok                                                                                                                                                                                              '
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 lda   0       6
i 1150
 csp         wln
l  46
 lca'precedence                                                                                                                                                                                              '
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           2
 ldci           3
i 1160
 ldci           4
 mpi
 adi
 ldci          10
 lda   0       6
 csp         wri
 ldci           2
 ldci           3
 adi
 ldci           4
i 1170
 mpi
 ldci          10
 lda   0       6
 csp         wri
 ldci           2
 ldci           3
 mpi
 ldci           4
 ldci           5
 mpi
i 1180
 adi
 ldci          10
 lda   0       6
 csp         wri
 ldci          20
 ldci           6
 ldci           2
 dvi
 ldci           3
 mpi
i 1190
 sbi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldoi         15
 ldoi         14
 mpi
 ngi
i 1200
 ldci          10
 lda   0       6
 csp         wri
 ldoi         15
 ldoi         14
 mpi
 ngi
 ldci          10
 lda   0       6
 csp         wri
i 1210
 ldoi         15
 ngi
 ldoi         14
 sbi
 ldci          10
 lda   0       6
 csp         wri
 ldoi         15
 ldoi         14
 ngi
i 1220
 sbi
 ldci          10
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'mixed                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
i 1230
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi         11
 ldci           5
 stri  0         29
l  47
 ldoi         11
 lodi  0         29
 leqi
i 1240
 fjp       l  48
 lao          24
 ldoi         11
 chki  1          5
 deci          1
 ixa           1
 mst           0
 ldoi         11
 ldci           7
 mpi
i 1250
 cup   1   l   8
 stoi
 ldoi         11
 inci          1
 sroi         11
 ujp       l  47
l  48
 ldci           1
 sroi         11
 ldci           5
 stri  0         29
l  49
i 1260
 ldoi         11
 lodi  0         29
 leqi
 fjp       l  50
 lao          24
 ldoi         11
 chki  1          5
 deci          1
 ixa           1
 indi          0
i 1270
 ldci           5
 lda   0       6
 csp         wri
 ldoi         11
 inci          1
 sroi         11
 ujp       l  49
l  50
 lda   0       6
 csp         wln
 ldci           0
i 1280
 sroi         12
 ldci           1
 sroi         11
 ldci        1000
 stri  0         29
l  51
 ldoi         11
 lodi  0         29
 leqi
 fjp       l  52
 ldoi         12
i 1290
 ldoi         11
 ldoi         11
 mpi
 adi
 sroi         12
 ldoi         11
 inci          1
 sroi         11
 ujp       l  51
l  52
 lca'sum of squares 1..1000 =                                                                                                                                                                                '
i 1300
 ldci          24
 ldci          24
 lda   0       6
 csp         wrs
 ldoi         12
 ldci          12
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i 1310
 ldci           0
 sroi         12
 ldci           1
 sroi         11
 ldci         100
 stri  0         29
l  53
 ldoi         11
 lodi  0         29
 leqi
 fjp       l  54
i 1320
 ldoi         12
 ldci          31
 mpi
 ldoi         11
 adi
 sroi         12
 ldoi         11
 inci          1
 sroi         11
 ujp       l  53
l  54
i 1330
 lca'hash of 1..100 =                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   0       6
 csp         wrs
 ldoi         12
 ldci          12
 lda   0       6
 csp         wri
 lda   0       6
i 1340
 csp         wln
 ldci           1
 sroi         15
 ldci           1
 sroi         14
 ldci           1
 sroi         11
 ldci          50
 stri  0         29
l  55
 ldoi         11
i 1350
 lodi  0         29
 leqi
 fjp       l  56
 ldoi         15
 ldoi         14
 adi
 sroi         13
 ldoi         14
 sroi         15
 ldoi         13
i 1360
 sroi         14
 ldoi         11
 inci          1
 sroi         11
 ujp       l  55
l  56
 lca'fib(52) wrapped =                                                                                                                                                                                       '
 ldci          17
 ldci          17
 lda   0       6
 csp         wrs
i 1370
 ldoi         14
 ldci          12
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci  1103515245
 sroi         15
 ldci       12345
 sroi         14
i 1380
 ldci           1
 sroi         12
 ldci           1
 sroi         11
 ldci           6
 stri  0         29
l  57
 ldoi         11
 lodi  0         29
 leqi
 fjp       l  58
i 1390
 ldoi         12
 ldoi         15
 mpi
 ldoi         14
 adi
 sroi         12
 ldoi         12
 ldci          12
 lda   0       6
 csp         wri
i 1400
 ldoi         11
 inci          1
 sroi         11
 ujp       l  57
l  58
 lda   0       6
 csp         wln
 retp
l  16=         31
l  17=         59
q
i    0
 mst           0
 cup   0   l  15
 stp
q
