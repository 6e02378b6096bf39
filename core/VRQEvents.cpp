#include "core/VRQEvents.h"

// The designer shows event types by name.
VRQ_EVENT_NAME(TVRQExitStartEvent);
VRQ_EVENT_NAME(TVRQBoundsValidationEvent);
VRQ_EVENT_NAME(TVRQConvertErrorEvent);
VRQ_EVENT_NAME(TVRQCalcEvent);
