l   3
 ent   1   l   4
 ent   2   l   5
 lda   0       8
 loda  0          5
 mov           8
 ldoi        488
 ldci           1
i   10
 adi
 sroi        488
 lao          88
 ldoi        488
 chki  1         40
 deci          1
 ixa           8
 lda   0       8
 mov           8
 lao         408
i   20
 ldoi        488
 chki  1         40
 deci          1
 ixa           1
 lodi  0          6
 stoi
 lao         448
 ldoi        488
 chki  1         40
 deci          1
i   30
 ixa           1
 lodi  0          7
 stoi
 retp
l   4=         16
l   5=          7
l   6
 ent   1   l   7
 ent   2   l   8
 ldcb           1
 chkb  0          1
 strb  0          8
 ldci           1
i   40
 stri  0          7
l   9
 lodb  0          8
 lodi  0          7
 ldci           8
 leqi
 and
 fjp       l  10
 loda  0          5
 lodi  0          7
 chki  1          8
i   50
 deci          1
 ixa           1
 indc          0
 loda  0          6
 lodi  0          7
 chki  1          8
 deci          1
 ixa           1
 indc          0
 neqc
i   60
 fjp       l  11
 ldcb           0
 chkb  0          1
 strb  0          8
l  11
 lodi  0          7
 ldci           1
 adi
 stri  0          7
 ujp       l   9
l  10
 lodb  0          8
i   70
 chkb  0          1
 strb  0          0
 retb
l   7=          9
l   8=          8
l  12
 ent   1   l  13
 ent   2   l  14
 ldci           0
 stri  0          6
 ldci           1
 stri  0          7
 ldoi        488
i   80
 stri  0          8
l  15
 lodi  0          7
 lodi  0          8
 leqi
 fjp       l  16
 lodi  0          6
 ldci           0
 equi
 fjp       l  17
 mst           1
i   90
 loda  0          5
 lao          88
 lodi  0          7
 chki  1         40
 deci          1
 ixa           8
 cup   2   l   6
 fjp       l  18
 lodi  0          7
 stri  0          6
l  18
l  17
i  100
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  15
l  16
 lodi  0          6
 stri  0          0
 reti
l  13=          9
l  14=          8
l  19
 ent   1   l  20
 ent   2   l  21
 lao           9
i  110
 lodi  0          5
 chki  1          9
 deci          1
 ixa           8
 lodi  0          6
 ordi
 chki  0          5
 ixa           1
 lodi  0          7
 stoi
i  120
 retp
l  20=          8
l  21=          7
l  22
 ent   1   l  23
 ent   2   l  24
 ldci           1
 stri  0          5
 ldci           9
 stri  0          7
l  25
 lodi  0          5
 lodi  0          7
 leqi
i  130
 fjp       l  26
 lao           9
 lodi  0          5
 chki  1          9
 deci          1
 ixa           8
 stra  0          8
 ldci           0
 stri  0          6
 ldci           5
i  140
 ordi
 stri  0          9
l  27
 lodi  0          6
 ordi
 lodi  0          9
 leqi
 fjp       l  28
 loda  0          8
 lodi  0          6
 ordi
i  150
 chki  0          5
 ixa           1
 ldci           0
 stoi
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  27
l  28
 loda  0          8
 inca          7
i  160
 ldcb           0
 chkb  0          1
 stob
 loda  0          8
 inca          6
 ldcb           0
 chkb  0          1
 stob
 lodi  0          5
 inci          1
i  170
 stri  0          5
 ujp       l  25
l  26
 mst           1
 ldci           1
 ldci           0
 chki  0          5
 ldci           2
 cup   3   l  19
 mst           1
 ldci           2
i  180
 ldci           1
 chki  0          5
 ldci           1
 cup   3   l  19
 mst           1
 ldci           2
 ldci           2
 chki  0          5
 ldci           3
 cup   3   l  19
i  190
 mst           1
 ldci           3
 ldci           3
 chki  0          5
 ldci           2
 cup   3   l  19
 mst           1
 ldci           2
 ldci           3
 chki  0          5
i  200
 ldci           4
 cup   3   l  19
 mst           1
 ldci           4
 ldci           2
 chki  0          5
 ldci           2
 cup   3   l  19
 mst           1
 ldci           4
i  210
 ldci           5
 chki  0          5
 ldci           5
 cup   3   l  19
 mst           1
 ldci           5
 ldci           4
 chki  0          5
 ldci           4
 cup   3   l  19
i  220
 mst           1
 ldci           5
 ldci           0
 chki  0          5
 ldci           6
 cup   3   l  19
 mst           1
 ldci           6
 ldci           1
 chki  0          5
i  230
 ldci           5
 cup   3   l  19
 mst           1
 ldci           3
 ldci           0
 chki  0          5
 ldci           7
 cup   3   l  19
 mst           1
 ldci           7
i  240
 ldci           1
 chki  0          5
 ldci           3
 cup   3   l  19
 mst           1
 ldci           7
 ldci           2
 chki  0          5
 ldci           8
 cup   3   l  19
i  250
 mst           1
 ldci           8
 ldci           3
 chki  0          5
 ldci           7
 cup   3   l  19
 mst           1
 ldci           8
 ldci           4
 chki  0          5
i  260
 ldci           9
 cup   3   l  19
 mst           1
 ldci           9
 ldci           5
 chki  0          5
 ldci           8
 cup   3   l  19
 lao           9
 ldci           5
i  270
 chki  1          9
 deci          1
 ixa           8
 inca          7
 ldcb           1
 chkb  0          1
 stob
 lao           9
 ldci           6
 chki  1          9
i  280
 deci          1
 ixa           8
 inca          7
 ldcb           1
 chkb  0          1
 stob
 lao          81
 ldci           1
 chki  1          7
 deci          1
i  290
 ixa           1
 ldci           1
 stoi
 lao          81
 ldci           2
 chki  1          7
 deci          1
 ixa           1
 ldci           6
 stoi
i  300
 lao          81
 ldci           3
 chki  1          7
 deci          1
 ixa           1
 ldci           4
 stoi
 lao          81
 ldci           4
 chki  1          7
i  310
 deci          1
 ixa           1
 ldci           3
 stoi
 lao          81
 ldci           5
 chki  1          7
 deci          1
 ixa           1
 ldci           9
i  320
 stoi
 lao          81
 ldci           6
 chki  1          7
 deci          1
 ixa           1
 ldci           7
 stoi
 lao          81
 ldci           7
i  330
 chki  1          7
 deci          1
 ixa           1
 ldci           2
 stoi
 ldci           0
 sroi        488
 mst           1
 lca'go                                                                                                                                                                                                      '
 ldci           1
i  340
 ldci           1
 ordi
 cup   3   l   3
 mst           1
 lca'walk                                                                                                                                                                                                    '
 ldci           1
 ldci           1
 ordi
 cup   3   l   3
 mst           1
i  350
 lca'take                                                                                                                                                                                                    '
 ldci           1
 ldci           2
 ordi
 cup   3   l   3
 mst           1
 lca'get                                                                                                                                                                                                     '
 ldci           1
 ldci           2
 ordi
i  360
 cup   3   l   3
 mst           1
 lca'drop                                                                                                                                                                                                    '
 ldci           1
 ldci           3
 ordi
 cup   3   l   3
 mst           1
 lca'look                                                                                                                                                                                                    '
 ldci           1
i  370
 ldci           4
 ordi
 cup   3   l   3
 mst           1
 lca'l                                                                                                                                                                                                       '
 ldci           1
 ldci           4
 ordi
 cup   3   l   3
 mst           1
i  380
 lca'inventor                                                                                                                                                                                                '
 ldci           1
 ldci           5
 ordi
 cup   3   l   3
 mst           1
 lca'i                                                                                                                                                                                                       '
 ldci           1
 ldci           5
 ordi
i  390
 cup   3   l   3
 mst           1
 lca'open                                                                                                                                                                                                    '
 ldci           1
 ldci           6
 ordi
 cup   3   l   3
 mst           1
 lca'unlock                                                                                                                                                                                                  '
 ldci           1
i  400
 ldci           7
 ordi
 cup   3   l   3
 mst           1
 lca'read                                                                                                                                                                                                    '
 ldci           1
 ldci           8
 ordi
 cup   3   l   3
 mst           1
i  410
 lca'give                                                                                                                                                                                                    '
 ldci           1
 ldci           9
 ordi
 cup   3   l   3
 mst           1
 lca'light                                                                                                                                                                                                   '
 ldci           1
 ldci          10
 ordi
i  420
 cup   3   l   3
 mst           1
 lca'score                                                                                                                                                                                                   '
 ldci           1
 ldci          11
 ordi
 cup   3   l   3
 mst           1
 lca'help                                                                                                                                                                                                    '
 ldci           1
i  430
 ldci          12
 ordi
 cup   3   l   3
 mst           1
 lca'quit                                                                                                                                                                                                    '
 ldci           1
 ldci          13
 ordi
 cup   3   l   3
 mst           1
i  440
 lca'kill                                                                                                                                                                                                    '
 ldci           1
 ldci          14
 ordi
 cup   3   l   3
 mst           1
 lca'north                                                                                                                                                                                                   '
 ldci           2
 ldci           0
 ordi
i  450
 cup   3   l   3
 mst           1
 lca'n                                                                                                                                                                                                       '
 ldci           2
 ldci           0
 ordi
 cup   3   l   3
 mst           1
 lca'south                                                                                                                                                                                                   '
 ldci           2
i  460
 ldci           1
 ordi
 cup   3   l   3
 mst           1
 lca's                                                                                                                                                                                                       '
 ldci           2
 ldci           1
 ordi
 cup   3   l   3
 mst           1
i  470
 lca'east                                                                                                                                                                                                    '
 ldci           2
 ldci           2
 ordi
 cup   3   l   3
 mst           1
 lca'e                                                                                                                                                                                                       '
 ldci           2
 ldci           2
 ordi
i  480
 cup   3   l   3
 mst           1
 lca'west                                                                                                                                                                                                    '
 ldci           2
 ldci           3
 ordi
 cup   3   l   3
 mst           1
 lca'w                                                                                                                                                                                                       '
 ldci           2
i  490
 ldci           3
 ordi
 cup   3   l   3
 mst           1
 lca'up                                                                                                                                                                                                      '
 ldci           2
 ldci           4
 ordi
 cup   3   l   3
 mst           1
i  500
 lca'down                                                                                                                                                                                                    '
 ldci           2
 ldci           5
 ordi
 cup   3   l   3
 mst           1
 lca'u                                                                                                                                                                                                       '
 ldci           2
 ldci           4
 ordi
i  510
 cup   3   l   3
 mst           1
 lca'd                                                                                                                                                                                                       '
 ldci           2
 ldci           5
 ordi
 cup   3   l   3
 mst           1
 lca'lamp                                                                                                                                                                                                    '
 ldci           3
i  520
 ldci           1
 cup   3   l   3
 mst           1
 lca'key                                                                                                                                                                                                     '
 ldci           3
 ldci           2
 cup   3   l   3
 mst           1
 lca'crown                                                                                                                                                                                                   '
 ldci           3
i  530
 ldci           5
 cup   3   l   3
 mst           1
 lca'treasure                                                                                                                                                                                                '
 ldci           3
 ldci           5
 cup   3   l   3
 ldci           1
 sroi        491
 ldci           0
i  540
 sroi        490
 ldci           0
 sroi        489
 ldcb           0
 chkb  0          1
 srob        495
 ldcb           0
 chkb  0          1
 srob        494
 ldcb           0
i  550
 chkb  0          1
 srob        493
 ldcb           0
 chkb  0          1
 srob        492
 retp
l  23=         10
l  24=        156
l  29
 ent   1   l  30
 ent   2   l  31
 mst           1
 loda  0          5
i  560
 cup   1   l  12
 stri  0          6
 lodi  0          6
 ldci           0
 grti
 fjp       l  32
 lao         408
 lodi  0          6
 chki  1         40
 deci          1
i  570
 ixa           1
 indi          0
 ldci           3
 equi
 fjp       l  33
 lao         448
 lodi  0          6
 chki  1         40
 deci          1
 ixa           1
i  580
 indi          0
 stri  0          0
 ujp       l  34
l  33
 ldci           0
 stri  0          0
l  34
 ujp       l  35
l  32
 loda  0          5
 ldci           1
 chki  1          8
 deci          1
i  590
 ixa           1
 indc          0
 ldcc 'c'
 equc
 loda  0          5
 ldci           2
 chki  1          8
 deci          1
 ixa           1
 indc          0
i  600
 ldcc 'o'
 equc
 and
 loda  0          5
 ldci           3
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'i'
i  610
 equc
 and
 loda  0          5
 ldci           4
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'n'
 equc
i  620
 and
 fjp       l  36
 ldci           3
 stri  0          0
 ujp       l  37
l  36
 loda  0          5
 ldci           1
 chki  1          8
 deci          1
 ixa           1
i  630
 indc          0
 ldcc 'b'
 equc
 loda  0          5
 ldci           2
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'o'
i  640
 equc
 and
 loda  0          5
 ldci           3
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'o'
 equc
i  650
 and
 loda  0          5
 ldci           4
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'k'
 equc
 and
i  660
 fjp       l  38
 ldci           4
 stri  0          0
 ujp       l  39
l  38
 loda  0          5
 ldci           1
 chki  1          8
 deci          1
 ixa           1
 indc          0
i  670
 ldcc 'r'
 equc
 loda  0          5
 ldci           2
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'o'
 equc
i  680
 and
 loda  0          5
 ldci           3
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'p'
 equc
 and
i  690
 loda  0          5
 ldci           4
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'e'
 equc
 and
 fjp       l  40
i  700
 ldci           6
 stri  0          0
 ujp       l  41
l  40
 loda  0          5
 ldci           1
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 's'
i  710
 equc
 loda  0          5
 ldci           2
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'w'
 equc
 and
i  720
 loda  0          5
 ldci           3
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'o'
 equc
 and
 loda  0          5
i  730
 ldci           4
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldcc 'r'
 equc
 and
 fjp       l  42
 ldci           7
i  740
 stri  0          0
 ujp       l  43
l  42
 ldci           0
 stri  0          0
l  43
l  41
l  39
l  37
l  35
 reti
l  30=          7
l  31=          8
l  44
 ent   1   l  45
 ent   2   l  46
 lodi  0          5
 ujp       l  47
l  49
 lca'a brass lamp                                                                                                                                                                                            '
i  750
 ldci          12
 ldci          12
 lda   1       6
 csp         wrs
 ujp       l  48
l  50
 lca'a small iron key                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   1       6
 csp         wrs
i  760
 ujp       l  48
l  51
 lca'a gold coin                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   1       6
 csp         wrs
 ujp       l  48
l  52
 lca'a dusty book                                                                                                                                                                                            '
 ldci          12
 ldci          12
i  770
 lda   1       6
 csp         wrs
 ujp       l  48
l  53
 lca'a jewelled crown                                                                                                                                                                                        '
 ldci          16
 ldci          16
 lda   1       6
 csp         wrs
 ujp       l  48
l  54
 lca'a coil of rope                                                                                                                                                                                          '
i  780
 ldci          14
 ldci          14
 lda   1       6
 csp         wrs
 ujp       l  48
l  55
 lca'a rusty sword                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   1       6
 csp         wrs
i  790
 ujp       l  48
l  47
 chki  1          7
 ldci           1
 sbi
 xjp       l  56
l  56
 ujp       l  49
 ujp       l  50
 ujp       l  51
 ujp       l  52
 ujp       l  53
i  800
 ujp       l  54
 ujp       l  55
l  48
 retp
l  45=          6
l  46=         10
l  57
 ent   1   l  58
 ent   2   l  59
 lao           9
 ldoi        491
 chki  1          9
 deci          1
 ixa           8
i  810
 indb          7
 not
 ldob        495
 lao          81
 ldci           1
 chki  1          7
 deci          1
 ixa           1
 indi          0
 ldci           0
i  820
 equi
 and
 ior
 chkb  0          1
 strb  0          0
 retb
l  58=          5
l  59=          9
l  60
 ent   1   l  61
 ent   2   l  62
 mst           1
 cup   0   l  57
i  830
 not
 fjp       l  63
 lca'It is pitch dark. You might be eaten by something.                                                                                                                                                      '
 ldci          50
 ldci          50
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  64
l  63
i  840
 ldoi        491
 ujp       l  65
l  67
 lca'You are in front of a white house. A path leads north.                                                                                                                                                  '
 ldci          54
 ldci          54
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  66
l  68
i  850
 lca'You are at a crossing of paths in a forest.                                                                                                                                                             '
 ldci          43
 ldci          43
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  66
l  69
 lca'You are in a clearing with a stone bench.                                                                                                                                                               '
 ldci          41
i  860
 ldci          41
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  66
l  70
 lca'You are in a ruined chapel. Stairs lead down into darkness.                                                                                                                                             '
 ldci          59
 ldci          59
 lda   1       6
i  870
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  66
l  71
 lca'You are in a damp cellar.                                                                                                                                                                               '
 ldci          25
 ldci          25
 lda   1       6
 csp         wrs
 lda   1       6
i  880
 csp         wln
 ujp       l  66
l  72
 lca'You are in a narrow store room behind the cellar.                                                                                                                                                       '
 ldci          49
 ldci          49
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  66
l  73
i  890
 lca'You are before an iron gate in a high wall.                                                                                                                                                             '
 ldci          43
 ldci          43
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  66
l  74
 lca'You are on a bridge over a ravine.                                                                                                                                                                      '
 ldci          34
i  900
 ldci          34
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  66
l  75
 lca'You are in the tower room at the top of a winding stair.                                                                                                                                                '
 ldci          56
 ldci          56
 lda   1       6
i  910
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  66
l  65
 chki  1          9
 ldci           1
 sbi
 xjp       l  76
l  76
 ujp       l  67
 ujp       l  68
i  920
 ujp       l  69
 ujp       l  70
 ujp       l  71
 ujp       l  72
 ujp       l  73
 ujp       l  74
 ujp       l  75
l  66
 lodb  0          5
 lao           9
 ldoi        491
i  930
 chki  1          9
 deci          1
 ixa           8
 indb          6
 not
 ior
 fjp       l  77
 ldoi        491
 ujp       l  78
l  80
 lca'The door of the house is boarded up.                                                                                                                                                                    '
i  940
 ldci          36
 ldci          36
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  79
l  81
 lca'Paths lead south, east and west.                                                                                                                                                                        '
 ldci          32
 ldci          32
i  950
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  79
l  82
 lca'The forest is thin to the north; the path goes back west.                                                                                                                                               '
 ldci          57
 ldci          57
 lda   1       6
 csp         wrs
i  960
 lda   1       6
 csp         wln
 ujp       l  79
l  83
 lca'The forest lies to the east.                                                                                                                                                                            '
 ldci          28
 ldci          28
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
i  970
 ujp       l  79
l  84
 lca'Water drips from the ceiling. A doorway leads north.                                                                                                                                                    '
 ldci          52
 ldci          52
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  79
l  85
 lca'Shelves line the walls, mostly empty.                                                                                                                                                                   '
i  980
 ldci          37
 ldci          37
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  79
l  86
 ldob        494
 fjp       l  87
 lca'The gate stands open to the east.                                                                                                                                                                       '
i  990
 ldci          33
 ldci          33
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  88
l  87
 lca'The gate is locked. The clearing is south.                                                                                                                                                              '
 ldci          42
 ldci          42
i 1000
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
l  88
 ujp       l  79
l  89
 ldob        493
 fjp       l  90
 lca'The bridge is empty now. Steps lead up.                                                                                                                                                                 '
 ldci          39
 ldci          39
i 1010
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l  91
l  90
 lca'A troll blocks the way up, holding out a hand.                                                                                                                                                          '
 ldci          46
 ldci          46
 lda   1       6
 csp         wrs
i 1020
 lda   1       6
 csp         wln
l  91
 ujp       l  79
l  92
 lca'Narrow windows look out over the forest.                                                                                                                                                                '
 ldci          40
 ldci          40
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
i 1030
 ujp       l  79
l  78
 chki  1          9
 ldci           1
 sbi
 xjp       l  93
l  93
 ujp       l  80
 ujp       l  81
 ujp       l  82
 ujp       l  83
 ujp       l  84
i 1040
 ujp       l  85
 ujp       l  86
 ujp       l  89
 ujp       l  92
l  79
l  77
 lao           9
 ldoi        491
 chki  1          9
 deci          1
 ixa           8
 inca          6
i 1050
 ldcb           1
 chkb  0          1
 stob
 ldci           0
 stri  0          6
 ldci           1
 stri  0          7
 ldci           7
 stri  0          8
l  94
 lodi  0          7
i 1060
 lodi  0          8
 leqi
 fjp       l  95
 lao          81
 lodi  0          7
 chki  1          7
 deci          1
 ixa           1
 indi          0
 ldoi        491
i 1070
 equi
 fjp       l  96
 lodi  0          6
 ldci           0
 equi
 fjp       l  97
 lca'You see                                                                                                                                                                                                 '
 ldci           8
 ldci           8
 lda   1       6
i 1080
 csp         wrs
 ujp       l  98
l  97
 lca',                                                                                                                                                                                                       '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
l  98
 mst           1
 lodi  0          7
 cup   1   l  44
i 1090
 lodi  0          6
 ldci           1
 adi
 stri  0          6
l  96
 lodi  0          7
 inci          1
 stri  0          7
 ujp       l  94
l  95
 lodi  0          6
 ldci           0
i 1100
 grti
 fjp       l  99
 ldcc '.'
 ldci           1
 lda   1       6
 csp         wrc
 lda   1       6
 csp         wln
l  99
l  64
 retp
l  61=          9
l  62=          9
l 100
 ent   1   l 101
i 1110
 ent   2   l 102
 ldci           0
 sroi        512
 ldci           1
 stri  0          6
 ldci           8
 stri  0          8
l 103
 lodi  0          6
 lodi  0          8
 leqi
i 1120
 fjp       l 104
 lao         504
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
 lao         496
i 1130
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 ldcc ' '
 chkc  0        255
 stoc
 lodi  0          6
 inci          1
 stri  0          6
i 1140
 ujp       l 103
l 104
 ldci           0
 stri  0          6
 ldcb           0
 chkb  0          1
 strb  0          7
l 105
 lao           5
 csp         eln
 not
 fjp       l 106
i 1150
 lda   0       5
 lda   1       5
 csp         rdc
 lodc  0          5
 ldcc 'A'
 geqc
 lodc  0          5
 ldcc 'Z'
 leqc
 and
i 1160
 fjp       l 107
 lodc  0          5
 ordc
 ldci          32
 adi
 chr
 chkc  0        255
 strc  0          5
l 107
 lodc  0          5
 ldcc 'a'
i 1170
 geqc
 lodc  0          5
 ldcc 'z'
 leqc
 and
 fjp       l 108
 lodb  0          7
 not
 fjp       l 109
 ldoi        512
i 1180
 ldci           1
 adi
 sroi        512
 ldci           0
 stri  0          6
 ldcb           1
 chkb  0          1
 strb  0          7
l 109
 lodi  0          6
 ldci           1
i 1190
 adi
 stri  0          6
 lodi  0          6
 ldci           8
 leqi
 fjp       l 110
 ldoi        512
 ldci           1
 equi
 fjp       l 111
i 1200
 lao         504
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 lodc  0          5
 chkc  0        255
 stoc
 ujp       l 112
l 111
 ldoi        512
i 1210
 ldci           2
 equi
 fjp       l 113
 lao         496
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 lodc  0          5
 chkc  0        255
i 1220
 stoc
l 113
l 112
l 110
 ujp       l 114
l 108
 ldcb           0
 chkb  0          1
 strb  0          7
l 114
 ujp       l 105
l 106
 lda   1       5
 csp         rln
 retp
l 101=          9
l 102=          8
l 115
 ent   1   l 116
i 1230
 ent   2   l 117
 ldci           1
 stri  0          6
l 118
 lodi  0          6
 ldci           8
 leqi
 fjp       l 119
 loda  0          5
 lodi  0          6
 chki  1          8
i 1240
 deci          1
 ixa           1
 indc          0
 ldcc ' '
 equc
 fjp       l 120
 ldci           8
 ldci           1
 adi
 stri  0          6
i 1250
 ujp       l 121
l 120
 loda  0          5
 lodi  0          6
 chki  1          8
 deci          1
 ixa           1
 indc          0
 ldci           1
 lda   1       6
 csp         wrc
i 1260
 lodi  0          6
 ldci           1
 adi
 stri  0          6
l 121
 ujp       l 118
l 119
 retp
l 116=          7
l 117=          8
l 122
 ent   1   l 123
 ent   2   l 124
 lao           9
 ldoi        491
i 1270
 chki  1          9
 deci          1
 ixa           8
 lodi  0          5
 ordi
 chki  0          5
 ixa           1
 indi          0
 stri  0          6
 ldoi        491
i 1280
 ldci           7
 equi
 lodi  0          5
 ldci           2
 equi
 and
 fjp       l 125
 ldob        494
 fjp       l 126
 ldci           8
i 1290
 stri  0          6
 ujp       l 127
l 126
 lca'The gate is locked.                                                                                                                                                                                     '
 ldci          19
 ldci          19
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ldci           1
i 1300
 ngi
 stri  0          6
l 127
l 125
 ldoi        491
 ldci           8
 equi
 lodi  0          5
 ldci           4
 equi
 and
 ldob        493
i 1310
 not
 and
 fjp       l 128
 lca'The troll will not let you pass.                                                                                                                                                                        '
 ldci          32
 ldci          32
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
i 1320
 ldci           1
 ngi
 stri  0          6
l 128
 lodi  0          6
 ldci           0
 equi
 fjp       l 129
 mst           1
 cup   0   l  57
 not
i 1330
 fjp       l 130
 lca'You stumble in the dark and fall. The game is over.                                                                                                                                                     '
 ldci          51
 ldci          51
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ldcb           1
 chkb  0          1
i 1340
 srob        492
 ujp       l 131
l 130
 lca'You cannot go that way.                                                                                                                                                                                 '
 ldci          23
 ldci          23
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
l 131
 ujp       l 132
l 129
i 1350
 lodi  0          6
 ldci           0
 grti
 fjp       l 133
 lodi  0          6
 sroi        491
 mst           1
 ldcb           0
 chkb  0          1
 cup   1   l  60
l 133
l 132
i 1360
 retp
l 123=          7
l 124=          9
l 134
 ent   1   l 135
 ent   2   l 136
 ldci           0
 stri  0          5
 ldci           1
 stri  0          6
 ldci           7
 stri  0          7
l 137
 lodi  0          6
i 1370
 lodi  0          7
 leqi
 fjp       l 138
 lao          81
 lodi  0          6
 chki  1          7
 deci          1
 ixa           1
 indi          0
 ldci           0
i 1380
 equi
 fjp       l 139
 lodi  0          5
 ldci           0
 equi
 fjp       l 140
 lca'You are carrying:                                                                                                                                                                                       '
 ldci          17
 ldci          17
 lda   1       6
i 1390
 csp         wrs
 lda   1       6
 csp         wln
l 140
 lca'                                                                                                                                                                                                        '
 ldci           2
 ldci           2
 lda   1       6
 csp         wrs
 mst           1
 lodi  0          6
i 1400
 cup   1   l  44
 lda   1       6
 csp         wln
 lodi  0          5
 ldci           1
 adi
 stri  0          5
l 139
 lodi  0          6
 inci          1
 stri  0          6
i 1410
 ujp       l 137
l 138
 lodi  0          5
 ldci           0
 equi
 fjp       l 141
 lca'You are empty-handed.                                                                                                                                                                                   '
 ldci          21
 ldci          21
 lda   1       6
 csp         wrs
i 1420
 lda   1       6
 csp         wln
l 141
 retp
l 135=          8
l 136=         10
l 142
 ent   1   l 143
 ent   2   l 144
 lodi  0          5
 ldci           0
 equi
 fjp       l 145
 lca'Take what?                                                                                                                                                                                              '
i 1430
 ldci          10
 ldci          10
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 146
l 145
 lao          81
 lodi  0          5
 chki  1          7
i 1440
 deci          1
 ixa           1
 indi          0
 ldci           0
 equi
 fjp       l 147
 lca'You already have it.                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   1       6
i 1450
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 148
l 147
 lao          81
 lodi  0          5
 chki  1          7
 deci          1
 ixa           1
 indi          0
i 1460
 ldoi        491
 neqi
 mst           1
 cup   0   l  57
 not
 ior
 fjp       l 149
 lca'You see no such thing here.                                                                                                                                                                             '
 ldci          27
 ldci          27
i 1470
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 150
l 149
 ldci           0
 stri  0          7
 ldci           1
 stri  0          6
 ldci           7
i 1480
 stri  0          8
l 151
 lodi  0          6
 lodi  0          8
 leqi
 fjp       l 152
 lao          81
 lodi  0          6
 chki  1          7
 deci          1
 ixa           1
i 1490
 indi          0
 ldci           0
 equi
 fjp       l 153
 lodi  0          7
 ldci           1
 adi
 stri  0          7
l 153
 lodi  0          6
 inci          1
i 1500
 stri  0          6
 ujp       l 151
l 152
 lodi  0          7
 ldci           4
 geqi
 fjp       l 154
 lca'Your hands are full.                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   1       6
i 1510
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 155
l 154
 lao          81
 lodi  0          5
 chki  1          7
 deci          1
 ixa           1
 ldci           0
i 1520
 stoi
 lca'Taken.                                                                                                                                                                                                  '
 ldci           6
 ldci           6
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 lodi  0          5
 ldci           5
i 1530
 equi
 ldoi        489
 ldci          50
 lesi
 and
 fjp       l 156
 ldoi        489
 ldci          25
 adi
 sroi        489
l 156
l 155
l 150
l 148
l 146
i 1540
 retp
l 143=          9
l 144=          9
l 157
 ent   1   l 158
 ent   2   l 159
 lodi  0          5
 ldci           0
 equi
 fjp       l 160
 lca'Drop what?                                                                                                                                                                                              '
 ldci          10
 ldci          10
i 1550
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 161
l 160
 lao          81
 lodi  0          5
 chki  1          7
 deci          1
 ixa           1
i 1560
 indi          0
 ldci           0
 neqi
 fjp       l 162
 lca'You do not have it.                                                                                                                                                                                     '
 ldci          19
 ldci          19
 lda   1       6
 csp         wrs
 lda   1       6
i 1570
 csp         wln
 ujp       l 163
l 162
 lao          81
 lodi  0          5
 chki  1          7
 deci          1
 ixa           1
 ldoi        491
 stoi
 lca'Dropped.                                                                                                                                                                                                '
i 1580
 ldci           8
 ldci           8
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 lodi  0          5
 ldci           5
 equi
 ldoi        491
i 1590
 ldci           1
 equi
 and
 fjp       l 164
 ldoi        489
 ldci          50
 adi
 sroi        489
 lca'The crown is home. You have won!                                                                                                                                                                        '
 ldci          32
i 1600
 ldci          32
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ldcb           1
 chkb  0          1
 srob        492
l 164
l 163
l 161
 retp
l 158=          6
l 159=          9
l 165
 ent   1   l 166
i 1610
 ent   2   l 167
 lodi  0          5
 ordi
 ujp       l 168
l 170
 lca'I do not know that word.                                                                                                                                                                                '
 ldci          24
 ldci          24
 lda   1       6
 csp         wrs
 lda   1       6
i 1620
 csp         wln
 ujp       l 169
l 171
 mst           1
 loda  0          7
 cup   1   l  12
 stri  0          8
 lodi  0          8
 ldci           0
 equi
 fjp       l 172
i 1630
 lca'Go where?                                                                                                                                                                                               '
 ldci           9
 ldci           9
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 173
l 172
 lao         408
 lodi  0          8
i 1640
 chki  1         40
 deci          1
 ixa           1
 indi          0
 ldci           2
 neqi
 fjp       l 174
 lca'That is not a direction.                                                                                                                                                                                '
 ldci          24
 ldci          24
i 1650
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 175
l 174
 ldci           0
 chki  0          5
 sroi        513
l 176
 ldoi        513
 ordi
i 1660
 lao         448
 lodi  0          8
 chki  1         40
 deci          1
 ixa           1
 indi          0
 neqi
 fjp       l 177
 ldoi        513
 inci          1
i 1670
 chki  0          5
 sroi        513
 ujp       l 176
l 177
 mst           1
 ldoi        513
 chki  0          5
 cup   1   l 122
l 175
l 173
 ujp       l 169
l 178
 mst           1
 lodi  0          6
i 1680
 cup   1   l 142
 ujp       l 169
l 179
 mst           1
 lodi  0          6
 cup   1   l 157
 ujp       l 169
l 180
 mst           1
 ldcb           1
 chkb  0          1
 cup   1   l  60
i 1690
 ujp       l 169
l 181
 mst           1
 cup   0   l 134
 ujp       l 169
l 182
 ldoi        491
 ldci           7
 neqi
 fjp       l 183
 lca'There is nothing to open here.                                                                                                                                                                          '
 ldci          30
i 1700
 ldci          30
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 184
l 183
 ldob        494
 fjp       l 185
 lca'The gate is already open.                                                                                                                                                                               '
 ldci          25
i 1710
 ldci          25
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 186
l 185
 lao          81
 ldci           2
 chki  1          7
 deci          1
i 1720
 ixa           1
 indi          0
 ldci           0
 neqi
 fjp       l 187
 lca'The gate is locked and you have no key.                                                                                                                                                                 '
 ldci          39
 ldci          39
 lda   1       6
 csp         wrs
i 1730
 lda   1       6
 csp         wln
 ujp       l 188
l 187
 ldcb           1
 chkb  0          1
 srob        494
 ldoi        489
 ldci          10
 adi
 sroi        489
i 1740
 lca'The key turns with a screech. The gate swings open.                                                                                                                                                     '
 ldci          51
 ldci          51
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
l 188
l 186
l 184
 ujp       l 169
l 189
 lodi  0          6
 ldci           4
i 1750
 neqi
 fjp       l 190
 lca'There is nothing to read.                                                                                                                                                                               '
 ldci          25
 ldci          25
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 191
l 190
i 1760
 lao          81
 ldci           4
 chki  1          7
 deci          1
 ixa           1
 indi          0
 ldci           0
 neqi
 fjp       l 192
 lca'You do not have the book.                                                                                                                                                                               '
i 1770
 ldci          25
 ldci          25
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 193
l 192
 lca'The book says: "Trolls love gold. The crown belongs                                                                                                                                                     '
 ldci          51
 ldci          51
i 1780
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 lca'to the white house."                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   1       6
 csp         wrs
 lda   1       6
i 1790
 csp         wln
l 193
l 191
 ujp       l 169
l 194
 lodi  0          6
 ldci           0
 equi
 fjp       l 195
 lca'Give what?                                                                                                                                                                                              '
 ldci          10
 ldci          10
 lda   1       6
i 1800
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 196
l 195
 lao          81
 lodi  0          6
 chki  1          7
 deci          1
 ixa           1
 indi          0
i 1810
 ldci           0
 neqi
 fjp       l 197
 lca'You do not have it.                                                                                                                                                                                     '
 ldci          19
 ldci          19
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
i 1820
 ujp       l 198
l 197
 ldoi        491
 ldci           8
 neqi
 ldob        493
 ior
 fjp       l 199
 lca'Nobody here wants it.                                                                                                                                                                                   '
 ldci          21
 ldci          21
i 1830
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 200
l 199
 lodi  0          6
 ldci           3
 neqi
 fjp       l 201
 lca'The troll sniffs at it and hands it back.                                                                                                                                                               '
i 1840
 ldci          41
 ldci          41
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 202
l 201
 lao          81
 ldci           3
 chki  1          7
i 1850
 deci          1
 ixa           1
 ldci          -1
 stoi
 ldcb           1
 chkb  0          1
 srob        493
 ldoi        489
 ldci          15
 adi
i 1860
 sroi        489
 lca'The troll bites the coin, grins, and stomps away.                                                                                                                                                       '
 ldci          49
 ldci          49
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
l 202
l 200
l 198
l 196
 ujp       l 169
l 203
 lodi  0          6
i 1870
 ldci           1
 neqi
 fjp       l 204
 lca'You cannot light that.                                                                                                                                                                                  '
 ldci          22
 ldci          22
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
i 1880
 ujp       l 205
l 204
 lao          81
 ldci           1
 chki  1          7
 deci          1
 ixa           1
 indi          0
 ldci           0
 neqi
 fjp       l 206
i 1890
 lca'You do not have the lamp.                                                                                                                                                                               '
 ldci          25
 ldci          25
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 207
l 206
 ldob        495
 fjp       l 208
i 1900
 lca'It is already lit.                                                                                                                                                                                      '
 ldci          18
 ldci          18
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 209
l 208
 ldcb           1
 chkb  0          1
i 1910
 srob        495
 lca'The lamp is now on.                                                                                                                                                                                     '
 ldci          19
 ldci          19
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 lao           9
 ldoi        491
i 1920
 chki  1          9
 deci          1
 ixa           8
 indb          7
 fjp       l 210
 mst           1
 ldcb           0
 chkb  0          1
 cup   1   l  60
l 210
l 209
l 207
l 205
 ujp       l 169
l 211
i 1930
 ldoi        491
 ldci           8
 equi
 ldob        493
 not
 and
 fjp       l 212
 lca'The troll is far stronger than you. Better not.                                                                                                                                                         '
 ldci          47
 ldci          47
i 1940
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 213
l 212
 lca'There is nothing here to fight.                                                                                                                                                                         '
 ldci          31
 ldci          31
 lda   1       6
 csp         wrs
i 1950
 lda   1       6
 csp         wln
l 213
 ujp       l 169
l 214
 lca'Your score is                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   1       6
 csp         wrs
 ldoi        489
 ldci           4
i 1960
 lda   1       6
 csp         wri
 lca' of 100, in                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   1       6
 csp         wrs
 ldoi        490
 ldci           4
 lda   1       6
i 1970
 csp         wri
 lca' moves.                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 169
l 215
 lca'Commands: go DIRECTION (or just n s e w up down), take, drop,                                                                                                                                           '
i 1980
 ldci          61
 ldci          61
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 lca'look, inventory, open, read, give, light, score, quit.                                                                                                                                                  '
 ldci          54
 ldci          54
 lda   1       6
i 1990
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 169
l 216
 lca'You give up.                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   1       6
 csp         wrs
 lda   1       6
i 2000
 csp         wln
 ldcb           1
 chkb  0          1
 srob        492
 ujp       l 169
l 168
 chki  0         14
 ldci           0
 sbi
 xjp       l 217
l 217
 ujp       l 170
i 2010
 ujp       l 171
 ujp       l 178
 ujp       l 179
 ujp       l 180
 ujp       l 181
 ujp       l 182
 ujp       l 182
 ujp       l 189
 ujp       l 194
 ujp       l 203
i 2020
 ujp       l 214
 ujp       l 215
 ujp       l 216
 ujp       l 211
l 169
 retp
l 166=          9
l 167=         15
l 218
 ent   1   l 219
 ent   2   l 220
 mst           1
 cup   0   l 100
 ldoi        512
i 2030
 ldci           0
 grti
 fjp       l 221
 ldoi        490
 ldci           1
 adi
 sroi        490
 lca'>                                                                                                                                                                                                       '
 ldci           2
 ldci           2
i 2040
 lda   1       6
 csp         wrs
 mst           1
 lao         504
 cup   1   l 115
 ldoi        512
 ldci           1
 grti
 fjp       l 222
 ldcc ' '
i 2050
 ldci           1
 lda   1       6
 csp         wrc
 mst           1
 lao         496
 cup   1   l 115
l 222
 lda   1       6
 csp         wln
 mst           1
 lao         504
i 2060
 cup   1   l  12
 stri  0          6
 mst           1
 lao         496
 cup   1   l  29
 stri  0          5
 lodi  0          6
 ldci           0
 equi
 fjp       l 223
i 2070
 mst           1
 ldci           0
 chki  0         14
 ldci           0
 lao         496
 cup   3   l 165
 ujp       l 224
l 223
 lao         408
 lodi  0          6
 chki  1         40
i 2080
 deci          1
 ixa           1
 indi          0
 ldci           2
 equi
 fjp       l 225
 mst           1
 ldci           1
 chki  0         14
 ldci           0
i 2090
 lao         504
 cup   3   l 165
 ujp       l 226
l 225
 lao         408
 lodi  0          6
 chki  1         40
 deci          1
 ixa           1
 indi          0
 ldci           3
i 2100
 equi
 fjp       l 227
 lca'What do you want to do with it?                                                                                                                                                                         '
 ldci          31
 ldci          31
 lda   1       6
 csp         wrs
 lda   1       6
 csp         wln
 ujp       l 228
l 227
i 2110
 ldci           0
 chki  0         14
 stri  0          7
l 229
 lodi  0          7
 ordi
 lao         448
 lodi  0          6
 chki  1         40
 deci          1
 ixa           1
i 2120
 indi          0
 neqi
 fjp       l 230
 lodi  0          7
 inci          1
 chki  0         14
 stri  0          7
 ujp       l 229
l 230
 mst           1
 lodi  0          7
i 2130
 chki  0         14
 lodi  0          5
 lao         496
 cup   3   l 165
l 228
l 226
l 224
l 221
 retp
l 219=          8
l 220=         17
l 231
 ent   1   l 232
 ent   2   l 233
 mst           0
 cup   0   l  22
 lca'KELP MOOR ADVENTURE                                                                                                                                                                                     '
i 2140
 ldci          19
 ldci          19
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lda   0       6
 csp         wln
 mst           0
 ldcb           0
i 2150
 chkb  0          1
 cup   1   l  60
l 234
 ldob        492
 not
 lao           5
 eof
 not
 and
 fjp       l 235
 mst           0
i 2160
 cup   0   l 218
 ujp       l 234
l 235
 ldob        492
 not
 fjp       l 236
 lca'The input has ended.                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   0       6
 csp         wrs
i 2170
 lda   0       6
 csp         wln
l 236
 lca'Final score                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 ldoi        489
 ldci           4
 lda   0       6
i 2180
 csp         wri
 lca' in                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
 ldoi        490
 ldci           4
 lda   0       6
 csp         wri
i 2190
 lca' moves.                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi        514
 ldci           7
i 2200
 stri  0        515
l 237
 ldoi        514
 lodi  0        515
 leqi
 fjp       l 238
 lao          81
 ldoi        514
 chki  1          7
 deci          1
 ixa           1
i 2210
 indi          0
 ldci           0
 equi
 fjp       l 239
 lca'You kept                                                                                                                                                                                                '
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 mst           0
i 2220
 ldoi        514
 cup   1   l  44
 ldcc '.'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
l 239
 ldoi        514
 inci          1
i 2230
 sroi        514
 ujp       l 237
l 238
 retp
l 232=        516
l 233=         10
q
i    0
 mst           0
 cup   0   l 231
 stp
q
