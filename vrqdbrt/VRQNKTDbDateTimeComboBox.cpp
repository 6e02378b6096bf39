#include "vrqdbrt/VRQNKTDbDateTimeComboBox.h"

#include "core/VRQDateParts.h"
#include "core/VRQDates.h"
#include "core/VRQNumbers.h"
#include "platform/rtl/DateTime.h"

namespace {

const char* const kIntegerOnly = "Only Integer type Fields permitted.";

}  // namespace

// ---- TVRQDbNumberedComboBox -----------------------------------------------------------------

void TVRQDbNumberedComboBox::FillList(int F) {
  if (F < 0 || F > 2) return;
  TStrings* L = GetItems();
  L->BeginUpdate();
  L->Clear();
  for (int I = 0; I < Count(); ++I) L->Add(ItemText(I, F));
  L->EndUpdate();
}

void TVRQDbNumberedComboBox::LoadItems() {
  // A list already filled keeps the user's choice through a refill.
  if (FItemsLoaded && GetItems()->Count() == Count()) FNumber = Number();
  FillList(FForm);
  DisplayText();
  SetItemIndex(int(FNumber) - 1);
}

void TVRQDbNumberedComboBox::DisplayText() {
  switch (FForm) {
    case 1: SetText(NameOf(FNumber, false)); break;
    case 2: SetText(NameOf(FNumber, true)); break;
    default: SetText(FNumber ? Int2EStr(FNumber) : std::string()); break;
  }
}

void TVRQDbNumberedComboBox::SetNumber(Word Value) {
  // The number is the selection once the list is filled: compare with what is shown.
  if (FItemsLoaded) FNumber = Number();
  if (Value == FNumber) return;
  if (Value <= Count()) {
    FNumber = Value;
    SetItemIndex(int(Value) - 1);
  }
  DisplayText();
}

void TVRQDbNumberedComboBox::SetForm(int Value) {
  if (FForm == Value) return;
  FForm = Value;
  if (FItemsLoaded)
    LoadItems();
  else
    DisplayText();
}

void TVRQDbNumberedComboBox::SetDataField(const std::string& Value) {
  if (FDataLink->GetActive() && !Value.empty() && !IsIntegerField(Value))
    throw EInvalidFieldType(kIntegerOnly);
  FDataLink->SetFieldName(Value);
}

void TVRQDbNumberedComboBox::ActiveChange(TObject*) {
  const std::string Name = FDataLink->GetFieldName();
  if (FDataLink->GetActive() && !Name.empty() && !IsIntegerField(Name))
    throw EInvalidFieldType(kIntegerOnly);
}

void TVRQDbNumberedComboBox::DataChange(TObject*) {
  TField* F = GetField();
  if (!F) {
    SetText(ComponentState().Contains(csDesigning) ? GetName() : std::string());
    return;
  }
  const int64_t V = F->IsNull() ? 0 : F->GetAsLargeInt();
  if (V >= 0 && V <= Count() && !F->GetForeignText()) {
    // Shown afresh also when the number is the same: the previous record may have shown a
    // number the list does not hold.
    FNumber = Word(V);
    SetItemIndex(int(V) - 1);
    DisplayText();
  } else {
    // A number the list does not hold, or stored text that is no number: nothing is selected
    // and the field's text is shown; only a choice of the user marks the link, so passing
    // through keeps the value.
    FNumber = 0;
    SetItemIndex(-1);
    SetText(F->GetText());
  }
}

void TVRQDbNumberedComboBox::UpdateData(TObject*) {
  if (TField* F = GetField()) F->SetAsInteger(GetItemIndex() + 1);
}

// ---- TVRQDBMonthComboBox --------------------------------------------------------------------

TVRQDBMonthComboBox::TVRQDBMonthComboBox(TComponent* AOwner) : TVRQDbNumberedComboBox(AOwner) {
  FNumber = ThisMonth();
  FForm = emfLong;
}

std::string TVRQDBMonthComboBox::ItemText(int I, int F) const { return VRQMonthItemText(I, F); }

std::string TVRQDBMonthComboBox::NameOf(Word N, bool Long) const { return VRQMonthName(N, Long); }

void TVRQDBMonthComboBox::SetMonthShort(const std::string& Value) {
  SetMonth(Word(MonthName2Month(Value)));
}

// ---- TVRQDBDOWComboBox ----------------------------------------------------------------------

TVRQDBDOWComboBox::TVRQDBDOWComboBox(TComponent* AOwner) : TVRQDbNumberedComboBox(AOwner) {
  FNumber = Word(DayOfWeek(Date()));
  FForm = edwLong;
  FISO8601 = false;
}

std::string TVRQDBDOWComboBox::ItemText(int I, int F) const {
  return VRQDayItemText(I, F, FISO8601);
}

std::string TVRQDBDOWComboBox::NameOf(Word N, bool Long) const {
  if (N < 1 || N > 7) return {};
  return VRQDayName(FISO8601 ? ISODOW2DOW(N) : N, Long);
}

void TVRQDBDOWComboBox::SetDOWShort(const std::string& Value) {
  const int D = DayName2DOW(Value);
  SetDOW(Word(D && FISO8601 ? DOW2ISODOW(D) : D));
}

void TVRQDBDOWComboBox::SetISO8601(bool Value) {
  if (FISO8601 == Value) return;
  // The number stays (LoadItems keeps it): it selects the day at the same position of the new
  // order.
  FISO8601 = Value;
  LoadItems();
}

// ---- published properties -------------------------------------------------------------------

VRQ_PUBLISH(TVRQDbNumberedComboBox) {}

VRQ_PUBLISH(TVRQDBMonthComboBox) {
  using C = TVRQDBMonthComboBox;
  // The number before the display form, as a form file gives them.
  p.Prop("Month", &C::GetMonth, &C::SetMonth).NoDefault();
  p.Prop("MonthFormat", &C::GetMonthFormat, &C::SetMonthFormat).Default(emfLong);
  p.Prop("MonthShort", &C::GetMonthShort, &C::SetMonthShort).Stored(false);
  p.Prop("MonthLong", &C::GetMonthLong, &C::SetMonthLong).Stored(false);
  VRQPublishDbComboStd<C>(p, false);
}

VRQ_PUBLISH(TVRQDBDOWComboBox) {
  using C = TVRQDBDOWComboBox;
  // The numbering before the day, so that a stored day is taken in the numbering it was
  // written in.
  p.Prop("ISO8601", &C::GetISO8601, &C::SetISO8601).Default(false);
  p.Prop("DOW", &C::GetDOW, &C::SetDOW).NoDefault();
  p.Prop("DOWFormat", &C::GetDOWFormat, &C::SetDOWFormat).Default(edwLong);
  p.Prop("DOWShort", &C::GetDOWShort, &C::SetDOWShort).Stored(false);
  p.Prop("DOWLong", &C::GetDOWLong, &C::SetDOWLong).Stored(false);
  VRQPublishDbComboStd<C>(p, false);
}
