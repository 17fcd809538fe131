/*
 * Declarations for the test program; Fputs takes the stream first, unlike fputs.
 */
#include <stdio.h>
#define Fputs(f, s) fputs(s, f)
#define Xchr(c) xchr[c]
extern FILE *f;
extern long n;
extern int k;
extern char xchr[256];
extern unsigned char buffer[500];
extern const char *versionstring;
extern int getint(void);
