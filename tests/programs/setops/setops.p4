l   3
 ent   1   l   4
 ent   2   l   5
 ldcc '['
 ldci           1
 lda   1       6
 csp         wrc
 ldci           0
i   10
 stri  0          6
 ldci           0
 stri  0          7
 ldci         255
 stri  0          8
l   6
 lodi  0          7
 lodi  0          8
 leqi
 fjp       l   7
 lodi  0          7
i   20
 lods  0          5
 inn
 fjp       l   8
 lodi  0          6
 ldci           0
 grti
 fjp       l   9
 ldcc ','
 ldci           1
 lda   1       6
i   30
 csp         wrc
l   9
 lodi  0          7
 ldci           1
 lda   1       6
 csp         wri
 lodi  0          6
 ldci           1
 adi
 stri  0          6
l   8
 lodi  0          7
i   40
 inci          1
 stri  0          7
 ujp       l   6
l   7
 ldcc ']'
 ldci           1
 lda   1       6
 csp         wrc
 lda   1       6
 csp         wln
 retp
l   4=          9
l   5=          8
l  10
i   50
 ent   1   l  11
 ent   2   l  12
 ldcc '{'
 ldci           1
 lda   1       6
 csp         wrc
 ldcc ' '
 strc  0          6
 ldcc '~'
 ordc
i   60
 stri  0          7
l  13
 lodc  0          6
 ordc
 lodi  0          7
 leqc
 fjp       l  14
 lodc  0          6
 ordc
 lods  0          5
 inn
i   70
 fjp       l  15
 lodc  0          6
 ldci           1
 lda   1       6
 csp         wrc
l  15
 lodc  0          6
 incc          1
 strc  0          6
 ujp       l  13
l  14
 ldcc '}'
i   80
 ldci           1
 lda   1       6
 csp         wrc
 lda   1       6
 csp         wln
 retp
l  11=          8
l  12=          8
l  16
 ent   1   l  17
 ent   2   l  18
 ldcc '('
 ldci           1
i   90
 lda   1       6
 csp         wrc
 ldci           0
 stri  0          6
 ldci           6
 ordi
 stri  0          7
l  19
 lodi  0          6
 ordi
 lodi  0          7
i  100
 leqi
 fjp       l  20
 lodi  0          6
 ordi
 lods  0          5
 inn
 fjp       l  21
 lodi  0          6
 ordi
 ldci           2
i  110
 lda   1       6
 csp         wri
 ujp       l  22
l  21
 lca' .                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
l  22
 lodi  0          6
 inci          1
i  120
 stri  0          6
 ujp       l  19
l  20
 lca' )                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 retp
l  17=          8
l  18=          9
l  23
i  130
 ent   1   l  24
 ent   2   l  25
 ldci           0
 stri  0          6
 ldci           0
 stri  0          7
 ldci         255
 stri  0          8
l  26
 lodi  0          7
 lodi  0          8
i  140
 leqi
 fjp       l  27
 lodi  0          7
 lods  0          5
 inn
 fjp       l  28
 lodi  0          6
 ldci           1
 adi
 stri  0          6
l  28
i  150
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  26
l  27
 lodi  0          6
 stri  0          0
 reti
l  24=          9
l  25=          7
l  29
 ent   1   l  30
 ent   2   l  31
 lodi  0          6
i  160
 stri  0          8
 lodi  0          7
 stri  0          9
l  32
 lodi  0          8
 lodi  0          9
 leqi
 fjp       l  33
 loda  0          5
 loda  0          5
 inds          0
i  170
 lodi  0          8
 sgs
 uni
 stos
 lodi  0          8
 inci          1
 stri  0          8
 ujp       l  32
l  33
 retp
l  30=         10
l  31=          8
l  34
 ent   1   l  35
i  180
 ent   2   l  36
 ldcc '='
 ldci           1
 lda   1       6
 csp         wrc
 lods  0          5
 lods  0          6
 equs
 ordb
 ldci           1
i  190
 lda   1       6
 csp         wri
 lca' <>                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   1       6
 csp         wrs
 lods  0          5
 lods  0          6
 neqs
i  200
 ordb
 ldci           1
 lda   1       6
 csp         wri
 lca' <=                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   1       6
 csp         wrs
 lods  0          5
i  210
 lods  0          6
 leqs
 ordb
 ldci           1
 lda   1       6
 csp         wri
 lca' >=                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   1       6
i  220
 csp         wrs
 lods  0          5
 lods  0          6
 geqs
 ordb
 ldci           1
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
i  230
 retp
l  35=          7
l  36=          9
l  37
 ent   1   l  38
 ent   2   l  39
 lodi  0          6
 lods  0          5
 inn
 chkb  0          1
 strb  0          0
 retb
l  38=          7
l  39=          7
l  40
 ent   1   l  41
i  240
 ent   2   l  42
 lca'constant sets                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldc(      1      3      5      7      9)
 sros         12
i  250
 ldc(      0      3      6      9    255)
 sros         11
 ldc()
 sros          9
 mst           0
 ldos         12
 cup   1   l   3
 mst           0
 ldos         11
 cup   1   l   3
i  260
 mst           0
 ldos          9
 cup   1   l   3
 mst           0
 ldc(      0    255)
 cup   1   l   3
 mst           0
 ldc(    127    128    129)
 cup   1   l   3
 lca'operators                                                                                                                                                                                               '
i  270
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 mst           0
 ldos         12
 ldos         11
 uni
i  280
 cup   1   l   3
 mst           0
 ldos         12
 ldos         11
 dif
 cup   1   l   3
 mst           0
 ldos         11
 ldos         12
 dif
i  290
 cup   1   l   3
 mst           0
 ldos         12
 ldos         11
 int
 cup   1   l   3
 mst           0
 ldos         12
 ldc()
 uni
i  300
 cup   1   l   3
 mst           0
 ldos         12
 ldc()
 int
 cup   1   l   3
 mst           0
 ldc()
 ldos         12
 dif
i  310
 cup   1   l   3
 mst           0
 ldos         12
 ldos         11
 uni
 ldos         12
 ldos         11
 int
 dif
 cup   1   l   3
i  320
 lca'constructors from variables                                                                                                                                                                             '
 ldci          27
 ldci          27
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci          10
 sroi         37
 ldci          20
i  330
 sroi         36
 ldoi         37
 sgs
 ldoi         36
 sgs
 uni
 ldoi         37
 ldoi         36
 adi
 sgs
i  340
 uni
 ldoi         37
 ldoi         36
 mpi
 sgs
 uni
 ldci         255
 ldoi         37
 sbi
 sgs
i  350
 uni
 sros         10
 mst           0
 ldos         10
 cup   1   l   3
 ldoi         37
 sgs
 ldoi         36
 sgs
 uni
i  360
 ldoi         37
 sgs
 dif
 sros         10
 mst           0
 ldos         10
 cup   1   l   3
 ldc()
 sros         10
 mst           0
i  370
 lao          10
 ldci         100
 ldci         120
 cup   3   l  29
 mst           0
 lao          10
 ldci         250
 ldci         255
 cup   3   l  29
 mst           0
i  380
 ldos         10
 cup   1   l   3
 lca'card                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 mst           0
 ldos         10
 cup   1   l  23
i  390
 ldci           4
 lda   0       6
 csp         wri
 mst           0
 ldc()
 cup   1   l  23
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
i  400
 csp         wln
 ldc()
 sros          9
 ldci           0
 sroi         37
 ldci         255
 stri  0         40
l  43
 ldoi         37
 lodi  0         40
 leqi
i  410
 fjp       l  44
 ldos          9
 ldoi         37
 sgs
 uni
 sros          9
 ldoi         37
 inci          1
 sroi         37
 ujp       l  43
l  44
i  420
 lca'full set has                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 mst           0
 ldos          9
 cup   1   l  23
 ldci           4
 lda   0       6
i  430
 csp         wri
 lca' elements                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lca'comparisons                                                                                                                                                                                             '
 ldci          11
i  440
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 mst           0
 ldos         12
 ldos         12
 cup   2   l  34
 mst           0
i  450
 ldos         12
 ldos         11
 cup   2   l  34
 mst           0
 ldos         12
 ldos         12
 ldos         11
 uni
 cup   2   l  34
 mst           0
i  460
 ldos         12
 ldos         11
 uni
 ldos         12
 cup   2   l  34
 mst           0
 ldc()
 ldos         12
 cup   2   l  34
 mst           0
i  470
 ldos          9
 ldos         12
 cup   2   l  34
 mst           0
 ldc()
 ldc()
 cup   2   l  34
 ldc(      1      2)
 ldc(      1      2      3)
 leqs
i  480
 fjp       l  45
 lca'[1,2] <= [1,2,3]                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  45
 ldc(      1      4)
 ldc(      1      2      3)
i  490
 leqs
 not
 fjp       l  46
 lca'not [1,4] <= [1,2,3]                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  46
i  500
 ldc(      5)
 ldc()
 geqs
 fjp       l  47
 lca'[5] >= []                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 lda   0       6
i  510
 csp         wln
l  47
 lca'in                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi         37
i  520
 ldci          12
 stri  0         40
l  48
 ldoi         37
 lodi  0         40
 leqi
 fjp       l  49
 ldoi         37
 ldos         12
 ldos         11
 uni
i  530
 inn
 fjp       l  50
 ldoi         37
 ldci           3
 lda   0       6
 csp         wri
 ujp       l  51
l  50
 lca'  .                                                                                                                                                                                                     '
 ldci           3
 ldci           3
i  540
 lda   0       6
 csp         wrs
l  51
 ldoi         37
 inci          1
 sroi         37
 ujp       l  48
l  49
 lda   0       6
 csp         wln
 ldci           0
 sroi         35
i  550
 ldci           0
 sroi         37
 ldci         255
 stri  0         40
l  52
 ldoi         37
 lodi  0         40
 leqi
 fjp       l  53
 ldoi         37
 ldc(      2      3      5      7     11     13     17     19     23     29     31     37     41     43     47)
i  560
 inn
 fjp       l  54
 ldoi         35
 ldoi         37
 adi
 sroi         35
l  54
 ldoi         37
 inci          1
 sroi         37
 ujp       l  52
l  53
i  570
 lca'sum of small primes                                                                                                                                                                                     '
 ldci          19
 ldci          19
 lda   0       6
 csp         wrs
 ldoi         35
 ldci           5
 lda   0       6
 csp         wri
 lda   0       6
i  580
 csp         wln
 lca'sieve of Eratosthenes to 255                                                                                                                                                                            '
 ldci          28
 ldci          28
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldc()
 sros         34
i  590
 ldci           2
 sroi         37
 ldci         255
 stri  0         40
l  55
 ldoi         37
 lodi  0         40
 leqi
 fjp       l  56
 ldos         34
 ldoi         37
i  600
 sgs
 uni
 sros         34
 ldoi         37
 inci          1
 sroi         37
 ujp       l  55
l  56
 ldci           2
 sroi         37
 ldci          15
i  610
 stri  0         40
l  57
 ldoi         37
 lodi  0         40
 leqi
 fjp       l  58
 ldoi         37
 ldos         34
 inn
 fjp       l  59
 ldoi         37
i  620
 ldoi         37
 mpi
 sroi         36
l  60
 ldoi         36
 ldci         255
 leqi
 fjp       l  61
 ldos         34
 ldoi         36
 sgs
i  630
 dif
 sros         34
 ldoi         36
 ldoi         37
 adi
 sroi         36
 ujp       l  60
l  61
l  59
 ldoi         37
 inci          1
 sroi         37
i  640
 ujp       l  57
l  58
 mst           0
 ldos         34
 cup   1   l  23
 ldci           4
 lda   0       6
 csp         wri
 lca' primes                                                                                                                                                                                                 '
 ldci           7
 ldci           7
i  650
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 mst           0
 ldos         34
 cup   1   l   3
 lca'set of char                                                                                                                                                                                             '
 ldci          11
 ldci          11
i  660
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldc(     97    101    105    111    117)
 sros         15
 ldc()
 sros         14
 ldcc 'a'
 sroc         38
i  670
 ldcc 'z'
 ordc
 stri  0         40
l  62
 ldoc         38
 ordc
 lodi  0         40
 leqc
 fjp       l  63
 ldos         14
 ldoc         38
i  680
 ordc
 sgs
 uni
 sros         14
 ldoc         38
 incc          1
 sroc         38
 ujp       l  62
l  63
 ldcc 'A'
 sroc         38
i  690
 ldcc 'Z'
 ordc
 stri  0         40
l  64
 ldoc         38
 ordc
 lodi  0         40
 leqc
 fjp       l  65
 ldos         14
 ldoc         38
i  700
 ordc
 sgs
 uni
 sros         14
 ldoc         38
 incc          1
 sroc         38
 ujp       l  64
l  65
 ldc(     48     49     50     51     52     53     54     55     56     57)
 sros         13
i  710
 mst           0
 ldos         15
 cup   1   l  10
 mst           0
 ldos         14
 ldos         15
 dif
 cup   1   l  10
 mst           0
 ldos         13
i  720
 ldc(     43     45)
 uni
 cup   1   l  10
 ldc()
 sros         16
 ldcc 'm'
 chkc  0        255
 sroc         38
 ldos         16
 ldoc         38
i  730
 ordc
 sgs
 ldoc         38
 incc          1
 ordc
 sgs
 uni
 ldoc         38
 ordc
 ldci           5
i  740
 adi
 chr
 ordc
 sgs
 uni
 uni
 sros         16
 mst           0
 ldos         16
 cup   1   l  10
i  750
 mst           0
 ldc(     32     34     39    126)
 cup   1   l  10
 ldci           0
 sroi         35
 ldci           0
 chr
 sroc         38
 ldci         254
 chr
i  760
 ordc
 stri  0         40
l  66
 ldoc         38
 ordc
 lodi  0         40
 leqc
 fjp       l  67
 ldoc         38
 ordc
 ldos         14
i  770
 ldos         13
 uni
 inn
 fjp       l  68
 ldoi         35
 ldci           1
 adi
 sroi         35
l  68
 ldoc         38
 incc          1
i  780
 sroc         38
 ujp       l  66
l  67
 lca'letters and digits                                                                                                                                                                                      '
 ldci          18
 ldci          18
 lda   0       6
 csp         wrs
 ldoi         35
 ldci           4
 lda   0       6
i  790
 csp         wri
 lda   0       6
 csp         wln
 lca'set of an enumeration                                                                                                                                                                                   '
 ldci          21
 ldci          21
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  800
 ldc(      0      1      2      3      4)
 sros         20
 ldc(      5      6)
 sros         19
 ldos         20
 ldos         19
 uni
 sros         18
 ldc()
 sros         17
i  810
 mst           0
 ldos         20
 cup   1   l  16
 mst           0
 ldos         19
 cup   1   l  16
 mst           0
 ldos         18
 cup   1   l  16
 mst           0
i  820
 ldos         17
 cup   1   l  16
 mst           0
 ldos         18
 ldc(      2)
 dif
 cup   1   l  16
 mst           0
 ldos         20
 ldc(      4      5)
i  830
 int
 cup   1   l  16
 ldci           3
 chki  0          6
 sroi         21
 mst           0
 ldoi         21
 ordi
 sgs
 ldoi         21
i  840
 inci          1
 ordi
 sgs
 uni
 ldoi         21
 deci          1
 ordi
 sgs
 uni
 cup   1   l  16
i  850
 ldos         18
 ldos         20
 ldos         19
 uni
 equs
 fjp       l  69
 lca'all = work + weekend                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   0       6
i  860
 csp         wrs
 lda   0       6
 csp         wln
l  69
 ldos         20
 ldos         18
 neqs
 fjp       l  70
 lca'work <> all                                                                                                                                                                                             '
 ldci          11
 ldci          11
i  870
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  70
 ldos         19
 ldos         18
 leqs
 fjp       l  71
 lca'weekend <= all                                                                                                                                                                                          '
 ldci          14
i  880
 ldci          14
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  71
 ldci           0
 sroi         21
 ldci           6
 ordi
 stri  0         40
l  72
i  890
 ldoi         21
 ordi
 lodi  0         40
 leqi
 fjp       l  73
 ldoi         21
 ordi
 ldos         19
 inn
 fjp       l  74
i  900
 ldcc 'W'
 ldci           1
 lda   0       6
 csp         wrc
 ujp       l  75
l  74
 ldcc 'w'
 ldci           1
 lda   0       6
 csp         wrc
l  75
 ldoi         21
i  910
 inci          1
 sroi         21
 ujp       l  72
l  73
 lda   0       6
 csp         wln
 lca'sets in records and arrays                                                                                                                                                                              '
 ldci          26
 ldci          26
 lda   0       6
 csp         wrs
i  920
 lda   0       6
 csp         wln
 ldci           1
 sroi         37
 ldci           4
 stri  0         40
l  76
 ldoi         37
 lodi  0         40
 leqi
 fjp       l  77
i  930
 lao          22
 ldoi         37
 chki  1          4
 deci          1
 ixa           3
 stra  0         41
 ldoa         41
 ldcc 'p'
 ordc
 ldoi         37
i  940
 adi
 chr
 chkc  0        255
 stoc
 ldoa         41
 inca          1
 ldc()
 stos
 ldci           1
 sroi         36
i  950
 ldci          20
 stri  0         42
l  78
 ldoi         36
 lodi  0         42
 leqi
 fjp       l  79
 ldoi         36
 ldoi         37
 ldci           1
 adi
i  960
 mod
 ldci           0
 equi
 fjp       l  80
 ldoa         41
 inca          1
 ldoa         41
 inds          1
 ldoi         36
 sgs
i  970
 uni
 stos
l  80
 ldoi         36
 inci          1
 sroi         36
 ujp       l  78
l  79
 ldoa         41
 inca          2
 ldci           0
 stoi
i  980
 ldci           1
 sroi         36
 ldci          20
 stri  0         42
l  81
 ldoi         36
 lodi  0         42
 leqi
 fjp       l  82
 ldoi         36
 ldoa         41
i  990
 inds          1
 inn
 fjp       l  83
 ldoa         41
 inca          2
 ldoa         41
 indi          2
 ldci           1
 adi
 stoi
l  83
i 1000
 ldoi         36
 inci          1
 sroi         36
 ujp       l  81
l  82
 ldoi         37
 inci          1
 sroi         37
 ujp       l  76
l  77
 ldci           1
 sroi         37
i 1010
 ldci           4
 stri  0         40
l  84
 ldoi         37
 lodi  0         40
 leqi
 fjp       l  85
 lao          22
 ldoi         37
 chki  1          4
 deci          1
i 1020
 ixa           3
 indc          0
 ldci           1
 lda   0       6
 csp         wrc
 lao          22
 ldoi         37
 chki  1          4
 deci          1
 ixa           3
i 1030
 indi          2
 ldci           3
 lda   0       6
 csp         wri
 ldcc ':'
 ldci           1
 lda   0       6
 csp         wrc
 ldci           1
 sroi         36
i 1040
 ldci          20
 stri  0         41
l  86
 ldoi         36
 lodi  0         41
 leqi
 fjp       l  87
 mst           0
 lao          22
 ldoi         37
 chki  1          4
i 1050
 deci          1
 ixa           3
 inds          1
 ldoi         36
 chki  1         20
 cup   2   l  37
 fjp       l  88
 ldoi         36
 ldci           3
 lda   0       6
i 1060
 csp         wri
l  88
 ldoi         36
 inci          1
 sroi         36
 ujp       l  86
l  87
 lda   0       6
 csp         wln
 ldoi         37
 inci          1
 sroi         37
i 1070
 ujp       l  84
l  85
 lao          22
 ldci           1
 chki  1          4
 deci          1
 ixa           3
 inds          1
 lao          22
 ldci           2
 chki  1          4
i 1080
 deci          1
 ixa           3
 inds          1
 int
 sros         39
 lca'multiples of 6:                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
 csp         wrs
i 1090
 ldci           1
 sroi         36
 ldci          20
 stri  0         40
l  89
 ldoi         36
 lodi  0         40
 leqi
 fjp       l  90
 ldoi         36
 ldos         39
i 1100
 inn
 fjp       l  91
 ldoi         36
 ldci           3
 lda   0       6
 csp         wri
l  91
 ldoi         36
 inci          1
 sroi         36
 ujp       l  89
l  90
i 1110
 lda   0       6
 csp         wln
 lao          22
 ldci           4
 chki  1          4
 deci          1
 ixa           3
 inca          1
 lao          22
 ldci           1
i 1120
 chki  1          4
 deci          1
 ixa           3
 inds          1
 lao          22
 ldci           3
 chki  1          4
 deci          1
 ixa           3
 inds          1
i 1130
 dif
 stos
 lca'even, not of 4:                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
 csp         wrs
 ldci           1
 sroi         36
 ldci          20
i 1140
 stri  0         40
l  92
 ldoi         36
 lodi  0         40
 leqi
 fjp       l  93
 ldoi         36
 lao          22
 ldci           4
 chki  1          4
 deci          1
i 1150
 ixa           3
 inds          1
 inn
 fjp       l  94
 ldoi         36
 ldci           3
 lda   0       6
 csp         wri
l  94
 ldoi         36
 inci          1
i 1160
 sroi         36
 ujp       l  92
l  93
 lda   0       6
 csp         wln
 lao          22
 ldci           3
 chki  1          4
 deci          1
 ixa           3
 inds          1
i 1170
 lao          22
 ldci           1
 chki  1          4
 deci          1
 ixa           3
 inds          1
 leqs
 fjp       l  95
 lca'multiples of 4 are even                                                                                                                                                                                 '
 ldci          23
i 1180
 ldci          23
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  95
 lao          22
 ldci           2
 chki  1          4
 deci          1
 ixa           3
i 1190
 inds          1
 lao          22
 ldci           1
 chki  1          4
 deci          1
 ixa           3
 inds          1
 leqs
 not
 fjp       l  96
i 1200
 lca'but not all multiples of 3                                                                                                                                                                              '
 ldci          26
 ldci          26
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  96
 retp
l  41=         43
l  42=         59
q
i    0
 mst           0
 cup   0   l  40
 stp
q
