#include <unicode/locid.h>
