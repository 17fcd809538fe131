/* Callers use the macro p, which passes x by address, so x must be an lvalue. */
void zzp AA((r * x,pp y,f h));
#define p(x, y, h) zzp(&(x), (y), (h))
