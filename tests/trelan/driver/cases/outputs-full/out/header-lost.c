/*
 * An empty routine p, followed by the @error@ line that marks failed output.
 */
#define ABC
#include "null.h"

#include "abc.h"
void 
#ifdef HAVE_PROTOTYPES
p ( void ) 
#else
p ( ) 
#endif
{
  ;
} 
@error@
