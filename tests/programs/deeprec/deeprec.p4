l   3
 ent   1   l   4
 ent   2   l   5
 ldoi         12
 ldci           1
 adi
 sroi         12
 lodi  0          5
i   10
 ldoi         13
 grti
 fjp       l   6
 lodi  0          5
 sroi         13
l   6
 lodi  0          5
 ldci           0
 equi
 fjp       l   7
 ldci           0
i   20
 stri  0          0
 ujp       l   8
l   7
 mst           1
 lodi  0          5
 ldci           1
 sbi
 cup   1   l   3
 ldci           2
 adi
 stri  0          0
l   8
i   30
 reti
l   4=          6
l   5=          7
l  10
 ent   1   l  11
 ent   2   l  12
 lodi  0          5
 ldci           0
 equi
 fjp       l  13
 ldcb           0
 chkb  0          1
 strb  0          0
i   40
 ujp       l  14
l  13
 mst           1
 lodi  0          5
 ldci           1
 sbi
 cup   1   l   9
 chkb  0          1
 strb  0          0
l  14
 retb
l  11=          6
l  12=          7
l   9
 ent   1   l  15
i   50
 ent   2   l  16
 lodi  0          5
 ldci           0
 equi
 fjp       l  17
 ldcb           1
 chkb  0          1
 strb  0          0
 ujp       l  18
l  17
 mst           1
i   60
 lodi  0          5
 ldci           1
 sbi
 cup   1   l  10
 chkb  0          1
 strb  0          0
l  18
 retb
l  15=          6
l  16=          7
l  20
 ent   1   l  21
 ent   2   l  22
 ldcc 'o'
i   70
 ldci           1
 lda   1       6
 csp         wrc
 lodi  0          5
 ldci           0
 grti
 fjp       l  23
 mst           1
 lodi  0          5
 ldci           1
i   80
 sbi
 cup   1   l  19
l  23
 retp
l  21=          6
l  22=          8
l  19
 ent   1   l  24
 ent   2   l  25
 ldcc 'i'
 ldci           1
 lda   1       6
 csp         wrc
 lodi  0          5
i   90
 ldci           0
 grti
 fjp       l  26
 mst           1
 lodi  0          5
 ldci           1
 sbi
 cup   1   l  20
l  26
 retp
l  24=          6
l  25=          8
l  27
 ent   1   l  28
i  100
 ent   2   l  29
 ldoi         12
 ldci           1
 adi
 sroi         12
 lodi  0          5
 ldci           0
 equi
 fjp       l  30
 lodi  0          6
i  110
 ldci           1
 adi
 stri  0          0
 ujp       l  31
l  30
 lodi  0          6
 ldci           0
 equi
 fjp       l  32
 mst           1
 lodi  0          5
i  120
 ldci           1
 sbi
 ldci           1
 cup   2   l  27
 stri  0          0
 ujp       l  33
l  32
 mst           1
 lodi  0          5
 ldci           1
 sbi
i  130
 mst           1
 lodi  0          5
 lodi  0          6
 ldci           1
 sbi
 cup   2   l  27
 cup   2   l  27
 stri  0          0
l  33
l  31
 reti
l  28=          7
l  29=         10
l  34
 ent   1   l  35
i  140
 ent   2   l  36
 lodi  0          5
 ldci           0
 grti
 fjp       l  37
 mst           1
 lodi  0          5
 ldci           1
 sbi
 lodi  0          6
i  150
 lodi  0          8
 lodi  0          7
 cup   4   l  34
 ldoi         11
 ldci           1
 adi
 sroi         11
 lodi  0          5
 ldci           9
 geqi
i  160
 fjp       l  38
 lca'move disc                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   1       6
 csp         wrs
 lodi  0          5
 ldci           3
 lda   1       6
 csp         wri
i  170
 lca' from                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   1       6
 csp         wrs
 lodi  0          6
 ldci           2
 lda   1       6
 csp         wri
 lca' to                                                                                                                                                                                                     '
i  180
 ldci           3
 ldci           3
 lda   1       6
 csp         wrs
 lodi  0          7
 ldci           2
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
l  38
i  190
 mst           1
 lodi  0          5
 ldci           1
 sbi
 lodi  0          8
 lodi  0          7
 lodi  0          6
 cup   4   l  34
l  37
 retp
l  35=          9
l  36=         13
l  39
 ent   1   l  40
i  200
 ent   2   l  41
 lodi  0          5
 ldci           4
 grti
 fjp       l  42
 ldoi         10
 ldci           1
 adi
 sroi         10
 ldoi         10
i  210
 ldci           5
 mod
 ldci           1
 equi
 fjp       l  43
 ldci           1
 stri  0          6
 ldci           4
 stri  0          7
l  44
 lodi  0          6
i  220
 lodi  0          7
 leqi
 fjp       l  45
 lao          78
 lodi  0          6
 chki  1          6
 deci          1
 ixa           1
 indi          0
 ldci           1
i  230
 lda   1       6
 csp         wri
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  44
l  45
 ldcc ' '
 ldci           1
 lda   1       6
 csp         wrc
l  43
i  240
 ujp       l  46
l  42
 ldci           1
 stri  0          6
 ldci           4
 stri  0          7
l  47
 lodi  0          6
 lodi  0          7
 leqi
 fjp       l  48
 lao          84
i  250
 lodi  0          6
 chki  1          6
 deci          1
 ixa           1
 indb          0
 not
 fjp       l  49
 lao          84
 lodi  0          6
 chki  1          6
i  260
 deci          1
 ixa           1
 ldcb           1
 chkb  0          1
 stob
 lao          78
 lodi  0          5
 chki  1          6
 deci          1
 ixa           1
i  270
 lodi  0          6
 stoi
 mst           1
 lodi  0          5
 ldci           1
 adi
 cup   1   l  39
 lao          84
 lodi  0          6
 chki  1          6
i  280
 deci          1
 ixa           1
 ldcb           0
 chkb  0          1
 stob
l  49
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  47
l  48
l  46
 retp
l  40=          8
l  41=          8
l  50
i  290
 ent   1   l  51
 ent   2   l  52
 lodi  0          5
 ldci           1
 geqi
 lodi  0          5
 ldci           8
 leqi
 and
 lodi  0          6
i  300
 ldci           1
 geqi
 and
 lodi  0          6
 ldci           8
 leqi
 and
 fjp       l  53
 lao          14
 lodi  0          5
i  310
 chki  1          8
 deci          1
 ixa           8
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 indc          0
 lodc  0          7
 equc
i  320
 fjp       l  54
 lao          14
 lodi  0          5
 chki  1          8
 deci          1
 ixa           8
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
i  330
 lodc  0          8
 chkc  0        255
 stoc
 mst           1
 lodi  0          5
 ldci           1
 sbi
 lodi  0          6
 lodc  0          7
 chkc  0        255
i  340
 lodc  0          8
 chkc  0        255
 cup   4   l  50
 mst           1
 lodi  0          5
 ldci           1
 adi
 lodi  0          6
 lodc  0          7
 chkc  0        255
i  350
 lodc  0          8
 chkc  0        255
 cup   4   l  50
 mst           1
 lodi  0          5
 lodi  0          6
 ldci           1
 sbi
 lodc  0          7
 chkc  0        255
i  360
 lodc  0          8
 chkc  0        255
 cup   4   l  50
 mst           1
 lodi  0          5
 lodi  0          6
 ldci           1
 adi
 lodc  0          7
 chkc  0        255
i  370
 lodc  0          8
 chkc  0        255
 cup   4   l  50
l  54
l  53
 retp
l  51=          9
l  52=         21
l  55
 ent   1   l  56
 ent   2   l  57
 lda   0       7
 loda  0          5
 mov           6
 lodi  0          6
i  380
 ldci           0
 equi
 fjp       l  58
 ldci           0
 stri  0          0
 ujp       l  59
l  58
 lda   0       7
 lodi  0          6
 chki  1          6
 deci          1
i  390
 ixa           1
 lda   0       7
 lodi  0          6
 chki  1          6
 deci          1
 ixa           1
 indi          0
 ldci         100
 mpi
 stoi
i  400
 lda   0       7
 lodi  0          6
 chki  1          6
 deci          1
 ixa           1
 indi          0
 ldci         100
 dvi
 mst           1
 lda   0       7
i  410
 lodi  0          6
 ldci           1
 sbi
 cup   2   l  55
 adi
 stri  0          0
l  59
 reti
l  56=         13
l  57=          9
l  60
 ent   1   l  61
 ent   2   l  62
 lodi  0          6
i  420
 ldci           0
 equi
 fjp       l  63
 lodi  0          5
 stri  0          0
 ujp       l  64
l  63
 mst           1
 lodi  0          6
 lodi  0          5
 lodi  0          6
i  430
 mod
 cup   2   l  60
 stri  0          0
l  64
 reti
l  61=          7
l  62=          8
l  65
 ent   1   l  66
 ent   2   l  67
 lodi  0          6
 ldci           0
 equi
 lodi  0          6
i  440
 lodi  0          5
 equi
 ior
 fjp       l  68
 ldci           1
 stri  0          0
 ujp       l  69
l  68
 mst           1
 lodi  0          5
 ldci           1
i  450
 sbi
 lodi  0          6
 ldci           1
 sbi
 cup   2   l  65
 mst           1
 lodi  0          5
 ldci           1
 sbi
 lodi  0          6
i  460
 cup   2   l  65
 adi
 stri  0          0
l  69
 reti
l  66=          7
l  67=          9
l  70
 ent   1   l  71
 ent   2   l  72
 ldci           0
 sroi         12
 ldci           0
 sroi         13
i  470
 lca'down(4000) =                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 mst           0
 ldci        4000
 cup   1   l   3
 ldci           6
 lda   0       6
i  480
 csp         wri
 lca' calls                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 ldoi         12
 ldci           6
 lda   0       6
 csp         wri
i  490
 lca' deepest                                                                                                                                                                                                '
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldoi         13
 ldci           6
 lda   0       6
 csp         wri
 lda   0       6
i  500
 csp         wln
 mst           0
 ldci        3000
 cup   1   l   9
 fjp       l  73
 lca'3000 is even                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
i  510
 lda   0       6
 csp         wln
l  73
 mst           0
 ldci        2999
 cup   1   l  10
 fjp       l  74
 lca'2999 is odd                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
i  520
 csp         wrs
 lda   0       6
 csp         wln
l  74
 mst           0
 ldci        1000
 cup   1   l  10
 not
 fjp       l  75
 lca'1000 is not odd                                                                                                                                                                                         '
 ldci          15
i  530
 ldci          15
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l  75
 mst           0
 ldci           9
 cup   1   l  19
 lda   0       6
 csp         wln
i  540
 ldci           0
 sroi         12
 lca'ack(2, 3) =                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 mst           0
 ldci           2
 ldci           3
i  550
 cup   2   l  27
 ldci           4
 lda   0       6
 csp         wri
 lca' calls                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 ldoi         12
i  560
 ldci           6
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           0
 sroi         12
 lca'ack(3, 3) =                                                                                                                                                                                             '
 ldci          11
 ldci          11
i  570
 lda   0       6
 csp         wrs
 mst           0
 ldci           3
 ldci           3
 cup   2   l  27
 ldci           4
 lda   0       6
 csp         wri
 lca' calls                                                                                                                                                                                                  '
i  580
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 ldoi         12
 ldci           6
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i  590
 ldci           0
 sroi         12
 lca'ack(3, 5) =                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 mst           0
 ldci           3
 ldci           5
i  600
 cup   2   l  27
 ldci           4
 lda   0       6
 csp         wri
 lca' calls                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 ldoi         12
i  610
 ldci           6
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           0
 sroi         11
 mst           0
 ldci          10
 ldci           1
i  620
 ldci           3
 ldci           2
 cup   4   l  34
 lca'hanoi(10):                                                                                                                                                                                              '
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 ldoi         11
 ldci           5
i  630
 lda   0       6
 csp         wri
 lca' moves                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
i  640
 sroi         10
 ldci           1
 sroi          9
 ldci           4
 stri  0         96
l  76
 ldoi          9
 lodi  0         96
 leqi
 fjp       l  77
 lao          84
i  650
 ldoi          9
 chki  1          6
 deci          1
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 ldoi          9
 inci          1
 sroi          9
i  660
 ujp       l  76
l  77
 mst           0
 ldci           1
 cup   1   l  39
 lda   0       6
 csp         wln
 ldoi         10
 ldci           3
 lda   0       6
 csp         wri
i  670
 lca' permutations                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi          9
 ldci           8
i  680
 stri  0         96
l  78
 ldoi          9
 lodi  0         96
 leqi
 fjp       l  79
 ldci           1
 sroi         10
 ldci           8
 stri  0         97
l  80
 ldoi         10
i  690
 lodi  0         97
 leqi
 fjp       l  81
 ldoi          9
 ldci           4
 equi
 ldoi         10
 ldci           5
 equi
 ldoi          9
i  700
 ldci           7
 neqi
 and
 ior
 ldoi          9
 ldoi         10
 adi
 ldci          12
 equi
 ior
i  710
 fjp       l  82
 lao          14
 ldoi          9
 chki  1          8
 deci          1
 ixa           8
 ldoi         10
 chki  1          8
 deci          1
 ixa           1
i  720
 ldcc '#'
 chkc  0        255
 stoc
 ujp       l  83
l  82
 lao          14
 ldoi          9
 chki  1          8
 deci          1
 ixa           8
 ldoi         10
i  730
 chki  1          8
 deci          1
 ixa           1
 ldcc '.'
 chkc  0        255
 stoc
l  83
 ldoi         10
 inci          1
 sroi         10
 ujp       l  80
l  81
i  740
 ldoi          9
 inci          1
 sroi          9
 ujp       l  78
l  79
 mst           0
 ldci           1
 ldci           1
 ldcc '.'
 chkc  0        255
 ldcc 'a'
i  750
 chkc  0        255
 cup   4   l  50
 mst           0
 ldci           8
 ldci           8
 ldcc '.'
 chkc  0        255
 ldcc 'b'
 chkc  0        255
 cup   4   l  50
i  760
 mst           0
 ldci           6
 ldci           2
 ldcc '.'
 chkc  0        255
 ldcc 'c'
 chkc  0        255
 cup   4   l  50
 ldci           1
 sroi          9
i  770
 ldci           8
 stri  0         96
l  84
 ldoi          9
 lodi  0         96
 leqi
 fjp       l  85
 ldci           1
 sroi         10
 ldci           8
 stri  0         97
l  86
i  780
 ldoi         10
 lodi  0         97
 leqi
 fjp       l  87
 lao          14
 ldoi          9
 chki  1          8
 deci          1
 ixa           8
 ldoi         10
i  790
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldci           1
 lda   0       6
 csp         wrc
 ldoi         10
 inci          1
 sroi         10
i  800
 ujp       l  86
l  87
 lda   0       6
 csp         wln
 ldoi          9
 inci          1
 sroi          9
 ujp       l  84
l  85
 ldci           1
 sroi          9
 ldci           6
i  810
 stri  0         96
l  88
 ldoi          9
 lodi  0         96
 leqi
 fjp       l  89
 lao          90
 ldoi          9
 chki  1          6
 deci          1
 ixa           1
i  820
 ldoi          9
 ldci           3
 mpi
 stoi
 ldoi          9
 inci          1
 sroi          9
 ujp       l  88
l  89
 lca'total                                                                                                                                                                                                   '
 ldci           5
i  830
 ldci           5
 lda   0       6
 csp         wrs
 mst           0
 lao          90
 ldci           6
 cup   2   l  55
 ldci           5
 lda   0       6
 csp         wri
i  840
 lao          90
 ldci           6
 chki  1          6
 deci          1
 ixa           1
 indi          0
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
i  850
 csp         wln
 lca'gcd                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
 mst           0
 ldci        1071
 ldci         462
 cup   2   l  60
i  860
 ldci           5
 lda   0       6
 csp         wri
 mst           0
 ldci      832040
 ldci      514229
 cup   2   l  60
 ldci           3
 lda   0       6
 csp         wri
i  870
 mst           0
 ldci           0
 ldci           9
 cup   2   l  60
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'binom(16, 8) =                                                                                                                                                                                          '
i  880
 ldci          14
 ldci          14
 lda   0       6
 csp         wrs
 mst           0
 ldci          16
 ldci           8
 cup   2   l  65
 ldci           7
 lda   0       6
i  890
 csp         wri
 lda   0       6
 csp         wln
 retp
l  71=         98
l  72=         34
q
i    0
 mst           0
 cup   0   l  70
 stp
q
