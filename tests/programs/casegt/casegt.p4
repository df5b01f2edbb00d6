l   7
 ent   1   l   8
 ent   2   l   9
 lodi  0          5
 ujp       l  10
l  12
 ldci           1
 stri  0          0
 ujp       l  11
l  13
i   10
 ldci           2
 stri  0          0
 ujp       l  11
l  14
 ldci           3
 stri  0          0
 ujp       l  11
l  15
 ldci           4
 stri  0          0
 ujp       l  11
l  16
 ldci           5
i   20
 stri  0          0
 ujp       l  11
l  17
 ldci           6
 stri  0          0
 ujp       l  11
l  18
 ldci           7
 stri  0          0
 ujp       l  11
l  19
 ldci           8
 stri  0          0
i   30
 ujp       l  11
l  10
 chki    -500        499
 ldci        -500
 sbi
 xjp       l  20
l  20
 ujp       l  12
 ujc
 ujc
 ujc
 ujc
i   40
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i   50
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i   60
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i   70
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i   80
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i   90
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  100
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  110
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  120
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  130
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  140
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  150
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  160
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  170
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  180
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  190
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  200
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  210
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  220
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  230
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  240
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  250
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  260
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  270
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  280
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  290
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  300
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  310
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  320
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  330
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  340
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  350
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  360
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  370
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  380
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  390
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  400
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  410
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  420
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  430
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  440
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  450
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  460
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  470
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  480
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  490
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  500
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  510
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  520
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujp       l  13
 ujp       l  13
i  530
 ujc
 ujc
 ujc
 ujc
 ujc
 ujp       l  14
 ujp       l  15
 ujp       l  18
 ujp       l  15
 ujp       l  18
i  540
 ujp       l  15
 ujp       l  19
 ujp       l  15
 ujp       l  19
 ujp       l  15
 ujp       l  19
 ujc
 ujc
 ujc
 ujc
i  550
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  560
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  570
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  580
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  590
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  600
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  610
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  620
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  630
 ujc
 ujc
 ujc
 ujc
 ujc
 ujp       l  16
 ujc
 ujc
 ujc
 ujc
i  640
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  650
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  660
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  670
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  680
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  690
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  700
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  710
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  720
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  730
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  740
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  750
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  760
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  770
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  780
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  790
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  800
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  810
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  820
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  830
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  840
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  850
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  860
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  870
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  880
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  890
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  900
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  910
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  920
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  930
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  940
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  950
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  960
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  970
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  980
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i  990
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1000
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1010
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1020
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1030
 ujc
 ujc
 ujc
 ujc
 ujp       l  17
l  11
 reti
l   8=          6
l   9=          7
l  21
 ent   1   l  22
 ent   2   l  23
 lodc  0          5
 ordc
i 1040
 ujp       l  24
l  26
 ldci           1
 stri  0          0
 ujp       l  25
l  27
 ldci           2
 stri  0          0
 ujp       l  25
l  28
 ldci           3
 stri  0          0
 ujp       l  25
l  29
i 1050
 ldci           4
 stri  0          0
 ujp       l  25
l  30
 ldci           5
 stri  0          0
 ujp       l  25
l  31
 ldci           6
 stri  0          0
 ujp       l  25
l  32
 ldci           7
i 1060
 stri  0          0
 ujp       l  25
l  24
 chki 32        126
 ldci          32
 sbi
 xjp       l  33
l  33
 ujp       l  29
 ujp       l  30
 ujp       l  32
 ujc
i 1070
 ujc
 ujc
 ujc
 ujp       l  31
 ujp       l  32
 ujp       l  32
 ujp       l  32
 ujp       l  32
 ujp       l  30
 ujp       l  32
i 1080
 ujp       l  30
 ujp       l  32
 ujp       l  28
 ujp       l  28
 ujp       l  28
 ujp       l  28
 ujp       l  28
 ujp       l  28
 ujp       l  28
 ujp       l  28
i 1090
 ujp       l  28
 ujp       l  28
 ujp       l  30
 ujp       l  30
 ujc
 ujp       l  32
 ujc
 ujp       l  30
 ujc
 ujc
i 1100
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1110
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1120
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1130
 ujc
 ujp       l  26
 ujp       l  27
 ujp       l  27
 ujp       l  27
 ujp       l  26
 ujp       l  27
 ujp       l  27
 ujp       l  27
 ujp       l  26
i 1140
 ujp       l  27
 ujp       l  27
 ujp       l  27
 ujp       l  27
 ujp       l  27
 ujp       l  26
 ujp       l  27
 ujp       l  27
 ujp       l  27
 ujp       l  27
i 1150
 ujp       l  27
 ujp       l  26
 ujp       l  27
 ujp       l  27
 ujp       l  27
 ujp       l  27
 ujp       l  27
 ujc
 ujc
 ujc
i 1160
 ujp       l  32
l  25
 reti
l  22=          6
l  23=          7
l  34
 ent   1   l  35
 ent   2   l  36
 lodi  0          5
 ordi
 ujp       l  37
l  39
 ldcc 'n'
 chkc  0        255
 strc  0          0
i 1170
 ujp       l  38
l  40
 ldcc '+'
 chkc  0        255
 strc  0          0
 ujp       l  38
l  41
 ldcc '-'
 chkc  0        255
 strc  0          0
 ujp       l  38
l  42
 ldcc '*'
i 1180
 chkc  0        255
 strc  0          0
 ujp       l  38
l  43
 ldcc '('
 chkc  0        255
 strc  0          0
 ujp       l  38
l  44
 ldcc ')'
 chkc  0        255
 strc  0          0
i 1190
 ujp       l  38
l  45
 ldcc '.'
 chkc  0        255
 strc  0          0
 ujp       l  38
l  37
 chki  0          6
 ldci           0
 sbi
 xjp       l  46
l  46
 ujp       l  39
i 1200
 ujp       l  40
 ujp       l  41
 ujp       l  42
 ujp       l  43
 ujp       l  44
 ujp       l  45
l  38
 retc
l  35=          6
l  36=          7
l  47
 ent   1   l  48
 ent   2   l  49
 lodi  0          5
i 1210
 ujp       l  50
l  52
 lodi  0          6
 ujp       l  53
l  55
 ldci           0
 stri  0          0
 ujp       l  54
l  56
 ldci           1
 stri  0          0
 ujp       l  54
l  57
 ldci           2
i 1220
 stri  0          0
 ujp       l  54
l  53
 chki  0          3
 ldci           0
 sbi
 xjp       l  58
l  58
 ujp       l  55
 ujp       l  56
 ujp       l  57
 ujp       l  57
l  54
i 1230
 ujp       l  51
l  59
 lodi  0          6
 ldci           2
 mod
 ujp       l  60
l  62
 ldci          10
 stri  0          0
 ujp       l  61
l  63
 ldci          11
 stri  0          0
i 1240
 ujp       l  61
l  60
 chki  0          1
 ldci           0
 sbi
 xjp       l  64
l  64
 ujp       l  62
 ujp       l  63
l  61
 ujp       l  51
l  65
 ldci          20
 stri  0          0
i 1250
 lodi  0          6
 ldci           1
 grti
 fjp       l  66
 ldci          21
 lodi  0          6
 adi
 stri  0          0
l  66
 ujp       l  51
l  50
 chki  0          3
i 1260
 ldci           0
 sbi
 xjp       l  67
l  67
 ujp       l  52
 ujp       l  59
 ujp       l  65
 ujp       l  65
l  51
 reti
l  48=          7
l  49=          8
l  68
 ent   1   l  69
 ent   2   l  70
i 1270
 lodi  0          5
 ujp       l  71
l  73
 ldci           0
 stri  0          0
 ujp       l  72
l  74
 ldci         999
 stri  0          0
 ujp       l  72
l  75
 ldci         500
 stri  0          0
i 1280
 ujp       l  72
l  76
 ldci           1
 stri  0          0
 ujp       l  72
l  77
 ldci         998
 stri  0          0
 ujp       l  72
l  71
 chki  0        999
 ldci           0
 sbi
i 1290
 xjp       l  78
l  78
 ujp       l  73
 ujp       l  76
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1300
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1310
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1320
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1330
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1340
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1350
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1360
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1370
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1380
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1390
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1400
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1410
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1420
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1430
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1440
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1450
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1460
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1470
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1480
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1490
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1500
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1510
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1520
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1530
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1540
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1550
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1560
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1570
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1580
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1590
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1600
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1610
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1620
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1630
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1640
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1650
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1660
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1670
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1680
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1690
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1700
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1710
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1720
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1730
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1740
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1750
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1760
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1770
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1780
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1790
 ujc
 ujp       l  75
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1800
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1810
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1820
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1830
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1840
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1850
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1860
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1870
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1880
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1890
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1900
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1910
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1920
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1930
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1940
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1950
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1960
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1970
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1980
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 1990
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2000
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2010
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2020
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2030
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2040
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2050
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2060
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2070
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2080
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2090
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2100
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2110
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2120
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2130
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2140
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2150
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2160
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2170
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2180
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2190
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2200
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2210
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2220
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2230
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2240
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2250
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2260
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2270
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
i 2280
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujc
 ujp       l  77
i 2290
 ujp       l  74
l  72
 reti
l  69=          6
l  70=          7
l  79
 ent   1   l  81
 ent   2   l  82
 ldci           0
 stri  0          0
 ldci           1
 stri  0          6
 ldci          20
 stri  0          7
l  83
i 2300
 lodi  0          6
 lodi  0          7
 leqi
 fjp       l  84
 lodi  0          6
 lodi  0          6
 mpi
 lodi  0          5
 equi
 fjp       l  85
i 2310
 lodi  0          6
 stri  0          0
 ujp       l  80
l  85
 lodi  0          6
 inci          1
 stri  0          6
 ujp       l  83
l  84
 ldci           1
 ngi
 stri  0          0
l  80
i 2320
 reti
l  81=          8
l  82=          7
l  86
 ent   1   l  89
 ent   2   l  90
 ldci           0
 stri  0          6
l  87
 lodi  0          6
 ldci           1
 adi
 stri  0          6
 ldci           0
i 2330
 stri  0          5
l  91
 ldcb           1
 fjp       l  92
 lodi  0          5
 ldci           1
 adi
 stri  0          5
 lodi  0          5
 lodi  0          6
 grti
i 2340
 fjp       l  93
 ujp       l  88
l  93
 lodi  0          6
 lodi  0          5
 mpi
 ldci           4
 lda   1       6
 csp         wri
 ujp       l  91
l  92
l  88
 lda   1       6
i 2350
 csp         wln
 lodi  0          6
 ldci           5
 lesi
 fjp       l  94
 ujp       l  87
l  94
 retp
l  89=          7
l  90=          8
l  95
 ent   1   l  99
 ent   2   l 100
 ldci           0
i 2360
 stri  0          7
 ldci           0
 stri  0          6
l  96
 lodi  0          7
 ldci           1
 adi
 stri  0          7
 lodi  0          7
 ldci          20
 grti
i 2370
 fjp       l 101
 ujp       l  98
l 101
 loda  0          5
 lodi  0          7
 chki  1         20
 deci          1
 ixa           1
 indc          0
 ldcc '0'
 geqc
i 2380
 loda  0          5
 lodi  0          7
 chki  1         20
 deci          1
 ixa           1
 indc          0
 ldcc '9'
 leqc
 and
 fjp       l 102
i 2390
 lodi  0          6
 ldci           1
 adi
 stri  0          6
 ujp       l  97
l 102
 ujp       l  96
l  97
 lodi  0          7
 ldci           1
 adi
 stri  0          7
i 2400
 lodi  0          7
 ldci          20
 grti
 fjp       l 103
 ujp       l  98
l 103
 loda  0          5
 lodi  0          7
 chki  1         20
 deci          1
 ixa           1
i 2410
 indc          0
 ldcc '0'
 geqc
 loda  0          5
 lodi  0          7
 chki  1         20
 deci          1
 ixa           1
 indc          0
 ldcc '9'
i 2420
 leqc
 and
 fjp       l 104
 ujp       l  97
l 104
 ujp       l  96
l  98
 lodi  0          6
 stri  0          0
 reti
l  99=          8
l 100=          8
l 105
 ent   1   l 106
 ent   2   l 107
i 2430
 lca'sparse integer labels                                                                                                                                                                                   '
 ldci          21
 ldci          21
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi         12
 ldci          10
i 2440
 stri  0         57
l 108
 ldoi         12
 lodi  0         57
 leqi
 fjp       l 109
 lao          35
 ldoi         12
 ldci           1
 adi
 chki  1         22
i 2450
 deci          1
 ixa           1
 ldoi         12
 stoi
 ldoi         12
 inci          1
 sroi         12
 ujp       l 108
l 109
 lao          35
 ldci          12
i 2460
 chki  1         22
 deci          1
 ixa           1
 ldci         500
 ngi
 stoi
 lao          35
 ldci          13
 chki  1         22
 deci          1
i 2470
 ixa           1
 ldci           7
 ngi
 stoi
 lao          35
 ldci          14
 chki  1         22
 deci          1
 ixa           1
 ldci           6
i 2480
 ngi
 stoi
 lao          35
 ldci          15
 chki  1         22
 deci          1
 ixa           1
 ldci         100
 stoi
 lao          35
i 2490
 ldci          16
 chki  1         22
 deci          1
 ixa           1
 ldci         499
 stoi
 ldci           1
 sroi         12
 ldci          16
 stri  0         57
l 110
i 2500
 ldoi         12
 lodi  0         57
 leqi
 fjp       l 111
 lao          35
 ldoi         12
 chki  1         22
 deci          1
 ixa           1
 indi          0
i 2510
 ldci           5
 lda   0       6
 csp         wri
 mst           0
 lao          35
 ldoi         12
 chki  1         22
 deci          1
 ixa           1
 indi          0
i 2520
 cup   1   l   7
 ldci           2
 lda   0       6
 csp         wri
 ldoi         12
 inci          1
 sroi         12
 ujp       l 110
l 111
 lda   0       6
 csp         wln
i 2530
 lca'char labels                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lao          15
 lca'Hi, it's 42 (or 7)!?                                                                                                                                                                                    '
 mov          20
i 2540
 ldci           1
 sroi         12
 ldci          20
 stri  0         57
l 112
 ldoi         12
 lodi  0         57
 leqi
 fjp       l 113
 lao          15
 ldoi         12
i 2550
 chki  1         20
 deci          1
 ixa           1
 indc          0
 ldcc 'A'
 geqc
 lao          15
 ldoi         12
 chki  1         20
 deci          1
i 2560
 ixa           1
 indc          0
 ldcc 'Z'
 leqc
 and
 fjp       l 114
 ldcc 'U'
 ldci           1
 lda   0       6
 csp         wrc
i 2570
 ujp       l 115
l 114
 mst           0
 lao          15
 ldoi         12
 chki  1         20
 deci          1
 ixa           1
 indc          0
 chkc  0        255
 cup   1   l  21
i 2580
 ldci           1
 lda   0       6
 csp         wri
l 115
 ldoi         12
 inci          1
 sroi         12
 ujp       l 112
l 113
 lda   0       6
 csp         wln
 lca'enumeration                                                                                                                                                                                             '
i 2590
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi         14
 ldci           6
 ordi
i 2600
 stri  0         57
l 116
 ldoi         14
 ordi
 lodi  0         57
 leqi
 fjp       l 117
 mst           0
 ldoi         14
 chki  0          6
 cup   1   l  34
i 2610
 ldci           1
 lda   0       6
 csp         wrc
 ldoi         14
 inci          1
 sroi         14
 ujp       l 116
l 117
 lda   0       6
 csp         wln
 lca'nested cases                                                                                                                                                                                            '
i 2620
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi         12
 ldci           3
 stri  0         57
l 118
i 2630
 ldoi         12
 lodi  0         57
 leqi
 fjp       l 119
 ldci           0
 sroi         11
 ldci           3
 stri  0         58
l 120
 ldoi         11
 lodi  0         58
i 2640
 leqi
 fjp       l 121
 mst           0
 ldoi         12
 ldoi         11
 cup   2   l  47
 ldci           4
 lda   0       6
 csp         wri
 ldoi         11
i 2650
 inci          1
 sroi         11
 ujp       l 120
l 121
 lda   0       6
 csp         wln
 ldoi         12
 inci          1
 sroi         12
 ujp       l 118
l 119
 lca'labels a thousand apart                                                                                                                                                                                 '
i 2660
 ldci          23
 ldci          23
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 mst           0
 ldci           0
 cup   1   l  68
 ldci           4
i 2670
 lda   0       6
 csp         wri
 mst           0
 ldci           1
 cup   1   l  68
 ldci           4
 lda   0       6
 csp         wri
 mst           0
 ldci         500
i 2680
 cup   1   l  68
 ldci           4
 lda   0       6
 csp         wri
 mst           0
 ldci         998
 cup   1   l  68
 ldci           4
 lda   0       6
 csp         wri
i 2690
 mst           0
 ldci         999
 cup   1   l  68
 ldci           4
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'case inside loops                                                                                                                                                                                       '
 ldci          17
i 2700
 ldci          17
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi         10
 ldci           1
 sroi         12
 ldci          30
i 2710
 stri  0         57
l 122
 ldoi         12
 lodi  0         57
 leqi
 fjp       l 123
 ldoi         12
 ldci           6
 mod
 ujp       l 124
l 126
 ldoi         10
i 2720
 ldci         100
 adi
 sroi         10
 ujp       l 125
l 127
 ldoi         10
 ldci           1
 adi
 sroi         10
 ujp       l 125
l 128
 ldoi         10
i 2730
 ldci          10
 adi
 sroi         10
 ujp       l 125
l 129
 ldoi         10
 ldci           5
 sbi
 sroi         10
 ujp       l 125
l 124
 chki  0          5
i 2740
 ldci           0
 sbi
 xjp       l 130
l 130
 ujp       l 126
 ujp       l 127
 ujp       l 128
 ujp       l 129
 ujp       l 128
 ujp       l 127
l 125
 ldoi         12
i 2750
 inci          1
 sroi         12
 ujp       l 122
l 123
 lca'n =                                                                                                                                                                                                     '
 ldci           3
 ldci           3
 lda   0       6
 csp         wrs
 ldoi         10
 ldci           5
i 2760
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldci           0
 sroi          9
 ldcc 'a'
 sroc         13
 ldcc 'z'
 ordc
i 2770
 stri  0         57
l 131
 ldoc         13
 ordc
 lodi  0         57
 leqc
 fjp       l 132
 ldoc         13
 ordc
 ujp       l 133
l 135
 ldoi          9
i 2780
 ldci        1000
 adi
 sroi          9
 ujp       l 134
l 136
 ldoi          9
 ldci           2
 mpi
 sroi          9
 ujp       l 134
l 137
 ldoi          9
i 2790
 ldci           1
 adi
 sroi          9
 ujp       l 134
l 133
 chki 97        122
 ldci          97
 sbi
 xjp       l 138
l 138
 ujp       l 135
 ujp       l 137
i 2800
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
i 2810
 ujp       l 136
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 137
i 2820
 ujp       l 137
 ujp       l 137
 ujp       l 137
 ujp       l 135
l 134
 ldoc         13
 incc          1
 sroc         13
 ujp       l 131
l 132
 lca'k =                                                                                                                                                                                                     '
 ldci           3
i 2830
 ldci           3
 lda   0       6
 csp         wrs
 ldoi          9
 ldci           5
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 lca'goto                                                                                                                                                                                                    '
i 2840
 ldci           4
 ldci           4
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 ldci           0
 sroi         12
l   3
 ldoi         12
 ldci           1
i 2850
 adi
 sroi         12
 ldoi         12
 ldci           5
 lesi
 fjp       l 139
 ujp       l   3
l 139
 lca'counted to                                                                                                                                                                                              '
 ldci          10
 ldci          10
i 2860
 lda   0       6
 csp         wrs
 ldoi         12
 ldci           2
 lda   0       6
 csp         wri
 lca' with a backward goto                                                                                                                                                                                   '
 ldci          21
 ldci          21
 lda   0       6
i 2870
 csp         wrs
 lda   0       6
 csp         wln
 ujp       l   4
 lca'this line is skipped                                                                                                                                                                                    '
 ldci          20
 ldci          20
 lda   0       6
 csp         wrs
 lda   0       6
i 2880
 csp         wln
l   4
 lca'find:                                                                                                                                                                                                   '
 ldci           5
 ldci           5
 lda   0       6
 csp         wrs
 mst           0
 ldci          49
 cup   1   l  79
 ldci           3
i 2890
 lda   0       6
 csp         wri
 mst           0
 ldci         400
 cup   1   l  79
 ldci           3
 lda   0       6
 csp         wri
 mst           0
 ldci          50
i 2900
 cup   1   l  79
 ldci           3
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 mst           0
 cup   0   l  86
 ldci           0
 sroi         10
i 2910
 ldci           1
 sroi         12
 ldci          10
 stri  0         57
l 140
 ldoi         12
 lodi  0         57
 leqi
 fjp       l 141
 ldci           1
 sroi         11
i 2920
 ldci          10
 stri  0         58
l 142
 ldoi         11
 lodi  0         58
 leqi
 fjp       l 143
 ldoi         10
 ldci           1
 adi
 sroi         10
i 2930
 ldoi         12
 ldoi         11
 mpi
 ldci          42
 equi
 fjp       l 144
 ujp       l   5
l 144
 ldoi         11
 inci          1
 sroi         11
i 2940
 ujp       l 142
l 143
 ldoi         12
 inci          1
 sroi         12
 ujp       l 140
l 141
l   5
 lca'left two loops at                                                                                                                                                                                       '
 ldci          17
 ldci          17
 lda   0       6
 csp         wrs
i 2950
 ldoi         12
 ldci           3
 lda   0       6
 csp         wri
 ldoi         11
 ldci           3
 lda   0       6
 csp         wri
 lca' after                                                                                                                                                                                                  '
 ldci           6
i 2960
 ldci           6
 lda   0       6
 csp         wrs
 ldoi         10
 ldci           4
 lda   0       6
 csp         wri
 lca' steps                                                                                                                                                                                                  '
 ldci           6
 ldci           6
i 2970
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 lao          15
 lca'a1 b22 333 c 4444 x5                                                                                                                                                                                    '
 mov          20
 lca'numbers in [                                                                                                                                                                                            '
 ldci          12
 ldci          12
i 2980
 lda   0       6
 csp         wrs
 lao          15
 ldci          20
 ldci          20
 lda   0       6
 csp         wrs
 lca']:                                                                                                                                                                                                      '
 ldci           2
 ldci           2
i 2990
 lda   0       6
 csp         wrs
 mst           0
 lao          15
 cup   1   l  95
 ldci           2
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
i 3000
 lao          15
 lca'12345678901234567890                                                                                                                                                                                    '
 mov          20
 lca'numbers in [                                                                                                                                                                                            '
 ldci          12
 ldci          12
 lda   0       6
 csp         wrs
 lao          15
 ldci          20
i 3010
 ldci          20
 lda   0       6
 csp         wrs
 lca']:                                                                                                                                                                                                      '
 ldci           2
 ldci           2
 lda   0       6
 csp         wrs
 mst           0
 lao          15
i 3020
 cup   1   l  95
 ldci           2
 lda   0       6
 csp         wri
 lda   0       6
 csp         wln
 ldoi         10
 ldci           0
 grti
 fjp       l 145
i 3030
 ujp       l   6
l 145
 lca'not reached                                                                                                                                                                                             '
 ldci          11
 ldci          11
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
l   6
 lca'end                                                                                                                                                                                                     '
 ldci           3
i 3040
 ldci           3
 lda   0       6
 csp         wrs
 lda   0       6
 csp         wln
 retp
l 106=         59
l 107=         10
q
i    0
 mst           0
 cup   0   l 105
 stp
q
