/* Routines with parameters get a z-prefixed prototype and a plain-named macro that casts integers
   and takes addresses for pointer parameters. */
void p AA((void));
void zq AA((integer a,integer b));
#define q(a, b) zq((integer) (a), (integer) (b))
void zzr AA((integer * a));
#define r(a) zzr((integer *) &(a))
void zs AA((vec v,alias w));
#define s(v, w) zs((v), (w))
void zzt AA((rec x,rec * y));
#define t(x, y) zzt((x), &(y))
boolean zf AA((integer x));
#define f(x) zf((integer) (x))
integer g AA((void));
