// The spin edit suites' data on the one rig of the data-aware tests.
#pragma once
#include <gtest/gtest.h>

#include "tests/vrqdbrt/EditRig.h"

// Fields: Qty integer, Weight float, Yr, Mon, Day integers. Records: 42, 2.5, 1999, 12, 1, then
// one with every field null.
class SpinRig : public EditRig {
 protected:
  SpinRig()
      : EditRig({.Fields = {{"Qty", ftInteger},
                            {"Weight", ftFloat},
                            {"Yr", ftInteger},
                            {"Mon", ftInteger},
                            {"Day", ftInteger}},
                 .Records = {{"42", "2.5", "1999", "12", "1"}, {"", "", "", "", ""}}},
                true) {}
};
