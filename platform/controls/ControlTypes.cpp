#include "platform/controls/ControlTypes.h"

#include "platform/rtl/Strings.h"

namespace {

struct TIdentName {
  int64_t Value;
  const char* Name;
};

constexpr TIdentName kCursorNames[] = {
    {crDefault, "crDefault"},     {crNone, "crNone"},         {crArrow, "crArrow"},
    {crCross, "crCross"},         {crIBeam, "crIBeam"},       {crSizeNESW, "crSizeNESW"},
    {crSizeNS, "crSizeNS"},       {crSizeNWSE, "crSizeNWSE"}, {crSizeWE, "crSizeWE"},
    {crUpArrow, "crUpArrow"},     {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
    {crNoDrop, "crNoDrop"},       {crHSplit, "crHSplit"},     {crVSplit, "crVSplit"},
    {crMultiDrag, "crMultiDrag"}, {crSQLWait, "crSQLWait"},   {crNo, "crNo"},
    {crAppStart, "crAppStart"},   {crHelp, "crHelp"},         {crHandPoint, "crHandPoint"},
    {crSizeAll, "crSizeAll"},
};

constexpr TIdentName kModalResultNames[] = {
    {mrNone, "mrNone"},   {mrOk, "mrOk"},         {mrCancel, "mrCancel"},
    {mrAbort, "mrAbort"}, {mrRetry, "mrRetry"},   {mrIgnore, "mrIgnore"},
    {mrYes, "mrYes"},     {mrNo, "mrNo"},         {mrAll, "mrAll"},
    {mrNoToAll, "mrNoToAll"}, {mrYesToAll, "mrYesToAll"},
};

template <size_t N>
bool ToIdent(const TIdentName (&Names)[N], int64_t Value, std::string& Ident) {
  for (const TIdentName& n : Names)
    if (n.Value == Value) {
      Ident = n.Name;
      return true;
    }
  return false;
}

template <size_t N>
bool FromIdent(const TIdentName (&Names)[N], const std::string& Ident, int64_t& Value) {
  for (const TIdentName& n : Names)
    if (SameText(Ident, n.Name)) {
      Value = n.Value;
      return true;
    }
  return false;
}

}  // namespace

bool CursorToIdent(int64_t Cursor, std::string& Ident) { return ToIdent(kCursorNames, Cursor, Ident); }

bool IdentToCursor(const std::string& Ident, int64_t& Cursor) {
  return FromIdent(kCursorNames, Ident, Cursor);
}

void GetCursorValues(const std::function<void(const std::string&)>& Proc) {
  for (const TIdentName& n : kCursorNames) Proc(n.Name);
}

bool ModalResultToIdent(int64_t Result, std::string& Ident) {
  return ToIdent(kModalResultNames, Result, Ident);
}

bool IdentToModalResult(const std::string& Ident, int64_t& Result) {
  return FromIdent(kModalResultNames, Ident, Result);
}

void GetModalResultValues(const std::function<void(const std::string&)>& Proc) {
  for (const TIdentName& n : kModalResultNames) Proc(n.Name);
}
