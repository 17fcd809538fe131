#undef TRIP
#undef TRAP
#define STAT
#define INI
