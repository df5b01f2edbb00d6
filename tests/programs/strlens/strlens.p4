l   3
 ent   1   l   4
 ent   2   l   5
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'2:                                                                                                                                                                                                      '
i   10
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i   20
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'3:                                                                                                                                                                                                      '
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
 ldcc '|'
i   30
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'4:ef                                                                                                                                                                                                    '
i   40
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i   50
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  5:f                                                                                                                                                                                                   '
 ldci           7
 ldci           5
 lda   0       6
 csp         wrs
 ldcc '|'
i   60
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'6:gh                                                                                                                                                                                                    '
i   70
 ldci           6
 ldci           6
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i   80
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'7:hijkl                                                                                                                                                                                                 '
 ldci           7
 ldci           7
 lda   0       6
 csp         wrs
 ldcc '|'
i   90
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'8:ijklmn                                                                                                                                                                                                '
i  100
 ldci           8
 ldci           8
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  110
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'9:jklm                                                                                                                                                                                                  '
 ldci           9
 ldci           9
 lda   0       6
 csp         wrs
 ldcc '|'
i  120
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  10:klmno                                                                                                                                                                                              '
i  130
 ldci           7
 ldci          10
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  140
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'11:lmnopqrs                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 ldcc '|'
i  150
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'12:mnopq                                                                                                                                                                                                '
i  160
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  170
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'13:nopqrstuvw                                                                                                                                                                                           '
 ldci          13
 ldci          13
 lda   0       6
 csp         wrs
 ldcc '|'
i  180
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'14:opqr'tuvwxy                                                                                                                                                                                          '
i  190
 ldci          14
 ldci          14
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  200
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  15:pqrstu                                                                                                                                                                                             '
 ldci          17
 ldci          15
 lda   0       6
 csp         wrs
 ldcc '|'
i  210
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'16:qrstuvwxyz012                                                                                                                                                                                        '
i  220
 ldci          16
 ldci          16
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  230
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'17:rstuvwxyz01234                                                                                                                                                                                       '
 ldci          17
 ldci          17
 lda   0       6
 csp         wrs
 ldcc '|'
i  240
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'18:stuvwxyz01                                                                                                                                                                                           '
i  250
 ldci          18
 ldci          18
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  260
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'19:tuvwxyz012345678                                                                                                                                                                                     '
 ldci          19
 ldci          19
 lda   0       6
 csp         wrs
 ldcc '|'
i  270
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  20:uvwxyz012345678                                                                                                                                                                                    '
i  280
 ldci          17
 ldci          20
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  290
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'21:vwxyz01'3456                                                                                                                                                                                         '
 ldci          21
 ldci          21
 lda   0       6
 csp         wrs
 ldcc '|'
i  300
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'22:wxyz0123456789abcde                                                                                                                                                                                  '
i  310
 ldci          22
 ldci          22
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  320
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'23:xyz0123456789abcdefg                                                                                                                                                                                 '
 ldci          23
 ldci          23
 lda   0       6
 csp         wrs
 ldcc '|'
i  330
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'24:yz0123456789ab                                                                                                                                                                                       '
i  340
 ldci          24
 ldci          24
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  350
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  25:z0123456789abcdefghi                                                                                                                                                                               '
 ldci          27
 ldci          25
 lda   0       6
 csp         wrs
 ldcc '|'
i  360
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'26:0123456789abcdefghijklm                                                                                                                                                                              '
i  370
 ldci          26
 ldci          26
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  380
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'27:123456789abcdefgh                                                                                                                                                                                    '
 ldci          27
 ldci          27
 lda   0       6
 csp         wrs
 ldcc '|'
i  390
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'28:23456789abc'efghijklmnopq                                                                                                                                                                            '
i  400
 ldci          28
 ldci          28
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  410
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'29:3456789abcdefghijklmnopqrs                                                                                                                                                                           '
 ldci          29
 ldci          29
 lda   0       6
 csp         wrs
 ldcc '|'
i  420
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  30:456789abcdefghijk                                                                                                                                                                                  '
i  430
 ldci          27
 ldci          30
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  440
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'31:56789abcdefghijklmnopqrstuvw                                                                                                                                                                         '
 ldci          31
 ldci          31
 lda   0       6
 csp         wrs
 ldcc '|'
i  450
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'32:6789abcdefghijklmnopqrstuvwxy                                                                                                                                                                        '
i  460
 ldci          32
 ldci          32
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  470
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'33:789abcdefghijklmnopqr                                                                                                                                                                                '
 ldci          33
 ldci          33
 lda   0       6
 csp         wrs
 ldcc '|'
i  480
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'34:89abcdefghijklmnopqrstuvwxyz012                                                                                                                                                                      '
i  490
 ldci          34
 ldci          34
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  500
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  35:9abcdefghijk'mnopqrstuvwxyz012                                                                                                                                                                     '
 ldci          37
 ldci          35
 lda   0       6
 csp         wrs
 ldcc '|'
i  510
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'36:abcdefghijklmnopqrstuvw                                                                                                                                                                              '
i  520
 ldci          36
 ldci          36
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  530
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'37:bcdefghijklmnopqrstuvwxyz012345678                                                                                                                                                                   '
 ldci          37
 ldci          37
 lda   0       6
 csp         wrs
 ldcc '|'
i  540
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'38:cdefghijklmnopqrstuvwxyz0123456789a                                                                                                                                                                  '
i  550
 ldci          38
 ldci          38
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  560
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'39:defghijklmnopqrstuvwxyz012                                                                                                                                                                           '
 ldci          39
 ldci          39
 lda   0       6
 csp         wrs
 ldcc '|'
i  570
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  40:efghijklmnopqrstuvwxyz0123456789abc                                                                                                                                                                '
i  580
 ldci          37
 ldci          40
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  590
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'41:fghijklmnopqrstuvwxyz0123456789abcdefg                                                                                                                                                               '
 ldci          41
 ldci          41
 lda   0       6
 csp         wrs
 ldcc '|'
i  600
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'42:ghijklmnopqrstuvwx'z01234567                                                                                                                                                                         '
i  610
 ldci          42
 ldci          42
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  620
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'43:hijklmnopqrstuvwxyz0123456789abcdefghijk                                                                                                                                                             '
 ldci          43
 ldci          43
 lda   0       6
 csp         wrs
 ldcc '|'
i  630
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'44:ijklmnopqrstuvwxyz0123456789abcdefghijklm                                                                                                                                                            '
i  640
 ldci          44
 ldci          44
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  650
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  45:jklmnopqrstuvwxyz0123456789a                                                                                                                                                                       '
 ldci          47
 ldci          45
 lda   0       6
 csp         wrs
 ldcc '|'
i  660
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'46:klmnopqrstuvwxyz0123456789abcdefghijklmnopq                                                                                                                                                          '
i  670
 ldci          46
 ldci          46
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  680
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'47:lmnopqrstuvwxyz0123456789abcdefghijklmnopqrs                                                                                                                                                         '
 ldci          47
 ldci          47
 lda   0       6
 csp         wrs
 ldcc '|'
i  690
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'48:mnopqrstuvwxyz0123456789abcdefgh                                                                                                                                                                     '
i  700
 ldci          48
 ldci          48
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  710
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'49:nopqrstuvwxyz01234567'9abcdefghijklmnopqrstuvw                                                                                                                                                       '
 ldci          49
 ldci          49
 lda   0       6
 csp         wrs
 ldcc '|'
i  720
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  50:opqrstuvwxyz0123456789abcdefghijklmnopqrstuvw                                                                                                                                                      '
i  730
 ldci          47
 ldci          50
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  740
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'51:pqrstuvwxyz0123456789abcdefghijklmn                                                                                                                                                                  '
 ldci          51
 ldci          51
 lda   0       6
 csp         wrs
 ldcc '|'
i  750
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'52:qrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz012                                                                                                                                                    '
i  760
 ldci          52
 ldci          52
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  770
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'53:rstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234                                                                                                                                                   '
 ldci          53
 ldci          53
 lda   0       6
 csp         wrs
 ldcc '|'
i  780
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'54:stuvwxyz0123456789abcdefghijklmnopqrs                                                                                                                                                                '
i  790
 ldci          54
 ldci          54
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  800
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  55:tuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456                                                                                                                                                 '
 ldci          57
 ldci          55
 lda   0       6
 csp         wrs
 ldcc '|'
i  810
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'56:uvwxyz0123456789abcdefghi'klmnopqrstuvwxyz0123456789a                                                                                                                                                '
i  820
 ldci          56
 ldci          56
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  830
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'57:vwxyz0123456789abcdefghijklmnopqrstuvwx                                                                                                                                                              '
 ldci          57
 ldci          57
 lda   0       6
 csp         wrs
 ldcc '|'
i  840
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'58:wxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcde                                                                                                                                              '
i  850
 ldci          58
 ldci          58
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  860
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'59:xyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefg                                                                                                                                             '
 ldci          59
 ldci          59
 lda   0       6
 csp         wrs
 ldcc '|'
i  870
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  60:yz0123456789abcdefghijklmnopqrstuvwxyz0                                                                                                                                                            '
i  880
 ldci          57
 ldci          60
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  890
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'61:z0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijk                                                                                                                                           '
 ldci          61
 ldci          61
 lda   0       6
 csp         wrs
 ldcc '|'
i  900
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'62:0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklm                                                                                                                                          '
i  910
 ldci          62
 ldci          62
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  920
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'63:123456789abcdefghijklmnopqrs'uvwxyz012345678                                                                                                                                                         '
 ldci          63
 ldci          63
 lda   0       6
 csp         wrs
 ldcc '|'
i  930
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'64:23456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopq                                                                                                                                        '
i  940
 ldci          64
 ldci          64
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  950
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  65:3456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopq                                                                                                                                       '
 ldci          67
 ldci          65
 lda   0       6
 csp         wrs
 ldcc '|'
i  960
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'66:456789abcdefghijklmnopqrstuvwxyz0123456789abcd                                                                                                                                                       '
i  970
 ldci          66
 ldci          66
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i  980
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'67:56789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvw                                                                                                                                     '
 ldci          67
 ldci          67
 lda   0       6
 csp         wrs
 ldcc '|'
i  990
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'68:6789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxy                                                                                                                                    '
i 1000
 ldci          68
 ldci          68
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1010
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'69:789abcdefghijklmnopqrstuvwxyz0123456789abcdefghi                                                                                                                                                     '
 ldci          69
 ldci          69
 lda   0       6
 csp         wrs
 ldcc '|'
i 1020
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  70:89abcdefghijklmnopqrstuvwxyz01'3456789abcdefghijklmnopqrstuvwxyz0                                                                                                                                  '
i 1030
 ldci          67
 ldci          70
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1040
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'71:9abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234                                                                                                                                 '
 ldci          71
 ldci          71
 lda   0       6
 csp         wrs
 ldcc '|'
i 1050
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'72:abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmn                                                                                                                                                   '
i 1060
 ldci          72
 ldci          72
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1070
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'73:bcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz012345678                                                                                                                               '
 ldci          73
 ldci          73
 lda   0       6
 csp         wrs
 ldcc '|'
i 1080
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'74:cdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789a                                                                                                                              '
i 1090
 ldci          74
 ldci          74
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1100
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  75:defghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqr                                                                                                                                                '
 ldci          77
 ldci          75
 lda   0       6
 csp         wrs
 ldcc '|'
i 1110
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'76:efghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcde                                                                                                                            '
i 1120
 ldci          76
 ldci          76
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1130
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'77:fghijklmnopqrstuvwxyz0123456789abcd'fghijklmnopqrstuvwxyz0123456789abcdefg                                                                                                                           '
 ldci          77
 ldci          77
 lda   0       6
 csp         wrs
 ldcc '|'
i 1140
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'78:ghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxy                                                                                                                                              '
i 1150
 ldci          78
 ldci          78
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1160
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'79:hijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijk                                                                                                                         '
 ldci          79
 ldci          79
 lda   0       6
 csp         wrs
 ldcc '|'
i 1170
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  80:ijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijk                                                                                                                        '
i 1180
 ldci          77
 ldci          80
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1190
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'81:jklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123                                                                                                                                            '
 ldci          81
 ldci          81
 lda   0       6
 csp         wrs
 ldcc '|'
i 1200
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'82:klmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopq                                                                                                                      '
i 1210
 ldci          82
 ldci          82
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1220
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'83:lmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrs                                                                                                                     '
 ldci          83
 ldci          83
 lda   0       6
 csp         wrs
 ldcc '|'
i 1230
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'84:mnopqrstuvwxyz0123456789abcdefghijklmno'qrstuvwxyz012345678                                                                                                                                          '
i 1240
 ldci          84
 ldci          84
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1250
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  85:nopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstu                                                                                                                   '
 ldci          87
 ldci          85
 lda   0       6
 csp         wrs
 ldcc '|'
i 1260
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'86:opqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxy                                                                                                                  '
i 1270
 ldci          86
 ldci          86
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1280
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'87:pqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcde                                                                                                                                       '
 ldci          87
 ldci          87
 lda   0       6
 csp         wrs
 ldcc '|'
i 1290
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'88:qrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz012                                                                                                                '
i 1300
 ldci          88
 ldci          88
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1310
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'89:rstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234                                                                                                               '
 ldci          89
 ldci          89
 lda   0       6
 csp         wrs
 ldcc '|'
i 1320
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  90:stuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefgh                                                                                                                                     '
i 1330
 ldci          87
 ldci          90
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1340
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'91:tuvwxyz0123456789abcdefghijklmnopqrstuvwxy'0123456789abcdefghijklmnopqrstuvwxyz012345678                                                                                                             '
 ldci          91
 ldci          91
 lda   0       6
 csp         wrs
 ldcc '|'
i 1350
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'92:uvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789a                                                                                                            '
i 1360
 ldci          92
 ldci          92
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1370
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'93:vwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmno                                                                                                                                   '
 ldci          93
 ldci          93
 lda   0       6
 csp         wrs
 ldcc '|'
i 1380
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'94:wxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcde                                                                                                          '
i 1390
 ldci          94
 ldci          94
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1400
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  95:xyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcde                                                                                                         '
 ldci          97
 ldci          95
 lda   0       6
 csp         wrs
 ldcc '|'
i 1410
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'96:yz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrst                                                                                                                                 '
i 1420
 ldci          96
 ldci          96
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1430
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'97:z0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijk                                                                                                       '
 ldci          97
 ldci          97
 lda   0       6
 csp         wrs
 ldcc '|'
i 1440
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'98:0123456789abcdefghijklmnopqrstuvwxyz0123456789'bcdefghijklmnopqrstuvwxyz0123456789abcdefghijklm                                                                                                      '
i 1450
 ldci          98
 ldci          98
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1460
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'99:123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz                                                                                                                              '
 ldci          99
 ldci          99
 lda   0       6
 csp         wrs
 ldcc '|'
i 1470
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  100:23456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmn                                                                                                    '
i 1480
 ldci          97
 ldci         100
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1490
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'101:3456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqr                                                                                                   '
 ldci         101
 ldci         101
 lda   0       6
 csp         wrs
 ldcc '|'
i 1500
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'102:456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123                                                                                                                            '
i 1510
 ldci         102
 ldci         102
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1520
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'103:56789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuv                                                                                                 '
 ldci         103
 ldci         103
 lda   0       6
 csp         wrs
 ldcc '|'
i 1530
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'104:6789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwx                                                                                                '
i 1540
 ldci         104
 ldci         104
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1550
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  105:789abcdefghijklmnopqrstuvwxyz0123456789abcdefg'ijklmnopqrstuvwxyz0123456                                                                                                                          '
 ldci         107
 ldci         105
 lda   0       6
 csp         wrs
 ldcc '|'
i 1560
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'106:89abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01                                                                                              '
i 1570
 ldci         106
 ldci         106
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1580
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'107:9abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123                                                                                             '
 ldci         107
 ldci         107
 lda   0       6
 csp         wrs
 ldcc '|'
i 1590
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'108:abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcd                                                                                                                        '
i 1600
 ldci         108
 ldci         108
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1610
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'109:bcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234567                                                                                           '
 ldci         109
 ldci         109
 lda   0       6
 csp         wrs
 ldcc '|'
i 1620
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  110:cdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234567                                                                                          '
i 1630
 ldci         107
 ldci         110
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1640
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'111:defghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij                                                                                                                     '
 ldci         111
 ldci         111
 lda   0       6
 csp         wrs
 ldcc '|'
i 1650
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'112:efghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrst'vwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcd                                                                                        '
i 1660
 ldci         112
 ldci         112
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1670
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'113:fghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdef                                                                                       '
 ldci         113
 ldci         113
 lda   0       6
 csp         wrs
 ldcc '|'
i 1680
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'114:ghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmno                                                                                                                   '
i 1690
 ldci         114
 ldci         114
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1700
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  115:hijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefgh                                                                                     '
 ldci         117
 ldci         115
 lda   0       6
 csp         wrs
 ldcc '|'
i 1710
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'116:ijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijkl                                                                                    '
i 1720
 ldci         116
 ldci         116
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1730
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'117:jklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrst                                                                                                                 '
 ldci         117
 ldci         117
 lda   0       6
 csp         wrs
 ldcc '|'
i 1740
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'118:klmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnop                                                                                  '
i 1750
 ldci         118
 ldci         118
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1760
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'119:lmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123'56789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqr                                                                                 '
 ldci         119
 ldci         119
 lda   0       6
 csp         wrs
 ldcc '|'
i 1770
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  120:mnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvw                                                                                                               '
i 1780
 ldci         117
 ldci         120
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1790
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'121:nopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuv                                                                               '
 ldci         121
 ldci         121
 lda   0       6
 csp         wrs
 ldcc '|'
i 1800
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'122:opqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwx                                                                              '
i 1810
 ldci         122
 ldci         122
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1820
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'123:pqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234                                                                                                            '
 ldci         123
 ldci         123
 lda   0       6
 csp         wrs
 ldcc '|'
i 1830
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'124:qrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01                                                                            '
i 1840
 ldci         124
 ldci         124
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1850
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  125:rstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01                                                                           '
 ldci         127
 ldci         125
 lda   0       6
 csp         wrs
 ldcc '|'
i 1860
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'126:stuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcde'ghijklmnopqrstuvwxyz0123456789                                                                                                          '
i 1870
 ldci         126
 ldci         126
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1880
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'127:tuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234567                                                                         '
 ldci         127
 ldci         127
 lda   0       6
 csp         wrs
 ldcc '|'
i 1890
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'128:uvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789                                                                        '
i 1900
 ldci         128
 ldci         128
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1910
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'129:vwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcde                                                                                                        '
 ldci         129
 ldci         129
 lda   0       6
 csp         wrs
 ldcc '|'
i 1920
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  130:wxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789ab                                                                      '
i 1930
 ldci         127
 ldci         130
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1940
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'131:xyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdef                                                                     '
 ldci         131
 ldci         131
 lda   0       6
 csp         wrs
 ldcc '|'
i 1950
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'132:yz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij                                                                                                      '
i 1960
 ldci         132
 ldci         132
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 1970
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'133:z0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmno'qrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij                                                                   '
 ldci         133
 ldci         133
 lda   0       6
 csp         wrs
 ldcc '|'
i 1980
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'134:0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijkl                                                                  '
i 1990
 ldci         134
 ldci         134
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2000
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  135:123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmn                                                                                                   '
 ldci         137
 ldci         135
 lda   0       6
 csp         wrs
 ldcc '|'
i 2010
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'136:23456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnop                                                                '
i 2020
 ldci         136
 ldci         136
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2030
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'137:3456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqr                                                               '
 ldci         137
 ldci         137
 lda   0       6
 csp         wrs
 ldcc '|'
i 2040
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'138:456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstu                                                                                                 '
i 2050
 ldci         138
 ldci         138
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2060
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'139:56789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuv                                                             '
 ldci         139
 ldci         139
 lda   0       6
 csp         wrs
 ldcc '|'
i 2070
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  140:6789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwx'z0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuv                                                            '
i 2080
 ldci         137
 ldci         140
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2090
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'141:789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz                                                                                               '
 ldci         141
 ldci         141
 lda   0       6
 csp         wrs
 ldcc '|'
i 2100
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'142:89abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01                                                          '
i 2110
 ldci         142
 ldci         142
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2120
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'143:9abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123                                                         '
 ldci         143
 ldci         143
 lda   0       6
 csp         wrs
 ldcc '|'
i 2130
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'144:abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234                                                                                             '
i 2140
 ldci         144
 ldci         144
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2150
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  145:bcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz012345                                                       '
 ldci         147
 ldci         145
 lda   0       6
 csp         wrs
 ldcc '|'
i 2160
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'146:cdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789                                                      '
i 2170
 ldci         146
 ldci         146
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2180
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'147:defghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789'bcdefghijklmnopqrstuvwxyz0123456789a                                                                                          '
 ldci         147
 ldci         147
 lda   0       6
 csp         wrs
 ldcc '|'
i 2190
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'148:efghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcd                                                    '
i 2200
 ldci         148
 ldci         148
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2210
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'149:fghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdef                                                   '
 ldci         149
 ldci         149
 lda   0       6
 csp         wrs
 ldcc '|'
i 2220
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  150:ghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcd                                                                                        '
i 2230
 ldci         147
 ldci         150
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2240
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'151:hijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij                                                 '
 ldci         151
 ldci         151
 lda   0       6
 csp         wrs
 ldcc '|'
i 2250
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'152:ijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijkl                                                '
i 2260
 ldci         152
 ldci         152
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2270
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'153:jklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijk                                                                                      '
 ldci         153
 ldci         153
 lda   0       6
 csp         wrs
 ldcc '|'
i 2280
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'154:klmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijk'mnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnop                                              '
i 2290
 ldci         154
 ldci         154
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2300
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  155:lmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnop                                             '
 ldci         157
 ldci         155
 lda   0       6
 csp         wrs
 ldcc '|'
i 2310
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'156:mnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnop                                                                                    '
i 2320
 ldci         156
 ldci         156
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2330
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'157:nopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuv                                           '
 ldci         157
 ldci         157
 lda   0       6
 csp         wrs
 ldcc '|'
i 2340
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'158:opqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwx                                          '
i 2350
 ldci         158
 ldci         158
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2360
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'159:pqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuv                                                                                 '
 ldci         159
 ldci         159
 lda   0       6
 csp         wrs
 ldcc '|'
i 2370
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  160:qrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz                                        '
i 2380
 ldci         157
 ldci         160
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2390
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'161:rstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstu'wxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123                                       '
 ldci         161
 ldci         161
 lda   0       6
 csp         wrs
 ldcc '|'
i 2400
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'162:stuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0                                                                               '
i 2410
 ldci         162
 ldci         162
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2420
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'163:tuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234567                                     '
 ldci         163
 ldci         163
 lda   0       6
 csp         wrs
 ldcc '|'
i 2430
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'164:uvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789                                    '
i 2440
 ldci         164
 ldci         164
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2450
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  165:vwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123                                                                             '
 ldci         167
 ldci         165
 lda   0       6
 csp         wrs
 ldcc '|'
i 2460
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'166:wxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcd                                  '
i 2470
 ldci         166
 ldci         166
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2480
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'167:xyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdef                                 '
 ldci         167
 ldci         167
 lda   0       6
 csp         wrs
 ldcc '|'
i 2490
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'168:yz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz012345'789abcdefghijklmnopqrstuvwxyz0123456789a                                                                           '
i 2500
 ldci         168
 ldci         168
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2510
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'169:z0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij                               '
 ldci         169
 ldci         169
 lda   0       6
 csp         wrs
 ldcc '|'
i 2520
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  170:0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij                              '
i 2530
 ldci         167
 ldci         170
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2540
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'171:123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefg                                                                        '
 ldci         171
 ldci         171
 lda   0       6
 csp         wrs
 ldcc '|'
i 2550
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'172:23456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnop                            '
i 2560
 ldci         172
 ldci         172
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2570
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'173:3456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqr                           '
 ldci         173
 ldci         173
 lda   0       6
 csp         wrs
 ldcc '|'
i 2580
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'174:456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijkl                                                                      '
i 2590
 ldci         174
 ldci         174
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2600
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  175:56789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcd'fghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrst                         '
 ldci         177
 ldci         175
 lda   0       6
 csp         wrs
 ldcc '|'
i 2610
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'176:6789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwx                        '
i 2620
 ldci         176
 ldci         176
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2630
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'177:789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopq                                                                    '
 ldci         177
 ldci         177
 lda   0       6
 csp         wrs
 ldcc '|'
i 2640
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'178:89abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01                      '
i 2650
 ldci         178
 ldci         178
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2660
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'179:9abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123                     '
 ldci         179
 ldci         179
 lda   0       6
 csp         wrs
 ldcc '|'
i 2670
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  180:abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrst                                                                  '
i 2680
 ldci         177
 ldci         180
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2690
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'181:bcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234567                   '
 ldci         181
 ldci         181
 lda   0       6
 csp         wrs
 ldcc '|'
i 2700
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'182:cdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopq'stuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789                  '
i 2710
 ldci         182
 ldci         182
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2720
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'183:defghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01                                                               '
 ldci         183
 ldci         183
 lda   0       6
 csp         wrs
 ldcc '|'
i 2730
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'184:efghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcd                '
i 2740
 ldci         184
 ldci         184
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2750
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  185:fghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcd               '
 ldci         187
 ldci         185
 lda   0       6
 csp         wrs
 ldcc '|'
i 2760
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'186:ghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456                                                             '
i 2770
 ldci         186
 ldci         186
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2780
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'187:hijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghij             '
 ldci         187
 ldci         187
 lda   0       6
 csp         wrs
 ldcc '|'
i 2790
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'188:ijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijkl            '
i 2800
 ldci         188
 ldci         188
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2810
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'189:jklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0'23456789abcdefghijklmnopqrstuvwxyz0123456789ab                                                           '
 ldci         189
 ldci         189
 lda   0       6
 csp         wrs
 ldcc '|'
i 2820
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  190:klmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmn          '
i 2830
 ldci         187
 ldci         190
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2840
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'191:lmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqr         '
 ldci         191
 ldci         191
 lda   0       6
 csp         wrs
 ldcc '|'
i 2850
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'192:mnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefg                                                         '
i 2860
 ldci         192
 ldci         192
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2870
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'193:nopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuv       '
 ldci         193
 ldci         193
 lda   0       6
 csp         wrs
 ldcc '|'
i 2880
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'194:opqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwx      '
i 2890
 ldci         194
 ldci         194
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2900
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  195:pqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijk                                                      '
 ldci         197
 ldci         195
 lda   0       6
 csp         wrs
 ldcc '|'
i 2910
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'196:qrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789ab'defghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01    '
i 2920
 ldci         196
 ldci         196
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2930
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'197:rstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123   '
 ldci         197
 ldci         197
 lda   0       6
 csp         wrs
 ldcc '|'
i 2940
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'198:stuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqr                                                    '
i 2950
 ldci         198
 ldci         198
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2960
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'199:tuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234567 '
 ldci         199
 ldci         199
 lda   0       6
 csp         wrs
 ldcc '|'
i 2970
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lca'  200:uvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz01234567'
i 2980
 ldci         197
 ldci         200
 lda   0       6
 csp         wrs
 ldcc '|'
 ldci           1
 lda   0       6
 csp         wrc
 lda   0       6
 csp         wln
i 2990
 lca'done                                                                                                                                                                                                    '
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 retp
l   4=          9
l   5=          9
q
i    0
 mst           0
 cup   0   l   3
 stp
q
