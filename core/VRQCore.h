// The suite's core run-time: everything the run-time library and the design-time plug-in call.
#pragma once
#include "core/VRQCurrency.h"
#include "core/VRQDates.h"
#include "core/VRQEvents.h"
#include "core/VRQGlobals.h"
#include "core/VRQNumbers.h"
#include "core/VRQTimeZones.h"
#include "core/VRQTypes.h"
