abcdefg
 ldci 1
abcdefgh
 ldci 2
abcdefghi
 ldci 3
l   1
l   2
 retp
l   3
