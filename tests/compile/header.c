/* The header stands alone in a C translation unit. */
#include <diag/vwarnx.h>

void (*const warn_routines[])(const char *, va_list) = {vwarnx, _vwarnx};
