l   3
 ent   1   l   4
 ent   2   l   5
 lodi  0          5
 lodi  0          5
 mpi
 stri  0          0
 reti
l   4=          6
l   5=          7
l   6
i   10
 ent   1   l   7
 ent   2   l   8
 lodi  0          5
 ordi
 ujp       l   9
l  11
 ldcc 'c'
 chkc  0        255
 strc  0          0
 ujp       l  10
l  12
 ldcc 'd'
i   20
 chkc  0        255
 strc  0          0
 ujp       l  10
l  13
 ldcc 'h'
 chkc  0        255
 strc  0          0
 ujp       l  10
l  14
 ldcc 's'
 chkc  0        255
 strc  0          0
i   30
 ujp       l  10
l   9
 chki  0          3
 ldci           0
 sbi
 xjp       l  15
l  15
 ujp       l  11
 ujp       l  12
 ujp       l  13
 ujp       l  14
l  10
 retc
l   7=          6
l   8=          7
l  16
i   40
 ent   1   l  17
 ent   2   l  18
 lca'constants:                                                                                                                                                                                              '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lca'hello, world                                                                                                                                                                                            '
 ldci          12
 ldci          12
i   50
 lda   0       6
 csp         wrs
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldcc 'k'
 ldci           1
 lda   0       6
 csp         wrc
i   60
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldcc '''
 ldci           1
 lda   0       6
 csp         wrc
 ldci          42
 ldci           4
i   70
 lda   0       6
 csp         wri
 ldci         -42
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'packed records                                                                                                                                                                                          '
 ldci          14
i   80
 ldci          14
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi        318
 ldci           5
 stri  0        334
l  19
 ldoi        318
i   90
 lodi  0        334
 leqi
 fjp       l  20
 lao           9
 ldoi        318
 chki  1          5
 deci          1
 ixa           3
 stra  0        335
 ldoa        335
i  100
 ldoi        318
 ldci           5
 mpi
 ldci          13
 mod
 ldci           1
 adi
 chki  1         13
 stoi
 ldoa        335
i  110
 inca          1
 ldci           0
 chki  0          3
 stoi
 ldci           1
 sroi        317
 ldoi        318
 ldci           4
 mod
 stri  0        336
l  21
i  120
 ldoi        317
 lodi  0        336
 leqi
 fjp       l  22
 ldoa        335
 inca          1
 ldoa        335
 indi          1
 inci          1
 chki  0          3
i  130
 stoi
 ldoi        317
 inci          1
 sroi        317
 ujp       l  21
l  22
 ldoa        335
 inca          2
 ldoi        318
 odd
 chkb  0          1
i  140
 stob
 ldoi        318
 inci          1
 sroi        318
 ujp       l  19
l  20
 ldci           1
 sroi        318
 ldci           5
 stri  0        334
l  23
 ldoi        318
i  150
 lodi  0        334
 leqi
 fjp       l  24
 lao           9
 ldoi        318
 chki  1          5
 deci          1
 ixa           3
 stra  0        335
 ldoa        335
i  160
 indi          0
 ldci           3
 lda   0       6
 csp         wri
 mst           0
 ldoa        335
 indi          1
 chki  0          3
 cup   1   l   6
 ldci           1
i  170
 lda   0       6
 csp         wrc
 ldoa        335
 indb          2
 fjp       l  25
 ldcc '+'
 ldci           1
 lda   0       6
 csp         wrc
 ujp       l  26
l  25
i  180
 ldcc '-'
 ldci           1
 lda   0       6
 csp         wrc
l  26
 ldoi        318
 inci          1
 sroi        318
 ujp       l  23
l  24
 lda   0       6
 csp         wln
i  190
 lca'packed arrays of booleans and small numbers                                                                                                                                                             '
 ldci          43
 ldci          43
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi        318
 ldci          15
i  200
 stri  0        334
l  27
 ldoi        318
 lodi  0        334
 leqi
 fjp       l  28
 lao          24
 ldoi        318
 chki  0         15
 ixa           1
 ldoi        318
i  210
 ldci           3
 mod
 ldci           0
 equi
 ldoi        318
 ldci           7
 equi
 ior
 chkb  0          1
 stob
i  220
 ldoi        318
 inci          1
 sroi        318
 ujp       l  27
l  28
 ldci           0
 sroi        318
 ldci          15
 stri  0        334
l  29
 ldoi        318
 lodi  0        334
i  230
 leqi
 fjp       l  30
 lao          24
 ldoi        318
 chki  0         15
 ixa           1
 indb          0
 ordb
 ldci           1
 lda   0       6
i  240
 csp         wri
 ldoi        318
 inci          1
 sroi        318
 ujp       l  29
l  30
 lda   0       6
 csp         wln
 ldci           1
 sroi        318
 ldci           8
i  250
 stri  0        334
l  31
 ldoi        318
 lodi  0        334
 leqi
 fjp       l  32
 lao          40
 ldoi        318
 chki  1          8
 deci          1
 ixa           1
i  260
 ldoi        318
 ldci           7
 mpi
 ldci          16
 mod
 chki  0         15
 stoi
 ldoi        318
 inci          1
 sroi        318
i  270
 ujp       l  31
l  32
 ldci           0
 sroi        316
 ldci           1
 sroi        318
 ldci           8
 stri  0        334
l  33
 ldoi        318
 lodi  0        334
 leqi
i  280
 fjp       l  34
 ldoi        316
 ldci          16
 mpi
 lao          40
 ldoi        318
 chki  1          8
 deci          1
 ixa           1
 indi          0
i  290
 adi
 sroi        316
 ldoi        318
 inci          1
 sroi        318
 ujp       l  33
l  34
 lca'nibbles as one number                                                                                                                                                                                   '
 ldci          21
 ldci          21
 lda   0       6
i  300
 csp         wrs
 ldoi        316
 ldci          12
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'arrays indexed by char, boolean and enumeration                                                                                                                                                         '
 ldci          47
 ldci          47
i  310
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 chr
 sroc        320
 ldci         254
 chr
 ordc
i  320
 stri  0        334
l  35
 ldoc        320
 ordc
 lodi  0        334
 leqc
 fjp       l  36
 lao          48
 ldoc        320
 ordc
 chki  0        255
i  330
 ixa           1
 ldci           0
 stoi
 ldoc        320
 incc          1
 sroc        320
 ujp       l  35
l  36
 lao          48
 ldci         255
 chr
i  340
 ordc
 chki  0        255
 ixa           1
 ldci           0
 stoi
 lao         322
 lca'hello, world                                                                                                                                                                                            '
 mov          12
 ldci           1
 sroi        318
i  350
 ldci          12
 stri  0        334
l  37
 ldoi        318
 lodi  0        334
 leqi
 fjp       l  38
 lao         322
 ldoi        318
 chki  1         12
 deci          1
i  360
 ixa           1
 indc          0
 chkc  0        255
 sroc        320
 lao          48
 ldoc        320
 ordc
 chki  0        255
 ixa           1
 lao          48
i  370
 ldoc        320
 ordc
 chki  0        255
 ixa           1
 indi          0
 ldci           1
 adi
 stoi
 ldoi        318
 inci          1
i  380
 sroi        318
 ujp       l  37
l  38
 ldcc ' '
 sroc        320
 ldcc 'z'
 ordc
 stri  0        334
l  39
 ldoc        320
 ordc
 lodi  0        334
i  390
 leqc
 fjp       l  40
 lao          48
 ldoc        320
 ordc
 chki  0        255
 ixa           1
 indi          0
 ldci           0
 grti
i  400
 fjp       l  41
 ldoc        320
 ldci           1
 lda   0       6
 csp         wrc
 lao          48
 ldoc        320
 ordc
 chki  0        255
 ixa           1
i  410
 indi          0
 ldci           1
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
l  41
 ldoc        320
 incc          1
i  420
 sroc        320
 ujp       l  39
l  40
 lda   0       6
 csp         wln
 lao         304
 ldcb           0
 ordb
 chki  0          1
 ixa           1
 ldci           0
i  430
 stoi
 lao         304
 ldcb           1
 ordb
 chki  0          1
 ixa           1
 ldci           0
 stoi
 ldci           1
 sroi        318
i  440
 ldci         100
 stri  0        334
l  42
 ldoi        318
 lodi  0        334
 leqi
 fjp       l  43
 lao         304
 ldoi        318
 ldoi        318
 mpi
i  450
 ldoi        318
 ldci           3
 dvi
 adi
 odd
 ordb
 chki  0          1
 ixa           1
 lao         304
 ldoi        318
i  460
 ldoi        318
 mpi
 ldoi        318
 ldci           3
 dvi
 adi
 odd
 ordb
 chki  0          1
 ixa           1
i  470
 indi          0
 ldci           1
 adi
 stoi
 ldoi        318
 inci          1
 sroi        318
 ujp       l  42
l  43
 lca'odd                                                                                                                                                                                                     '
 ldci           3
i  480
 ldci           3
 lda   0       6
 csp         wrs
 lao         304
 ldcb           1
 ordb
 chki  0          1
 ixa           1
 indi          0
 ldci           4
i  490
 lda   0       6
 csp         wri
 lca' even                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 lao         304
 ldcb           0
 ordb
i  500
 chki  0          1
 ixa           1
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           0
 sroi        319
i  510
 ldci           3
 ordi
 stri  0        334
l  44
 ldoi        319
 ordi
 lodi  0        334
 leqi
 fjp       l  45
 lao         306
 ldoi        319
i  520
 ordi
 chki  0          3
 ixa           1
 ldci           0
 stoi
 ldoi        319
 inci          1
 sroi        319
 ujp       l  44
l  45
 ldci           1
i  530
 sroi        318
 ldci           5
 stri  0        334
l  46
 ldoi        318
 lodi  0        334
 leqi
 fjp       l  47
 lao         306
 lao           9
 ldoi        318
i  540
 chki  1          5
 deci          1
 ixa           3
 indi          1
 ordi
 chki  0          3
 ixa           1
 lao         306
 lao           9
 ldoi        318
i  550
 chki  1          5
 deci          1
 ixa           3
 indi          1
 ordi
 chki  0          3
 ixa           1
 indi          0
 lao           9
 ldoi        318
i  560
 chki  1          5
 deci          1
 ixa           3
 indi          0
 adi
 stoi
 ldoi        318
 inci          1
 sroi        318
 ujp       l  46
l  47
i  570
 ldci           0
 sroi        319
 ldci           3
 ordi
 stri  0        334
l  48
 ldoi        319
 ordi
 lodi  0        334
 leqi
 fjp       l  49
i  580
 mst           0
 ldoi        319
 chki  0          3
 cup   1   l   6
 ldci           1
 lda   0       6
 csp         wrc
 lao         306
 ldoi        319
 ordi
i  590
 chki  0          3
 ixa           1
 indi          0
 ldci           3
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
i  600
 ldoi        319
 inci          1
 sroi        319
 ujp       l  48
l  49
 lda   0       6
 csp         wln
 lca'with over pointers and nested records                                                                                                                                                                   '
 ldci          37
 ldci          37
 lda   0       6
i  610
 csp         wrs
 lda   0       6
 csp         wln
 ldcn
 chka  0 2147483647
 sroa        311
 ldci           1
 sroi        318
 ldci           4
 stri  0        334
l  50
i  620
 ldoi        318
 lodi  0        334
 leqi
 fjp       l  51
 lao         310
 ldci           4
 csp         new
 ldoa        310
 chka  1 2147483647
 stra  0        335
i  630
 ldoa        335
 lao           9
 ldoi        318
 chki  1          5
 deci          1
 ixa           3
 mov           3
 ldoa        335
 inca          3
 ldoa        311
i  640
 chka  0 2147483647
 stoa
 ldoa        310
 chka  0 2147483647
 sroa        311
 ldoi        318
 inci          1
 sroi        318
 ujp       l  50
l  51
 ldoa        311
i  650
 chka  0 2147483647
 sroa        310
l  52
 ldoa        310
 ldcn
 neqa
 fjp       l  53
 ldoa        310
 chka  1 2147483647
 stra  0        334
 ldoa        334
i  660
 stra  0        335
 ldoa        335
 indi          0
 ldci           3
 lda   0       6
 csp         wri
 ldoa        335
 indi          1
 ordi
 ldci           2
i  670
 lda   0       6
 csp         wri
 ldoa        334
 inda          3
 chka  0 2147483647
 sroa        310
 ujp       l  52
l  53
 lda   0       6
 csp         wln
 ldci           7
i  680
 sroi        312
 ldci           3
 sroi        314
 ldci           4
 sroi        313
 ldcc 'q'
 chkc  0        255
 sroc        315
 ldoi        312
 ldci           3
i  690
 lda   0       6
 csp         wri
 ldoi        314
 ldci           3
 lda   0       6
 csp         wri
 ldoi        313
 ldci           3
 lda   0       6
 csp         wri
i  700
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldoc        315
 ldci           1
 lda   0       6
 csp         wrc
 mst           0
 ldoi        314
i  710
 cup   1   l   3
 mst           0
 ldoi        313
 cup   1   l   3
 adi
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  720
 lca'succ, pred and ord                                                                                                                                                                                      '
 ldci          18
 ldci          18
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           5
 inci          1
 ldci           3
i  730
 lda   0       6
 csp         wri
 ldci           5
 deci          1
 ldci           3
 lda   0       6
 csp         wri
 ldci           1
 ngi
 inci          1
i  740
 ldci           3
 lda   0       6
 csp         wri
 ldci           0
 deci          1
 ldci           3
 lda   0       6
 csp         wri
 ldci           0
 inci          1
i  750
 ordi
 ldci           3
 lda   0       6
 csp         wri
 ldci           3
 deci          1
 ordi
 ldci           3
 lda   0       6
 csp         wri
i  760
 lda   0       6
 csp         wln
 ldcc 'A'
 ordc
 ldci           4
 lda   0       6
 csp         wri
 ldcc ' '
 ordc
 ldci           4
i  770
 lda   0       6
 csp         wri
 ldcb           1
 ordb
 ldci           2
 lda   0       6
 csp         wri
 ldcb           0
 ordb
 ldci           2
i  780
 lda   0       6
 csp         wri
 ldci           2
 ordi
 ldci           2
 lda   0       6
 csp         wri
 ldcc 'k'
 ordc
 ldci           4
i  790
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldcc 'a'
 chkc  0        255
 sroc        320
 ldci           1
 sroi        318
 ldci           5
i  800
 stri  0        334
l  54
 ldoi        318
 lodi  0        334
 leqi
 fjp       l  55
 ldoc        320
 incc          1
 chkc  0        255
 sroc        320
 ldoi        318
i  810
 inci          1
 sroi        318
 ujp       l  54
l  55
 lca'five after a:                                                                                                                                                                                           '
 ldci          14
 ldci          14
 lda   0       6
 csp         wrs
 ldoc        320
 ldci           1
i  820
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 lca'string constants compared                                                                                                                                                                               '
 ldci          25
 ldci          25
 lda   0       6
 csp         wrs
 lda   0       6
i  830
 csp         wln
 lca'abc                                                                                                                                                                                                     '
 lca'abd                                                                                                                                                                                                     '
 lesm          3
 fjp       l  56
 lca' abc<abd                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
l  56
i  840
 lca'abc                                                                                                                                                                                                     '
 lca'abc                                                                                                                                                                                                     '
 equm          3
 fjp       l  57
 lca' abc=abc                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
l  57
 ldcc 'b'
i  850
 ldcc 'a'
 grtc
 fjp       l  58
 lca' b>a                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
l  58
 lca'zz                                                                                                                                                                                                      '
 lca'za                                                                                                                                                                                                      '
i  860
 geqm          2
 fjp       l  59
 lca' zz>=za                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
l  59
 lca'hello, world                                                                                                                                                                                            '
 lca'hello, world                                                                                                                                                                                            '
 neqm         12
i  870
 fjp       l  60
 lca' differ                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 ujp       l  61
l  60
 lca' same                                                                                                                                                                                                   '
 ldci           5
 ldci           5
i  880
 lda   0       6
 csp         wrs
l  61
 lda   0       6
 csp         wln
 lca'functions in write arguments and widths                                                                                                                                                                 '
 ldci          39
 ldci          39
 lda   0       6
 csp         wrs
 lda   0       6
i  890
 csp         wln
 ldci           1
 sroi        318
 ldci           5
 stri  0        334
l  62
 ldoi        318
 lodi  0        334
 leqi
 fjp       l  63
 mst           0
i  900
 ldoi        318
 cup   1   l   3
 mst           0
 ldoi        318
 cup   1   l   3
 ldci           5
 dvi
 ldci           2
 adi
 lda   0       6
i  910
 csp         wri
 ldoi        318
 inci          1
 sroi        318
 ujp       l  62
l  63
 lda   0       6
 csp         wln
 mst           0
 mst           0
 ldci           3
i  920
 cup   1   l   3
 cup   1   l   3
 ldci           6
 lda   0       6
 csp         wri
 mst           0
 ldci           4
 ngi
 cup   1   l   3
 mst           0
i  930
 ldci           3
 cup   1   l   3
 sbi
 ldci           4
 lda   0       6
 csp         wri
 mst           0
 ldci           2
 chki  0          3
 cup   1   l   6
i  940
 ldci           3
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 mst           0
 ldci           3
 cup   1   l   3
 ldci           8
 grti
i  950
 chkb  0          1
 srob        321
 ldob        321
 fjp       l  64
 lca'nine is more than eight                                                                                                                                                                                 '
 ldci          23
 ldci          23
 lda   0       6
 csp         wrs
 lda   0       6
i  960
 csp         wln
l  64
 retp
l  17=        337
l  18=         10
q
i    0
 mst           0
 cup   0   l  16
 stp
q
