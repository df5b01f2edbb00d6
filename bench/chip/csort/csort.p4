l   3
 ent   1   l   4
 ent   2   l   5
 ldoi       1212
 ldci      127773
 dvi
 stri  0          6
 ldoi       1212
i   10
 ldci      127773
 mod
 stri  0          5
 ldci       16807
 lodi  0          5
 mpi
 ldci        2836
 lodi  0          6
 mpi
 sbi
i   20
 sroi       1212
 ldoi       1212
 ldci           0
 leqi
 fjp       l   6
 ldoi       1212
 ldci  2147483647
 adi
 sroi       1212
l   6
 ldoi       1212
i   30
 ldci     1000000
 mod
 stri  0          0
 reti
l   4=          7
l   5=          8
l   7
 ent   1   l   8
 ent   2   l   9
 ldci           1
 stri  0          5
 ldci        1200
 stri  0          6
l  10
i   40
 lodi  0          5
 lodi  0          6
 leqi
 fjp       l  11
 lao           9
 lodi  0          5
 chki  1       1200
 deci          1
 ixa           1
 mst           1
i   50
 cup   0   l   3
 stoi
 lodi  0          5
 inci          1
 stri  0          5
 ujp       l  10
l  11
 retp
l   8=          7
l   9=          7
l  12
 ent   1   l  13
 ent   2   l  14
 lodi  0          5
i   60
 stri  0         10
 lodi  0          6
 stri  0          9
 lao           9
 lodi  0          5
 lodi  0          6
 adi
 ldci           2
 dvi
 chki  1       1200
i   70
 deci          1
 ixa           1
 indi          0
 stri  0          8
l  15
l  16
 lao           9
 lodi  0         10
 chki  1       1200
 deci          1
 ixa           1
 indi          0
i   80
 lodi  0          8
 lesi
 fjp       l  17
 lodi  0         10
 ldci           1
 adi
 stri  0         10
 ujp       l  16
l  17
l  18
 lao           9
 lodi  0          9
i   90
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 lodi  0          8
 grti
 fjp       l  19
 lodi  0          9
 ldci           1
 sbi
i  100
 stri  0          9
 ujp       l  18
l  19
 lodi  0         10
 lodi  0          9
 leqi
 fjp       l  20
 lao           9
 lodi  0         10
 chki  1       1200
 deci          1
i  110
 ixa           1
 indi          0
 stri  0          7
 lao           9
 lodi  0         10
 chki  1       1200
 deci          1
 ixa           1
 lao           9
 lodi  0          9
i  120
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 stoi
 lao           9
 lodi  0          9
 chki  1       1200
 deci          1
 ixa           1
i  130
 lodi  0          7
 stoi
 lodi  0         10
 ldci           1
 adi
 stri  0         10
 lodi  0          9
 ldci           1
 sbi
 stri  0          9
l  20
i  140
 lodi  0         10
 lodi  0          9
 grti
 fjp       l  15
 lodi  0          5
 lodi  0          9
 lesi
 fjp       l  21
 mst           1
 lodi  0          5
i  150
 lodi  0          9
 cup   2   l  12
l  21
 lodi  0         10
 lodi  0          6
 lesi
 fjp       l  22
 mst           1
 lodi  0         10
 lodi  0          6
 cup   2   l  12
l  22
i  160
 retp
l  13=         11
l  14=          9
l  23
 ent   1   l  24
 ent   2   l  25
 lodi  0          5
 stri  0          9
 lao           9
 lodi  0          5
 chki  1       1200
 deci          1
 ixa           1
i  170
 indi          0
 stri  0          7
 ldcb           0
 chkb  0          1
 strb  0         10
 ldci           2
 lodi  0          9
 mpi
 stri  0          8
l  26
 lodi  0          8
i  180
 lodi  0          6
 leqi
 lodb  0         10
 not
 and
 fjp       l  27
 lodi  0          8
 lodi  0          6
 lesi
 fjp       l  28
i  190
 lao           9
 lodi  0          8
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 lao           9
 lodi  0          8
 ldci           1
 adi
i  200
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 lesi
 fjp       l  29
 lodi  0          8
 ldci           1
 adi
 stri  0          8
l  29
l  28
i  210
 lodi  0          7
 lao           9
 lodi  0          8
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 geqi
 fjp       l  30
 ldcb           1
i  220
 chkb  0          1
 strb  0         10
 ujp       l  31
l  30
 lao           9
 lodi  0          9
 chki  1       1200
 deci          1
 ixa           1
 lao           9
 lodi  0          8
i  230
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 stoi
 lodi  0          8
 stri  0          9
 ldci           2
 lodi  0          9
 mpi
i  240
 stri  0          8
l  31
 ujp       l  26
l  27
 lao           9
 lodi  0          9
 chki  1       1200
 deci          1
 ixa           1
 lodi  0          7
 stoi
 retp
l  24=         11
l  25=          9
l  32
i  250
 ent   1   l  33
 ent   2   l  34
 ldci        1200
 ldci           2
 dvi
 stri  0          7
 ldci           1
 stri  0          8
l  35
 lodi  0          7
 lodi  0          8
i  260
 geqi
 fjp       l  36
 mst           1
 lodi  0          7
 ldci        1200
 cup   2   l  23
 lodi  0          7
 deci          1
 stri  0          7
 ujp       l  35
l  36
i  270
 ldci        1200
 stri  0          6
 ldci           2
 stri  0          8
l  37
 lodi  0          6
 lodi  0          8
 geqi
 fjp       l  38
 lao           9
 ldci           1
i  280
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 stri  0          5
 lao           9
 ldci           1
 chki  1       1200
 deci          1
 ixa           1
i  290
 lao           9
 lodi  0          6
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 stoi
 lao           9
 lodi  0          6
 chki  1       1200
i  300
 deci          1
 ixa           1
 lodi  0          5
 stoi
 mst           1
 ldci           1
 lodi  0          6
 ldci           1
 sbi
 cup   2   l  23
i  310
 lodi  0          6
 deci          1
 stri  0          6
 ujp       l  37
l  38
 retp
l  33=          9
l  34=         10
l  39
 ent   1   l  40
 ent   2   l  41
 ldci           1
 stri  0          8
l  42
 lodi  0          8
i  320
 ldci        1200
 ldci           3
 dvi
 lesi
 fjp       l  43
 ldci           3
 lodi  0          8
 mpi
 ldci           1
 adi
i  330
 stri  0          8
 ujp       l  42
l  43
l  44
 lodi  0          8
 ldci           0
 grti
 fjp       l  45
 lodi  0          8
 ldci           1
 adi
 stri  0          7
i  340
 ldci        1200
 stri  0         10
l  46
 lodi  0          7
 lodi  0         10
 leqi
 fjp       l  47
 lao           9
 lodi  0          7
 chki  1       1200
 deci          1
i  350
 ixa           1
 indi          0
 stri  0          5
 lodi  0          7
 stri  0          6
 ldcb           0
 chkb  0          1
 strb  0          9
l  48
 lodb  0          9
 not
i  360
 fjp       l  49
 lodi  0          6
 lodi  0          8
 leqi
 fjp       l  50
 ldcb           1
 chkb  0          1
 strb  0          9
 ujp       l  51
l  50
 lao           9
i  370
 lodi  0          6
 lodi  0          8
 sbi
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 lodi  0          5
 leqi
 fjp       l  52
i  380
 ldcb           1
 chkb  0          1
 strb  0          9
 ujp       l  53
l  52
 lao           9
 lodi  0          6
 chki  1       1200
 deci          1
 ixa           1
 lao           9
i  390
 lodi  0          6
 lodi  0          8
 sbi
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 stoi
 lodi  0          6
 lodi  0          8
i  400
 sbi
 stri  0          6
l  53
l  51
 ujp       l  48
l  49
 lao           9
 lodi  0          6
 chki  1       1200
 deci          1
 ixa           1
 lodi  0          5
 stoi
i  410
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  46
l  47
 lodi  0          8
 ldci           3
 dvi
 stri  0          8
 ujp       l  44
l  45
 retp
l  40=         11
l  41=          9
l  54
i  420
 ent   1   l  55
 ent   2   l  56
 ldcb           1
 chkb  0          1
 strb  0          7
 ldci           0
 stri  0          5
 ldci           1
 stri  0          6
 ldci        1200
i  430
 stri  0          8
l  57
 lodi  0          6
 lodi  0          8
 leqi
 fjp       l  58
 lodi  0          6
 ldci           1
 grti
 fjp       l  59
 lao           9
i  440
 lodi  0          6
 ldci           1
 sbi
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 lao           9
 lodi  0          6
 chki  1       1200
i  450
 deci          1
 ixa           1
 indi          0
 grti
 fjp       l  60
 ldcb           0
 chkb  0          1
 strb  0          7
l  60
l  59
 lodi  0          5
 ldci          31
i  460
 mpi
 lao           9
 lodi  0          6
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 adi
 ldci     1000003
 mod
i  470
 stri  0          5
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  57
l  58
 lodb  0          7
 fjp       l  61
 lodi  0          5
 stri  0          0
 ujp       l  62
l  61
i  480
 ldci           0
 stri  0          0
l  62
 reti
l  55=          9
l  56=          8
l  63
 ent   1   l  64
 ent   2   l  65
 ldci          42
 sroi       1212
 ldci           1
 sroi       1211
 ldci           1
i  490
 stri  0       1213
l  66
 ldoi       1211
 lodi  0       1213
 leqi
 fjp       l  67
 mst           0
 cup   0   l   7
 mst           0
 ldci           1
 ldci        1200
i  500
 cup   2   l  12
 mst           0
 cup   0   l  54
 sroi       1210
 lca'round                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi       1211
i  510
 ldci           2
 lda   0       6
 csp         wri
 lca'  quick                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 ldoi       1210
 ldci           8
i  520
 lda   0       6
 csp         wri
 mst           0
 cup   0   l   7
 mst           0
 cup   0   l  32
 lca'  heap                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
i  530
 csp         wrs
 mst           0
 cup   0   l  54
 ldci           8
 lda   0       6
 csp         wri
 mst           0
 cup   0   l   7
 mst           0
 cup   0   l  39
i  540
 lca'  shell                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 mst           0
 cup   0   l  54
 ldci           8
 lda   0       6
 csp         wri
i  550
 lda   0       6
 csp         wln
 ldoi       1211
 inci          1
 sroi       1211
 ujp       l  66
l  67
 lca'smallest                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
i  560
 csp         wrs
 lao           9
 ldci           1
 chki  1       1200
 deci          1
 ixa           1
 indi          0
 ldci           8
 lda   0       6
 csp         wri
i  570
 lca'  largest                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 lao           9
 ldci        1200
 chki  1       1200
 deci          1
 ixa           1
i  580
 indi          0
 ldci           8
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 retp
l  64=       1214
l  65=         10
q
i    0
 mst           0
 cup   0   l  63
 stp
q
