/*
 * Defines both Zel and Vorna, then declares x through the includer's EXTERN.
 */
#undef TRIP
#undef TRAP
#define STAT
#define INI
#define INIZEL
#define Zel
#define Vorna
EXTERN integer x ;
#include "vornacoerce.h"
