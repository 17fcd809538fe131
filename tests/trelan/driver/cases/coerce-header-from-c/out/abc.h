/* Prototype of p; the doubled parentheses hand AA the whole parameter list as one argument. */
void p AA((void));
