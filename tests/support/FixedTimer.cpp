/*
 * Answers the system's timer call with a constant, so two readings do not differ.
 */
#include "tests/support/FixedTimer.h"

#include "tests/support/SystemCall.h"

REPLACE_SYSTEM_CALL(DWORD, timeGetTime, 0, ()) { return kFixedTimer; }
