// The demo's parts form: a grid of the parts with a filter box over it at the left, the current
// part's labelled data-aware controls at the right (both on one data source), a navigator row
// and a status line.
//
// Keys beyond the controls' own: Ctrl+Home / Ctrl+PgUp / Ctrl+PgDn / Ctrl+End move to the first,
// previous, next and last record; Ctrl+Ins appends, Ctrl+S saves, Ctrl+F finds a part; Esc in a
// field with nothing typed cancels the record's changes. Errors (a refused post, a bad value) show as message
// boxes; the record stays in edit mode with everything typed, and the status line keeps the
// last error until a save or a cancel succeeds. The title shows the record and a '*' while it
// has unsaved changes; closing then asks whether to save them.
#pragma once
#include <string>
#include <vector>

#include "apps/demo/FindPartForm.h"
#include "platform/controls/Controls.h"
#include "platform/db/DataSource.h"
#include "platform/db/DataSet.h"

// The keyboard conventions the demo promises its users, set on the core switches once at
// start-up: Enter acts as Tab, Esc undoes the field (the arrows keep stepping the spin edits).
void UseDemoKeyboardConventions();

class TDBGrid;

class TPartsForm : public TForm {
  VRQ_CLASS(TPartsForm, TForm)
 public:
  explicit TPartsForm(TComponent* AOwner);
  // Unhooks the form's handlers from the data source and the application.
  ~TPartsForm() override;
  // Opens the Parts table of an SQLite file, or of a PostgreSQL server for a
  // "postgresql://..." setting (see IsServerDatabase).
  void OpenDatabase(const std::string& database);

  TDataSet* Parts() const { return FParts; }
  TDataSource* Source() const { return FSource; }
  // The data-aware control bound to a column (nullptr when none).
  TWinControl* EditFor(const std::string& field) const;
  // The drop-down list bound to a column (nullptr when none): the part's status, and the
  // stock-take month and closing day beside their edits, so both show the same value.
  TWinControl* ListFor(const std::string& field) const;
  TLabel* StatusLabel() const { return FStatus; }
  TButton* NavButton(const std::string& caption) const;
  // The label beside a column's control (nullptr when none).
  TLabel* LabelFor(const std::string& field) const;
  // The grid of parts beside the record, on the same data source.
  TDBGrid* Grid() const { return FGrid; }
  // The filter box over the grid (Enter applies its expression, Esc empties it) and the line
  // under it: an example, or why the last text was refused.
  TEdit* FilterBox() const { return FFilter; }
  TLabel* FilterNote() const { return FFilterNote; }

  // Navigator actions (also bound to the buttons).
  void FirstClick(TObject*);
  void PriorClick(TObject*);
  void NextClick(TObject*);
  void LastClick(TObject*);
  void NewClick(TObject*);
  void DeleteClick(TObject*);
  void SaveClick(TObject*);
  void CancelClick(TObject*);
  // The find dialog (Ctrl+F): a part by its number or description.
  void FindClick(TObject*);

 private:
  struct Bound {
    std::string field;
    TWinControl* control;
    std::string label = {};  // what the user reads beside it
    TLabel* caption = nullptr;
    std::string captionText = {};  // the label's caption without the required marker
  };
  // The user's words for a write the database refused on a constraint of one field (naming it
  // by its label, the database's text kept as a detail), and that field; other errors as they
  // are, and no field.
  std::string Explain(const std::string& Message, TField*& AtFault) const;
  // A labelled, bound edit in the next row of the left column, or, with SideRow, in that row
  // of the narrower column at the right (beside the short number edits).
  void AddRow(const std::string& caption, const std::string& field, TWinControl* edit, int width,
              int SideRow = -1);
  // A drop-down list on the row of the control bound to `beside`, right of it (after a label
  // when `caption` is not empty), bound to `field`.
  void AddList(const std::string& beside, const std::string& caption, const std::string& field,
               TWinControl* list, int width);
  void BuildBrowser();
  bool FindPart(const TFindRequest& Request);
  void FilterKeyDown(TObject*, Word& Key, TShiftState Shift);
  void ApplyFilter();
  void ShowFilterNote(const std::string& Error);
  void AddButton(const std::string& caption, const std::string& hint,
                 void (TPartsForm::*handler)(TObject*), int& x);
  void UpdateStatus();
  std::vector<Bound> FLists;
  // The navigator's buttons as the record allows: no moving past the ends, saving and
  // cancelling only while editing.
  void UpdateButtons();
  // The dataset's events the form follows (again after OpenDatabase changes the store).
  void HookDataSet();
  // The part being edited has unsaved changes: asks to save them (a refused save keeps them),
  // discard them or stay. True when the form may go on (close).
  bool SaveOrDiscard();
  void FormCloseQuery(TObject*, bool& CanClose);
  void FormKeyDown(TObject*, Word& Key, TShiftState Shift);
  void FormKeyUp(TObject*, Word& Key, TShiftState Shift);
  void ShowError(TObject*, Exception& E);

  TDataSet* FParts = nullptr;
  TDataSource* FSource = nullptr;
  TPanel* FBrowse = nullptr;  // the grid at the left
  TPanel* FRecord = nullptr;  // the record's fields at the right
  TDBGrid* FGrid = nullptr;
  TEdit* FFilter = nullptr;
  TLabel* FFilterNote = nullptr;
  TFindRequest FLastFind;
  TPanel* FNavigator = nullptr;
  TPanel* FStatusPanel = nullptr;
  TLabel* FStatus = nullptr;
  std::vector<Bound> FBound;
  std::vector<TButton*> FButtons;
  std::string FLastError;
  int FNextRow = 0;
  bool FEscUsed = false;  // the last Esc cancelled the record
};
