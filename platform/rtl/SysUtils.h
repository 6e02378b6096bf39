// String, number and date utilities of the run-time library. Strings are Windows-1252.
// The umbrella header: the routines live in Strings.h, Numbers.h and DateTime.h.
#pragma once
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Locale.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/Types.h"
