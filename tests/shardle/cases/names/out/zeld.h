/*
 * Defines Zel and no second program macro, then declares x through EXTERN.
 */
#undef TRIP
#undef TRAP
#define STAT
#define INI
#define INIZEL
#define Zel
EXTERN integer x ;
#include "zelcoerce.h"
