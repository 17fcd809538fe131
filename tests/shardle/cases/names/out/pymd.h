/*
 * Defines the switches before declaring x, whose linkage comes from the includer's EXTERN.
 */
#undef TRIP
#undef TRAP
#define STAT
#define INI
#define INIPYM
#define PYM
EXTERN integer x ;
#include "pymcoerce.h"
