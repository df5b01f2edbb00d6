l   3
 ent   1   l   4
 ent   2   l   5
 ldci           0
 stri  0          7
 ldci           1
 stri  0          8
 lodi  0          6
i   10
 stri  0          9
l   6
 lodi  0          8
 lodi  0          9
 leqi
 fjp       l   7
 lodi  0          7
 ldci          31
 mpi
 loda  0          5
 lodi  0          8
i   20
 chki  1         16
 deci          1
 ixa           1
 indc          0
 ordc
 adi
 ldci         211
 mod
 stri  0          7
 lodi  0          8
i   30
 inci          1
 stri  0          8
 ujp       l   6
l   7
 lodi  0          7
 stri  0          0
 reti
l   4=         10
l   5=          8
l   8
 ent   1   l   9
 ent   2   l  10
 ldoi        287
 ldci           1
i   40
 adi
 stri  0          5
 ldci          16
 stri  0          9
l  11
 lodi  0          5
 lodi  0          9
 leqi
 fjp       l  12
 lao         263
 lodi  0          5
i   50
 chki  1         16
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
 lodi  0          5
 inci          1
 stri  0          5
 ujp       l  11
l  12
i   60
 mst           1
 lao         263
 ldoi        287
 cup   2   l   3
 stri  0          6
 lao           9
 lodi  0          6
 chki  0        211
 ixa           1
 inda          0
i   70
 chka  0 2147483647
 stra  0          7
 ldcb           0
 chkb  0          1
 strb  0          8
l  13
 loda  0          7
 ldcn
 neqa
 lodb  0          8
 not
i   80
 and
 fjp       l  14
 loda  0          7
 chka  1 2147483647
 lao         263
 equm         16
 fjp       l  15
 ldcb           1
 chkb  0          1
 strb  0          8
i   90
 ujp       l  16
l  15
 loda  0          7
 chka  1 2147483647
 inda         19
 chka  0 2147483647
 stra  0          7
l  16
 ujp       l  13
l  14
 lodb  0          8
 fjp       l  17
 loda  0          7
i  100
 chka  1 2147483647
 inca         17
 loda  0          7
 chka  1 2147483647
 indi         17
 ldci           1
 adi
 stoi
 ujp       l  18
l  17
 lda   0       7
i  110
 ldci          20
 csp         new
 loda  0          7
 chka  1 2147483647
 lao         263
 mov          16
 loda  0          7
 chka  1 2147483647
 inca         18
 ldoi        287
i  120
 stoi
 loda  0          7
 chka  1 2147483647
 inca         17
 ldci           1
 stoi
 loda  0          7
 chka  1 2147483647
 inca         16
 ldoi        284
i  130
 ldci           1
 adi
 stoi
 loda  0          7
 chka  1 2147483647
 inca         19
 lao           9
 lodi  0          6
 chki  0        211
 ixa           1
i  140
 inda          0
 chka  0 2147483647
 stoa
 lao           9
 lodi  0          6
 chki  0        211
 ixa           1
 loda  0          7
 chka  0 2147483647
 stoa
i  150
 ldoi        285
 ldci           1
 adi
 sroi        285
 ldoi        287
 ldoi        282
 grti
 fjp       l  19
 ldoi        287
 sroi        282
i  160
 loda  0          7
 chka  0 2147483647
 sroa        291
l  19
l  18
 ldoi        286
 ldci           1
 adi
 sroi        286
 lao         247
 ldoi        287
 chki  1         16
i  170
 deci          1
 ixa           1
 lao         247
 ldoi        287
 chki  1         16
 deci          1
 ixa           1
 indi          0
 ldci           1
 adi
i  180
 stoi
 retp
l   9=         10
l  10=          9
l  20
 ent   1   l  21
 ent   2   l  22
 loda  0          5
 chka  1 2147483647
 indi         17
 loda  0          6
 chka  1 2147483647
 indi         17
i  190
 neqi
 fjp       l  23
 loda  0          5
 chka  1 2147483647
 indi         17
 loda  0          6
 chka  1 2147483647
 indi         17
 grti
 chkb  0          1
i  200
 strb  0          0
 ujp       l  24
l  23
 loda  0          5
 chka  1 2147483647
 loda  0          6
 chka  1 2147483647
 lesm         16
 chkb  0          1
 strb  0          0
l  24
 retb
l  21=          7
l  22=          7
l  25
i  210
 ent   1   l  26
 ent   2   l  27
 loda  0          5
 inda          0
 ldcn
 equa
 fjp       l  28
 loda  0          5
 ldci           3
 csp         new
i  220
 loda  0          5
 inda          0
 chka  1 2147483647
 loda  0          6
 chka  0 2147483647
 stoa
 loda  0          5
 inda          0
 chka  1 2147483647
 inca          2
i  230
 ldcn
 chka  0 2147483647
 stoa
 loda  0          5
 inda          0
 chka  1 2147483647
 inca          1
 ldcn
 chka  0 2147483647
 stoa
i  240
 ujp       l  29
l  28
 mst           1
 loda  0          6
 loda  0          5
 inda          0
 chka  1 2147483647
 inda          0
 cup   2   l  20
 fjp       l  30
 mst           1
i  250
 loda  0          5
 inda          0
 chka  1 2147483647
 inca          2
 loda  0          6
 cup   2   l  25
 ujp       l  31
l  30
 mst           1
 loda  0          5
 inda          0
i  260
 chka  1 2147483647
 inca          1
 loda  0          6
 cup   2   l  25
l  31
l  29
 retp
l  26=          7
l  27=         10
l  32
 ent   1   l  33
 ent   2   l  34
 ldci           1
 stri  0          7
 loda  0          5
i  270
 chka  1 2147483647
 indi         18
 stri  0          8
l  35
 lodi  0          7
 lodi  0          8
 leqi
 fjp       l  36
 loda  0          5
 chka  1 2147483647
 lodi  0          7
i  280
 chki  1         16
 deci          1
 ixa           1
 indc          0
 ldci           1
 lda   1       6
 csp         wrc
 lodi  0          7
 inci          1
 stri  0          7
i  290
 ujp       l  35
l  36
 lodi  0          6
 loda  0          5
 chka  1 2147483647
 indi         18
 grti
 fjp       l  37
 ldcc ' '
 lodi  0          6
 loda  0          5
i  300
 chka  1 2147483647
 indi         18
 sbi
 lda   1       6
 csp         wrc
l  37
 retp
l  33=          9
l  34=          8
l  38
 ent   1   l  39
 ent   2   l  40
 loda  0          5
 ldcn
i  310
 neqa
 fjp       l  41
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          2
 cup   1   l  38
 ldoi        280
 ldci          15
 lesi
i  320
 fjp       l  42
 ldoi        280
 ldci           1
 adi
 sroi        280
 ldoi        280
 ldci           3
 lda   1       6
 csp         wri
 lca'.                                                                                                                                                                                                       '
i  330
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          0
 ldci          16
 cup   2   l  32
i  340
 loda  0          5
 chka  1 2147483647
 inda          0
 chka  1 2147483647
 indi         17
 ldci           4
 lda   1       6
 csp         wri
 ldcc ' '
 ldci           1
i  350
 lda   1       6
 csp         wrc
 ldci           1
 stri  0          6
 loda  0          5
 chka  1 2147483647
 inda          0
 chka  1 2147483647
 indi         17
 stri  0          7
l  43
i  360
 lodi  0          6
 lodi  0          7
 leqi
 fjp       l  44
 ldcc '*'
 ldci           1
 lda   1       6
 csp         wrc
 lodi  0          6
 inci          1
i  370
 stri  0          6
 ujp       l  43
l  44
 lda   1       6
 csp         wln
l  42
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          1
 cup   1   l  38
l  41
 retp
l  39=          8
l  40=         11
l  45
i  380
 ent   1   l  46
 ent   2   l  47
 loda  0          5
 ldcn
 neqa
 fjp       l  48
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          2
i  390
 cup   1   l  45
 loda  0          5
 chka  1 2147483647
 inda          0
 chka  1 2147483647
 indi         17
 ldci           1
 equi
 fjp       l  49
 ldoi        279
i  400
 ldci           6
 mod
 ldci           0
 equi
 fjp       l  50
 ldoi        279
 ldci           0
 grti
 fjp       l  51
 lda   1       6
i  410
 csp         wln
l  51
 lca'                                                                                                                                                                                                        '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
l  50
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          0
i  420
 ldci          12
 cup   2   l  32
 ldoi        279
 ldci           1
 adi
 sroi        279
l  49
 mst           1
 loda  0          5
 chka  1 2147483647
 inda          1
i  430
 cup   1   l  45
l  48
 retp
l  46=          6
l  47=         10
l  52
 ent   1   l  53
 ent   2   l  54
 ldci           0
 sroi        281
 ldci         211
 stri  0        292
l  55
 ldoi        281
 lodi  0        292
i  440
 leqi
 fjp       l  56
 lao           9
 ldoi        281
 chki  0        211
 ixa           1
 ldcn
 chka  0 2147483647
 stoa
 ldoi        281
i  450
 inci          1
 sroi        281
 ujp       l  55
l  56
 ldci           0
 sroi        281
 ldci          25
 stri  0        292
l  57
 ldoi        281
 lodi  0        292
 leqi
i  460
 fjp       l  58
 lao         221
 ldoi        281
 chki  0         25
 ixa           1
 ldci           0
 stoi
 ldoi        281
 inci          1
 sroi        281
i  470
 ujp       l  57
l  58
 ldci           1
 sroi        281
 ldci          16
 stri  0        292
l  59
 ldoi        281
 lodi  0        292
 leqi
 fjp       l  60
 lao         247
i  480
 ldoi        281
 chki  1         16
 deci          1
 ixa           1
 ldci           0
 stoi
 ldoi        281
 inci          1
 sroi        281
 ujp       l  59
l  60
i  490
 ldci           0
 sroi        286
 ldci           0
 sroi        285
 ldci           0
 sroi        284
 ldci           0
 sroi        283
 ldci           0
 sroi        282
i  500
 ldci           0
 sroi        287
 ldcb           0
 chkb  0          1
 srob        290
l  61
 lao           5
 eof
 not
 fjp       l  62
l  63
 lao           5
i  510
 csp         eln
 not
 fjp       l  64
 lao         288
 lda   0       5
 csp         rdc
 ldoi        283
 ldci           1
 adi
 sroi        283
i  520
 ldoc        288
 ldcc 'A'
 geqc
 ldoc        288
 ldcc 'Z'
 leqc
 and
 fjp       l  65
 ldoc        288
 ordc
i  530
 ldcc 'A'
 ordc
 sbi
 ldcc 'a'
 ordc
 adi
 chr
 chkc  0        255
 sroc        288
l  65
 ldoc        288
i  540
 ldcc 'a'
 geqc
 ldoc        288
 ldcc 'z'
 leqc
 and
 ldoc        288
 ldcc '''
 equc
 ldob        290
i  550
 and
 ldoc          5
 ldcc 'a'
 geqc
 and
 ior
 fjp       l  66
 ldoc        288
 ldcc '''
 neqc
i  560
 fjp       l  67
 lao         221
 ldoc        288
 ordc
 ldcc 'a'
 ordc
 sbi
 chki  0         25
 ixa           1
 lao         221
i  570
 ldoc        288
 ordc
 ldcc 'a'
 ordc
 sbi
 chki  0         25
 ixa           1
 indi          0
 ldci           1
 adi
i  580
 stoi
l  67
 ldoi        287
 ldci          16
 lesi
 fjp       l  68
 ldoi        287
 ldci           1
 adi
 sroi        287
 lao         263
i  590
 ldoi        287
 chki  1         16
 deci          1
 ixa           1
 ldoc        288
 chkc  0        255
 stoc
l  68
 ldcb           1
 chkb  0          1
 srob        290
i  600
 ujp       l  69
l  66
 ldob        290
 fjp       l  70
 mst           0
 cup   0   l   8
 ldci           0
 sroi        287
 ldcb           0
 chkb  0          1
 srob        290
l  70
l  69
i  610
 ujp       l  63
l  64
 ldob        290
 fjp       l  71
 mst           0
 cup   0   l   8
 ldci           0
 sroi        287
 ldcb           0
 chkb  0          1
 srob        290
l  71
i  620
 lda   0       5
 csp         rln
 ldoi        284
 ldci           1
 adi
 sroi        284
 ujp       l  61
l  62
 lca'lines                                                                                                                                                                                                   '
 ldci           5
 ldci           5
i  630
 lda   0       6
 csp         wrs
 ldoi        284
 ldci           6
 lda   0       6
 csp         wri
 lca'   characters                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   0       6
i  640
 csp         wrs
 ldoi        283
 ldci           6
 lda   0       6
 csp         wri
 lca'   words                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
i  650
 ldoi        286
 ldci           6
 lda   0       6
 csp         wri
 lca'   distinct                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 ldoi        285
i  660
 ldci           5
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldcn
 chka  0 2147483647
 sroa        289
 ldci           0
 sroi        281
i  670
 ldci         211
 stri  0        292
l  72
 ldoi        281
 lodi  0        292
 leqi
 fjp       l  73
l  74
 lao           9
 ldoi        281
 chki  0        211
 ixa           1
i  680
 inda          0
 ldcn
 neqa
 fjp       l  75
 mst           0
 lao         289
 lao           9
 ldoi        281
 chki  0        211
 ixa           1
i  690
 inda          0
 cup   2   l  25
 lao           9
 ldoi        281
 chki  0        211
 ixa           1
 lao           9
 ldoi        281
 chki  0        211
 ixa           1
i  700
 inda          0
 chka  1 2147483647
 inda         19
 chka  0 2147483647
 stoa
 ujp       l  74
l  75
 ldoi        281
 inci          1
 sroi        281
 ujp       l  72
l  73
i  710
 lda   0       6
 csp         wln
 lca'the                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
 ldci          15
 ldci           3
 lda   0       6
i  720
 csp         wri
 lca' most frequent words                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi        280
i  730
 mst           0
 ldoa        289
 cup   1   l  38
 lda   0       6
 csp         wln
 lca'words seen once                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
 csp         wrs
i  740
 lda   0       6
 csp         wln
 ldci           0
 sroi        279
 mst           0
 ldoa        289
 cup   1   l  45
 lda   0       6
 csp         wln
 ldoi        279
i  750
 ldci           5
 lda   0       6
 csp         wri
 lca' words seen once                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  760
 lda   0       6
 csp         wln
 lca'word lengths                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
i  770
 sroi        281
 ldci          16
 stri  0        292
l  76
 ldoi        281
 lodi  0        292
 leqi
 fjp       l  77
 lao         247
 ldoi        281
 chki  1         16
i  780
 deci          1
 ixa           1
 indi          0
 ldci           0
 grti
 fjp       l  78
 ldoi        281
 ldci           4
 lda   0       6
 csp         wri
i  790
 lao         247
 ldoi        281
 chki  1         16
 deci          1
 ixa           1
 indi          0
 ldci           6
 lda   0       6
 csp         wri
 lda   0       6
i  800
 csp         wln
l  78
 ldoi        281
 inci          1
 sroi        281
 ujp       l  76
l  77
 lca'longest word:                                                                                                                                                                                           '
 ldci          14
 ldci          14
 lda   0       6
 csp         wrs
i  810
 mst           0
 ldoa        291
 ldci           0
 cup   2   l  32
 lca' (first on line                                                                                                                                                                                         '
 ldci          15
 ldci          15
 lda   0       6
 csp         wrs
 ldoa        291
i  820
 chka  1 2147483647
 indi         16
 ldci           4
 lda   0       6
 csp         wri
 ldcc ')'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
i  830
 csp         wln
 lda   0       6
 csp         wln
 lca'letters                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  840
 ldci           0
 sroi        281
 ldci          25
 stri  0        292
l  79
 ldoi        281
 lodi  0        292
 leqi
 fjp       l  80
 ldcc 'a'
 ordc
i  850
 ldoi        281
 adi
 chr
 ldci           1
 lda   0       6
 csp         wrc
 lao         221
 ldoi        281
 chki  0         25
 ixa           1
i  860
 indi          0
 ldci           5
 lda   0       6
 csp         wri
 lca'                                                                                                                                                                                                        '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldoi        281
i  870
 ldci           6
 mod
 ldci           5
 equi
 fjp       l  81
 lda   0       6
 csp         wln
l  81
 ldoi        281
 inci          1
 sroi        281
i  880
 ujp       l  79
l  80
 lda   0       6
 csp         wln
 retp
l  53=        293
l  54=         15
q
i    0
 mst           0
 cup   0   l  52
 stp
q
