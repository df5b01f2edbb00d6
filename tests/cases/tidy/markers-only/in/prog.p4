i    3
   
i    3
