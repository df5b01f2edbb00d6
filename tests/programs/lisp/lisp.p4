l   3
 ent   1   l   4
 ent   2   l   5
 ldob      18637
 not
 fjp       l   6
 lca'*** error:                                                                                                                                                                                              '
 ldci          11
i   10
 ldci          11
 lda   1       6
 csp         wrs
 lodi  0          5
 ujp       l   7
l   9
 lca'out of cells                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   1       6
 csp         wrs
i   20
 lda   1       6
 csp         wln
 ujp       l   8
l  10
 lca'unbound symbol                                                                                                                                                                                          '
 ldci          14
 ldci          14
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
i   30
 ujp       l   8
l  11
 lca'not a function                                                                                                                                                                                          '
 ldci          14
 ldci          14
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l   8
l  12
 lca'number expected                                                                                                                                                                                         '
i   40
 ldci          15
 ldci          15
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l   8
l  13
 lca'list expected                                                                                                                                                                                           '
 ldci          13
 ldci          13
i   50
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l   8
l  14
 lca'bad special form                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   1       6
 csp         wrs
i   60
 lda   1       6
 csp         wln
 ujp       l   8
l  15
 lca'unexpected )                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
i   70
 ujp       l   8
l  16
 lca'division by zero                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l   8
l  17
 lca'wrong number of arguments                                                                                                                                                                               '
i   80
 ldci          25
 ldci          25
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l   8
l  18
 lca'too deep                                                                                                                                                                                                '
 ldci           8
 ldci           8
i   90
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l   8
l   7
 chki  1         10
 ldci           1
 sbi
 xjp       l  19
l  19
 ujp       l   9
i  100
 ujp       l  10
 ujp       l  11
 ujp       l  12
 ujp       l  13
 ujp       l  14
 ujp       l  15
 ujp       l  16
 ujp       l  17
 ujp       l  18
l   8
 ldcb           1
i  110
 chkb  0          1
 srob      18637
l   6
 retp
l   4=          6
l   5=         10
l  20
 ent   1   l  21
 ent   2   l  22
 ldoi      18635
 ldci        1500
 geqi
 fjp       l  23
 mst           1
i  120
 ldci          10
 cup   1   l   3
 ujp       l  24
l  23
 ldoi      18635
 ldci           1
 adi
 sroi      18635
 lao       17135
 ldoi      18635
 chki  1       1500
i  130
 deci          1
 ixa           1
 lodi  0          5
 stoi
l  24
 retp
l  21=          6
l  22=          8
l  25
 ent   1   l  26
 ent   2   l  27
l  28
 lodi  0          5
 ldci           0
 neqi
i  140
 fjp       l  29
 lao       12009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indb          0
 fjp       l  30
 ldci           0
 stri  0          5
i  150
 ujp       l  31
l  30
 lao       12009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 ldcb           1
 chkb  0          1
 stob
 lao           9
i  160
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 ldci           3
 equi
 lao           9
 lodi  0          5
 chki  1       4000
i  170
 deci          1
 ixa           1
 indi          0
 ldci           5
 equi
 ior
 fjp       l  32
 mst           1
 lao        8009
 lodi  0          5
i  180
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  25
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
i  190
 indi          0
 stri  0          5
 ujp       l  33
l  32
 ldci           0
 stri  0          5
l  33
l  31
 ujp       l  28
l  29
 retp
l  26=          6
l  27=          8
l  34
 ent   1   l  35
 ent   2   l  36
 ldoi      16010
i  200
 ldci           1
 adi
 sroi      16010
 ldci           1
 stri  0          5
 ldci        4000
 stri  0          6
l  37
 lodi  0          5
 lodi  0          6
 leqi
i  210
 fjp       l  38
 lao       12009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 lodi  0          5
i  220
 inci          1
 stri  0          5
 ujp       l  37
l  38
 mst           1
 ldoi      18636
 cup   1   l  25
 ldci           1
 stri  0          5
 ldoi      17134
 stri  0          6
l  39
i  230
 lodi  0          5
 lodi  0          6
 leqi
 fjp       l  40
 mst           1
 lao       17014
 lodi  0          5
 chki  1        120
 deci          1
 ixa           1
i  240
 indi          0
 cup   1   l  25
 lodi  0          5
 inci          1
 stri  0          5
 ujp       l  39
l  40
 ldci           1
 stri  0          5
 ldoi      18635
 stri  0          6
l  41
i  250
 lodi  0          5
 lodi  0          6
 leqi
 fjp       l  42
 mst           1
 lao       17135
 lodi  0          5
 chki  1       1500
 deci          1
 ixa           1
i  260
 indi          0
 cup   1   l  25
 lodi  0          5
 inci          1
 stri  0          5
 ujp       l  41
l  42
 ldci           0
 sroi      16012
 ldci           0
 sroi      16011
i  270
 ldci        4000
 stri  0          5
 ldci           1
 stri  0          6
l  43
 lodi  0          5
 lodi  0          6
 geqi
 fjp       l  44
 lao       12009
 lodi  0          5
i  280
 chki  1       4000
 deci          1
 ixa           1
 indb          0
 not
 fjp       l  45
 lao           9
 lodi  0          5
 chki  1       4000
 deci          1
i  290
 ixa           1
 ldci           0
 chki  0          5
 stoi
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 ldci           0
i  300
 stoi
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 ldoi      16012
 stoi
 lodi  0          5
 sroi      16012
i  310
 ldoi      16011
 ldci           1
 adi
 sroi      16011
l  45
 lodi  0          5
 deci          1
 stri  0          5
 ujp       l  43
l  44
 ldoi      16009
 ldoi      16011
i  320
 adi
 sroi      16009
 retp
l  35=          7
l  36=         10
l  46
 ent   1   l  47
 ent   2   l  48
 ldoi      16012
 ldci           0
 equi
 fjp       l  49
 ldoi      18635
i  330
 stri  0          8
 mst           1
 lodi  0          6
 cup   1   l  20
 mst           1
 lodi  0          7
 cup   1   l  20
 mst           1
 cup   0   l  34
 lodi  0          8
i  340
 sroi      18635
l  49
 ldoi      16012
 ldci           0
 equi
 fjp       l  50
 mst           1
 ldci           1
 cup   1   l   3
 ldci           0
 stri  0          0
i  350
 ujp       l  51
l  50
 ldoi      16012
 stri  0          9
 lao        4009
 lodi  0          9
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 sroi      16012
i  360
 ldoi      16011
 ldci           1
 sbi
 sroi      16011
 lao           9
 lodi  0          9
 chki  1       4000
 deci          1
 ixa           1
 lodi  0          5
i  370
 chki  0          5
 stoi
 lao        8009
 lodi  0          9
 chki  1       4000
 deci          1
 ixa           1
 lodi  0          6
 stoi
 lao        4009
i  380
 lodi  0          9
 chki  1       4000
 deci          1
 ixa           1
 lodi  0          7
 stoi
 lodi  0          9
 stri  0          0
l  51
 reti
l  47=         10
l  48=         10
l  52
 ent   1   l  53
i  390
 ent   2   l  54
 mst           1
 ldci           3
 chki  0          5
 lodi  0          5
 lodi  0          6
 cup   3   l  46
 stri  0          0
 reti
l  53=          7
l  54=          8
l  55
 ent   1   l  56
i  400
 ent   2   l  57
 mst           1
 ldci           1
 chki  0          5
 lodi  0          5
 ldci           0
 cup   3   l  46
 stri  0          0
 reti
l  56=          6
l  57=          8
l  58
 ent   1   l  59
i  410
 ent   2   l  60
 lodi  0          5
 ldci           0
 equi
 fjp       l  61
 ldcb           0
 chkb  0          1
 strb  0          0
 ujp       l  62
l  61
 lao           9
i  420
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 ldci           3
 equi
 chkb  0          1
 strb  0          0
l  62
 retb
l  59=          6
l  60=          7
l  63
i  430
 ent   1   l  64
 ent   2   l  65
 mst           1
 lodi  0          5
 cup   1   l  58
 fjp       l  66
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
i  440
 ixa           1
 indi          0
 stri  0          0
 ujp       l  67
l  66
 lodi  0          5
 ldci           0
 neqi
 fjp       l  68
 mst           1
 ldci           5
i  450
 cup   1   l   3
l  68
 ldci           0
 stri  0          0
l  67
 reti
l  64=          6
l  65=          7
l  69
 ent   1   l  70
 ent   2   l  71
 mst           1
 lodi  0          5
 cup   1   l  58
 fjp       l  72
i  460
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          0
 ujp       l  73
l  72
 lodi  0          5
 ldci           0
i  470
 neqi
 fjp       l  74
 mst           1
 ldci           5
 cup   1   l   3
l  74
 ldci           0
 stri  0          0
l  73
 reti
l  70=          6
l  71=          7
l  75
 ent   1   l  76
 ent   2   l  77
i  480
 ldci           0
 stri  0          8
 ldci           1
 stri  0         10
l  78
 lodi  0          8
 ldci           0
 equi
 lodi  0         10
 ldoi      17134
 leqi
i  490
 and
 fjp       l  79
 lao        8009
 lao       17014
 lodi  0         10
 chki  1        120
 deci          1
 ixa           1
 indi          0
 chki  1       4000
i  500
 deci          1
 ixa           1
 indi          0
 stri  0          7
 lao        4009
 lao       17014
 lodi  0         10
 chki  1        120
 deci          1
 ixa           1
i  510
 indi          0
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lodi  0          6
 equi
 fjp       l  80
 ldcb           1
 chkb  0          1
i  520
 strb  0         11
 ldci           1
 stri  0          9
 lodi  0          6
 stri  0         12
l  81
 lodi  0          9
 lodi  0         12
 leqi
 fjp       l  82
 lao       16013
i  530
 lodi  0          7
 lodi  0          9
 adi
 ldci           1
 sbi
 chki  1       1000
 deci          1
 ixa           1
 indc          0
 loda  0          5
i  540
 lodi  0          9
 chki  1         24
 deci          1
 ixa           1
 indc          0
 neqc
 fjp       l  83
 ldcb           0
 chkb  0          1
 strb  0         11
l  83
i  550
 lodi  0          9
 inci          1
 stri  0          9
 ujp       l  81
l  82
 lodb  0         11
 fjp       l  84
 lao       17014
 lodi  0         10
 chki  1        120
 deci          1
i  560
 ixa           1
 indi          0
 stri  0          8
l  84
l  80
 lodi  0         10
 ldci           1
 adi
 stri  0         10
 ujp       l  78
l  79
 lodi  0          8
 ldci           0
i  570
 equi
 fjp       l  85
 ldci           1
 stri  0          9
 lodi  0          6
 stri  0         12
l  86
 lodi  0          9
 lodi  0         12
 leqi
 fjp       l  87
i  580
 lao       16013
 ldoi      17013
 lodi  0          9
 adi
 ldci           1
 sbi
 chki  1       1000
 deci          1
 ixa           1
 loda  0          5
i  590
 lodi  0          9
 chki  1         24
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 stoc
 lodi  0          9
 inci          1
 stri  0          9
i  600
 ujp       l  86
l  87
 mst           1
 ldci           2
 chki  0          5
 ldoi      17013
 lodi  0          6
 cup   3   l  46
 stri  0          8
 ldoi      17013
 lodi  0          6
i  610
 adi
 sroi      17013
 ldoi      17134
 ldci           1
 adi
 sroi      17134
 lao       17014
 ldoi      17134
 chki  1        120
 deci          1
i  620
 ixa           1
 lodi  0          8
 stoi
l  85
 lodi  0          8
 stri  0          0
 reti
l  76=         13
l  77=          9
l  88
 ent   1   l  89
 ent   2   l  90
 lda   0       6
 loda  0          5
i  630
 mov          24
 ldci          24
 stri  0         30
l  91
 lda   0       6
 lodi  0         30
 chki  1         24
 deci          1
 ixa           1
 indc          0
 ldcc ' '
i  640
 equc
 fjp       l  92
 lodi  0         30
 ldci           1
 sbi
 stri  0         30
 ujp       l  91
l  92
 mst           1
 lda   0       6
 lodi  0         30
i  650
 cup   2   l  75
 stri  0          0
 reti
l  89=         31
l  90=          7
l  93
 ent   1   l  94
 ent   2   l  95
 lda   0       6
 loda  0          5
 mov          24
 ldoi      18635
 stri  0         30
i  660
 ldoi      18677
 ldci           1
 adi
 sroi      18677
 mst           1
 lda   0       6
 cup   1   l  88
 stri  0         33
 mst           1
 ldci           4
i  670
 chki  0          5
 ldoi      18677
 ldci           0
 cup   3   l  46
 stri  0         32
 mst           1
 lodi  0         32
 cup   1   l  20
 mst           1
 lodi  0         33
i  680
 lodi  0         32
 cup   2   l  52
 stri  0         31
 mst           1
 lodi  0         31
 cup   1   l  20
 mst           1
 lodi  0         31
 ldoi      18636
 cup   2   l  52
i  690
 sroi      18636
 lodi  0         30
 sroi      18635
 retp
l  94=         34
l  95=         12
l  96
 ent   1   l  97
 ent   2   l  98
 lodi  0          5
 ldci           0
 equi
 fjp       l  99
i  700
 lca'()                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 ujp       l 100
l  99
 lao           9
 lodi  0          5
 chki  1       4000
 deci          1
i  710
 ixa           1
 indi          0
 ordi
 ujp       l 101
l 103
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
i  720
 ldci           1
 lda   1       6
 csp         wri
 ujp       l 102
l 104
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
i  730
 stri  0          6
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lao        4009
 lodi  0          5
 chki  1       4000
i  740
 deci          1
 ixa           1
 indi          0
 adi
 ldci           1
 sbi
 stri  0          7
l 105
 lodi  0          6
 lodi  0          7
 leqi
i  750
 fjp       l 106
 lao       16013
 lodi  0          6
 chki  1       1000
 deci          1
 ixa           1
 indc          0
 ldci           1
 lda   1       6
 csp         wrc
i  760
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l 105
l 106
 ujp       l 102
l 107
 lca'#<primitive                                                                                                                                                                                             '
 ldci          12
 ldci          12
 lda   1       6
 csp         wrs
i  770
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 ldci           1
 lda   1       6
 csp         wri
 ldcc '>'
i  780
 ldci           1
 lda   1       6
 csp         wrc
 ujp       l 102
l 108
 lca'#<lambda>                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   1       6
 csp         wrs
 ujp       l 102
l 109
i  790
 lca'#<free>                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   1       6
 csp         wrs
 ujp       l 102
l 110
 ldcc '('
 ldci           1
 lda   1       6
 csp         wrc
i  800
 mst           1
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  96
 lao        4009
 lodi  0          5
i  810
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          5
l 111
 mst           1
 lodi  0          5
 cup   1   l  58
 fjp       l 112
 ldcc ' '
i  820
 ldci           1
 lda   1       6
 csp         wrc
 mst           1
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
i  830
 cup   1   l  96
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          5
 ujp       l 111
l 112
 lodi  0          5
i  840
 ldci           0
 neqi
 fjp       l 113
 lca' .                                                                                                                                                                                                      '
 ldci           3
 ldci           3
 lda   1       6
 csp         wrs
 mst           1
 lodi  0          5
i  850
 cup   1   l  96
l 113
 ldcc ')'
 ldci           1
 lda   1       6
 csp         wrc
 ujp       l 102
l 101
 chki  0          5
 ldci           0
 sbi
 xjp       l 114
l 114
i  860
 ujp       l 109
 ujp       l 103
 ujp       l 104
 ujp       l 110
 ujp       l 107
 ujp       l 108
l 102
l 100
 retp
l  97=          8
l  98=         12
l 115
 ent   1   l 116
 ent   2   l 117
 lao           5
i  870
 eof
 fjp       l 118
 ldcb           1
 chkb  0          1
 srob      18639
 ldcc ' '
 chkc  0        255
 sroc      18638
 ujp       l 119
l 118
 lao           5
i  880
 csp         eln
 fjp       l 120
 lda   1       5
 csp         rln
 ldcc ' '
 chkc  0        255
 sroc      18638
 ujp       l 121
l 120
 lao       18638
 lda   1       5
i  890
 csp         rdc
l 121
l 119
 retp
l 116=          5
l 117=          7
l 122
 ent   1   l 123
 ent   2   l 124
 ldcb           0
 chkb  0          1
 strb  0          5
l 125
 ldob      18639
 not
 ldoc      18638
i  900
 ldcc ' '
 equc
 ldoc      18638
 ldcc ';'
 equc
 ior
 lodb  0          5
 ior
 and
 fjp       l 126
i  910
 ldoc      18638
 ldcc ';'
 equc
 fjp       l 127
 ldcb           1
 chkb  0          1
 strb  0          5
l 127
 lodb  0          5
 lao           5
 csp         eln
i  920
 and
 fjp       l 128
 ldcb           0
 chkb  0          1
 strb  0          5
l 128
 mst           1
 cup   0   l 115
 ujp       l 125
l 126
 retp
l 123=          6
l 124=          9
l 129
 ent   1   l 130
i  930
 ent   2   l 131
 lodc  0          5
 ldcc ' '
 equc
 lodc  0          5
 ldcc '('
 equc
 ior
 lodc  0          5
 ldcc ')'
i  940
 equc
 ior
 lodc  0          5
 ldcc '''
 equc
 ior
 lodc  0          5
 ldcc ';'
 equc
 ior
i  950
 chkb  0          1
 strb  0          0
 retb
l 130=          6
l 131=          8
l 132
 ent   1   l 133
 ent   2   l 134
 ldoi      18635
 stri  0          7
 mst           1
 cup   0   l 122
 ldci           0
i  960
 stri  0          0
 ldob      18639
 fjp       l 135
 ldci           0
 stri  0          0
 ujp       l 136
l 135
 ldoc      18638
 ldcc '('
 equc
 fjp       l 137
i  970
 mst           1
 cup   0   l 115
 ldci           0
 stri  0         11
 ldci           0
 stri  0         10
 mst           1
 cup   0   l 122
l 138
 ldob      18639
 not
i  980
 ldoc      18638
 ldcc ')'
 neqc
 and
 ldob      18637
 not
 and
 fjp       l 139
 mst           1
 cup   0   l 132
i  990
 stri  0          8
 mst           1
 lodi  0          8
 cup   1   l  20
 mst           1
 lodi  0          8
 ldci           0
 cup   2   l  52
 stri  0          9
 lodi  0         11
i 1000
 ldci           0
 equi
 fjp       l 140
 lodi  0          9
 stri  0         11
 mst           1
 lodi  0         11
 cup   1   l  20
 ujp       l 141
l 140
 lao        4009
i 1010
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
 lodi  0          9
 stoi
l 141
 lodi  0          9
 stri  0         10
 mst           1
 cup   0   l 122
i 1020
 ujp       l 138
l 139
 mst           1
 cup   0   l 115
 lodi  0         11
 stri  0          0
 ujp       l 142
l 137
 ldoc      18638
 ldcc ')'
 equc
 fjp       l 143
i 1030
 mst           1
 cup   0   l 115
 mst           1
 ldci           7
 cup   1   l   3
 ujp       l 144
l 143
 ldoc      18638
 ldcc '''
 equc
 fjp       l 145
i 1040
 mst           1
 cup   0   l 115
 mst           1
 cup   0   l 132
 stri  0          8
 mst           1
 lodi  0          8
 cup   1   l  20
 mst           1
 lodi  0          8
i 1050
 ldci           0
 cup   2   l  52
 stri  0          8
 mst           1
 lodi  0          8
 cup   1   l  20
 mst           1
 ldoi      18676
 lodi  0          8
 cup   2   l  52
i 1060
 stri  0          0
 ujp       l 146
l 145
 ldci           0
 sroi      18664
l 147
 ldob      18639
 not
 mst           1
 ldoc      18638
 chkc  0        255
 cup   1   l 129
i 1070
 not
 and
 fjp       l 148
 ldoi      18664
 ldci          24
 lesi
 fjp       l 149
 ldoi      18664
 ldci           1
 adi
i 1080
 sroi      18664
 lao       18640
 ldoi      18664
 chki  1         24
 deci          1
 ixa           1
 ldoc      18638
 chkc  0        255
 stoc
l 149
 mst           1
i 1090
 cup   0   l 115
 ujp       l 147
l 148
 lao       18640
 ldci           1
 chki  1         24
 deci          1
 ixa           1
 indc          0
 ldcc '-'
 equc
i 1100
 chkb  0          1
 strb  0         13
 ldoi      18664
 ldci           1
 grti
 lodb  0         13
 not
 ior
 chkb  0          1
 strb  0         12
i 1110
 ldci           1
 stri  0          5
 lodb  0         13
 fjp       l 150
 ldci           2
 stri  0          5
l 150
 lodi  0          5
 stri  0          5
 ldoi      18664
 stri  0         14
l 151
i 1120
 lodi  0          5
 lodi  0         14
 leqi
 fjp       l 152
 lao       18640
 lodi  0          5
 chki  1         24
 deci          1
 ixa           1
 indc          0
i 1130
 ldcc '0'
 lesc
 lao       18640
 lodi  0          5
 chki  1         24
 deci          1
 ixa           1
 indc          0
 ldcc '9'
 grtc
i 1140
 ior
 fjp       l 153
 ldcb           0
 chkb  0          1
 strb  0         12
l 153
 lodi  0          5
 inci          1
 stri  0          5
 ujp       l 151
l 152
 lodb  0         12
i 1150
 fjp       l 154
 ldci           0
 stri  0          6
 ldci           1
 stri  0          5
 lodb  0         13
 fjp       l 155
 ldci           2
 stri  0          5
l 155
 lodi  0          5
i 1160
 stri  0          5
 ldoi      18664
 stri  0         14
l 156
 lodi  0          5
 lodi  0         14
 leqi
 fjp       l 157
 lodi  0          6
 ldci          10
 mpi
i 1170
 lao       18640
 lodi  0          5
 chki  1         24
 deci          1
 ixa           1
 indc          0
 ordc
 adi
 ldcc '0'
 ordc
i 1180
 sbi
 stri  0          6
 lodi  0          5
 inci          1
 stri  0          5
 ujp       l 156
l 157
 lodb  0         13
 fjp       l 158
 lodi  0          6
 ngi
i 1190
 stri  0          6
l 158
 mst           1
 lodi  0          6
 cup   1   l  55
 stri  0          0
 ujp       l 159
l 154
 mst           1
 lao       18640
 ldoi      18664
 cup   2   l  75
i 1200
 stri  0          0
l 159
l 146
l 144
l 142
l 136
 lodi  0          7
 sroi      18635
 reti
l 133=         15
l 134=         14
l 160
 ent   1   l 161
 ent   2   l 162
 ldci           0
 stri  0          7
 lodi  0          6
 stri  0          8
l 163
i 1210
 lodi  0          7
 ldci           0
 equi
 lodi  0          8
 ldci           0
 neqi
 and
 fjp       l 164
 lao        8009
 lao        8009
i 1220
 lodi  0          8
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lodi  0          5
i 1230
 equi
 fjp       l 165
 lao        8009
 lodi  0          8
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          7
l 165
 lao        4009
i 1240
 lodi  0          8
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          8
 ujp       l 163
l 164
 ldoi      18636
 stri  0          8
l 166
 lodi  0          7
i 1250
 ldci           0
 equi
 lodi  0          8
 ldci           0
 neqi
 and
 fjp       l 167
 lao        8009
 lao        8009
 lodi  0          8
i 1260
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lodi  0          5
 equi
i 1270
 fjp       l 168
 lao        8009
 lodi  0          8
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          7
l 168
 lao        4009
 lodi  0          8
i 1280
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          8
 ujp       l 166
l 167
 lodi  0          7
 ldci           0
 equi
 fjp       l 169
i 1290
 lca'***                                                                                                                                                                                                     '
 ldci           4
 ldci           4
 lda   1       6
 csp         wrs
 mst           1
 lodi  0          5
 cup   1   l  96
 lda   1       6
 csp         wln
i 1300
 mst           1
 ldci           2
 cup   1   l   3
l 169
 lodi  0          7
 stri  0          0
 reti
l 161=          9
l 162=          9
l 170
 ent   1   l 171
 ent   2   l 172
 ldci           0
 stri  0          0
i 1310
 lodi  0          5
 ldci           0
 equi
 fjp       l 173
 mst           1
 ldci           4
 cup   1   l   3
 ujp       l 174
l 173
 lao           9
 lodi  0          5
i 1320
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 ldci           1
 neqi
 fjp       l 175
 mst           1
 ldci           4
 cup   1   l   3
i 1330
 ujp       l 176
l 175
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          0
l 176
l 174
 reti
l 171=          6
l 172=          9
l 177
 ent   1   l 178
i 1340
 ent   2   l 179
 lodb  0          5
 fjp       l 180
 ldoi      18666
 stri  0          0
 ujp       l 181
l 180
 ldci           0
 stri  0          0
l 181
 reti
l 178=          6
l 179=          6
l 183
 ent   1   l 184
i 1350
 ent   2   l 185
 ldci           0
 stri  0          7
l 186
 mst           1
 lodi  0          5
 cup   1   l  58
 ldob      18637
 not
 and
 fjp       l 187
i 1360
 mst           1
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lodi  0          6
 cup   2   l 182
 stri  0          7
i 1370
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          5
 ujp       l 186
l 187
 lodi  0          7
 stri  0          0
i 1380
 reti
l 184=          8
l 185=          8
l 188
 ent   1   l 189
 ent   2   l 190
 ldoi      18635
 stri  0          7
 ldci           0
 stri  0         11
 ldci           0
 stri  0         10
l 191
 mst           1
i 1390
 lodi  0          5
 cup   1   l  58
 ldob      18637
 not
 and
 fjp       l 192
 mst           1
 lao        8009
 lodi  0          5
 chki  1       4000
i 1400
 deci          1
 ixa           1
 indi          0
 lodi  0          6
 cup   2   l 182
 stri  0          8
 mst           1
 lodi  0          8
 cup   1   l  20
 mst           1
i 1410
 lodi  0          8
 ldci           0
 cup   2   l  52
 stri  0          9
 lodi  0         11
 ldci           0
 equi
 fjp       l 193
 lodi  0          9
 stri  0         11
i 1420
 mst           1
 lodi  0         11
 cup   1   l  20
 ujp       l 194
l 193
 lao        4009
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
 lodi  0          9
i 1430
 stoi
l 194
 lodi  0          9
 stri  0         10
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          5
i 1440
 ujp       l 191
l 192
 lodi  0          7
 sroi      18635
 lodi  0         11
 stri  0          0
 reti
l 189=         12
l 190=         11
l 195
 ent   1   l 196
 ent   2   l 197
 ldci           0
 stri  0          6
l 198
i 1450
 mst           1
 lodi  0          5
 cup   1   l  58
 fjp       l 199
 lodi  0          6
 ldci           1
 adi
 stri  0          6
 lao        4009
 lodi  0          5
i 1460
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          5
 ujp       l 198
l 199
 lodi  0          6
 stri  0          0
 reti
l 196=          7
l 197=          7
l 200
 ent   1   l 201
i 1470
 ent   2   l 202
 ldci           0
 stri  0          8
 mst           1
 lodi  0          6
 cup   1   l 195
 stri  0          7
 mst           1
 lodi  0          6
 cup   1   l  63
i 1480
 stri  0         10
 mst           1
 mst           1
 lodi  0          6
 cup   1   l  69
 cup   1   l  63
 stri  0          9
 lodi  0          5
 ujp       l 203
l 205
 lodi  0          5
i 1490
 ldci           1
 equi
 fjp       l 206
 ldci           0
 stri  0          8
 ujp       l 207
l 206
 ldci           1
 stri  0          8
l 207
l 208
 mst           1
 lodi  0          6
i 1500
 cup   1   l  58
 ldob      18637
 not
 and
 fjp       l 209
 lodi  0          5
 ldci           1
 equi
 fjp       l 210
 lodi  0          8
i 1510
 mst           1
 lao        8009
 lodi  0          6
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l 170
 adi
 stri  0          8
i 1520
 ujp       l 211
l 210
 lodi  0          8
 mst           1
 lao        8009
 lodi  0          6
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l 170
i 1530
 mpi
 stri  0          8
l 211
 lao        4009
 lodi  0          6
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          6
 ujp       l 208
l 209
i 1540
 mst           1
 lodi  0          8
 cup   1   l  55
 stri  0          8
 ujp       l 204
l 212
 lodi  0          7
 ldci           1
 equi
 fjp       l 213
 mst           1
i 1550
 mst           1
 lodi  0         10
 cup   1   l 170
 ngi
 cup   1   l  55
 stri  0          8
 ujp       l 214
l 213
 mst           1
 lodi  0         10
 cup   1   l 170
i 1560
 stri  0          8
 lao        4009
 lodi  0          6
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          6
l 215
 mst           1
 lodi  0          6
i 1570
 cup   1   l  58
 ldob      18637
 not
 and
 fjp       l 216
 lodi  0          8
 mst           1
 lao        8009
 lodi  0          6
 chki  1       4000
i 1580
 deci          1
 ixa           1
 indi          0
 cup   1   l 170
 sbi
 stri  0          8
 lao        4009
 lodi  0          6
 chki  1       4000
 deci          1
i 1590
 ixa           1
 indi          0
 stri  0          6
 ujp       l 215
l 216
 mst           1
 lodi  0          8
 cup   1   l  55
 stri  0          8
l 214
 ujp       l 204
l 217
 lodi  0          7
i 1600
 ldci           2
 neqi
 fjp       l 218
 mst           1
 ldci           9
 cup   1   l   3
 ujp       l 219
l 218
 mst           1
 lodi  0          9
 cup   1   l 170
i 1610
 ldci           0
 equi
 fjp       l 220
 mst           1
 ldci           8
 cup   1   l   3
 ujp       l 221
l 220
 lodi  0          5
 ldci           4
 equi
i 1620
 fjp       l 222
 mst           1
 mst           1
 lodi  0         10
 cup   1   l 170
 mst           1
 lodi  0          9
 cup   1   l 170
 dvi
 cup   1   l  55
i 1630
 stri  0          8
 ujp       l 223
l 222
 mst           1
 mst           1
 lodi  0         10
 cup   1   l 170
 mst           1
 lodi  0         10
 cup   1   l 170
 mst           1
i 1640
 lodi  0          9
 cup   1   l 170
 dvi
 mst           1
 lodi  0          9
 cup   1   l 170
 mpi
 sbi
 cup   1   l  55
 stri  0          8
l 223
l 221
l 219
i 1650
 ujp       l 204
l 224
 mst           1
 mst           1
 lodi  0         10
 cup   1   l 170
 mst           1
 lodi  0          9
 cup   1   l 170
 equi
 chkb  0          1
i 1660
 cup   1   l 177
 stri  0          8
 ujp       l 204
l 225
 mst           1
 mst           1
 lodi  0         10
 cup   1   l 170
 mst           1
 lodi  0          9
 cup   1   l 170
i 1670
 lesi
 chkb  0          1
 cup   1   l 177
 stri  0          8
 ujp       l 204
l 226
 mst           1
 mst           1
 lodi  0         10
 cup   1   l 170
 mst           1
i 1680
 lodi  0          9
 cup   1   l 170
 grti
 chkb  0          1
 cup   1   l 177
 stri  0          8
 ujp       l 204
l 227
 mst           1
 lodi  0         10
 cup   1   l  63
i 1690
 stri  0          8
 ujp       l 204
l 228
 mst           1
 lodi  0         10
 cup   1   l  69
 stri  0          8
 ujp       l 204
l 229
 lodi  0          7
 ldci           2
 neqi
i 1700
 fjp       l 230
 mst           1
 ldci           9
 cup   1   l   3
 ujp       l 231
l 230
 mst           1
 lodi  0         10
 lodi  0          9
 cup   2   l  52
 stri  0          8
l 231
i 1710
 ujp       l 204
l 232
 lodi  0          6
 stri  0          8
 ujp       l 204
l 233
 mst           1
 lodi  0         10
 ldci           0
 equi
 chkb  0          1
 cup   1   l 177
i 1720
 stri  0          8
 ujp       l 204
l 234
 mst           1
 mst           1
 lodi  0         10
 cup   1   l  58
 not
 chkb  0          1
 cup   1   l 177
 stri  0          8
i 1730
 ujp       l 204
l 235
 lodi  0         10
 ldci           0
 neqi
 lodi  0          9
 ldci           0
 neqi
 and
 fjp       l 236
 lao           9
i 1740
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 ldci           1
 equi
 lao           9
 lodi  0          9
 chki  1       4000
i 1750
 deci          1
 ixa           1
 indi          0
 ldci           1
 equi
 and
 fjp       l 237
 mst           1
 lao        8009
 lodi  0         10
i 1760
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lao        8009
 lodi  0          9
 chki  1       4000
 deci          1
 ixa           1
 indi          0
i 1770
 equi
 chkb  0          1
 cup   1   l 177
 stri  0          8
 ujp       l 238
l 237
 mst           1
 lodi  0         10
 lodi  0          9
 equi
 chkb  0          1
i 1780
 cup   1   l 177
 stri  0          8
l 238
 ujp       l 239
l 236
 mst           1
 lodi  0         10
 lodi  0          9
 equi
 chkb  0          1
 cup   1   l 177
 stri  0          8
l 239
i 1790
 ujp       l 204
l 240
 mst           1
 lodi  0         10
 ldci           0
 equi
 chkb  0          1
 cup   1   l 177
 stri  0          8
 ujp       l 204
l 241
 lodi  0         10
i 1800
 ldci           0
 equi
 fjp       l 242
 ldci           0
 stri  0          8
 ujp       l 243
l 242
 mst           1
 lao           9
 lodi  0         10
 chki  1       4000
i 1810
 deci          1
 ixa           1
 indi          0
 ldci           1
 equi
 chkb  0          1
 cup   1   l 177
 stri  0          8
l 243
 ujp       l 204
l 244
 mst           1
i 1820
 lodi  0         10
 cup   1   l  96
 lodi  0         10
 stri  0          8
 ujp       l 204
l 245
 lda   1       6
 csp         wln
 ujp       l 204
l 203
 chki  1         19
 ldci           1
i 1830
 sbi
 xjp       l 246
l 246
 ujp       l 205
 ujp       l 212
 ujp       l 205
 ujp       l 217
 ujp       l 217
 ujp       l 224
 ujp       l 225
 ujp       l 226
i 1840
 ujp       l 227
 ujp       l 228
 ujp       l 229
 ujp       l 232
 ujp       l 233
 ujp       l 234
 ujp       l 235
 ujp       l 240
 ujp       l 241
 ujp       l 244
i 1850
 ujp       l 245
l 204
 lodi  0          8
 stri  0          0
 reti
l 201=         11
l 202=         13
l 247
 ent   1   l 248
 ent   2   l 249
 ldoi      18635
 stri  0          8
 ldci           0
 stri  0          7
i 1860
 lodi  0          5
 ldci           0
 equi
 fjp       l 250
 mst           1
 ldci           3
 cup   1   l   3
 ujp       l 251
l 250
 lao           9
 lodi  0          5
i 1870
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 ldci           4
 equi
 fjp       l 252
 mst           1
 lao        8009
 lodi  0          5
i 1880
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lodi  0          6
 cup   2   l 200
 stri  0          7
 ujp       l 253
l 252
 lao           9
 lodi  0          5
i 1890
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 ldci           5
 neqi
 fjp       l 254
 mst           1
 ldci           3
 cup   1   l   3
i 1900
 ujp       l 255
l 254
 lao        8009
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 chki  1       4000
 deci          1
i 1910
 ixa           1
 indi          0
 stri  0         11
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0         10
l 256
i 1920
 mst           1
 lodi  0         11
 cup   1   l  58
 ldob      18637
 not
 and
 fjp       l 257
 mst           1
 lodi  0          6
 cup   1   l  58
i 1930
 not
 fjp       l 258
 mst           1
 ldci           9
 cup   1   l   3
 ujp       l 259
l 258
 mst           1
 lao        8009
 lodi  0         11
 chki  1       4000
i 1940
 deci          1
 ixa           1
 indi          0
 lao        8009
 lodi  0          6
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   2   l  52
i 1950
 stri  0          9
 mst           1
 lodi  0          9
 cup   1   l  20
 mst           1
 lodi  0          9
 lodi  0         10
 cup   2   l  52
 stri  0         10
 mst           1
i 1960
 lodi  0         10
 cup   1   l  20
 lao        4009
 lodi  0          6
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0          6
l 259
 lao        4009
i 1970
 lodi  0         11
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0         11
 ujp       l 256
l 257
 lodi  0         11
 ldci           0
 neqi
i 1980
 fjp       l 260
 mst           1
 lodi  0         11
 lodi  0          6
 cup   2   l  52
 stri  0          9
 mst           1
 lodi  0          9
 cup   1   l  20
 mst           1
i 1990
 lodi  0          9
 lodi  0         10
 cup   2   l  52
 stri  0         10
 mst           1
 lodi  0         10
 cup   1   l  20
 ujp       l 261
l 260
 lodi  0          6
 ldci           0
i 2000
 neqi
 fjp       l 262
 mst           1
 ldci           9
 cup   1   l   3
l 262
l 261
 ldob      18637
 not
 fjp       l 263
 mst           1
 lao        4009
i 2010
 lao        8009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 chki  1       4000
 deci          1
 ixa           1
 indi          0
i 2020
 lodi  0         10
 cup   2   l 183
 stri  0          7
l 263
l 255
l 253
l 251
 lodi  0          8
 sroi      18635
 lodi  0          7
 stri  0          0
 reti
l 248=         12
l 249=         21
l 182
 ent   1   l 264
 ent   2   l 265
i 2030
 ldoi      18635
 stri  0         15
 mst           1
 lodi  0          5
 cup   1   l  20
 mst           1
 lodi  0          6
 cup   1   l  20
 ldci           0
 stri  0         16
i 2040
 ldob      18637
 lodi  0          5
 ldci           0
 equi
 ior
 fjp       l 266
 ldci           0
 stri  0         16
 ujp       l 267
l 266
 ldoi      18635
i 2050
 ldci        1500
 ldci          20
 sbi
 grti
 fjp       l 268
 mst           1
 ldci          10
 cup   1   l   3
 ujp       l 269
l 268
 lao           9
i 2060
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 ordi
 ujp       l 270
l 272
 lodi  0          5
 stri  0         16
 ujp       l 271
l 273
i 2070
 mst           1
 lodi  0          5
 lodi  0          6
 cup   2   l 160
 stri  0         11
 lodi  0         11
 ldci           0
 neqi
 fjp       l 274
 lao        4009
i 2080
 lodi  0         11
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0         16
l 274
 ujp       l 271
l 275
 lao        8009
 lodi  0          5
 chki  1       4000
i 2090
 deci          1
 ixa           1
 indi          0
 stri  0         17
 lodi  0         17
 ldoi      18676
 equi
 fjp       l 276
 mst           1
 lao        4009
i 2100
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  63
 stri  0         16
 ujp       l 277
l 276
 lodi  0         17
 ldoi      18675
i 2110
 equi
 fjp       l 278
 mst           1
 mst           1
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
i 2120
 cup   1   l  63
 lodi  0          6
 cup   2   l 182
 stri  0          7
 ldob      18637
 fjp       l 279
 ldci           0
 stri  0         16
 ujp       l 280
l 279
 lodi  0          7
i 2130
 ldci           0
 neqi
 fjp       l 281
 mst           1
 mst           1
 mst           1
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
i 2140
 ixa           1
 indi          0
 cup   1   l  69
 cup   1   l  63
 lodi  0          6
 cup   2   l 182
 stri  0         16
 ujp       l 282
l 281
 mst           1
 mst           1
i 2150
 mst           1
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  69
 cup   1   l  69
 lodi  0          6
i 2160
 cup   2   l 183
 stri  0         16
l 282
l 280
 ujp       l 283
l 278
 lodi  0         17
 ldoi      18674
 equi
 fjp       l 284
 lao        4009
 lodi  0          5
 chki  1       4000
i 2170
 deci          1
 ixa           1
 indi          0
 stri  0          9
 ldcb           0
 chkb  0          1
 strb  0         18
l 285
 mst           1
 lodi  0          9
 cup   1   l  58
i 2180
 lodb  0         18
 not
 and
 ldob      18637
 not
 and
 fjp       l 286
 mst           1
 lao        8009
 lodi  0          9
i 2190
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  63
 ldoi      18665
 equi
 fjp       l 287
 ldoi      18666
 stri  0          7
i 2200
 ujp       l 288
l 287
 mst           1
 mst           1
 lao        8009
 lodi  0          9
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  63
i 2210
 lodi  0          6
 cup   2   l 182
 stri  0          7
l 288
 lodi  0          7
 ldci           0
 neqi
 fjp       l 289
 ldcb           1
 chkb  0          1
 strb  0         18
i 2220
 mst           1
 lao        8009
 lodi  0          9
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  69
 ldci           0
 equi
i 2230
 fjp       l 290
 lodi  0          7
 stri  0         16
 ujp       l 291
l 290
 mst           1
 mst           1
 lao        8009
 lodi  0          9
 chki  1       4000
 deci          1
i 2240
 ixa           1
 indi          0
 cup   1   l  69
 lodi  0          6
 cup   2   l 183
 stri  0         16
l 291
l 289
 lao        4009
 lodi  0          9
 chki  1       4000
 deci          1
i 2250
 ixa           1
 indi          0
 stri  0          9
 ujp       l 285
l 286
 ujp       l 292
l 284
 lodi  0         17
 ldoi      18673
 equi
 fjp       l 293
 mst           1
i 2260
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  63
 stri  0         12
 mst           1
 lodi  0         12
i 2270
 cup   1   l  58
 fjp       l 294
 mst           1
 lao        4009
 lodi  0         12
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 mst           1
i 2280
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  69
 cup   2   l  52
 stri  0          7
 mst           1
i 2290
 lodi  0          7
 cup   1   l  20
 mst           1
 ldci           5
 chki  0          5
 lodi  0          7
 lodi  0          6
 cup   3   l  46
 stri  0          7
 lao        8009
i 2300
 lodi  0         12
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0         12
 ujp       l 295
l 294
 mst           1
 mst           1
 mst           1
i 2310
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  69
 cup   1   l  63
 lodi  0          6
 cup   2   l 182
i 2320
 stri  0          7
l 295
 mst           1
 lodi  0          7
 cup   1   l  20
 ldob      18637
 not
 fjp       l 296
 ldoi      18636
 stri  0         10
 ldci           0
i 2330
 stri  0         11
l 297
 lodi  0         11
 ldci           0
 equi
 lodi  0         10
 ldci           0
 neqi
 and
 fjp       l 298
 lao        8009
i 2340
 lao        8009
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 chki  1       4000
 deci          1
 ixa           1
 indi          0
i 2350
 lodi  0         12
 equi
 fjp       l 299
 lao        8009
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0         11
l 299
i 2360
 lao        4009
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0         10
 ujp       l 297
l 298
 lodi  0         11
 ldci           0
i 2370
 neqi
 fjp       l 300
 lao        4009
 lodi  0         11
 chki  1       4000
 deci          1
 ixa           1
 lodi  0          7
 stoi
 ujp       l 301
l 300
i 2380
 mst           1
 lodi  0         12
 lodi  0          7
 cup   2   l  52
 stri  0         11
 mst           1
 lodi  0         11
 cup   1   l  20
 mst           1
 lodi  0         11
i 2390
 ldoi      18636
 cup   2   l  52
 sroi      18636
l 301
 lodi  0         12
 stri  0         16
l 296
 ujp       l 302
l 293
 lodi  0         17
 ldoi      18672
 equi
 fjp       l 303
i 2400
 mst           1
 ldci           5
 chki  0          5
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lodi  0          6
i 2410
 cup   3   l  46
 stri  0         16
 ujp       l 304
l 303
 lodi  0         17
 ldoi      18671
 equi
 fjp       l 305
 lodi  0          6
 stri  0          8
 mst           1
i 2420
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  63
 stri  0         10
l 306
 mst           1
 lodi  0         10
i 2430
 cup   1   l  58
 ldob      18637
 not
 and
 fjp       l 307
 mst           1
 mst           1
 mst           1
 lao        8009
 lodi  0         10
i 2440
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 cup   1   l  69
 cup   1   l  63
 lodi  0          6
 cup   2   l 182
 stri  0          7
 mst           1
i 2450
 lodi  0          7
 cup   1   l  20
 mst           1
 mst           1
 lao        8009
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
 indi          0
i 2460
 cup   1   l  63
 lodi  0          7
 cup   2   l  52
 stri  0         11
 mst           1
 lodi  0         11
 cup   1   l  20
 mst           1
 lodi  0         11
 lodi  0          8
i 2470
 cup   2   l  52
 stri  0          8
 mst           1
 lodi  0          8
 cup   1   l  20
 lao        4009
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
i 2480
 indi          0
 stri  0         10
 ujp       l 306
l 307
 mst           1
 mst           1
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
i 2490
 indi          0
 cup   1   l  69
 lodi  0          8
 cup   2   l 183
 stri  0         16
 ujp       l 308
l 305
 lodi  0         17
 ldoi      18670
 equi
 fjp       l 309
i 2500
 mst           1
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lodi  0          6
 cup   2   l 183
 stri  0         16
i 2510
 ujp       l 310
l 309
 lodi  0         17
 ldoi      18669
 equi
 lodi  0         17
 ldoi      18668
 equi
 ior
 fjp       l 311
 lao        4009
i 2520
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0         10
 lodi  0         17
 ldoi      18669
 equi
 fjp       l 312
i 2530
 ldoi      18666
 stri  0         16
 ujp       l 313
l 312
 ldci           0
 stri  0         16
l 313
 ldcb           0
 chkb  0          1
 strb  0         18
l 314
 mst           1
 lodi  0         10
i 2540
 cup   1   l  58
 lodb  0         18
 not
 and
 ldob      18637
 not
 and
 fjp       l 315
 mst           1
 lao        8009
i 2550
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lodi  0          6
 cup   2   l 182
 stri  0         16
 lodi  0         17
 ldoi      18669
i 2560
 equi
 lodi  0         16
 ldci           0
 equi
 equb
 fjp       l 316
 ldcb           1
 chkb  0          1
 strb  0         18
l 316
 lao        4009
i 2570
 lodi  0         10
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 stri  0         10
 ujp       l 314
l 315
 ujp       l 317
l 311
 lodi  0         17
 ldoi      18667
i 2580
 equi
 fjp       l 318
 mst           1
 mst           1
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
i 2590
 cup   1   l  63
 lodi  0          6
 cup   2   l 160
 stri  0         11
 mst           1
 mst           1
 mst           1
 lao        4009
 lodi  0          5
 chki  1       4000
i 2600
 deci          1
 ixa           1
 indi          0
 cup   1   l  69
 cup   1   l  63
 lodi  0          6
 cup   2   l 182
 stri  0          7
 lodi  0         11
 ldci           0
i 2610
 neqi
 fjp       l 319
 lao        4009
 lodi  0         11
 chki  1       4000
 deci          1
 ixa           1
 lodi  0          7
 stoi
l 319
 lodi  0          7
i 2620
 stri  0         16
 ujp       l 320
l 318
 mst           1
 lodi  0         17
 lodi  0          6
 cup   2   l 182
 stri  0         14
 mst           1
 lodi  0         14
 cup   1   l  20
i 2630
 mst           1
 lao        4009
 lodi  0          5
 chki  1       4000
 deci          1
 ixa           1
 indi          0
 lodi  0          6
 cup   2   l 188
 stri  0         13
i 2640
 mst           1
 lodi  0         13
 cup   1   l  20
 ldob      18637
 not
 fjp       l 321
 mst           1
 lodi  0         14
 lodi  0         13
 cup   2   l 247
i 2650
 stri  0         16
l 321
l 320
l 317
l 310
l 308
l 304
l 302
l 292
l 283
l 277
 ujp       l 271
l 270
 chki  0          5
 ldci           0
 sbi
 xjp       l 322
l 322
 ujp       l 272
 ujp       l 272
 ujp       l 273
 ujp       l 275
i 2660
 ujp       l 272
 ujp       l 272
l 271
l 269
l 267
 lodi  0         15
 sroi      18635
 lodi  0         16
 stri  0          0
 reti
l 264=         19
l 265=         43
l 323
 ent   1   l 324
 ent   2   l 325
 ldci           0
i 2670
 sroi      16012
 ldci        4000
 sroi      18678
 ldci           1
 stri  0      18681
l 326
 ldoi      18678
 lodi  0      18681
 geqi
 fjp       l 327
 lao           9
i 2680
 ldoi      18678
 chki  1       4000
 deci          1
 ixa           1
 ldci           0
 chki  0          5
 stoi
 lao        8009
 ldoi      18678
 chki  1       4000
i 2690
 deci          1
 ixa           1
 ldci           0
 stoi
 lao        4009
 ldoi      18678
 chki  1       4000
 deci          1
 ixa           1
 ldoi      16012
i 2700
 stoi
 ldoi      18678
 sroi      16012
 ldoi      18678
 deci          1
 sroi      18678
 ujp       l 326
l 327
 ldci        4000
 sroi      16011
 ldci           0
i 2710
 sroi      16010
 ldci           0
 sroi      16009
 ldci           1
 sroi      17013
 ldci           0
 sroi      17134
 ldci           0
 sroi      18635
 ldci           0
i 2720
 sroi      18636
 ldcb           0
 chkb  0          1
 srob      18637
 ldci           0
 sroi      18677
 mst           0
 lca'quote                                                                                                                                                                                                   '
 cup   1   l  88
 sroi      18676
i 2730
 mst           0
 lca'if                                                                                                                                                                                                      '
 cup   1   l  88
 sroi      18675
 mst           0
 lca'cond                                                                                                                                                                                                    '
 cup   1   l  88
 sroi      18674
 mst           0
 lca'define                                                                                                                                                                                                  '
i 2740
 cup   1   l  88
 sroi      18673
 mst           0
 lca'lambda                                                                                                                                                                                                  '
 cup   1   l  88
 sroi      18672
 mst           0
 lca'let                                                                                                                                                                                                     '
 cup   1   l  88
 sroi      18671
i 2750
 mst           0
 lca'begin                                                                                                                                                                                                   '
 cup   1   l  88
 sroi      18670
 mst           0
 lca'and                                                                                                                                                                                                     '
 cup   1   l  88
 sroi      18669
 mst           0
 lca'or                                                                                                                                                                                                      '
i 2760
 cup   1   l  88
 sroi      18668
 mst           0
 lca'set!                                                                                                                                                                                                    '
 cup   1   l  88
 sroi      18667
 mst           0
 lca't                                                                                                                                                                                                       '
 cup   1   l  88
 sroi      18666
i 2770
 mst           0
 lca'else                                                                                                                                                                                                    '
 cup   1   l  88
 sroi      18665
 mst           0
 lca'+                                                                                                                                                                                                       '
 cup   1   l  93
 mst           0
 lca'-                                                                                                                                                                                                       '
 cup   1   l  93
i 2780
 mst           0
 lca'*                                                                                                                                                                                                       '
 cup   1   l  93
 mst           0
 lca'quotient                                                                                                                                                                                                '
 cup   1   l  93
 mst           0
 lca'remainder                                                                                                                                                                                               '
 cup   1   l  93
 mst           0
i 2790
 lca'=                                                                                                                                                                                                       '
 cup   1   l  93
 mst           0
 lca'<                                                                                                                                                                                                       '
 cup   1   l  93
 mst           0
 lca'>                                                                                                                                                                                                       '
 cup   1   l  93
 mst           0
 lca'car                                                                                                                                                                                                     '
i 2800
 cup   1   l  93
 mst           0
 lca'cdr                                                                                                                                                                                                     '
 cup   1   l  93
 mst           0
 lca'cons                                                                                                                                                                                                    '
 cup   1   l  93
 mst           0
 lca'list                                                                                                                                                                                                    '
 cup   1   l  93
i 2810
 mst           0
 lca'null?                                                                                                                                                                                                   '
 cup   1   l  93
 mst           0
 lca'atom?                                                                                                                                                                                                   '
 cup   1   l  93
 mst           0
 lca'eq?                                                                                                                                                                                                     '
 cup   1   l  93
 mst           0
i 2820
 lca'not                                                                                                                                                                                                     '
 cup   1   l  93
 mst           0
 lca'number?                                                                                                                                                                                                 '
 cup   1   l  93
 mst           0
 lca'display                                                                                                                                                                                                 '
 cup   1   l  93
 mst           0
 lca'newline                                                                                                                                                                                                 '
i 2830
 cup   1   l  93
 ldcb           0
 chkb  0          1
 srob      18639
 ldcc ' '
 chkc  0        255
 sroc      18638
 mst           0
 cup   0   l 122
l 328
 ldob      18639
i 2840
 not
 fjp       l 329
 ldcb           0
 chkb  0          1
 srob      18637
 ldci           0
 sroi      18635
 mst           0
 cup   0   l 132
 sroi      18680
i 2850
 ldob      18637
 not
 fjp       l 330
 mst           0
 ldoi      18680
 cup   1   l  20
 lca'>                                                                                                                                                                                                       '
 ldci           2
 ldci           2
 lda   0       6
i 2860
 csp         wrs
 mst           0
 ldoi      18680
 cup   1   l  96
 lda   0       6
 csp         wln
 mst           0
 ldoi      18680
 ldci           0
 cup   2   l 182
i 2870
 sroi      18679
 ldob      18637
 not
 fjp       l 331
 mst           0
 ldoi      18679
 cup   1   l  96
 lda   0       6
 csp         wln
l 331
l 330
 mst           0
i 2880
 cup   0   l 122
 ujp       l 328
l 329
 lca'symbols                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 ldoi      17134
 ldci           4
 lda   0       6
i 2890
 csp         wri
 lca', collections                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   0       6
 csp         wrs
 ldoi      16010
 ldci           4
 lda   0       6
 csp         wri
i 2900
 lca', cells reclaimed                                                                                                                                                                                       '
 ldci          17
 ldci          17
 lda   0       6
 csp         wrs
 ldoi      16009
 ldci           7
 lda   0       6
 csp         wri
 lca', free now                                                                                                                                                                                              '
i 2910
 ldci          10
 ldci          10
 lda   0       6
 csp         wrs
 ldoi      16011
 ldci           5
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i 2920
 retp
l 324=      18682
l 325=         31
q
i    0
 mst           0
 cup   0   l 323
 stp
q
