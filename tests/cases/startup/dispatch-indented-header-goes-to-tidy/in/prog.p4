   ;       File    prog.p4b created from prog.p4a ( 2024-31-12 17:05:09 )
