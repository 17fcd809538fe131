/* The macro p takes the address of k, so callers must pass a variable. */
void zzp AA((integer * k));
#define p(k) zzp((integer *) &(k))
integer f AA((void));
