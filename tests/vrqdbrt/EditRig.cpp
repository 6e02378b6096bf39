#include "tests/vrqdbrt/EditRig.h"

#include "platform/controls/Application.h"

void EditRig::SetUp() {
  Form = Tester.Form();
  Form->SetName("RigForm");
  Data = new TMemDataSet(Form);
  Data->SetName("Data");
  Data->FieldDefs().Add("Name", ftString, 20);
  Data->FieldDefs().Add("Code", ftString, 10, true);
  Data->FieldDefs().Add("Qty", ftInteger);
  Data->FieldDefs().Add("Price", ftFloat);
  Data->FieldDefs().Add("Born", ftDate);
  Data->Open();
  Data->AppendRecord({"Alice", "A1", "5", "1.5", ""});
  Data->AppendRecord({"", "B2", "6", "2.5", ""});
  Data->First();
  Source = new TDataSource(Form);
  Source->SetName("Source");
  Source->SetDataSet(Data);
}

void EditRig::TearDown() { Application->ClearHandledExceptions(); }

void EditRig::Focus(TWinControl* c) { Tester.Focus(c); }
void EditRig::Type(const std::string& text) { Tester.Type(text); }
void EditRig::Char(char c) { Tester.KeyPress(c); }
void EditRig::Key(Word key, TShiftState shift) { Tester.Press(key, shift); }
void EditRig::Tab(bool back) { Tester.Tab(back); }
TWinControl* EditRig::Focused() const { return Tester.Focused(); }
int EditRig::Beeps() const { return Tester.BeepCount(); }

std::vector<std::string> EditRig::MessageTexts() const {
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
