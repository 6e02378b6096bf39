#include "tests/vrqdbrt/EditRig.h"

#include "platform/controls/Application.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/rtl/Locale.h"

TRigData EditRig::EditData() {
  return {{{"Name", ftString, 20},
           {"Code", ftString, 10, true},
           {"Qty", ftInteger},
           {"Price", ftFloat},
           {"Born", ftDate}},
          {{"Alice", "A1", "5", "1.5", ""}, {"", "B2", "6", "2.5", ""}},
          "RigForm",
          "Data",
          "Source"};
}

EditRig::EditRig(TRigData Data, bool WithOther) : FData(std::move(Data)), FWithOther(WithOther) {}

void EditRig::SetUp() {
  SetUSLocale();
  Form = Tester.Form();
  if (!FData.FormName.empty()) Form->SetName(FData.FormName);
  Data = new TMemDataSet(Form);
  Data->SetName(FData.DataName);
  for (const auto& f : FData.Fields) Data->FieldDefs().Add(f.Name, f.Type, f.Size, f.Required);
  Data->Open();
  for (const auto& r : FData.Records) Data->AppendRecord(r);
  Data->First();
  Source = new TDataSource(Form);
  Source->SetName(FData.SourceName);
  Source->SetDataSet(Data);
  if (FWithOther) Other = Tester.Create<TEdit>(300, 8, 80, 21);
}

void EditRig::TearDown() {
  Application->ClearHandledExceptions();
  SetUSLocale();
}

void EditRig::Store(const std::string& field, const std::string& value) {
  Data->Cancel();
  Data->First();
  Data->Edit();
  F(field)->SetAsString(value);
  Data->Post();
}

void EditRig::Enter(TWinControl* c, const std::string& text) {
  Tester.Focus(Other);
  Tester.Focus(c);
  Tester.Type(text);
  Tester.Focus(Other);
}

TSQLiteDataSet* EditRig::OpenSQLite(const std::vector<std::string>& sql, const std::string& table,
                                    TDataSource*& source, const std::string& database) {
  auto* db = new TSQLiteDataSet(Form);
  db->SetDatabaseName(database);
  for (const std::string& s : sql) db->ExecSQL(s);
  db->SetTableName(table);
  db->Open();
  source = new TDataSource(Form);
  source->SetDataSet(db);
  return db;
}

void EditRig::Focus(TWinControl* c) { Tester.Focus(c); }
void EditRig::Type(const std::string& text) { Tester.Type(text); }
void EditRig::Char(char c) { Tester.KeyPress(c); }
void EditRig::Key(Word key, TShiftState shift) { Tester.Press(key, shift); }
void EditRig::Tab(bool back) { Tester.Tab(back); }
TWinControl* EditRig::Focused() const { return Tester.Focused(); }
int EditRig::Beeps() const { return Tester.BeepCount(); }

std::vector<std::string> EditRig::Messages() const {
  std::vector<std::string> texts;
  for (const auto& box : Tester.MessageBoxes()) texts.push_back(box.Text);
  return texts;
}

std::vector<std::string> EditRig::HandledMessages() const {
  std::vector<std::string> texts;
  for (const auto& e : Tester.HandledExceptions()) texts.push_back(e.Message);
  return texts;
}

void EditRig::MouseIn(TControl* c) { Tester.MouseEnter(c); }
void EditRig::MouseOut() { Tester.MouseLeave(); }

TColor EditRig::WindowPixel(TControl* c, int x, int y) {
  Tester.Render();
  return Tester.PixelOf(c, x, y);
}
