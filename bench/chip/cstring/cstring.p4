l   3
 ent   1   l   4
 ent   2   l   5
 ldoi       1537
 ldci      127773
 dvi
 stri  0          7
 ldoi       1537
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
 sroi       1537
 ldoi       1537
 ldci           0
 leqi
 fjp       l   6
 ldoi       1537
 ldci  2147483647
 adi
 sroi       1537
l   6
 ldoi       1537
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
 ldci           1
 stri  0          6
 ldci          10
 stri  0          7
l  10
i   40
 lodi  0          6
 lodi  0          7
 leqi
 fjp       l  11
 loda  0          5
 lodi  0          6
 chki  1         10
 deci          1
 ixa           1
 ldcc 'a'
i   50
 ordc
 mst           1
 ldci           3
 cup   1   l   3
 adi
 chr
 chkc  0        255
 stoc
 lodi  0          6
 inci          1
i   60
 stri  0          6
 ujp       l  10
l  11
 retp
l   8=          8
l   9=          8
l  12
 ent   1   l  13
 ent   2   l  14
 ldci           1
 stri  0          6
 ldci          60
 stri  0         17
l  15
 lodi  0          6
i   70
 lodi  0         17
 leqi
 fjp       l  16
 lao         609
 lodi  0          6
 chki  1         60
 deci          1
 ixa          10
 lao           9
 lodi  0          6
i   80
 chki  1         60
 deci          1
 ixa          10
 mov          10
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  15
l  16
 ldci           2
 stri  0          6
i   90
 ldci          60
 stri  0         17
l  17
 lodi  0          6
 lodi  0         17
 leqi
 fjp       l  18
 lda   0       7
 lao         609
 lodi  0          6
 chki  1         60
i  100
 deci          1
 ixa          10
 mov          10
 lodi  0          6
 ldci           1
 sbi
 stri  0          5
l  19
 lodi  0          5
 ldci           1
 geqi
i  110
 fjp       l  20
 lao         609
 lodi  0          5
 chki  1         60
 deci          1
 ixa          10
 lda   0       7
 grtm         10
 fjp       l  21
 lao         609
i  120
 lodi  0          5
 ldci           1
 adi
 chki  1         60
 deci          1
 ixa          10
 lao         609
 lodi  0          5
 chki  1         60
 deci          1
i  130
 ixa          10
 mov          10
 lodi  0          5
 ldci           1
 sbi
 stri  0          5
 ujp       l  22
l  21
 lao         609
 lodi  0          5
 ldci           1
i  140
 adi
 chki  1         60
 deci          1
 ixa          10
 lda   0       7
 mov          10
 ldci           1
 ngi
 stri  0          5
l  22
 ujp       l  19
l  20
i  150
 lodi  0          5
 ldci           0
 equi
 fjp       l  23
 lao         609
 ldci           1
 chki  1         60
 deci          1
 ixa          10
 lda   0       7
i  160
 mov          10
l  23
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  17
l  18
 retp
l  13=         18
l  14=          8
l  24
 ent   1   l  25
 ent   2   l  26
 ldci           1
 stri  0          7
i  170
 ldci          10
 stri  0          8
l  27
 lodi  0          7
 lodi  0          8
 leqi
 fjp       l  28
 loda  0          6
 ldci          10
 ldci           1
 adi
i  180
 lodi  0          7
 sbi
 chki  1         10
 deci          1
 ixa           1
 loda  0          5
 lodi  0          7
 chki  1         10
 deci          1
 ixa           1
i  190
 indc          0
 chkc  0        255
 stoc
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  27
l  28
 retp
l  25=          9
l  26=          8
l  29
 ent   1   l  30
 ent   2   l  31
i  200
 loda  0          5
 ldci           1
 chki  1         10
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 strc  0          7
 ldci           1
 stri  0          6
i  210
 ldci          10
 ldci           1
 sbi
 stri  0          8
l  32
 lodi  0          6
 lodi  0          8
 leqi
 fjp       l  33
 loda  0          5
 lodi  0          6
i  220
 chki  1         10
 deci          1
 ixa           1
 loda  0          5
 lodi  0          6
 ldci           1
 adi
 chki  1         10
 deci          1
 ixa           1
i  230
 indc          0
 chkc  0        255
 stoc
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  32
l  33
 loda  0          5
 ldci          10
 chki  1         10
i  240
 deci          1
 ixa           1
 lodc  0          7
 chkc  0        255
 stoc
 retp
l  30=          9
l  31=          9
l  34
 ent   1   l  35
 ent   2   l  36
 ldci           0
 stri  0          7
i  250
 ldci           1
 stri  0          9
 ldci         300
 lodi  0          6
 sbi
 ldci           1
 adi
 stri  0         11
l  37
 lodi  0          9
 lodi  0         11
i  260
 leqi
 fjp       l  38
 ldcb           1
 chkb  0          1
 strb  0         10
 ldci           1
 stri  0          8
l  39
 lodb  0         10
 lodi  0          8
 lodi  0          6
i  270
 leqi
 and
 fjp       l  40
 lao        1209
 lodi  0          9
 lodi  0          8
 adi
 ldci           1
 sbi
 chki  1        300
i  280
 deci          1
 ixa           1
 indc          0
 loda  0          5
 lodi  0          8
 chki  1         10
 deci          1
 ixa           1
 indc          0
 neqc
i  290
 fjp       l  41
 ldcb           0
 chkb  0          1
 strb  0         10
 ujp       l  42
l  41
 lodi  0          8
 ldci           1
 adi
 stri  0          8
l  42
 ujp       l  39
l  40
i  300
 lodb  0         10
 fjp       l  43
 lodi  0          7
 ldci           1
 adi
 stri  0          7
l  43
 lodi  0          9
 inci          1
 stri  0          9
 ujp       l  37
l  38
i  310
 lodi  0          7
 stri  0          0
 reti
l  35=         12
l  36=          8
l  44
 ent   1   l  45
 ent   2   l  46
 ldci           1
 sroi       1537
 ldci           1
 sroi       1536
 ldci           1
i  320
 stri  0       1538
l  47
 ldoi       1536
 lodi  0       1538
 leqi
 fjp       l  48
 ldci           1
 sroi       1535
 ldci          60
 stri  0       1539
l  49
 ldoi       1535
i  330
 lodi  0       1539
 leqi
 fjp       l  50
 mst           0
 lao           9
 ldoi       1535
 chki  1         60
 deci          1
 ixa          10
 cup   1   l   7
i  340
 ldoi       1535
 inci          1
 sroi       1535
 ujp       l  49
l  50
 mst           0
 cup   0   l  12
 ldci           0
 sroi       1532
 ldci           2
 sroi       1535
i  350
 ldci          60
 stri  0       1539
l  51
 ldoi       1535
 lodi  0       1539
 leqi
 fjp       l  52
 lao         609
 ldoi       1535
 chki  1         60
 deci          1
i  360
 ixa          10
 lao         609
 ldoi       1535
 ldci           1
 sbi
 chki  1         60
 deci          1
 ixa          10
 equm         10
 fjp       l  53
i  370
 ldoi       1532
 ldci           1
 adi
 sroi       1532
l  53
 ldoi       1535
 inci          1
 sroi       1535
 ujp       l  51
l  52
 ldci           0
 sroi       1533
i  380
 ldci           1
 sroi       1535
 ldci         300
 stri  0       1539
l  54
 ldoi       1535
 lodi  0       1539
 leqi
 fjp       l  55
 ldoi       1533
 ldci           0
i  390
 equi
 fjp       l  56
 mst           0
 ldci          60
 cup   1   l   3
 ldci           1
 adi
 sroi       1534
 ldci           1
 sroi       1533
l  56
i  400
 ldoi       1533
 ldci          10
 leqi
 fjp       l  57
 lao        1209
 ldoi       1535
 chki  1        300
 deci          1
 ixa           1
 lao           9
i  410
 ldoi       1534
 chki  1         60
 deci          1
 ixa          10
 ldoi       1533
 chki  1         10
 deci          1
 ixa           1
 indc          0
 chkc  0        255
i  420
 stoc
 ldoi       1533
 ldci           1
 adi
 sroi       1533
 ujp       l  58
l  57
 lao        1209
 ldoi       1535
 chki  1        300
 deci          1
i  430
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
 ldci           0
 sroi       1533
l  58
 ldoi       1535
 inci          1
 sroi       1535
 ujp       l  54
l  55
i  440
 ldci           0
 sroi       1531
 ldci           1
 sroi       1535
 ldci          20
 stri  0       1539
l  59
 ldoi       1535
 lodi  0       1539
 leqi
 fjp       l  60
i  450
 ldoi       1531
 mst           0
 lao           9
 ldoi       1535
 chki  1         60
 deci          1
 ixa          10
 ldci           3
 ldoi       1535
 ldci           4
i  460
 mod
 adi
 cup   2   l  34
 adi
 sroi       1531
 ldoi       1535
 inci          1
 sroi       1535
 ujp       l  59
l  60
 ldci           0
i  470
 sroi       1530
 ldci           1
 sroi       1535
 ldci          60
 stri  0       1539
l  61
 ldoi       1535
 lodi  0       1539
 leqi
 fjp       l  62
 mst           0
i  480
 lao           9
 ldoi       1535
 chki  1         60
 deci          1
 ixa          10
 lao        1509
 cup   2   l  24
 lao        1509
 lao           9
 ldoi       1535
i  490
 chki  1         60
 deci          1
 ixa          10
 equm         10
 fjp       l  63
 ldoi       1530
 ldci           1
 adi
 sroi       1530
l  63
 lao        1519
i  500
 lao           9
 ldoi       1535
 chki  1         60
 deci          1
 ixa          10
 mov          10
 ldci           1
 sroi       1534
 ldci          10
 stri  0       1540
l  64
i  510
 ldoi       1534
 lodi  0       1540
 leqi
 fjp       l  65
 mst           0
 lao        1519
 cup   1   l  29
 lao        1519
 lao           9
 ldoi       1535
i  520
 chki  1         60
 deci          1
 ixa          10
 lesm         10
 fjp       l  66
 ldoi       1530
 ldci           1
 adi
 sroi       1530
l  66
 ldoi       1534
i  530
 inci          1
 sroi       1534
 ujp       l  64
l  65
 ldoi       1535
 inci          1
 sroi       1535
 ujp       l  61
l  62
 ldci           0
 sroi       1529
 ldci           1
i  540
 sroi       1535
 ldci          60
 stri  0       1539
l  67
 ldoi       1535
 lodi  0       1539
 leqi
 fjp       l  68
 ldci           1
 sroi       1533
 ldci          10
i  550
 stri  0       1540
l  69
 ldoi       1533
 lodi  0       1540
 leqi
 fjp       l  70
 ldoi       1529
 ldci           7
 mpi
 lao         609
 ldoi       1535
i  560
 chki  1         60
 deci          1
 ixa          10
 ldoi       1533
 chki  1         10
 deci          1
 ixa           1
 indc          0
 ordc
 adi
i  570
 ldci       65521
 mod
 sroi       1529
 ldoi       1533
 inci          1
 sroi       1533
 ujp       l  69
l  70
 ldoi       1535
 inci          1
 sroi       1535
i  580
 ujp       l  67
l  68
 ldoi       1536
 ldci           1
 mod
 ldci           0
 equi
 fjp       l  71
 lca'round                                                                                                                                                                                                   '
 ldci           5
 ldci           5
i  590
 lda   0       6
 csp         wrs
 ldoi       1536
 ldci           3
 lda   0       6
 csp         wri
 lca': first                                                                                                                                                                                                 '
 ldci           8
 ldci           8
 lda   0       6
i  600
 csp         wrs
 lao         609
 ldci           1
 chki  1         60
 deci          1
 ixa          10
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
i  610
 lca' last                                                                                                                                                                                                   '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 lao         609
 ldci          60
 chki  1         60
 deci          1
 ixa          10
i  620
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 lca' dups                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi       1532
i  630
 ldci           3
 lda   0       6
 csp         wri
 lca' found                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 ldoi       1531
 ldci           5
i  640
 lda   0       6
 csp         wri
 lca' smaller                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi       1530
 ldci           5
 lda   0       6
i  650
 csp         wri
 lca' sum                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 ldoi       1529
 ldci           6
 lda   0       6
 csp         wri
i  660
 lda   0       6
 csp         wln
l  71
 ldoi       1536
 inci          1
 sroi       1536
 ujp       l  47
l  48
 retp
l  45=       1541
l  46=         14
q
i    0
 mst           0
 cup   0   l  44
 stp
q
