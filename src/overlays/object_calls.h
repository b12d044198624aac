// The calls with which the current object draws itself, in its passes, with the live level of
// detail and angles. Long blocks are shortened after their first vertex, arrays to a name and
// shape.
#pragma once

#include "overlays/call_text.h"

CallLines objectCalls();
