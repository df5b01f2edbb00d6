l   3
 ldcc '
 lca'
 lca''
 ldci '
 stp
