#include "runtime/testing/TestRuntime.h"
#include "platform/text/TextCaseIcu.h"
#include <thread>
