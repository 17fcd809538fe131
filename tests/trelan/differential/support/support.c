/* The entry of a translated test program and the integer reader that the
   write-statement filter puts in place of read ( input , x ). */
#include "support.h"

memoryword zmem[100], zeqtb[50];
memoryword *mem = zmem, *eqtb = zeqtb;

integer getint(void) {
  long n = 0;
  if (scanf("%ld", &n) != 1) n = 0;
  return (integer) n;
}

int main(void) {
  mainbody();
  return 0;
}
