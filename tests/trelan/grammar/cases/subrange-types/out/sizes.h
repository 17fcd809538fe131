/* Declares p, which has no parameters and so needs no call macro. */
void p AA((void));
