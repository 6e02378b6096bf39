// A small application over SQLite: a form with a few edits bound to the columns of a table.
//
//   bound_form DATABASE [--check] [--screenshot FILE]
//
// The database is created with one record when the table is missing. With a display the form
// opens in a window; without one it is rendered to FILE (default: DATABASE.png). --check drives the form as a user would, through the form tester: it types a new
// quantity, saves and reads the record back, and exits 1 when the value did not arrive.
#include <cstdio>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/controls/Controls.h"
#include "platform/db/DataSource.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDBCurrEdit.h"
#include "vrqdbrt/VRQNKTDbEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

class TStockForm : public TForm {
 public:
  explicit TStockForm(TComponent* AOwner, const std::string& Database) : TForm(AOwner) {
    SetCaption("Stock");
    SetClientWidth(320);
    SetClientHeight(120);

    // The dataset opens existing databases only; the table is made here when it is missing.
    TSQLiteConnection db;
    db.Open(Database, /*readOnly=*/false, /*create=*/true);
    db.Exec(
        "CREATE TABLE IF NOT EXISTS Items (Id INTEGER PRIMARY KEY, Name VARCHAR(30) NOT NULL,"
        " Qty INTEGER, Price CURRENCY);"
        "INSERT INTO Items (Name, Qty, Price) SELECT 'Hex bolt M6', 120, 0.35"
        " WHERE NOT EXISTS (SELECT 1 FROM Items)");
    db.Close();

    Items = new TSQLiteDataSet(this);
    Items->SetDatabaseName(Database);
    Items->SetTableName("Items");
    Source = new TDataSource(this);
    Source->SetDataSet(Items);

    Name = Bind(new TVRQNKTDbEdit(this), "&Name", "Name", 0);
    Qty = Bind(new TVRQDbIntEdit(this), "&Quantity", "Qty", 1);
    Price = Bind(new TVRQDbCurrencyEdit(this), "&Price", "Price", 2);
    Items->Open();
  }

  TSQLiteDataSet* Items;
  TDataSource* Source;
  TVRQNKTDbEdit* Name;
  TVRQDbIntEdit* Qty;
  TVRQDbCurrencyEdit* Price;

 private:
  // An edit on row `row` bound to `field`, with its caption on the left.
  template <class E>
  E* Bind(E* edit, const std::string& caption, const std::string& field, int row) {
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->SetBounds(12, 16 + 32 * row, 80, 21);
    label->SetCaption(caption);
    edit->SetParent(this);
    edit->SetBounds(100, 12 + 32 * row, 200, 21);
    edit->SetDataSource(Source);
    edit->SetDataField(field);
    label->SetFocusControl(edit);
    return edit;
  }
};

// Types a new quantity as a user would and checks that the saved record holds it.
int Check(TStockForm* form) {
  TFormTester t(form);
  t.Focus(form->Qty);
  t.Press(VK_END);
  t.Type("5");       // 120 -> 1205
  t.Tab();           // leaving the edit writes the field
  form->Items->Post();
  form->Items->Close();
  form->Items->Open();
  const int qty = form->Items->FieldByName("Qty")->GetAsInteger();
  std::printf("Qty is now %d\n", qty);
  return qty == 1205 && t.BeepCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string database, screenshot;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check") check = true;
    else if (a == "--screenshot" && i + 1 < argc) screenshot = argv[++i];
    else if (database.empty() && a[0] != '-') database = a;
    else {
      std::fprintf(stderr, "usage: bound_form DATABASE [--check] [--screenshot FILE]\n");
      return 2;
    }
  }
  if (database.empty()) {
    std::fprintf(stderr, "usage: bound_form DATABASE [--check] [--screenshot FILE]\n");
    return 2;
  }
  try {
    const bool window = !check && UseWindowBackendIfAvailable();
    if (!window) UseHeadlessBackend();
    auto* form = new TStockForm(Application, database);
    if (check) return Check(form);
    form->Show();
    if (window) {
      Application->SetMainForm(form);
      Application->Run();
      CloseWindowBackend();
      return 0;
    }
    if (screenshot.empty()) screenshot = database + ".png";
    form->RenderAll();
    form->Buffer()->SaveToFile(screenshot);
    std::printf("Rendered the form to %s\n", screenshot.c_str());
    return 0;
  } catch (const Exception& e) {
    std::fprintf(stderr, "bound_form: %s\n", e.Message().c_str());
    return 1;
  }
}
