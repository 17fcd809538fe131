/* Declares the parameterless p; AA must already be defined by the includer. */
void p AA((void));
