l   3
 ent   1   l   4
 ent   2   l   5
 ldcc '['
 ldci           1
 lda   1       6
 csp         wrc
 ldci       12345
i   10
 lodi  0          5
 lda   1       6
 csp         wri
 ldcc '|'
 ldci           1
 lda   1       6
 csp         wrc
 ldci         678
 ngi
 lodi  0          5
i   20
 lda   1       6
 csp         wri
 ldcc '|'
 ldci           1
 lda   1       6
 csp         wrc
 ldcc 'q'
 lodi  0          5
 lda   1       6
 csp         wrc
i   30
 ldcc '|'
 ldci           1
 lda   1       6
 csp         wrc
 lao          13
 lodi  0          5
 ldci           5
 lda   1       6
 csp         wrs
 ldcc '|'
i   40
 ldci           1
 lda   1       6
 csp         wrc
 lca'pascal                                                                                                                                                                                                  '
 lodi  0          5
 ldci           6
 lda   1       6
 csp         wrs
 ldcc ']'
 ldci           1
i   50
 lda   1       6
 csp         wrc
 lodi  0          5
 ldci           4
 lda   1       6
 csp         wri
 lda   1       6
 csp         wln
 retp
l   4=          6
l   5=          9
l   6
 ent   1   l   7
i   60
 ent   2   l   8
 lca'field widths                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lca'field widths                                                                                                                                                                                            '
 ldci          20
i   70
 ldci          12
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 lca'field widths                                                                                                                                                                                            '
i   80
 ldci           5
 ldci          12
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i   90
 lca'ends in blanks                                                                                                                                                                                          '
 ldci          17
 ldci          17
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'ends in blanks                                                                                                                                                                                          '
i  100
 ldci          20
 ldci          17
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'ends in blanks                                                                                                                                                                                          '
 ldci           3
i  110
 ldci          17
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 lao          13
i  120
 lca'hello                                                                                                                                                                                                   '
 mov           5
 lao          18
 lca'abcdefghijkl                                                                                                                                                                                            '
 mov          12
 ldcc '*'
 chkc  0        255
 sroc         12
 lca'default widths                                                                                                                                                                                          '
 ldci          14
i  130
 ldci          14
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldcc '['
 ldci           1
 lda   0       6
 csp         wrc
 ldci           0
i  140
 ldci          10
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldci           7
 ldci          10
i  150
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldci           7
 ngi
 ldci          10
i  160
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldci   123456789
 ldci          10
 lda   0       6
i  170
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldci   123456789
 ngi
 ldci          10
 lda   0       6
i  180
 csp         wri
 ldcc ']'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '['
 ldci           1
 lda   0       6
i  190
 csp         wrc
 ldci  1234567890
 ldci          10
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
i  200
 ldci  1234567890
 ngi
 ldci          10
 lda   0       6
 csp         wri
 ldcc ']'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
i  210
 csp         wln
 ldcc '['
 ldci           1
 lda   0       6
 csp         wrc
 ldoc         12
 ldci           1
 lda   0       6
 csp         wrc
 lca'][                                                                                                                                                                                                      '
i  220
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 lao          13
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 lca'][                                                                                                                                                                                                      '
i  230
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 lao          18
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 lca'][                                                                                                                                                                                                      '
i  240
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 lca'xy                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldcc ']'
i  250
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 lca'widths 0 to 12 and -1 to -4, given by a variable                                                                                                                                                        '
 ldci          48
 ldci          48
 lda   0       6
 csp         wrs
i  260
 lda   0       6
 csp         wln
 ldci          12
 sroi         10
 ldci           4
 ngi
 stri  0         30
l   9
 ldoi         10
 lodi  0         30
 geqi
i  270
 fjp       l  10
 mst           0
 ldoi         10
 cup   1   l   3
 ldoi         10
 deci          1
 sroi         10
 ujp       l   9
l  10
 lca'constant widths                                                                                                                                                                                         '
 ldci          15
i  280
 ldci          15
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldcc '['
 ldci           1
 lda   0       6
 csp         wrc
 ldci           5
i  290
 ldci           1
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldci          55
 ldci           1
i  300
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldci           5
 ngi
 ldci           1
i  310
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldci          55
 ngi
 ldci           2
i  320
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldci         555
 ldci           3
 lda   0       6
i  330
 csp         wri
 ldcc ']'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '['
 ldci           1
 lda   0       6
i  340
 csp         wrc
 ldci           5
 ldci           0
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
i  350
 ldcc 'a'
 ldci           0
 lda   0       6
 csp         wrc
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 lca'abc                                                                                                                                                                                                     '
i  360
 ldci           0
 ldci           3
 lda   0       6
 csp         wrs
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 lao          13
i  370
 ldci           0
 ldci           5
 lda   0       6
 csp         wrs
 ldcc ']'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  380
 ldcc '['
 ldci           1
 lda   0       6
 csp         wrc
 ldci           5
 ldci          20
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
i  390
 ldci           2
 lda   0       6
 csp         wrs
 ldcc 'a'
 ldci          20
 lda   0       6
 csp         wrc
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
i  400
 lda   0       6
 csp         wrs
 lca'abc                                                                                                                                                                                                     '
 ldci          20
 ldci           3
 lda   0       6
 csp         wrs
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
i  410
 lda   0       6
 csp         wrs
 lao          18
 ldci          20
 ldci          12
 lda   0       6
 csp         wrs
 ldcc ']'
 ldci           1
 lda   0       6
i  420
 csp         wrc
 lda   0       6
 csp         wln
 lca'width from expressions                                                                                                                                                                                  '
 ldci          22
 ldci          22
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  430
 ldci           3
 sroi          9
 ldci           1
 sroi         11
 ldci           6
 stri  0         30
l  11
 ldoi         11
 lodi  0         30
 leqi
 fjp       l  12
i  440
 ldcc '['
 ldci           1
 lda   0       6
 csp         wrc
 ldoi         11
 ldoi         11
 mpi
 ldoi         11
 mpi
 ldoi          9
i  450
 ldoi         11
 mpi
 ldci           2
 sbi
 lda   0       6
 csp         wri
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
i  460
 csp         wrs
 ldcc 'x'
 ldoi         11
 lda   0       6
 csp         wrc
 lca'][                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
i  470
 lao          18
 ldci           2
 ldoi         11
 mpi
 ldci          12
 lda   0       6
 csp         wrs
 ldcc ']'
 ldci           1
 lda   0       6
i  480
 csp         wrc
 lda   0       6
 csp         wln
 ldoi         11
 inci          1
 sroi         11
 ujp       l  11
l  12
 lca'large widths                                                                                                                                                                                            '
 ldci          12
 ldci          12
i  490
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci          75
 sroi         10
 ldci           1
 ldoi         10
 lda   0       6
 csp         wri
i  500
 lda   0       6
 csp         wln
 ldcc 'r'
 ldoi         10
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 lao          13
 ldoi         10
i  510
 ldci           5
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci         250
 sroi         10
 ldcc '['
 ldci           1
 lda   0       6
i  520
 csp         wrc
 ldci          42
 ldoi         10
 lda   0       6
 csp         wri
 ldcc ']'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
i  530
 csp         wln
 ldcc '['
 ldci           1
 lda   0       6
 csp         wrc
 lao          18
 ldoi         10
 ldci          12
 lda   0       6
 csp         wrs
i  540
 ldcc ']'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 lca'columns                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
i  550
 csp         wrs
 lda   0       6
 csp         wln
 ldci           1
 sroi         11
 ldci          10
 stri  0         30
l  13
 ldoi         11
 lodi  0         30
 leqi
i  560
 fjp       l  14
 ldci           1
 sroi          9
 ldci           1
 sroi         10
 ldoi         11
 stri  0         31
l  15
 ldoi         10
 lodi  0         31
 leqi
i  570
 fjp       l  16
 ldoi          9
 ldci           7
 mpi
 sroi          9
 ldoi         10
 inci          1
 sroi         10
 ujp       l  15
l  16
 ldoi         11
i  580
 ldci           2
 lda   0       6
 csp         wri
 ldoi          9
 ldci          12
 lda   0       6
 csp         wri
 ldoi          9
 ngi
 ldci          13
i  590
 lda   0       6
 csp         wri
 ldoi          9
 ldci        1000
 mod
 ldci           5
 lda   0       6
 csp         wri
 ldcc ' '
 ldci           1
i  600
 lda   0       6
 csp         wrc
 ldcc 'a'
 ordc
 ldoi         11
 adi
 ldci           1
 sbi
 chr
 ldci           3
i  610
 lda   0       6
 csp         wrc
 lao          13
 ldoi         11
 ldci           5
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldoi         11
i  620
 inci          1
 sroi         11
 ujp       l  13
l  14
 lca'several arguments and no arguments                                                                                                                                                                      '
 ldci          34
 ldci          34
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
i  630
 ldcc 'a'
 ldci           1
 lda   0       6
 csp         wrc
 ldcc 'b'
 ldci           2
 lda   0       6
 csp         wrc
 ldcc 'c'
 ldci           3
i  640
 lda   0       6
 csp         wrc
 ldci           1
 ldci          10
 lda   0       6
 csp         wri
 ldci           2
 ldci           2
 lda   0       6
 csp         wri
i  650
 ldci           3
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lda   0       6
 csp         wln
 lca'after an empty line                                                                                                                                                                                     '
 ldci          19
i  660
 ldci          19
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldcc 'x'
 ldci           1
 lda   0       6
 csp         wrc
 ldci           1
i  670
 ldci          10
 lda   0       6
 csp         wri
 ldcc 'y'
 ldci           1
 lda   0       6
 csp         wrc
 ldci           1
 ngi
 ldci          10
i  680
 lda   0       6
 csp         wri
 ldcc 'z'
 ldci           1
 lda   0       6
 csp         wrc
 ldci          10
 ldci           1
 lda   0       6
 csp         wri
i  690
 lao          13
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 lao          18
 ldci           6
 ldci          12
 lda   0       6
 csp         wrs
i  700
 ldoc         12
 ldci           2
 lda   0       6
 csp         wrc
 ldoc         12
 ldci           1
 lda   0       6
 csp         wrc
 ldcc '|'
 ldci           1
i  710
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 retp
l   7=         32
l   8=         10
q
i    0
 mst           0
 cup   0   l   6
 stp
q
