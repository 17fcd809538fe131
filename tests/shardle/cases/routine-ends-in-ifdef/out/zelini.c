/* The routine always exists, but its store to x depends on INIZEL. */
#define EXTERN extern
#include "zeld.h"

void
initonly ( ) 
{
#ifdef INIZEL
  x = 2 ;
#endif
}
