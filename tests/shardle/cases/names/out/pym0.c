/* An empty main; defining EXTERN as extern leaves x a mere declaration. */
#define EXTERN extern
#include "pymd.h"

void
main ( ) 
{
}
