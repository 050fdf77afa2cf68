#include <unicode/unistr.h>
