/*
 * Shared declarations for the routines beside it: EXTERN must be defined before inclusion, since
 * it decides how x and r are declared.
 */
#undef TRIP
#undef TRAP
#define STAT
#define INI
#define INIZEL
#define Zel
#define ZEL
#include "zel.h"
/* 10 20 */
#define maxhalfword ( 65535L ) 
typedef unsigned char ASCIIcode ;
typedef struct {
  integer a, b ;
} twohalves ;
EXTERN integer x ;
EXTERN struct {
  boolean c ;
} r ;

#include "zelcoerce.h"
