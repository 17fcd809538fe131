/*
 * Switches first, then x, then the coercion header; the includer supplies EXTERN.
 */
#undef TRIP
#undef TRAP
#define STAT
#define INI
#define INIQOF
#define QOF
EXTERN integer x ;
#include "qofcoerce.h"
