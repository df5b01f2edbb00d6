l   3
 chki-50         50
 chki10000000   20000000
 chki-2000000000-1000000000
 chki  1         10
 ldcr  1.0e-6     
 cup1000   l  12
 retp
