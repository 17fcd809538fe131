/*
 * An empty routine p that follows an include of the coercion header.
 */
#include "zelcoerce.h"
void
p ( ) 
{
}
