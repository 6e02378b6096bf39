// A small application whose form comes from a form file made in the designer: the file holds
// the dataset, its data source and the bound edits; the program only says where the data is.
//
//   form_file FORMFILE DATABASE [--check] [--screenshot FILE]
//
// The table is created with one record when it is missing. With a display the form opens in a
// window; without one it is rendered to FILE (default: DATABASE.png). --check reads the form
// headlessly, types a visit count through the form tester, saves and reads it back, and exits 1
// when the value did not arrive.
#include <cstdio>
#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Controls.h"
#include "platform/db/DataSource.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Exceptions.h"
#include "platform/testing/FormTester.h"
#include "vrqdbrt/VRQNKTDbDateTimeEdit.h"
#include "vrqdbrt/VRQNKTDbEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

// The classes the form file names are registered by the libraries that define them; naming one
// of each here keeps the program linked to those libraries.
[[maybe_unused]] const TClassInfo* const kFormClasses[] = {
    &TForm::StaticClass(), &TSQLiteDataSet::StaticClass(), &TDataSource::StaticClass(),
    &TVRQNKTDbEdit::StaticClass(), &TVRQDbDateEdit::StaticClass(), &TVRQDbIntEdit::StaticClass(),
};

template <class T>
T* Find(TComponent* root, const std::string& name) {
  auto* c = dynamic_cast<T*>(root->FindComponent(name));
  if (!c) throw Exception("the form file has no " + name);
  return c;
}

int Check(TCustomForm* form, TSQLiteDataSet* contacts) {
  TFormTester t(form);
  t.Focus(Find<TWinControl>(form, "VisitsEdit"));
  t.Press(VK_HOME, TShiftState{});
  t.Press(VK_END, TShiftState{ssShift});
  t.Type("42");
  t.Tab();
  contacts->Post();
  contacts->Close();
  contacts->Open();
  const int visits = contacts->FieldByName("Visits")->GetAsInteger();
  std::printf("Visits is now %d\n", visits);
  return visits == 42 && t.BeepCount() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string formFile, database, screenshot;
  bool check = false;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--check") check = true;
    else if (a == "--screenshot" && i + 1 < argc) screenshot = argv[++i];
    else if (formFile.empty() && a[0] != '-') formFile = a;
    else if (database.empty() && a[0] != '-') database = a;
    else formFile.clear(), i = argc;
  }
  if (formFile.empty() || database.empty()) {
    std::fprintf(stderr, "usage: form_file FORMFILE DATABASE [--check] [--screenshot FILE]\n");
    return 2;
  }
  try {
    const bool window = !check && UseWindowBackendIfAvailable();
    if (!window) UseHeadlessBackend();
    auto* form = dynamic_cast<TCustomForm*>(ReadComponentFromFile(formFile, nullptr, Application));
    if (!form) throw Exception(formFile + " does not hold a form");
    auto* contacts = Find<TSQLiteDataSet>(form, "Contacts");
    {
      // The dataset opens existing databases only; the table is made here when it is missing.
      TSQLiteConnection db;
      db.Open(database, /*readOnly=*/false, /*create=*/true);
      db.Exec(
          "CREATE TABLE IF NOT EXISTS Contacts (Id INTEGER PRIMARY KEY,"
          " Name VARCHAR(40) NOT NULL, Born DATE, Visits INTEGER);"
          "INSERT INTO Contacts (Name, Born, Visits) SELECT 'Ada Smith', '1990-04-12', 3"
          " WHERE NOT EXISTS (SELECT 1 FROM Contacts)");
    }
    contacts->SetDatabaseName(database);
    contacts->Open();
    if (check) return Check(form, contacts);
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
    std::fprintf(stderr, "form_file: %s\n", e.Message().c_str());
    return 1;
  }
}
