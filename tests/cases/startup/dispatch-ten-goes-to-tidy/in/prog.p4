10 x
 retp
