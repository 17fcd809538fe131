/* The C side of the translated test programs: the Pascal types, constants
   and standard routines that the translator passes through by name, and the
   two helpers that the write-statement filter calls (Fputs, getint). */
#ifndef SUPPORT_H
#define SUPPORT_H

#include <math.h>
#include <stdio.h>
#include <stdlib.h>

#define HAVE_PROTOTYPES
#define AA(args) args

typedef int integer;
typedef int boolean;
typedef double real;
typedef signed char schar;
typedef unsigned char byte;
typedef FILE *text;

#define true 1
#define false 0
#define input stdin
#define output stdout

#define ord(x) ((integer) (x))
#define chr(x) ((char) (x))
#define odd(x) ((x) & 1)
#define abs(x) ((x) < 0 ? -(x) : (x))
#define trunc(x) ((integer) (x))
/* rounds half to even, as the Pascal compiler does */
#define round(x) ((integer) lrint(x))

/* Pascal's halt, which the translator takes for a procedure without arguments */
#define halt() exit(0)

/* The memory words of the dialect mode: the field names int, lh and rh come
   out as cint, v.LH and v.RH. Inside a routine mem and eqtb are the register
   pointers of its register macro; elsewhere these globals. */
typedef struct { integer RH, LH; } halves;
typedef struct { halves v; integer b0, b1; } twohalves;
typedef struct { twohalves hh; integer cint; } memoryword;
extern memoryword zmem[100], zeqtb[50];
extern memoryword *mem, *eqtb;

#define Fputs(f, s) fputs(s, f)
integer getint(void);

void mainbody(void);

#endif
