/* Pairs each routine with a _regmem macro that declares register copies of the mem and eqtb
   pointers, or expands to nothing. */
void hpack AA((void));
#define hpack_regmem
void usemem AA((void));
#define usemem_regmem register memoryword *mem=zmem;
integer zboth AA((integer x));
#define both(x) zboth((integer) (x))
#define both_regmem register memoryword *mem=zmem, *eqtb=zeqtb;
void useeqtb AA((void));
#define useeqtb_regmem register memoryword *eqtb=zeqtb;
void neither AA((void));
#define neither_regmem
