// The suite's message boxes, shown through the application's message box (recorded by the
// headless backend): ErrorMsg for input the user has to correct, WarningMsg for refusals in the
// designer. Both have an OK button only and return when it is pressed.
#pragma once
#include <string>

// Caption "Error", the error icon.
void ErrorMsg(const std::string& Msg);
// Caption "Warning", the warning icon.
void WarningMsg(const std::string& Msg);
