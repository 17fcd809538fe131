/* Stores 2 in x, then 3 when INIZEL is defined, so the later store wins. */
#define EXTERN extern
#include "zeld.h"

void
#ifdef HAVE_PROTOTYPES
initprim ( void ) 
#else
initprim ( ) 
#endif
{
  x = 2 ;
#ifdef INIZEL
  x = 3 ;
#endif /* INIZEL */
}
