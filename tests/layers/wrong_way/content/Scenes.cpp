#include "content/artwork/Palette.h"
#include "app/Options.h"
#include "platform/text/TextCaseIcu.h"
