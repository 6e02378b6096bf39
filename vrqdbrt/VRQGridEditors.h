// The suite's edits registered as the data-aware grid's in-place editors (done when the library
// loads; the call only ties a program to it).
#pragma once

bool VRQGridEditorsRegistered();
