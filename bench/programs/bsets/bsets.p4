l   3
 ent   1   l   4
 ent   2   l   5
 ldoi       3131
 ldci      127773
 dvi
 stri  0          7
 ldoi       3131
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
 sroi       3131
 ldoi       3131
 ldci           0
 leqi
 fjp       l   6
 ldoi       3131
 ldci  2147483647
 adi
 sroi       3131
l   6
 ldoi       3131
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
 sroi       3131
 ldc(     97    101    105    111    117)
 sros       3118
 ldc()
 sros       3117
 ldcc 'a'
i   70
 ordc
 sroi       3129
 ldcc 'z'
 ordc
 stri  0       3134
l  16
 ldoi       3129
 lodi  0       3134
 leqi
 fjp       l  17
 ldoi       3129
i   80
 chr
 ordc
 ldos       3118
 inn
 not
 fjp       l  18
 ldos       3117
 ldoi       3129
 chr
 ordc
i   90
 sgs
 uni
 sros       3117
l  18
 ldoi       3129
 inci          1
 sroi       3129
 ujp       l  16
l  17
 ldc(     48     49     50     51     52     53     54     55     56     57)
 sros       3116
 ldc(     33     44     46     59     63)
i  100
 sros       3115
 ldc()
 sros       3132
 ldci           0
 sroi       3129
 ldci         255
 stri  0       3134
l  19
 ldoi       3129
 lodi  0       3134
 leqi
i  110
 fjp       l  20
 ldos       3132
 ldoi       3129
 sgs
 uni
 sros       3132
 ldoi       3129
 inci          1
 sroi       3129
 ujp       l  19
l  20
i  120
 ldci           0
 sroi       3119
 ldci           1
 sroi       3130
 ldci         180
 stri  0       3134
l  21
 ldoi       3130
 lodi  0       3134
 leqi
 fjp       l  22
i  130
 ldci           0
 sroi       3129
 ldci          40
 stri  0       3135
l  23
 ldoi       3129
 lodi  0       3135
 leqi
 fjp       l  24
 lao           9
 ldoi       3129
i  140
 chki  0         40
 ixa           1
 ldos       3132
 stos
 ldoi       3129
 inci          1
 sroi       3129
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
 sroi       3126
 ldci           2
 sroi       3121
l  25
 ldoi       3121
 ldoi       3121
i  170
 mpi
 ldoi       3126
 lesi
 fjp       l  26
 ldoi       3121
 ldci         256
 mod
 lao           9
 ldoi       3121
 ldci         256
i  180
 dvi
 chki  0         40
 ixa           1
 inds          0
 inn
 fjp       l  27
 ldoi       3121
 ldoi       3121
 mpi
 sroi       3127
l  28
i  190
 ldoi       3127
 ldoi       3126
 lesi
 fjp       l  29
 lao           9
 ldoi       3127
 ldci         256
 dvi
 chki  0         40
 ixa           1
i  200
 lao           9
 ldoi       3127
 ldci         256
 dvi
 chki  0         40
 ixa           1
 inds          0
 ldoi       3127
 ldci         256
 mod
i  210
 sgs
 dif
 stos
 ldoi       3127
 ldoi       3121
 adi
 sroi       3127
 ujp       l  28
l  29
l  27
 ldoi       3121
 ldci           1
i  220
 adi
 sroi       3121
 ujp       l  25
l  26
 ldci           0
 sroi       3125
 ldci           0
 sroi       3129
 ldci          40
 stri  0       3135
l  30
 ldoi       3129
i  230
 lodi  0       3135
 leqi
 fjp       l  31
 ldoi       3125
 mst           0
 lao           9
 ldoi       3129
 chki  0         40
 ixa           1
 inds          0
i  240
 cup   1   l   7
 adi
 sroi       3125
 ldoi       3129
 inci          1
 sroi       3129
 ujp       l  30
l  31
 ldci           1
 sroi       3129
 ldci        3000
i  250
 stri  0       3135
l  32
 ldoi       3129
 lodi  0       3135
 leqi
 fjp       l  33
 mst           0
 ldci          40
 cup   1   l   3
 sroi       3127
 ldoi       3127
i  260
 ldci          26
 lesi
 fjp       l  34
 lao          50
 ldoi       3129
 chki  1       3000
 deci          1
 ixa           1
 ldcc 'a'
 ordc
i  270
 ldoi       3127
 adi
 chr
 chkc  0        255
 stoc
 ujp       l  35
l  34
 ldoi       3127
 ldci          36
 lesi
 fjp       l  36
i  280
 lao          50
 ldoi       3129
 chki  1       3000
 deci          1
 ixa           1
 ldcc '0'
 ordc
 ldoi       3127
 adi
 ldci          26
i  290
 sbi
 chr
 chkc  0        255
 stoc
 ujp       l  37
l  36
 ldoi       3127
 ldci          38
 lesi
 fjp       l  38
 lao          50
i  300
 ldoi       3129
 chki  1       3000
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
 ujp       l  39
l  38
 lao          50
 ldoi       3129
i  310
 chki  1       3000
 deci          1
 ixa           1
 ldcc '.'
 chkc  0        255
 stoc
l  39
l  37
l  35
 ldoi       3129
 inci          1
 sroi       3129
 ujp       l  32
l  33
i  320
 ldci           0
 sroi       3124
 ldci           0
 sroi       3123
 ldci           0
 sroi       3122
 ldc()
 sros       3114
 ldci           1
 sroi       3129
i  330
 ldci        3000
 stri  0       3135
l  40
 ldoi       3129
 lodi  0       3135
 leqi
 fjp       l  41
 lao          50
 ldoi       3129
 chki  1       3000
 deci          1
i  340
 ixa           1
 indc          0
 ordc
 ldos       3118
 inn
 fjp       l  42
 ldoi       3124
 ldci           1
 adi
 sroi       3124
i  350
 ujp       l  43
l  42
 lao          50
 ldoi       3129
 chki  1       3000
 deci          1
 ixa           1
 indc          0
 ordc
 ldos       3117
 inn
i  360
 fjp       l  44
 ldoi       3123
 ldci           1
 adi
 sroi       3123
 ujp       l  45
l  44
 lao          50
 ldoi       3129
 chki  1       3000
 deci          1
i  370
 ixa           1
 indc          0
 ordc
 ldos       3116
 inn
 fjp       l  46
 ldoi       3122
 ldci           1
 adi
 sroi       3122
l  46
l  45
l  43
i  380
 ldos       3114
 lao          50
 ldoi       3129
 chki  1       3000
 deci          1
 ixa           1
 indc          0
 ordc
 sgs
 uni
i  390
 sros       3114
 ldoi       3129
 inci          1
 sroi       3129
 ujp       l  40
l  41
 ldos       3114
 ldos       3118
 ldos       3116
 uni
 geqs
i  400
 fjp       l  47
 ldoi       3119
 ldci           1
 adi
 sroi       3119
l  47
 ldci           1
 sroi       3129
 ldci          64
 stri  0       3135
l  48
 ldoi       3129
i  410
 lodi  0       3135
 leqi
 fjp       l  49
 lao        3050
 ldoi       3129
 chki  1         64
 deci          1
 ixa           1
 ldc()
 stos
i  420
 ldci           1
 sroi       3128
 ldci          24
 stri  0       3136
l  50
 ldoi       3128
 lodi  0       3136
 leqi
 fjp       l  51
 lao        3050
 ldoi       3129
i  430
 chki  1         64
 deci          1
 ixa           1
 lao        3050
 ldoi       3129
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
 ldoi       3128
 inci          1
 sroi       3128
 ujp       l  50
l  51
 ldoi       3129
i  450
 inci          1
 sroi       3129
 ujp       l  48
l  49
 ldci           0
 sroi       3120
 ldc()
 sros       3133
 ldci           1
 sroi       3129
 ldci          64
i  460
 stri  0       3135
l  52
 ldoi       3129
 lodi  0       3135
 leqi
 fjp       l  53
 ldci           1
 sroi       3128
 ldci          64
 stri  0       3136
l  54
 ldoi       3128
i  470
 lodi  0       3136
 leqi
 fjp       l  55
 lao        3050
 ldoi       3129
 chki  1         64
 deci          1
 ixa           1
 inds          0
 lao        3050
i  480
 ldoi       3128
 chki  1         64
 deci          1
 ixa           1
 inds          0
 int
 lao        3050
 ldoi       3129
 chki  1         64
 deci          1
i  490
 ixa           1
 inds          0
 lao        3050
 ldoi       3128
 chki  1         64
 deci          1
 ixa           1
 inds          0
 uni
 lao        3050
i  500
 ldoi       3128
 chki  1         64
 deci          1
 ixa           1
 inds          0
 dif
 leqs
 fjp       l  56
 ldoi       3120
 ldci           1
i  510
 adi
 sroi       3120
l  56
 lao        3050
 ldoi       3129
 chki  1         64
 deci          1
 ixa           1
 inds          0
 lao        3050
 ldoi       3128
i  520
 chki  1         64
 deci          1
 ixa           1
 inds          0
 dif
 lao        3050
 ldoi       3129
 chki  1         64
 deci          1
 ixa           1
i  530
 inds          0
 equs
 fjp       l  57
 ldoi       3120
 ldci           1
 adi
 sroi       3120
l  57
 lao        3050
 ldoi       3129
 chki  1         64
i  540
 deci          1
 ixa           1
 inds          0
 lao        3050
 ldoi       3128
 chki  1         64
 deci          1
 ixa           1
 inds          0
 neqs
i  550
 fjp       l  58
 ldos       3133
 lao        3050
 ldoi       3129
 chki  1         64
 deci          1
 ixa           1
 inds          0
 lao        3050
 ldoi       3128
i  560
 chki  1         64
 deci          1
 ixa           1
 inds          0
 int
 uni
 sros       3133
l  58
 ldoi       3128
 inci          1
 sroi       3128
i  570
 ujp       l  54
l  55
 ldoi       3129
 inci          1
 sroi       3129
 ujp       l  52
l  53
 ldoi       3119
 ldoi       3120
 adi
 mst           0
 ldos       3133
i  580
 cup   1   l   7
 adi
 sroi       3119
 ldoi       3130
 ldci          30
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
 ldoi       3130
 ldci           4
 lda   0       6
 csp         wri
 lca': primes                                                                                                                                                                                                '
 ldci           8
i  600
 ldci           8
 lda   0       6
 csp         wrs
 ldoi       3125
 ldci           5
 lda   0       6
 csp         wri
 lca'  vowels                                                                                                                                                                                                '
 ldci           8
 ldci           8
i  610
 lda   0       6
 csp         wrs
 ldoi       3124
 ldci           5
 lda   0       6
 csp         wri
 lca'  consonants                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
i  620
 csp         wrs
 ldoi       3123
 ldci           5
 lda   0       6
 csp         wri
 lca'  digits                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
i  630
 ldoi       3122
 ldci           5
 lda   0       6
 csp         wri
 lca'  inclusions                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldoi       3120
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
 ldos       3133
i  650
 cup   1   l   7
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
l  59
 ldoi       3130
 inci          1
 sroi       3130
 ujp       l  21
l  22
i  660
 lca'total                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 ldoi       3119
 ldci           8
 lda   0       6
 csp         wri
 lda   0       6
i  670
 csp         wln
 retp
l  14=       3137
l  15=          9
q
i    0
 mst           0
 cup   0   l  13
 stp
q
