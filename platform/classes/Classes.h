// The component model in one include: objects, class information and registry, type
// information, events, TPersistent, TComponent, published properties, string lists, messages.
#pragma once
#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/classes/FormFile.h"
#include "platform/classes/Messages.h"
#include "platform/classes/Object.h"
#include "platform/classes/Persistent.h"
#include "platform/classes/Published.h"
#include "platform/classes/Sets.h"
#include "platform/classes/Strings.h"
#include "platform/classes/TypeInfo.h"
