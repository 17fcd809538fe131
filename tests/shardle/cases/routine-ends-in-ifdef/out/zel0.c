/* The whole routine, heading included, exists only when STAT is defined. */
#define EXTERN extern
#include "zeld.h"

#ifdef STAT
void
statonly ( ) 
{
  x = 1 ;
}
#endif /* STAT */
