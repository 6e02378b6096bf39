// The data-aware month and day-of-week lists, bound to integer fields: the selected item's
// position (1 to 12, 1 to 7; 0 for none) is the field's value.
//
//   TVRQDBMonthComboBox  the twelve months as numbers, short or long names (MonthFormat).
//   TVRQDBDOWComboBox    the seven days (DOWFormat), Sunday first or, with ISO8601, Monday
//                        first (the number list "1".."7" keeps its order); changing ISO8601
//                        keeps the number, which then selects the day at that position.
//
// The lists fill themselves from the locale's names when they get a parent or are loaded.
// Month / DOW and the name properties read the selection once the list is filled; a setter
// with a value outside the range only redisplays. A field holding a number outside the range
// shows it with nothing selected, and since only the user's choice marks the link, a visit
// never writes over it.
#pragma once
#include <string>

#include "vrqdbrt/VRQNKTDbComboBox.h"

// What the two lists share: a number chosen by position from a generated list.
class TVRQDbNumberedComboBox : public TVRQCustomDbComboBox {
  VRQ_CLASS(TVRQDbNumberedComboBox, TVRQCustomDbComboBox)
 public:
  explicit TVRQDbNumberedComboBox(TComponent* AOwner) : TVRQCustomDbComboBox(AOwner) {}

  // Fills the list in the display form, shows the number and selects it.
  void LoadItems() override;
  // Integer fields only; the name is kept only when the field is one.
  void SetDataField(const std::string& Value) override;
  void DataChange(TObject* Sender) override;
  void UpdateData(TObject* Sender) override;
  // The control text for the number in the display form ("" for 0).
  void DisplayText();

 protected:
  void ActiveChange(TObject* Sender) override;
  // The number: the selection once the list is filled, else the one stored.
  Word Number() const { return FItemsLoaded ? Word(GetItemIndex() + 1) : FNumber; }
  // The same number does nothing; one in range is stored and selected; then, and for one out
  // of range, the text is shown again.
  void SetNumber(Word Value);
  void SetForm(int Value);
  // Fills the list in the form F (0 numbers, 1 short names, 2 long names).
  void FillList(int F);
  virtual int Count() const = 0;
  virtual std::string ItemText(int I, int F) const = 0;
  // The short or long name of a number 1..Count() ("" otherwise).
  virtual std::string NameOf(Word N, bool Long) const = 0;
  Word FNumber = 0;
  int FForm = 2;
};

class TVRQDBMonthComboBox : public TVRQDbNumberedComboBox {
  VRQ_CLASS(TVRQDBMonthComboBox, TVRQDbNumberedComboBox)
 public:
  explicit TVRQDBMonthComboBox(TComponent* AOwner);

  Word GetMonth() const { return Number(); }
  void SetMonth(Word Value) { SetNumber(Value); }
  TVRQMonthFormatType GetMonthFormat() const { return TVRQMonthFormatType(FForm); }
  void SetMonthFormat(TVRQMonthFormatType Value) { SetForm(Value); }
  std::string GetMonthShort() const { return NameOf(Number(), false); }
  void SetMonthShort(const std::string& Value);
  std::string GetMonthLong() const { return NameOf(Number(), true); }
  void SetMonthLong(const std::string& Value) { SetMonthShort(Value); }
  void Months2List() { FillList(emfNumber); }
  void ShortMonths2List() { FillList(emfShort); }
  void LongMonths2List() { FillList(emfLong); }

 protected:
  int Count() const override { return 12; }
  std::string ItemText(int I, int F) const override;
  std::string NameOf(Word N, bool Long) const override;
};

class TVRQDBDOWComboBox : public TVRQDbNumberedComboBox {
  VRQ_CLASS(TVRQDBDOWComboBox, TVRQDbNumberedComboBox)
 public:
  explicit TVRQDBDOWComboBox(TComponent* AOwner);

  bool GetISO8601() const { return FISO8601; }
  void SetISO8601(bool Value);
  Word GetDOW() const { return Number(); }
  void SetDOW(Word Value) { SetNumber(Value); }
  TVRQDOWFormatType GetDOWFormat() const { return TVRQDOWFormatType(FForm); }
  void SetDOWFormat(TVRQDOWFormatType Value) { SetForm(Value); }
  std::string GetDOWShort() const { return NameOf(Number(), false); }
  void SetDOWShort(const std::string& Value);
  std::string GetDOWLong() const { return NameOf(Number(), true); }
  void SetDOWLong(const std::string& Value) { SetDOWShort(Value); }
  void DOWs2List() { FillList(edwNumber); }
  void ShortDOWs2List() { FillList(edwShort); }
  void LongDOWs2List() { FillList(edwLong); }

 protected:
  int Count() const override { return 7; }
  std::string ItemText(int I, int F) const override;
  std::string NameOf(Word N, bool Long) const override;

 private:
  bool FISO8601 = false;
};
