#pragma once
#include "platform/text/TextCaseIcu.h"
#include "runtime/Runtime.h"
#include "runtime/testing/RecordingSystemServices.h"
