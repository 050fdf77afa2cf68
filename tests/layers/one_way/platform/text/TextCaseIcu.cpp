#include "platform/text/TextCaseIcu.h"
#include "runtime/services/TextCase.h"
#include <unicode/unistr.h>
