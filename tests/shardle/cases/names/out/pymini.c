/* Only pulls in pymd.h, with EXTERN set so that x gets no storage. */
#define EXTERN extern
#include "pymd.h"

