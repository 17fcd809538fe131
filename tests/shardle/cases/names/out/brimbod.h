/*
 * Sets the build switches and declares x; EXTERN and integer must be known beforehand.
 */
#undef TRIP
#undef TRAP
#define STAT
#define INI
#define INIZEL
#define Zel
#define Brimbo
EXTERN integer x ;
#include "brimbocoerce.h"
