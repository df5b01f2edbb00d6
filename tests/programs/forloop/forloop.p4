l   3
 ent   1   l   4
 ent   2   l   5
 ldci           0
 stri  0          6
l   6
 lodi  0          6
 ldci           1
 adi
i   10
 stri  0          6
 lodi  0          5
 ldci          10
 dvi
 stri  0          5
 lodi  0          5
 ldci           0
 equi
 fjp       l   6
 lodi  0          6
i   20
 stri  0          0
 reti
l   4=          7
l   5=          7
l   7
 ent   1   l   8
 ent   2   l   9
 ldci           0
 stri  0          6
l  10
 lodi  0          6
 ldci           1
 adi
 lodi  0          6
i   30
 ldci           1
 adi
 mpi
 lodi  0          5
 leqi
 fjp       l  11
 lodi  0          6
 ldci           1
 adi
 stri  0          6
i   40
 ujp       l  10
l  11
 lodi  0          6
 stri  0          0
 reti
l   8=          7
l   9=          8
l  12
 ent   1   l  13
 ent   2   l  14
 lca'integer for, up and down                                                                                                                                                                                '
 ldci          24
 ldci          24
 lda   0       6
i   50
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi         16
 ldci          10
 stri  0         42
l  15
 ldoi         16
 lodi  0         42
 leqi
i   60
 fjp       l  16
 ldoi         16
 ldci           3
 lda   0       6
 csp         wri
 ldoi         16
 inci          1
 sroi         16
 ujp       l  15
l  16
 lda   0       6
i   70
 csp         wln
 ldci          10
 sroi         16
 ldci           1
 stri  0         42
l  17
 ldoi         16
 lodi  0         42
 geqi
 fjp       l  18
 ldoi         16
i   80
 ldci           3
 lda   0       6
 csp         wri
 ldoi         16
 deci          1
 sroi         16
 ujp       l  17
l  18
 lda   0       6
 csp         wln
 ldci           5
i   90
 ngi
 sroi         16
 ldci           5
 stri  0         42
l  19
 ldoi         16
 lodi  0         42
 leqi
 fjp       l  20
 ldoi         16
 ldci           3
i  100
 lda   0       6
 csp         wri
 ldoi         16
 inci          1
 sroi         16
 ujp       l  19
l  20
 lda   0       6
 csp         wln
 ldci           3
 sroi         16
i  110
 ldci           3
 ngi
 stri  0         42
l  21
 ldoi         16
 lodi  0         42
 geqi
 fjp       l  22
 ldoi         16
 ldci           3
 lda   0       6
i  120
 csp         wri
 ldoi         16
 deci          1
 sroi         16
 ujp       l  21
l  22
 lda   0       6
 csp         wln
 lca'empty loops                                                                                                                                                                                             '
 ldci          11
 ldci          11
i  130
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi         13
 ldci           1
 sroi         16
 ldci           0
 stri  0         42
l  23
i  140
 ldoi         16
 lodi  0         42
 leqi
 fjp       l  24
 ldoi         13
 ldci           1
 adi
 sroi         13
 ldoi         16
 inci          1
i  150
 sroi         16
 ujp       l  23
l  24
 ldci           0
 sroi         16
 ldci           1
 stri  0         42
l  25
 ldoi         16
 lodi  0         42
 geqi
 fjp       l  26
i  160
 ldoi         13
 ldci           1
 adi
 sroi         13
 ldoi         16
 deci          1
 sroi         16
 ujp       l  25
l  26
 ldci           5
 sroi         16
i  170
 ldci           4
 stri  0         42
l  27
 ldoi         16
 lodi  0         42
 leqi
 fjp       l  28
 ldoi         13
 ldci           1
 adi
 sroi         13
i  180
 ldoi         16
 inci          1
 sroi         16
 ujp       l  27
l  28
 lca'n =                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
 ldoi         13
i  190
 ldci           2
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           7
 sroi         16
 ldci           7
 stri  0         42
l  29
 ldoi         16
i  200
 lodi  0         42
 leqi
 fjp       l  30
 lca'once                                                                                                                                                                                                    '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi         16
 inci          1
i  210
 sroi         16
 ujp       l  29
l  30
 ldci           7
 sroi         16
 ldci           7
 stri  0         42
l  31
 ldoi         16
 lodi  0         42
 geqi
 fjp       l  32
i  220
 lca'once more                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 ldoi         16
 deci          1
 sroi         16
 ujp       l  31
l  32
 lda   0       6
i  230
 csp         wln
 lca'limits are computed once                                                                                                                                                                                '
 ldci          24
 ldci          24
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi         12
i  240
 ldci           5
 sroi         11
 ldci           0
 sroi         13
 ldoi         12
 sroi         16
 ldoi         11
 stri  0         42
l  33
 ldoi         16
 lodi  0         42
i  250
 leqi
 fjp       l  34
 ldoi         11
 ldci           1
 adi
 sroi         11
 ldoi         12
 ldci           1
 sbi
 sroi         12
i  260
 ldoi         13
 ldci           1
 adi
 sroi         13
 ldoi         16
 inci          1
 sroi         16
 ujp       l  33
l  34
 lca'n =                                                                                                                                                                                                     '
 ldci           3
i  270
 ldci           3
 lda   0       6
 csp         wrs
 ldoi         13
 ldci           3
 lda   0       6
 csp         wri
 lca' lo =                                                                                                                                                                                                   '
 ldci           5
 ldci           5
i  280
 lda   0       6
 csp         wrs
 ldoi         12
 ldci           3
 lda   0       6
 csp         wri
 lca' hi =                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
i  290
 csp         wrs
 ldoi         11
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           3
 sroi         14
 ldoi         14
i  300
 ldci           2
 mpi
 sroi         16
 ldoi         14
 stri  0         42
l  35
 ldoi         16
 lodi  0         42
 geqi
 fjp       l  36
 ldoi         14
i  310
 ldci          10
 adi
 sroi         14
 ldoi         16
 ldci           3
 lda   0       6
 csp         wri
 ldoi         16
 deci          1
 sroi         16
i  320
 ujp       l  35
l  36
 lca' k =                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 ldoi         14
 ldci           3
 lda   0       6
 csp         wri
i  330
 lda   0       6
 csp         wln
 lca'char for                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldcc 'a'
i  340
 sroc         18
 ldcc 'z'
 ordc
 stri  0         42
l  37
 ldoc         18
 ordc
 lodi  0         42
 leqc
 fjp       l  38
 ldoc         18
i  350
 ldci           1
 lda   0       6
 csp         wrc
 ldoc         18
 incc          1
 sroc         18
 ujp       l  37
l  38
 lda   0       6
 csp         wln
 ldcc '0'
i  360
 sroc         18
 ldcc '9'
 ordc
 stri  0         42
l  39
 ldoc         18
 ordc
 lodi  0         42
 leqc
 fjp       l  40
 ldoc         18
i  370
 sroc         17
 ldcc '9'
 ordc
 stri  0         43
l  41
 ldoc         17
 ordc
 lodi  0         43
 leqc
 fjp       l  42
 ldoc         17
i  380
 ldcc '9'
 equc
 fjp       l  43
 ldoc         18
 ldci           1
 lda   0       6
 csp         wrc
l  43
 ldoc         17
 incc          1
 sroc         17
i  390
 ujp       l  41
l  42
 ldoc         18
 incc          1
 sroc         18
 ujp       l  39
l  40
 lda   0       6
 csp         wln
 ldci           0
 sroi         13
 ldcc ' '
i  400
 sroc         18
 ldcc '~'
 ordc
 stri  0         42
l  44
 ldoc         18
 ordc
 lodi  0         42
 leqc
 fjp       l  45
 ldoi         13
i  410
 ldoc         18
 ordc
 adi
 sroi         13
 ldoc         18
 incc          1
 sroc         18
 ujp       l  44
l  45
 lca'sum of printable codes                                                                                                                                                                                  '
 ldci          22
i  420
 ldci          22
 lda   0       6
 csp         wrs
 ldoi         13
 ldci           6
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'boolean for                                                                                                                                                                                             '
i  430
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldcb           0
 srob         20
 ldcb           1
 ordb
i  440
 stri  0         42
l  46
 ldob         20
 ordb
 lodi  0         42
 leqb
 fjp       l  47
 ldcb           0
 srob         19
 ldcb           1
 ordb
i  450
 stri  0         43
l  48
 ldob         19
 ordb
 lodi  0         43
 leqb
 fjp       l  49
 ldob         20
 ordb
 ldci           2
 lda   0       6
i  460
 csp         wri
 ldob         19
 ordb
 ldci           1
 lda   0       6
 csp         wri
 ldob         20
 ldob         19
 and
 ordb
i  470
 ldci           2
 lda   0       6
 csp         wri
 ldob         20
 ldob         19
 ior
 ordb
 ldci           1
 lda   0       6
 csp         wri
i  480
 ldob         20
 ldob         19
 neqb
 ordb
 ldci           1
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
i  490
 csp         wrc
 ldob         19
 incb          1
 srob         19
 ujp       l  48
l  49
 ldob         20
 incb          1
 srob         20
 ujp       l  46
l  47
 lda   0       6
i  500
 csp         wln
 lca'enumeration for                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi         21
i  510
 ldci           5
 ordi
 stri  0         42
l  50
 ldoi         21
 ordi
 lodi  0         42
 leqi
 fjp       l  51
 lao          35
 ldoi         21
i  520
 ordi
 chki  0          5
 ixa           1
 ldci           0
 stoi
 ldoi         21
 inci          1
 sroi         21
 ujp       l  50
l  51
 ldci           1
i  530
 sroi         16
 ldci          40
 stri  0         42
l  52
 ldoi         16
 lodi  0         42
 leqi
 fjp       l  53
 ldci           0
 chki  0          5
 sroi         21
i  540
 ldci           1
 sroi         15
 ldoi         16
 ldci           6
 mod
 stri  0         43
l  54
 ldoi         15
 lodi  0         43
 leqi
 fjp       l  55
i  550
 ldoi         21
 inci          1
 chki  0          5
 sroi         21
 ldoi         15
 inci          1
 sroi         15
 ujp       l  54
l  55
 lao          35
 ldoi         21
i  560
 ordi
 chki  0          5
 ixa           1
 lao          35
 ldoi         21
 ordi
 chki  0          5
 ixa           1
 indi          0
 ldoi         16
i  570
 adi
 stoi
 ldoi         16
 inci          1
 sroi         16
 ujp       l  52
l  53
 ldci           0
 sroi         21
 ldci           5
 ordi
i  580
 stri  0         42
l  56
 ldoi         21
 ordi
 lodi  0         42
 leqi
 fjp       l  57
 ldoi         21
 ordi
 ldci           2
 lda   0       6
i  590
 csp         wri
 lao          35
 ldoi         21
 ordi
 chki  0          5
 ixa           1
 indi          0
 ldci           5
 lda   0       6
 csp         wri
i  600
 ldoi         21
 inci          1
 sroi         21
 ujp       l  56
l  57
 lda   0       6
 csp         wln
 ldci           5
 sroi         21
 ldci           1
 ordi
i  610
 stri  0         42
l  58
 ldoi         21
 ordi
 lodi  0         42
 geqi
 fjp       l  59
 ldoi         21
 ordi
 ldci           2
 lda   0       6
i  620
 csp         wri
 ldoi         21
 deci          1
 sroi         21
 ujp       l  58
l  59
 lda   0       6
 csp         wln
 ldci           2
 sroi         21
 ldci           2
i  630
 ordi
 stri  0         42
l  60
 ldoi         21
 ordi
 lodi  0         42
 leqi
 fjp       l  61
 ldoi         21
 ordi
 ldci           2
i  640
 lda   0       6
 csp         wri
 ldoi         21
 inci          1
 sroi         21
 ujp       l  60
l  61
 lda   0       6
 csp         wln
 lca'subrange for                                                                                                                                                                                            '
 ldci          12
i  650
 ldci          12
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi         22
 ldci          12
 stri  0         42
l  62
 ldoi         22
i  660
 lodi  0         42
 leqi
 fjp       l  63
 lao          23
 ldoi         22
 chki  1         12
 deci          1
 ixa           1
 ldoi         22
 ldoi         22
i  670
 mpi
 stoi
 ldoi         22
 inci          1
 sroi         22
 ujp       l  62
l  63
 ldci           0
 sroi         10
 ldci          12
 sroi         22
i  680
 ldci           1
 stri  0         42
l  64
 ldoi         22
 lodi  0         42
 geqi
 fjp       l  65
 ldoi         10
 lao          23
 ldoi         22
 chki  1         12
i  690
 deci          1
 ixa           1
 indi          0
 adi
 sroi         10
 ldoi         22
 deci          1
 sroi         22
 ujp       l  64
l  65
 lca'sum                                                                                                                                                                                                     '
i  700
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
 ldoi         10
 ldci           5
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  710
 lca'while                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci          27
 sroi         13
 ldci           0
i  720
 sroi          9
l  66
 ldoi         13
 ldci           1
 neqi
 fjp       l  67
 ldoi         13
 odd
 fjp       l  68
 ldci           3
 ldoi         13
i  730
 mpi
 ldci           1
 adi
 sroi         13
 ujp       l  69
l  68
 ldoi         13
 ldci           2
 dvi
 sroi         13
l  69
 ldoi          9
i  740
 ldci           1
 adi
 sroi          9
 ujp       l  66
l  67
 lca'collatz(27)                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 ldoi          9
i  750
 ldci           4
 lda   0       6
 csp         wri
 lca' steps                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  760
 ldci           0
 sroi         16
 ldci         100
 sroi         15
l  70
 ldoi         16
 ldoi         15
 lesi
 ldoi         16
 ldoi         15
 mpi
i  770
 ldci        1500
 lesi
 and
 fjp       l  71
 ldoi         16
 ldci           3
 adi
 sroi         16
 ldoi         15
 ldci           7
i  780
 sbi
 sroi         15
 ujp       l  70
l  71
 lca'i =                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
 ldoi         16
 ldci           4
i  790
 lda   0       6
 csp         wri
 lca' j =                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 ldoi         15
 ldci           4
 lda   0       6
i  800
 csp         wri
 lda   0       6
 csp         wln
 lca'repeat                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  810
 ldci           0
 sroi         16
l  72
 ldoi         16
 ldci           1
 adi
 sroi         16
 ldoi         16
 ldoi         16
 mpi
 ldci         200
i  820
 grti
 fjp       l  72
 lca'first square above 200:                                                                                                                                                                                 '
 ldci          23
 ldci          23
 lda   0       6
 csp         wrs
 ldoi         16
 ldci           3
 lda   0       6
i  830
 csp         wri
 lda   0       6
 csp         wln
 ldci           0
 sroi         13
l  73
 ldoi         13
 ldci           1
 adi
 sroi         13
 ldoi         13
i  840
 ldci           7
 mod
 ldci           0
 equi
 ldoi         13
 ldci           5
 mod
 ldci           3
 equi
 and
i  850
 chkb  0          1
 srob         41
 ldob         41
 ldoi         13
 ldci        1000
 grti
 ior
 fjp       l  73
 lca'n =                                                                                                                                                                                                     '
 ldci           3
i  860
 ldci           3
 lda   0       6
 csp         wrs
 ldoi         13
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci          99
i  870
 sroi         16
l  74
 ldoi         16
 ldci           1
 sbi
 sroi         16
 ldcb           1
 fjp       l  74
 lca'i =                                                                                                                                                                                                     '
 ldci           3
 ldci           3
i  880
 lda   0       6
 csp         wrs
 ldoi         16
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'nested loops                                                                                                                                                                                            '
 ldci          12
i  890
 ldci          12
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi         16
 ldci           4
 stri  0         42
l  75
 ldoi         16
i  900
 lodi  0         42
 leqi
 fjp       l  76
 ldoi         16
 sroi         15
l  77
 ldoi         15
 ldci           0
 grti
 fjp       l  78
 ldci           0
i  910
 sroi         14
l  79
 ldoi         16
 ldci         100
 mpi
 ldoi         15
 ldci          10
 mpi
 adi
 ldoi         14
 adi
i  920
 ldci           4
 lda   0       6
 csp         wri
 ldoi         14
 ldci           1
 adi
 sroi         14
 ldoi         14
 ldoi         15
 geqi
i  930
 fjp       l  79
 ldoi         15
 ldci           2
 sbi
 sroi         15
 ujp       l  77
l  78
 lda   0       6
 csp         wln
 ldoi         16
 inci          1
i  940
 sroi         16
 ujp       l  75
l  76
 ldci           0
 sroi         13
 ldci           1
 sroi         16
 ldci          20
 stri  0         42
l  80
 ldoi         16
 lodi  0         42
i  950
 leqi
 fjp       l  81
 ldoi         16
 sroi         15
 ldci          20
 stri  0         43
l  82
 ldoi         15
 lodi  0         43
 leqi
 fjp       l  83
i  960
 ldoi         15
 sroi         14
 ldci          20
 stri  0         44
l  84
 ldoi         14
 lodi  0         44
 leqi
 fjp       l  85
 ldoi         16
 ldoi         16
i  970
 mpi
 ldoi         15
 ldoi         15
 mpi
 adi
 ldoi         14
 ldoi         14
 mpi
 equi
 fjp       l  86
i  980
 ldoi         16
 ldci           3
 lda   0       6
 csp         wri
 ldoi         15
 ldci           3
 lda   0       6
 csp         wri
 ldoi         14
 ldci           3
i  990
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldoi         13
 ldci           1
 adi
 sroi         13
l  86
i 1000
 ldoi         14
 inci          1
 sroi         14
 ujp       l  84
l  85
 ldoi         15
 inci          1
 sroi         15
 ujp       l  82
l  83
 ldoi         16
 inci          1
i 1010
 sroi         16
 ujp       l  80
l  81
 lda   0       6
 csp         wln
 ldoi         13
 ldci           2
 lda   0       6
 csp         wri
 lca' triples                                                                                                                                                                                                '
 ldci           8
i 1020
 ldci           8
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lca'functions with loops                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   0       6
 csp         wrs
i 1030
 lda   0       6
 csp         wln
 mst           0
 ldci           0
 cup   1   l   3
 ldci           2
 lda   0       6
 csp         wri
 mst           0
 ldci           9
i 1040
 cup   1   l   3
 ldci           2
 lda   0       6
 csp         wri
 mst           0
 ldci          10
 cup   1   l   3
 ldci           2
 lda   0       6
 csp         wri
i 1050
 mst           0
 ldci      123456
 cup   1   l   3
 ldci           2
 lda   0       6
 csp         wri
 mst           0
 ldci  2147483647
 ngi
 cup   1   l   3
i 1060
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 mst           0
 ldci           0
 cup   1   l   7
 ldci           3
 lda   0       6
i 1070
 csp         wri
 mst           0
 ldci          15
 cup   1   l   7
 ldci           3
 lda   0       6
 csp         wri
 mst           0
 ldci          16
 cup   1   l   7
i 1080
 ldci           3
 lda   0       6
 csp         wri
 mst           0
 ldci     1000000
 cup   1   l   7
 ldci           5
 lda   0       6
 csp         wri
 lda   0       6
i 1090
 csp         wln
 lca'a loop counting down a variable the body changes                                                                                                                                                        '
 ldci          48
 ldci          48
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci         100
 sroi         13
i 1100
 ldci           0
 sroi          9
l  87
 ldoi         13
 ldci           0
 grti
 fjp       l  88
 ldoi         13
 ldci           3
 mod
 ldci           0
i 1110
 equi
 fjp       l  89
 ldoi         13
 ldci           7
 sbi
 sroi         13
 ujp       l  90
l  89
 ldoi         13
 ldci           1
 sbi
i 1120
 sroi         13
l  90
 ldoi          9
 ldci           1
 adi
 sroi          9
 ujp       l  87
l  88
 lca'steps                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
i 1130
 csp         wrs
 ldoi          9
 ldci           4
 lda   0       6
 csp         wri
 lca' n                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
i 1140
 ldoi         13
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 retp
l  13=         45
l  14=          9
q
i    0
 mst           0
 cup   0   l  12
 stp
q
