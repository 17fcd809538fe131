/*
 * Defines both Zel and Tessel, then declares x through the includer's EXTERN.
 */
#undef TRIP
#undef TRAP
#define STAT
#define INI
#define INIZEL
#define Zel
#define Tessel
EXTERN integer x ;
#include "tesselcoerce.h"
