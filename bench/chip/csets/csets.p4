l   3
 ent   1   l   4
 ent   2   l   5
 ldoi        431
 ldci      127773
 dvi
 stri  0          7
 ldoi        431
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
 sroi        431
 ldoi        431
 ldci           0
 leqi
 fjp       l   6
 ldoi        431
 ldci  2147483647
 adi
 sroi        431
l   6
 ldoi        431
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
 ldci           0
 stri  0          6
 ldci           0
 stri  0          7
i   40
 ldci         255
 stri  0          8
l  10
 lodi  0          7
 lodi  0          8
 leqi
 fjp       l  11
 lodi  0          7
 lods  0          5
 inn
 fjp       l  12
i   50
 lodi  0          6
 ldci           1
 adi
 stri  0          6
l  12
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  10
l  11
 lodi  0          6
 stri  0          0
i   60
 reti
l   8=          9
l   9=          7
l  13
 ent   1   l  14
 ent   2   l  15
 ldci           7
 sroi        431
 ldc(     97    101    105    111    117)
 sros        418
 ldc()
 sros        417
 ldcc 'a'
i   70
 ordc
 sroi        429
 ldcc 'z'
 ordc
 stri  0        434
l  16
 ldoi        429
 lodi  0        434
 leqi
 fjp       l  17
 ldoi        429
i   80
 chr
 ordc
 ldos        418
 inn
 not
 fjp       l  18
 ldos        417
 ldoi        429
 chr
 ordc
i   90
 sgs
 uni
 sros        417
l  18
 ldoi        429
 inci          1
 sroi        429
 ujp       l  16
l  17
 ldc(     48     49     50     51     52     53     54     55     56     57)
 sros        416
 ldc(     33     44     46     59     63)
i  100
 sros        415
 ldc()
 sros        432
 ldci           0
 sroi        429
 ldci         255
 stri  0        434
l  19
 ldoi        429
 lodi  0        434
 leqi
i  110
 fjp       l  20
 ldos        432
 ldoi        429
 sgs
 uni
 sros        432
 ldoi        429
 inci          1
 sroi        429
 ujp       l  19
l  20
i  120
 ldci           0
 sroi        419
 ldci           1
 sroi        430
 ldci           1
 stri  0        434
l  21
 ldoi        430
 lodi  0        434
 leqi
 fjp       l  22
i  130
 ldci           0
 sroi        429
 ldci          40
 stri  0        435
l  23
 ldoi        429
 lodi  0        435
 leqi
 fjp       l  24
 lao           9
 ldoi        429
i  140
 chki  0         40
 ixa           1
 ldos        432
 stos
 ldoi        429
 inci          1
 sroi        429
 ujp       l  23
l  24
 lao           9
 ldci           0
i  150
 chki  0         40
 ixa           1
 lao           9
 ldci           0
 chki  0         40
 ixa           1
 inds          0
 ldc(      0      1)
 dif
 stos
i  160
 ldci          40
 ldci           1
 adi
 ldci         256
 mpi
 sroi        426
 ldci           2
 sroi        421
l  25
 ldoi        421
 ldoi        421
i  170
 mpi
 ldoi        426
 lesi
 fjp       l  26
 ldoi        421
 ldci         256
 mod
 lao           9
 ldoi        421
 ldci         256
i  180
 dvi
 chki  0         40
 ixa           1
 inds          0
 inn
 fjp       l  27
 ldoi        421
 ldoi        421
 mpi
 sroi        427
l  28
i  190
 ldoi        427
 ldoi        426
 lesi
 fjp       l  29
 lao           9
 ldoi        427
 ldci         256
 dvi
 chki  0         40
 ixa           1
i  200
 lao           9
 ldoi        427
 ldci         256
 dvi
 chki  0         40
 ixa           1
 inds          0
 ldoi        427
 ldci         256
 mod
i  210
 sgs
 dif
 stos
 ldoi        427
 ldoi        421
 adi
 sroi        427
 ujp       l  28
l  29
l  27
 ldoi        421
 ldci           1
i  220
 adi
 sroi        421
 ujp       l  25
l  26
 ldci           0
 sroi        425
 ldci           0
 sroi        429
 ldci          40
 stri  0        435
l  30
 ldoi        429
i  230
 lodi  0        435
 leqi
 fjp       l  31
 ldoi        425
 mst           0
 lao           9
 ldoi        429
 chki  0         40
 ixa           1
 inds          0
i  240
 cup   1   l   7
 adi
 sroi        425
 ldoi        429
 inci          1
 sroi        429
 ujp       l  30
l  31
 ldci           1
 sroi        429
 ldci         300
i  250
 stri  0        435
l  32
 ldoi        429
 lodi  0        435
 leqi
 fjp       l  33
 mst           0
 ldci          40
 cup   1   l   3
 sroi        427
 ldoi        427
i  260
 ldci          26
 lesi
 fjp       l  34
 lao          50
 ldoi        429
 chki  1        300
 deci          1
 ixa           1
 ldcc 'a'
 ordc
i  270
 ldoi        427
 adi
 chr
 chkc  0        255
 stoc
 ujp       l  35
l  34
 ldoi        427
 ldci          36
 lesi
 fjp       l  36
i  280
 lao          50
 ldoi        429
 chki  1        300
 deci          1
 ixa           1
 ldcc '0'
 ordc
 ldoi        427
 adi
 ldci          26
i  290
 sbi
 chr
 chkc  0        255
 stoc
 ujp       l  37
l  36
 ldoi        427
 ldci          38
 lesi
 fjp       l  38
 lao          50
i  300
 ldoi        429
 chki  1        300
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
 ujp       l  39
l  38
 lao          50
 ldoi        429
i  310
 chki  1        300
 deci          1
 ixa           1
 ldcc '.'
 chkc  0        255
 stoc
l  39
l  37
l  35
 ldoi        429
 inci          1
 sroi        429
 ujp       l  32
l  33
i  320
 ldci           0
 sroi        424
 ldci           0
 sroi        423
 ldci           0
 sroi        422
 ldc()
 sros        414
 ldci           1
 sroi        429
i  330
 ldci         300
 stri  0        435
l  40
 ldoi        429
 lodi  0        435
 leqi
 fjp       l  41
 lao          50
 ldoi        429
 chki  1        300
 deci          1
i  340
 ixa           1
 indc          0
 ordc
 ldos        418
 inn
 fjp       l  42
 ldoi        424
 ldci           1
 adi
 sroi        424
i  350
 ujp       l  43
l  42
 lao          50
 ldoi        429
 chki  1        300
 deci          1
 ixa           1
 indc          0
 ordc
 ldos        417
 inn
i  360
 fjp       l  44
 ldoi        423
 ldci           1
 adi
 sroi        423
 ujp       l  45
l  44
 lao          50
 ldoi        429
 chki  1        300
 deci          1
i  370
 ixa           1
 indc          0
 ordc
 ldos        416
 inn
 fjp       l  46
 ldoi        422
 ldci           1
 adi
 sroi        422
l  46
l  45
l  43
i  380
 ldos        414
 lao          50
 ldoi        429
 chki  1        300
 deci          1
 ixa           1
 indc          0
 ordc
 sgs
 uni
i  390
 sros        414
 ldoi        429
 inci          1
 sroi        429
 ujp       l  40
l  41
 ldos        414
 ldos        418
 ldos        416
 uni
 geqs
i  400
 fjp       l  47
 ldoi        419
 ldci           1
 adi
 sroi        419
l  47
 ldci           1
 sroi        429
 ldci          64
 stri  0        435
l  48
 ldoi        429
i  410
 lodi  0        435
 leqi
 fjp       l  49
 lao         350
 ldoi        429
 chki  1         64
 deci          1
 ixa           1
 ldc()
 stos
i  420
 ldci           1
 sroi        428
 ldci          24
 stri  0        436
l  50
 ldoi        428
 lodi  0        436
 leqi
 fjp       l  51
 lao         350
 ldoi        429
i  430
 chki  1         64
 deci          1
 ixa           1
 lao         350
 ldoi        429
 chki  1         64
 deci          1
 ixa           1
 inds          0
 mst           0
i  440
 ldci         256
 cup   1   l   3
 sgs
 uni
 stos
 ldoi        428
 inci          1
 sroi        428
 ujp       l  50
l  51
 ldoi        429
i  450
 inci          1
 sroi        429
 ujp       l  48
l  49
 ldci           0
 sroi        420
 ldc()
 sros        433
 ldci           1
 sroi        429
 ldci          64
i  460
 stri  0        435
l  52
 ldoi        429
 lodi  0        435
 leqi
 fjp       l  53
 ldci           1
 sroi        428
 ldci          64
 stri  0        436
l  54
 ldoi        428
i  470
 lodi  0        436
 leqi
 fjp       l  55
 lao         350
 ldoi        429
 chki  1         64
 deci          1
 ixa           1
 inds          0
 lao         350
i  480
 ldoi        428
 chki  1         64
 deci          1
 ixa           1
 inds          0
 int
 lao         350
 ldoi        429
 chki  1         64
 deci          1
i  490
 ixa           1
 inds          0
 lao         350
 ldoi        428
 chki  1         64
 deci          1
 ixa           1
 inds          0
 uni
 lao         350
i  500
 ldoi        428
 chki  1         64
 deci          1
 ixa           1
 inds          0
 dif
 leqs
 fjp       l  56
 ldoi        420
 ldci           1
i  510
 adi
 sroi        420
l  56
 lao         350
 ldoi        429
 chki  1         64
 deci          1
 ixa           1
 inds          0
 lao         350
 ldoi        428
i  520
 chki  1         64
 deci          1
 ixa           1
 inds          0
 dif
 lao         350
 ldoi        429
 chki  1         64
 deci          1
 ixa           1
i  530
 inds          0
 equs
 fjp       l  57
 ldoi        420
 ldci           1
 adi
 sroi        420
l  57
 lao         350
 ldoi        429
 chki  1         64
i  540
 deci          1
 ixa           1
 inds          0
 lao         350
 ldoi        428
 chki  1         64
 deci          1
 ixa           1
 inds          0
 neqs
i  550
 fjp       l  58
 ldos        433
 lao         350
 ldoi        429
 chki  1         64
 deci          1
 ixa           1
 inds          0
 lao         350
 ldoi        428
i  560
 chki  1         64
 deci          1
 ixa           1
 inds          0
 int
 uni
 sros        433
l  58
 ldoi        428
 inci          1
 sroi        428
i  570
 ujp       l  54
l  55
 ldoi        429
 inci          1
 sroi        429
 ujp       l  52
l  53
 ldoi        419
 ldoi        420
 adi
 mst           0
 ldos        433
i  580
 cup   1   l   7
 adi
 sroi        419
 ldoi        430
 ldci           1
 mod
 ldci           0
 equi
 fjp       l  59
 lca'round                                                                                                                                                                                                   '
i  590
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi        430
 ldci           4
 lda   0       6
 csp         wri
 lca': primes                                                                                                                                                                                                '
 ldci           8
i  600
 ldci           8
 lda   0       6
 csp         wrs
 ldoi        425
 ldci           5
 lda   0       6
 csp         wri
 lca'  vowels                                                                                                                                                                                                '
 ldci           8
 ldci           8
i  610
 lda   0       6
 csp         wrs
 ldoi        424
 ldci           5
 lda   0       6
 csp         wri
 lca'  consonants                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
i  620
 csp         wrs
 ldoi        423
 ldci           5
 lda   0       6
 csp         wri
 lca'  digits                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
i  630
 ldoi        422
 ldci           5
 lda   0       6
 csp         wri
 lca'  inclusions                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi        420
i  640
 ldci           5
 lda   0       6
 csp         wri
 lca'  common                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 mst           0
 ldos        433
i  650
 cup   1   l   7
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
l  59
 ldoi        430
 inci          1
 sroi        430
 ujp       l  21
l  22
i  660
 lca'total                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi        419
 ldci           8
 lda   0       6
 csp         wri
 lda   0       6
i  670
 csp         wln
 retp
l  14=        437
l  15=          9
q
i    0
 mst           0
 cup   0   l  13
 stp
q
