l   3
 ent   1   l   4
 ent   2   l   5
 ldob        115
 not
 fjp       l   6
 ldcb           1
 chkb  0          1
i   10
 srob        115
 lodi  0          5
 sroi        116
 ldoi        113
 sroi        112
l   6
 retp
l   4=          6
l   5=          6
l   7
 ent   1   l   8
 ent   2   l   9
l  10
 ldoi        113
 ldoi        114
i   20
 leqi
 lao           9
 ldoi        113
 chki  1        100
 deci          1
 ixa           1
 indc          0
 ldcc ' '
 equc
 and
i   30
 fjp       l  11
 ldoi        113
 ldci           1
 adi
 sroi        113
 ujp       l  10
l  11
 retp
l   8=          5
l   9=          8
l  12
 ent   1   l  13
 ent   2   l  14
 mst           1
i   40
 cup   0   l   7
 ldoi        113
 ldoi        114
 leqi
 fjp       l  15
 lao           9
 ldoi        113
 chki  1        100
 deci          1
 ixa           1
i   50
 indc          0
 chkc  0        255
 strc  0          0
 ujp       l  16
l  15
 ldci           0
 chr
 chkc  0        255
 strc  0          0
l  16
 retc
l  13=          5
l  14=          7
l  17
 ent   1   l  18
i   60
 ent   2   l  19
 lodc  0          5
 ldcc '0'
 geqc
 lodc  0          5
 ldcc '9'
 leqc
 and
 chkb  0          1
 strb  0          0
i   70
 retb
l  18=          6
l  19=          8
l  20
 ent   1   l  21
 ent   2   l  22
 lodc  0          5
 ldcc 'a'
 geqc
 lodc  0          5
 ldcc 'z'
 leqc
 and
i   80
 chkb  0          1
 strb  0          0
 retb
l  21=          6
l  22=          8
l  23
 ent   1   l  24
 ent   2   l  25
 mst           1
 cup   0   l  12
 lodc  0          5
 equc
 fjp       l  26
i   90
 ldoi        113
 ldci           1
 adi
 sroi        113
 ujp       l  27
l  26
 mst           1
 ldci           1
 cup   1   l   3
l  27
 retp
l  24=          6
l  25=          6
l  28
 ent   1   l  29
i  100
 ent   2   l  30
 lodi  0          6
 ldci           0
 lesi
 fjp       l  31
 mst           1
 ldci           5
 cup   1   l   3
 ldci           0
 stri  0          0
i  110
 ujp       l  32
l  31
 ldci           1
 stri  0          7
l  33
 lodi  0          6
 ldci           0
 grti
 fjp       l  34
 lodi  0          6
 odd
 fjp       l  35
i  120
 lodi  0          7
 lodi  0          5
 mpi
 stri  0          7
l  35
 lodi  0          5
 lodi  0          5
 mpi
 stri  0          5
 lodi  0          6
 ldci           2
i  130
 dvi
 stri  0          6
 ujp       l  33
l  34
 lodi  0          7
 stri  0          0
l  32
 reti
l  29=          8
l  30=          8
l  36
 ent   1   l  37
 ent   2   l  38
 lodi  0          5
 abi
i  140
 stri  0          5
 lodi  0          6
 abi
 stri  0          6
l  39
 lodi  0          6
 ldci           0
 neqi
 fjp       l  40
 lodi  0          5
 lodi  0          6
i  150
 mod
 stri  0          7
 lodi  0          6
 stri  0          5
 lodi  0          7
 stri  0          6
 ujp       l  39
l  40
 lodi  0          5
 stri  0          0
 reti
l  37=          8
l  38=          7
l  41
i  160
 ent   1   l  42
 ent   2   l  43
 lodi  0          5
 ldci           0
 lesi
 fjp       l  44
 mst           1
 ldci           6
 cup   1   l   3
 ldci           0
i  170
 stri  0          0
 ujp       l  45
l  44
 ldci           0
 stri  0          6
l  46
 lodi  0          6
 ldci           1
 adi
 lodi  0          6
 ldci           1
 adi
i  180
 mpi
 lodi  0          5
 leqi
 fjp       l  47
 lodi  0          6
 ldci           1
 adi
 stri  0          6
 ujp       l  46
l  47
 lodi  0          6
i  190
 stri  0          0
l  45
 reti
l  42=          7
l  43=          9
l  49
 ent   1   l  50
 ent   2   l  51
 loda  0          5
 lca'                                                                                                                                                                                                        '
 mov           4
 ldci           0
 stri  0          6
l  52
 ldoi        113
i  200
 ldoi        114
 leqi
 mst           1
 lao           9
 ldoi        113
 chki  1        100
 deci          1
 ixa           1
 indc          0
 chkc  0        255
i  210
 cup   1   l  20
 and
 fjp       l  53
 lodi  0          6
 ldci           1
 adi
 stri  0          6
 lodi  0          6
 ldci           4
 leqi
i  220
 fjp       l  54
 loda  0          5
 lodi  0          6
 chki  1          4
 deci          1
 ixa           1
 lao           9
 ldoi        113
 chki  1        100
 deci          1
i  230
 ixa           1
 indc          0
 chkc  0        255
 stoc
l  54
 ldoi        113
 ldci           1
 adi
 sroi        113
 ujp       l  52
l  53
 lodi  0          6
i  240
 stri  0          0
 reti
l  50=          7
l  51=          8
l  55
 ent   1   l  56
 ent   2   l  57
 loda  0          5
 ldci           1
 chki  1          4
 deci          1
 ixa           1
 indc          0
i  250
 lodc  0          6
 equc
 loda  0          5
 ldci           2
 chki  1          4
 deci          1
 ixa           1
 indc          0
 lodc  0          7
 equc
i  260
 and
 loda  0          5
 ldci           3
 chki  1          4
 deci          1
 ixa           1
 indc          0
 lodc  0          8
 equc
 and
i  270
 loda  0          5
 ldci           4
 chki  1          4
 deci          1
 ixa           1
 indc          0
 lodc  0          9
 equc
 and
 chkb  0          1
i  280
 strb  0          0
 retb
l  56=         10
l  57=          8
l  58
 ent   1   l  59
 ent   2   l  60
 ldci           0
 stri  0          6
 mst           1
 loda  0          5
 ldcc 'a'
 chkc  0        255
i  290
 ldcc 'b'
 chkc  0        255
 ldcc 's'
 chkc  0        255
 ldcc ' '
 chkc  0        255
 cup   5   l  55
 mst           1
 loda  0          5
 ldcc 'f'
i  300
 chkc  0        255
 ldcc 'a'
 chkc  0        255
 ldcc 'c'
 chkc  0        255
 ldcc 't'
 chkc  0        255
 cup   5   l  55
 ior
 mst           1
i  310
 loda  0          5
 ldcc 's'
 chkc  0        255
 ldcc 'q'
 chkc  0        255
 ldcc 'r'
 chkc  0        255
 ldcc 't'
 chkc  0        255
 cup   5   l  55
i  320
 ior
 mst           1
 loda  0          5
 ldcc 'm'
 chkc  0        255
 ldcc 'i'
 chkc  0        255
 ldcc 'n'
 chkc  0        255
 ldcc ' '
i  330
 chkc  0        255
 cup   5   l  55
 ior
 mst           1
 loda  0          5
 ldcc 'm'
 chkc  0        255
 ldcc 'a'
 chkc  0        255
 ldcc 'x'
i  340
 chkc  0        255
 ldcc ' '
 chkc  0        255
 cup   5   l  55
 ior
 mst           1
 loda  0          5
 ldcc 'g'
 chkc  0        255
 ldcc 'c'
i  350
 chkc  0        255
 ldcc 'd'
 chkc  0        255
 ldcc ' '
 chkc  0        255
 cup   5   l  55
 ior
 mst           1
 loda  0          5
 ldcc 'i'
i  360
 chkc  0        255
 ldcc 'f'
 chkc  0        255
 ldcc ' '
 chkc  0        255
 ldcc ' '
 chkc  0        255
 cup   5   l  55
 ior
 not
i  370
 fjp       l  61
 mst           1
 ldci           8
 cup   1   l   3
l  61
 mst           1
 ldcc '('
 chkc  0        255
 cup   1   l  23
 mst           1
 cup   0   l  48
i  380
 stri  0         10
 mst           1
 loda  0          5
 ldcc 'a'
 chkc  0        255
 ldcc 'b'
 chkc  0        255
 ldcc 's'
 chkc  0        255
 ldcc ' '
i  390
 chkc  0        255
 cup   5   l  55
 fjp       l  62
 lodi  0         10
 abi
 stri  0          6
 ujp       l  63
l  62
 mst           1
 loda  0          5
 ldcc 'f'
i  400
 chkc  0        255
 ldcc 'a'
 chkc  0        255
 ldcc 'c'
 chkc  0        255
 ldcc 't'
 chkc  0        255
 cup   5   l  55
 fjp       l  64
 lodi  0         10
i  410
 ldci           0
 lesi
 lodi  0         10
 ldci          12
 grti
 ior
 fjp       l  65
 mst           1
 ldci           7
 cup   1   l   3
i  420
 ujp       l  66
l  65
 ldci           1
 stri  0          6
 ldci           2
 stri  0          7
 lodi  0         10
 stri  0         11
l  67
 lodi  0          7
 lodi  0         11
 leqi
i  430
 fjp       l  68
 lodi  0          6
 lodi  0          7
 mpi
 stri  0          6
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  67
l  68
l  66
 ujp       l  69
l  64
i  440
 mst           1
 loda  0          5
 ldcc 's'
 chkc  0        255
 ldcc 'q'
 chkc  0        255
 ldcc 'r'
 chkc  0        255
 ldcc 't'
 chkc  0        255
i  450
 cup   5   l  55
 fjp       l  70
 mst           1
 lodi  0         10
 cup   1   l  41
 stri  0          6
 ujp       l  71
l  70
 mst           1
 ldcc ','
 chkc  0        255
i  460
 cup   1   l  23
 mst           1
 cup   0   l  48
 stri  0          9
 mst           1
 loda  0          5
 ldcc 'm'
 chkc  0        255
 ldcc 'i'
 chkc  0        255
i  470
 ldcc 'n'
 chkc  0        255
 ldcc ' '
 chkc  0        255
 cup   5   l  55
 fjp       l  72
 lodi  0         10
 lodi  0          9
 lesi
 fjp       l  73
i  480
 lodi  0         10
 stri  0          6
 ujp       l  74
l  73
 lodi  0          9
 stri  0          6
l  74
 ujp       l  75
l  72
 mst           1
 loda  0          5
 ldcc 'm'
 chkc  0        255
i  490
 ldcc 'a'
 chkc  0        255
 ldcc 'x'
 chkc  0        255
 ldcc ' '
 chkc  0        255
 cup   5   l  55
 fjp       l  76
 lodi  0         10
 lodi  0          9
i  500
 grti
 fjp       l  77
 lodi  0         10
 stri  0          6
 ujp       l  78
l  77
 lodi  0          9
 stri  0          6
l  78
 ujp       l  79
l  76
 mst           1
 loda  0          5
i  510
 ldcc 'g'
 chkc  0        255
 ldcc 'c'
 chkc  0        255
 ldcc 'd'
 chkc  0        255
 ldcc ' '
 chkc  0        255
 cup   5   l  55
 fjp       l  80
i  520
 mst           1
 lodi  0         10
 lodi  0          9
 cup   2   l  36
 stri  0          6
 ujp       l  81
l  80
 mst           1
 loda  0          5
 ldcc 'i'
 chkc  0        255
i  530
 ldcc 'f'
 chkc  0        255
 ldcc ' '
 chkc  0        255
 ldcc ' '
 chkc  0        255
 cup   5   l  55
 fjp       l  82
 mst           1
 ldcc ','
i  540
 chkc  0        255
 cup   1   l  23
 mst           1
 cup   0   l  48
 stri  0          8
 lodi  0         10
 ldci           0
 neqi
 fjp       l  83
 lodi  0          9
i  550
 stri  0          6
 ujp       l  84
l  83
 lodi  0          8
 stri  0          6
l  84
l  82
l  81
l  79
l  75
l  71
l  69
l  63
 mst           1
 ldcc ')'
 chkc  0        255
 cup   1   l  23
 lodi  0          6
 stri  0          0
i  560
 reti
l  59=         12
l  60=         66
l  85
 ent   1   l  86
 ent   2   l  87
 ldci           0
 stri  0          7
 mst           1
 cup   0   l  12
 chkc  0        255
 strc  0          5
 mst           1
i  570
 lodc  0          5
 chkc  0        255
 cup   1   l  17
 fjp       l  88
l  89
 ldoi        113
 ldoi        114
 leqi
 mst           1
 lao           9
 ldoi        113
i  580
 chki  1        100
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 cup   1   l  17
 and
 fjp       l  90
 lodi  0          7
 ldci          10
i  590
 mpi
 lao           9
 ldoi        113
 chki  1        100
 deci          1
 ixa           1
 indc          0
 ordc
 adi
 ldcc '0'
i  600
 ordc
 sbi
 stri  0          7
 ldoi        113
 ldci           1
 adi
 sroi        113
 ujp       l  89
l  90
 ujp       l  91
l  88
 mst           1
i  610
 lodc  0          5
 chkc  0        255
 cup   1   l  20
 fjp       l  92
 mst           1
 lda   0       8
 cup   1   l  49
 stri  0          6
 lodi  0          6
 ldci           1
i  620
 equi
 fjp       l  93
 lao         143
 lda   0       8
 ldci           1
 chki  1          4
 deci          1
 ixa           1
 indc          0
 ordc
i  630
 ldcc 'a'
 ordc
 sbi
 chki  0         25
 ixa           1
 indb          0
 fjp       l  94
 lao         117
 lda   0       8
 ldci           1
i  640
 chki  1          4
 deci          1
 ixa           1
 indc          0
 ordc
 ldcc 'a'
 ordc
 sbi
 chki  0         25
 ixa           1
i  650
 indi          0
 stri  0          7
 ujp       l  95
l  94
 ldoi        113
 ldci           1
 sbi
 sroi        113
 mst           1
 ldci           4
 cup   1   l   3
l  95
i  660
 ujp       l  96
l  93
 mst           1
 lda   0       8
 cup   1   l  58
 stri  0          7
l  96
 ujp       l  97
l  92
 lodc  0          5
 ldcc '('
 equc
 fjp       l  98
i  670
 ldoi        113
 ldci           1
 adi
 sroi        113
 mst           1
 cup   0   l  48
 stri  0          7
 mst           1
 ldcc ')'
 chkc  0        255
i  680
 cup   1   l  23
 ujp       l  99
l  98
 lodc  0          5
 ldcc '-'
 equc
 fjp       l 100
 ldoi        113
 ldci           1
 adi
 sroi        113
i  690
 mst           1
 cup   0   l  85
 ngi
 stri  0          7
 ujp       l 101
l 100
 lodc  0          5
 ldcc '!'
 equc
 fjp       l 102
 ldoi        113
i  700
 ldci           1
 adi
 sroi        113
 mst           1
 cup   0   l  85
 ldci           0
 equi
 fjp       l 103
 ldci           1
 stri  0          7
i  710
 ujp       l 104
l 103
 ldci           0
 stri  0          7
l 104
 ujp       l 105
l 102
 mst           1
 ldci           2
 cup   1   l   3
l 105
l 101
l  99
l  97
l  91
 mst           1
 cup   0   l  12
 ldcc '^'
i  720
 equc
 fjp       l 106
 ldoi        113
 ldci           1
 adi
 sroi        113
 mst           1
 lodi  0          7
 mst           1
 cup   0   l  85
i  730
 cup   2   l  28
 stri  0          7
l 106
 lodi  0          7
 stri  0          0
 reti
l  86=         12
l  87=          7
l 107
 ent   1   l 108
 ent   2   l 109
 mst           1
 cup   0   l  85
 stri  0          6
i  740
 mst           1
 cup   0   l  12
 chkc  0        255
 strc  0          7
l 110
 lodc  0          7
 ldcc '*'
 equc
 lodc  0          7
 ldcc '/'
 equc
i  750
 ior
 lodc  0          7
 ldcc '%'
 equc
 ior
 fjp       l 111
 ldoi        113
 ldci           1
 adi
 sroi        113
i  760
 mst           1
 cup   0   l  85
 stri  0          5
 lodc  0          7
 ldcc '*'
 equc
 fjp       l 112
 lodi  0          6
 lodi  0          5
 mpi
i  770
 stri  0          6
 ujp       l 113
l 112
 lodi  0          5
 ldci           0
 equi
 fjp       l 114
 mst           1
 ldci           3
 cup   1   l   3
 ujp       l 115
l 114
i  780
 lodc  0          7
 ldcc '/'
 equc
 fjp       l 116
 lodi  0          6
 lodi  0          5
 dvi
 stri  0          6
 ujp       l 117
l 116
 lodi  0          5
i  790
 ldci           0
 lesi
 fjp       l 118
 mst           1
 ldci           3
 cup   1   l   3
 ujp       l 119
l 118
 lodi  0          6
 lodi  0          5
 mod
i  800
 stri  0          6
l 119
l 117
l 115
l 113
 mst           1
 cup   0   l  12
 chkc  0        255
 strc  0          7
 ujp       l 110
l 111
 lodi  0          6
 stri  0          0
 reti
l 108=          8
l 109=          6
l 120
 ent   1   l 121
i  810
 ent   2   l 122
 mst           1
 cup   0   l 107
 stri  0          5
 mst           1
 cup   0   l  12
 chkc  0        255
 strc  0          6
l 123
 lodc  0          6
 ldcc '+'
i  820
 equc
 lodc  0          6
 ldcc '-'
 equc
 ior
 fjp       l 124
 ldoi        113
 ldci           1
 adi
 sroi        113
i  830
 lodc  0          6
 ldcc '+'
 equc
 fjp       l 125
 lodi  0          5
 mst           1
 cup   0   l 107
 adi
 stri  0          5
 ujp       l 126
l 125
i  840
 lodi  0          5
 mst           1
 cup   0   l 107
 sbi
 stri  0          5
l 126
 mst           1
 cup   0   l  12
 chkc  0        255
 strc  0          6
 ujp       l 123
l 124
i  850
 lodi  0          5
 stri  0          0
 reti
l 121=          7
l 122=          6
l  48
 ent   1   l 127
 ent   2   l 128
 mst           1
 cup   0   l 120
 stri  0          7
 mst           1
 cup   0   l  12
i  860
 chkc  0        255
 strc  0          8
 ldci           0
 stri  0          5
 lodc  0          8
 ldcc '<'
 equc
 lodc  0          8
 ldcc '>'
 equc
i  870
 ior
 lodc  0          8
 ldcc '='
 equc
 ior
 lodc  0          8
 ldcc '!'
 equc
 ior
 fjp       l 129
i  880
 ldoi        113
 ldoi        114
 lesi
 fjp       l 130
 lao           9
 ldoi        113
 ldci           1
 adi
 chki  1        100
 deci          1
i  890
 ixa           1
 indc          0
 ldcc '='
 equc
 fjp       l 131
 lodc  0          8
 ldcc '<'
 equc
 fjp       l 132
 ldci           2
i  900
 stri  0          5
 ujp       l 133
l 132
 lodc  0          8
 ldcc '>'
 equc
 fjp       l 134
 ldci           4
 stri  0          5
 ujp       l 135
l 134
 lodc  0          8
i  910
 ldcc '='
 equc
 fjp       l 136
 ldci           5
 stri  0          5
 ujp       l 137
l 136
 ldci           6
 stri  0          5
l 137
l 135
l 133
 ldoi        113
 ldci           2
i  920
 adi
 sroi        113
 ujp       l 138
l 131
 lodc  0          8
 ldcc '<'
 equc
 fjp       l 139
 ldci           1
 stri  0          5
 ldoi        113
i  930
 ldci           1
 adi
 sroi        113
 ujp       l 140
l 139
 lodc  0          8
 ldcc '>'
 equc
 fjp       l 141
 ldci           3
 stri  0          5
i  940
 ldoi        113
 ldci           1
 adi
 sroi        113
l 141
l 140
l 138
l 130
l 129
 lodi  0          5
 ldci           0
 grti
 fjp       l 142
 mst           1
 cup   0   l 120
i  950
 stri  0          6
 lodi  0          5
 ujp       l 143
l 145
 lodi  0          7
 lodi  0          6
 lesi
 ordb
 stri  0          7
 ujp       l 144
l 146
 lodi  0          7
i  960
 lodi  0          6
 leqi
 ordb
 stri  0          7
 ujp       l 144
l 147
 lodi  0          7
 lodi  0          6
 grti
 ordb
 stri  0          7
i  970
 ujp       l 144
l 148
 lodi  0          7
 lodi  0          6
 geqi
 ordb
 stri  0          7
 ujp       l 144
l 149
 lodi  0          7
 lodi  0          6
 equi
i  980
 ordb
 stri  0          7
 ujp       l 144
l 150
 lodi  0          7
 lodi  0          6
 neqi
 ordb
 stri  0          7
 ujp       l 144
l 143
 chki  1          6
i  990
 ldci           1
 sbi
 xjp       l 151
l 151
 ujp       l 145
 ujp       l 146
 ujp       l 147
 ujp       l 148
 ujp       l 149
 ujp       l 150
l 144
l 142
 lodi  0          7
i 1000
 stri  0          0
 reti
l 127=          9
l 128=          6
l 152
 ent   1   l 153
 ent   2   l 154
 lodi  0          5
 ujp       l 155
l 157
 lca'a bracket or comma is missing                                                                                                                                                                           '
 ldci          29
 ldci          29
 lda   1       6
i 1010
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 156
l 158
 lca'a number, name or bracket is expected                                                                                                                                                                   '
 ldci          37
 ldci          37
 lda   1       6
 csp         wrs
 lda   1       6
i 1020
 csp         wln
 ujp       l 156
l 159
 lca'division by zero                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 156
l 160
i 1030
 lca'this variable has no value                                                                                                                                                                              '
 ldci          26
 ldci          26
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 156
l 161
 lca'negative exponent                                                                                                                                                                                       '
 ldci          17
i 1040
 ldci          17
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 156
l 162
 lca'root of a negative number                                                                                                                                                                               '
 ldci          25
 ldci          25
 lda   1       6
i 1050
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 156
l 163
 lca'fact needs 0..12                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   1       6
 csp         wrs
 lda   1       6
i 1060
 csp         wln
 ujp       l 156
l 164
 lca'unknown function                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 156
l 165
i 1070
 lca'text after the end of the expression                                                                                                                                                                    '
 ldci          36
 ldci          36
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 156
l 155
 chki  1          9
 ldci           1
i 1080
 sbi
 xjp       l 166
l 166
 ujp       l 157
 ujp       l 158
 ujp       l 159
 ujp       l 160
 ujp       l 161
 ujp       l 162
 ujp       l 163
 ujp       l 164
i 1090
 ujp       l 165
l 156
 retp
l 153=          6
l 154=         10
l 167
 ent   1   l 168
 ent   2   l 169
 ldcb           0
 chkb  0          1
 srob        115
 ldci           1
 sroi        113
 ldci           1
i 1100
 ngi
 stri  0          5
 mst           1
 cup   0   l   7
 ldoi        113
 ldoi        114
 lesi
 fjp       l 170
 mst           1
 lao           9
i 1110
 ldoi        113
 chki  1        100
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 cup   1   l  20
 mst           1
 lao           9
 ldoi        113
i 1120
 ldci           1
 adi
 chki  1        100
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 cup   1   l  20
 not
 and
i 1130
 fjp       l 171
 ldoi        113
 ldci           1
 adi
 sroi        110
l 172
 ldoi        110
 ldoi        114
 leqi
 lao           9
 ldoi        110
i 1140
 chki  1        100
 deci          1
 ixa           1
 indc          0
 ldcc ' '
 equc
 and
 fjp       l 173
 ldoi        110
 ldci           1
i 1150
 adi
 sroi        110
 ujp       l 172
l 173
 ldoi        110
 ldoi        114
 lesi
 fjp       l 174
 lao           9
 ldoi        110
 chki  1        100
i 1160
 deci          1
 ixa           1
 indc          0
 ldcc '='
 equc
 lao           9
 ldoi        110
 ldci           1
 adi
 chki  1        100
i 1170
 deci          1
 ixa           1
 indc          0
 ldcc '='
 neqc
 and
 fjp       l 175
 lao           9
 ldoi        113
 chki  1        100
i 1180
 deci          1
 ixa           1
 indc          0
 ordc
 ldcc 'a'
 ordc
 sbi
 stri  0          5
 ldoi        110
 ldci           1
i 1190
 adi
 sroi        113
l 175
l 174
l 171
l 170
 mst           1
 cup   0   l  48
 sroi        109
 ldob        115
 not
 mst           1
 cup   0   l  12
 ldci           0
i 1200
 chr
 neqc
 and
 fjp       l 176
 mst           1
 ldci           9
 cup   1   l   3
l 176
 ldob        115
 fjp       l 177
 lca'                                                                                                                                                                                                        '
i 1210
 ldci           3
 ldci           3
 lda   1       6
 csp         wrs
 ldcc ' '
 ldoi        112
 lda   1       6
 csp         wrc
 ldcc '^'
 ldci           1
i 1220
 lda   1       6
 csp         wrc
 lda   1       6
 csp         wln
 lca'  error:                                                                                                                                                                                                '
 ldci           9
 ldci           9
 lda   1       6
 csp         wrs
 mst           1
i 1230
 ldoi        116
 cup   1   l 152
 ujp       l 178
l 177
 lodi  0          5
 ldci           0
 geqi
 fjp       l 179
 lao         117
 lodi  0          5
 chki  0         25
i 1240
 ixa           1
 ldoi        109
 stoi
 lao         143
 lodi  0          5
 chki  0         25
 ixa           1
 ldcb           1
 chkb  0          1
 stob
i 1250
 lca'                                                                                                                                                                                                        '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 lodi  0          5
 ldcc 'a'
 ordc
 adi
 chr
i 1260
 ldci           1
 lda   1       6
 csp         wrc
 lca' =                                                                                                                                                                                                      '
 ldci           3
 ldci           3
 lda   1       6
 csp         wrs
 ldoi        109
 ldci           1
i 1270
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 ujp       l 180
l 179
 lca'  =                                                                                                                                                                                                     '
 ldci           4
 ldci           4
 lda   1       6
 csp         wrs
i 1280
 ldoi        109
 ldci           1
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
l 180
l 178
 retp
l 168=          6
l 169=          9
l 181
 ent   1   l 182
 ent   2   l 183
 ldci           0
i 1290
 sroi        110
 ldci          25
 stri  0        170
l 184
 ldoi        110
 lodi  0        170
 leqi
 fjp       l 185
 lao         143
 ldoi        110
 chki  0         25
i 1300
 ixa           1
 ldcb           0
 chkb  0          1
 stob
 ldoi        110
 inci          1
 sroi        110
 ujp       l 184
l 185
 ldci           0
 sroi        111
l 186
i 1310
 lao           5
 eof
 not
 fjp       l 187
 ldci           0
 sroi        114
l 188
 lao           5
 csp         eln
 not
 fjp       l 189
i 1320
 lao         169
 lda   0       5
 csp         rdc
 ldoi        114
 ldci         100
 lesi
 fjp       l 190
 ldoi        114
 ldci           1
 adi
i 1330
 sroi        114
 lao           9
 ldoi        114
 chki  1        100
 deci          1
 ixa           1
 ldoc        169
 chkc  0        255
 stoc
l 190
 ujp       l 188
l 189
i 1340
 lda   0       5
 csp         rln
 ldoi        111
 ldci           1
 adi
 sroi        111
 ldoi        114
 ldci           0
 grti
 fjp       l 191
i 1350
 lao           9
 ldci           1
 chki  1        100
 deci          1
 ixa           1
 indc          0
 ldcc '#'
 neqc
 fjp       l 192
 ldoi        111
i 1360
 ldci           3
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
 lda   0       6
 csp         wrc
 ldci           1
 sroi        110
 ldoi        114
i 1370
 stri  0        170
l 193
 ldoi        110
 lodi  0        170
 leqi
 fjp       l 194
 lao           9
 ldoi        110
 chki  1        100
 deci          1
 ixa           1
i 1380
 indc          0
 ldci           1
 lda   0       6
 csp         wrc
 ldoi        110
 inci          1
 sroi        110
 ujp       l 193
l 194
 lda   0       6
 csp         wln
i 1390
 mst           0
 cup   0   l 167
l 192
l 191
 ujp       l 186
l 187
 retp
l 182=        171
l 183=          8
q
i    0
 mst           0
 cup   0   l 181
 stp
q
