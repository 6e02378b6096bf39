#include "core/VRQCustomPanel.h"

VRQ_PUBLISH(TVRQCustomPanel) {}
