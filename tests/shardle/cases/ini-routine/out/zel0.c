/* Gives x its values; notini assigns only when INIZEL is undefined. */
#define EXTERN extern
#include "zeld.h"

void
#ifdef HAVE_PROTOTYPES
first ( void ) 
#else
first ( ) 
#endif
{
  x = 1 ;
}
void
#ifdef HAVE_PROTOTYPES
notini ( void ) 
#else
notini ( ) 
#endif
{
#ifndef INIZEL
  x = 4 ;
#endif
}
