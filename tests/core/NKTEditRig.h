// A form for the palette's edits: the core switches at their documented initial values, a
// plain edit to move the focus to, and the edits added one under the other.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/testing/FormTester.h"
#include "tests/core/CoreTestSupport.h"

class NKTEditRig : public CoreGlobalsTest {
 protected:
  void SetUp() override {
    CoreGlobalsTest::SetUp();
    Other = Tester.Create<TEdit>(300, 8, 80, 21);
  }
  void TearDown() override {
    VRQEnterAsTab = VRQESCAsUndo = VRQArrowsAsTab = false;
    Application->ClearHandledExceptions();
    CoreGlobalsTest::TearDown();
  }
  template <class E>
  E* Add() {
    return Tester.Create<E>(8, 8 + 30 * Count++, 120, 21);
  }
  // Focus the edit, replace its text by typing, and leave it (also when a refused exit kept
  // the focus in it).
  void Enter(TWinControl* e, const std::string& text) {
    Tester.Focus(e);
    if (auto* edit = dynamic_cast<TCustomEdit*>(e)) edit->SelectAll();
    Tester.Type(text);
    Tester.Focus(Other);
  }
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const auto& box : Tester.MessageBoxes()) texts.push_back(box.Text);
    return texts;
  }
  TFormTester Tester;
  TEdit* Other = nullptr;
  int Count = 0;
};
