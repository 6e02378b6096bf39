// Event types of the suite's data-aware controls (bound callables with an "assigned" test).
#pragma once
#include <string>

#include "core/VRQTypes.h"
#include "platform/classes/Events.h"

// Raised first when the user leaves a validating edit: the text value, which the handler may
// change, and whether bounds validation follows (arrives true; the handler may clear it).
using TVRQExitStartEvent = TEvent<TObject*, std::string&, bool&>;
// A failed bounds check: the text value and which bound was missed.
using TVRQBoundsValidationEvent = TEvent<TObject*, std::string, TVRQBoundsError>;
// A failed conversion of the text on leaving an edit: the text value.
using TVRQConvertErrorEvent = TEvent<TObject*, std::string>;
// Replaces the calculator of a calculator edit: the value, which the handler may change.
using TVRQCalcEvent = TEvent<TObject*, Extended&>;
