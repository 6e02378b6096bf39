#include "apps/demo/PartsForm.h"

#include <cctype>
#include <cstring>
#include <memory>
#include <utility>

#include "apps/demo/DemoDatabase.h"
#include "apps/demo/FindPartForm.h"
#include "core/VRQGlobals.h"
#include "platform/controls/Draw.h"
#include "platform/dbctrls/DBGrid.h"
#include "platform/db/postgres/PgDataSet.h"
#include "platform/db/sqlite/SQLiteDataSet.h"
#include "platform/rtl/Strings.h"

#include "vrqdbrt/VRQNKTDBCalcEdit.h"
#include "vrqdbrt/VRQNKTDBCurrEdit.h"
#include "vrqdbrt/VRQNKTDbCurrCalcEdit.h"
#include "vrqdbrt/VRQNKTDbComboBox.h"
#include "vrqdbrt/VRQNKTDbDateTimeComboBox.h"
#include "vrqdbrt/VRQNKTDbEdit.h"
#include "vrqdbrt/VRQNKTDBSpinEdit.h"
#include "vrqdbrt/VRQNKTDbDateTimeEdit.h"
#include "vrqdbrt/VRQNKTDbDateTimeSpinEdit.h"
#include "vrqdbrt/VRQNKTDbNumEdit.h"

namespace {

constexpr int kLabelLeft = 16;
constexpr int kEditLeft = 150;
constexpr int kRowTop = 52;
constexpr int kRowStep = 30;
// The column at the right, beside the short number edits.
constexpr int kSideLabelLeft = 270;
constexpr int kSideEditLeft = 370;
// The parts' grid and filter box at the left, the record's fields at the right.
constexpr int kBrowseWidth = 440;
constexpr int kRecordWidth = 520;
constexpr int kGridTop = 52;
// A light yellow behind the field that has the focus.
constexpr TColor kFocusColor = static_cast<TColor>(0xCCFFFF);

// The text cut to a width, with an ellipsis where it was cut.
std::string FitWidth(TFont* Font, std::string Text, int Width) {
  if (TextWidthOf(Font, Text) <= Width) return Text;
  const std::string Ellipsis = "\x85";
  while (!Text.empty() && TextWidthOf(Font, Text + Ellipsis) > Width) Text.pop_back();
  return Text + Ellipsis;
}

const char* StateText(TDataSetState s) {
  switch (s) {
    case dsBrowse: return "Browse";
    case dsEdit: return "Edit";
    case dsInsert: return "Insert";
    case dsInactive: return "Closed";
    default: return "";
  }
}

}  // namespace

void UseDemoKeyboardConventions() {
  VRQEnterAsTab = true;
  VRQESCAsUndo = true;
}

VRQ_PUBLISH(TPartsForm) {
  p.Method("FirstClick", &TPartsForm::FirstClick);
  p.Method("PriorClick", &TPartsForm::PriorClick);
  p.Method("NextClick", &TPartsForm::NextClick);
  p.Method("LastClick", &TPartsForm::LastClick);
  p.Method("NewClick", &TPartsForm::NewClick);
  p.Method("DeleteClick", &TPartsForm::DeleteClick);
  p.Method("SaveClick", &TPartsForm::SaveClick);
  p.Method("CancelClick", &TPartsForm::CancelClick);
}

TPartsForm::TPartsForm(TComponent* AOwner) : TForm(AOwner) {
  SetName("PartsForm");
  SetCaption("Parts catalogue");
  SetPosition(poScreenCenter);
  SetBounds(0, 0, kBrowseWidth + kRecordWidth, 744);
  SetKeyPreview(true);
  SetOnKeyDown(TKeyEvent(this, &TPartsForm::FormKeyDown));
  SetOnKeyUp(TKeyEvent(this, &TPartsForm::FormKeyUp));
  SetOnKeyPress([this](TObject*, char& Key) {
    if (Key == 27 && FEscUsed) Key = 0;
    FEscUsed = false;
  });
  SetOnCloseQuery(TCloseQueryEvent(this, &TPartsForm::FormCloseQuery));

  FParts = new TSQLiteDataSet(this);
  FParts->SetName("Parts");
  FSource = new TDataSource(this);
  FSource->SetName("PartsSource");
  FSource->SetDataSet(FParts);
  FSource->SetOnDataChange([this](TObject*, TField*) { UpdateStatus(); });
  FSource->SetOnStateChange([this](TObject*) { UpdateStatus(); });
  HookDataSet();

  // The browser keeps its width; the record's side takes what the window gives.
  FBrowse = new TPanel(this);
  FBrowse->SetParent(this);
  FBrowse->SetBounds(0, 0, kBrowseWidth, GetClientHeight());
  FBrowse->SetAlign(alLeft);
  FBrowse->SetBevelOuter(bvNone);
  FBrowse->SetCaption("");
  FRecord = new TPanel(this);
  FRecord->SetParent(this);
  FRecord->SetAlign(alClient);
  FRecord->SetBevelOuter(bvNone);
  FRecord->SetCaption("");
  FRecord->SetTabOrder(0);  // Tab starts at the record's fields

  auto* title = new TLabel(this);
  title->SetParent(FRecord);
  title->SetBounds(kLabelLeft, 12, 300, 24);
  title->GetFont()->SetHeight(-18);
  title->GetFont()->SetStyle(TFontStyles{fsBold});
  title->SetCaption("Parts catalogue");

  // Text columns are stored without the blanks a user leaves at either end.
  auto text = [this]() {
    auto* e = new TVRQNKTDbEdit(this);
    e->SetTrimLeading(true);
    return e;
  };
  AddRow("Part &no.", "PartNo", text(), 110);
  AddRow("&Description", "Description", text(), 330);
  AddRow("&Supplier", "Supplier", text(), 240);
  // The long texts widen with the window.
  for (const char* wide : {"Description", "Supplier"})
    EditFor(wide)->SetAnchors(TAnchors{akLeft, akTop, akRight});
  auto* onHand = new TVRQDbPosEdit(this);  // a count: no sign key
  onHand->SetShowThousandSeparators(true);
  AddRow("&On hand", "OnHand", onHand, 90);
  auto* adjustment = new TVRQDbIntEdit(this);
  adjustment->SetShowPosSign(true);
  AddRow("Ad&justment", "Adjustment", adjustment, 90);
  auto* weight = new TVRQDbFloatEdit(this);
  weight->SetDecimalPlaces(3);
  AddRow("Unit &weight (kg)", "UnitWeight", weight, 110);
  auto* discount = new TVRQDbPercentEdit(this);  // the column holds a fraction
  discount->SetDecimalPlaces(1);
  discount->SetShowPercent(true);
  AddRow("D&iscount", "Discount", discount, 90);
  auto* tolerance = new TVRQDbSciFloatEdit(this);
  tolerance->SetDecimalPlaces(2);
  AddRow("&Tolerance (m)", "Tolerance", tolerance, 130);
  // Packs are counted and weighed with spin edits: a click or Up/Down steps, PageUp/PageDown
  // step by ten.
  auto* packQty = new TVRQDBIntSpinEdit(this);
  packQty->SetMin(1);
  packQty->SetMax(10000);
  AddRow("Pack &quantity", "PackQty", packQty, 87);
  auto* packWeight = new TVRQDBFloatSpinEdit(this);
  packWeight->SetDecimalPlaces(2);
  packWeight->SetMax(100000);
  packWeight->SetStep(0.5L);
  AddRow("Pac&k weight (kg)", "PackWeight", packWeight, 100);
  AddRow("Model &year", "ModelYear", new TVRQDBYearSpinEdit(this), 87);
  AddRow("&Restock month", "RestockMonth", new TVRQDBMonthSpinEdit(this), 97);
  AddRow("Deli&very day", "DeliveryDay", new TVRQDBDOWSpinEdit(this), 97);
  // Dates, times and date parts typed as text: names may be typed for the month and the day.
  AddRow("Re&ceived", "ReceivedDate", new TVRQDbDateEdit(this), 100);
  AddRow("Delivery ti&me", "DeliveryTime", new TVRQDbTimeEdit(this), 90);
  AddRow("&First made", "FirstYear", new TVRQDbYearEdit(this), 60);
  auto* countMonth = new TVRQDbMonthEdit(this);
  countMonth->SetMonthFormat(emfLong);
  AddRow("Stock-take mont&h", "CountMonth", countMonth, 100);
  auto* closedDay = new TVRQDbDOWEdit(this);
  closedDay->SetDOWFormat(edwLong);
  AddRow("C&losed on", "ClosedDay", closedDay, 100);
  // The list price with the system's currency string; the cost is whole cents in an integer.
  auto* price = new TVRQDbCurrencyEdit(this);
  price->SetFormatType(ecfSystem);
  price->SetShowThousandSeparators(true);
  price->SetColorFontNeg(clRed);
  AddRow("List &price", "Price", price, 110);
  auto* cost = new TVRQDbCurrEdit(this);
  cost->SetColorFontNeg(clRed);
  AddRow("&Unit cost", "Cost", cost, 110);
  // Totals worked out with the calculator (its button or Alt+Down), beside the stock counts:
  // the value of the stock on hand, and the price of a pack as an exact amount. The file keeps what was computed; the
  // form shows it with two decimals.
  auto* stockValue = new TVRQDBCalcEdit(this);
  stockValue->SetDecimalPlaces(2);
  stockValue->SetShowThousandSeparators(true);
  stockValue->SetCalcTitle("Stock value");
  AddRow("Stock valu&e", "StockValue", stockValue, 120, 3);
  auto* bulkPrice = new TVRQDbCurrencyCalcEdit(this);
  bulkPrice->SetFormatType(ecfSystem);
  bulkPrice->SetShowThousandSeparators(true);
  bulkPrice->SetColorFontNeg(clRed);
  bulkPrice->SetCalcTitle("Bulk price");
  AddRow("&Bulk price", "BulkPrice", bulkPrice, 120, 4);
  // Drop-down lists: the part's status from a fixed list, and the stock-take month and the
  // closing day picked from lists bound to the same columns as the edits beside them, so that
  // a change in either shows in the other.
  auto* status = new TVRQDBComboBox(this);
  for (const char* s : kPartStatuses) status->GetItems()->Add(s);
  AddList("PartNo", "St&atus", "Status", status, 120);
  auto* countMonthList = new TVRQDBMonthComboBox(this);
  AddList("CountMonth", "", "CountMonth", countMonthList, 100);
  auto* closedDayList = new TVRQDBDOWComboBox(this);
  AddList("ClosedDay", "", "ClosedDay", closedDayList, 100);
  // Amounts line up on the right, as in a ledger.
  for (TVRQNKTCustomDbEdit* e : std::initializer_list<TVRQNKTCustomDbEdit*>{onHand, adjustment, weight, discount, tolerance, price, cost})
    e->SetAlignment(taRightJustify);

  // The record's own number, shown read-only on the title line.
  auto* idLabel = new TLabel(this);
  idLabel->SetParent(FRecord);
  idLabel->SetBounds(380, 17, 30, 16);
  idLabel->SetCaption("Id");
  auto* id = new TVRQDbIntEdit(this);
  id->SetParent(FRecord);
  id->SetBounds(410, 14, 90, 21);
  id->SetAlignment(taRightJustify);
  SetPropValue(id, "DataSource", FSource->GetName());
  SetStrProp(id, "DataField", "Id");
  id->SetReadOnly(true);
  idLabel->SetFocusControl(id);
  idLabel->SetAnchors(TAnchors{akTop, akRight});
  id->SetAnchors(TAnchors{akTop, akRight});
  FBound.push_back({"Id", id, "Id"});
  // The field being edited stands out: a light focus colour and a flat border that darkens
  // under the focus or the pointer; the read-only field keeps its own colour.
  for (const Bound& b : FBound)
    if (auto* e = dynamic_cast<TVRQNKTCustomDbEdit*>(b.control)) {
      e->SetColorFocus(kFocusColor);
      e->SetColorBorderFocus(clHighlight);
      e->SetColorBorderUnfocus(clBtnShadow);
      e->SetFlat(true);
    }

  FStatusPanel = new TPanel(this);
  FStatusPanel->SetParent(this);
  FStatusPanel->SetBounds(0, 0, 520, 24);
  FStatusPanel->SetAlign(alBottom);
  FStatusPanel->SetBevelOuter(bvLowered);
  FStatusPanel->SetCaption("");
  FStatus = new TLabel(FStatusPanel);
  FStatus->SetParent(FStatusPanel);
  FStatus->SetBounds(8, 4, 490, 16);
  FStatus->SetAutoSize(false);
  FStatus->SetShowAccelChar(false);
  FStatus->SetAnchors(TAnchors{akLeft, akTop, akRight});

  FNavigator = new TPanel(this);
  FNavigator->SetParent(this);
  FNavigator->SetBounds(0, 0, 520, 40);
  FNavigator->SetAlign(alBottom);
  FNavigator->SetBevelOuter(bvNone);
  FNavigator->SetCaption("");
  int x = 12;
  AddButton("|<", "First part (Ctrl+Home)", &TPartsForm::FirstClick, x);
  AddButton("<", "Previous part (Ctrl+PgUp)", &TPartsForm::PriorClick, x);
  AddButton(">", "Next part (Ctrl+PgDn)", &TPartsForm::NextClick, x);
  AddButton(">|", "Last part (Ctrl+End)", &TPartsForm::LastClick, x);
  x += 10;
  AddButton("New", "New part (Ctrl+Ins)", &TPartsForm::NewClick, x);
  AddButton("Delete", "Delete this part", &TPartsForm::DeleteClick, x);
  x += 10;
  AddButton("Save", "Save the changes (Ctrl+S)", &TPartsForm::SaveClick, x);
  AddButton("Cancel", "Drop the changes (Esc)", &TPartsForm::CancelClick, x);
  x += 10;
  AddButton("Find...", "Find a part by its number (Ctrl+F)", &TPartsForm::FindClick, x);
  FNavigator->SetShowHint(true);
  BuildBrowser();

  Application->SetOnException(TExceptionEvent(this, &TPartsForm::ShowError));
  // Every row stays reachable: the window gets no smaller than the form was laid out for.
  GetConstraints()->SetMinWidth(GetWidth());
  GetConstraints()->SetMinHeight(GetHeight());
}

void TPartsForm::AddRow(const std::string& caption, const std::string& field, TWinControl* edit, int width,
                        int SideRow) {
  const bool side = SideRow >= 0;
  const int top = kRowTop + (side ? SideRow : FNextRow++) * kRowStep;
  const int labelLeft = side ? kSideLabelLeft : kLabelLeft;
  const int editLeft = side ? kSideEditLeft : kEditLeft;
  auto* label = new TLabel(this);
  label->SetParent(FRecord);
  label->SetBounds(labelLeft, top + 3, editLeft - labelLeft - 8, 16);
  label->SetCaption(caption);
  label->SetFocusControl(edit);
  edit->SetParent(FRecord);
  edit->SetBounds(editLeft, top, width, 21);
  SetPropValue(edit, "DataSource", FSource->GetName());
  SetStrProp(edit, "DataField", field);
  FBound.push_back({field, edit, StripAccel(caption), label, caption});
}

void TPartsForm::BuildBrowser() {
  // The filter box over the grid: an expression over the columns, applied by Enter.
  auto* filterLabel = new TLabel(this);
  filterLabel->SetParent(FBrowse);
  filterLabel->SetBounds(12, 15, 40, 16);
  filterLabel->SetCaption("Filter");
  FFilter = new TEdit(this);
  FFilter->SetName("FilterBox");
  FFilter->SetParent(FBrowse);
  FFilter->SetBounds(56, 12, kBrowseWidth - 56, 21);
  FFilter->SetText("");
  FFilter->SetOnKeyDown(TKeyEvent(this, &TPartsForm::FilterKeyDown));
  filterLabel->SetFocusControl(FFilter);
  FFilterNote = new TLabel(this);
  FFilterNote->SetParent(FBrowse);
  FFilterNote->SetBounds(56, 35, kBrowseWidth - 56, 14);
  FFilterNote->SetAutoSize(false);
  FFilterNote->SetShowAccelChar(false);
  FFilterNote->GetFont()->SetHeight(-11);
  ShowFilterNote("");

  FGrid = new TDBGrid(this);
  FGrid->SetName("PartsGrid");
  FGrid->SetParent(FBrowse);
  FGrid->SetBounds(12, kGridTop, kBrowseWidth - 12, FBrowse->GetHeight() - kGridTop - 8);
  FGrid->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});
  // What tells parts apart at a glance; the titles are the fields' labels.
  const std::pair<const char*, int> columns[] = {
      {"PartNo", 72}, {"Description", 196}, {"Status", 84}, {"OnHand", 56}};
  for (const auto& [field, width] : columns) {
    TColumn* c = FGrid->Columns().Add();
    c->SetFieldName(field);
    c->SetWidth(width);
    // A status is one of the list's; it is picked there in the record, never typed in a cell.
    c->SetReadOnly(std::string(field) == "Status");
  }
  FGrid->SetDataSource(FSource);
  FGrid->SetHint("Click a title to sort by its column, then type to find a part");
  FGrid->SetShowHint(true);
}

void TPartsForm::ShowFilterNote(const std::string& Error) {
  const bool refused = !Error.empty();
  FFilterNote->SetCaption(FitWidth(FFilterNote->GetFont(),
                                   refused ? Error : "e.g. Status = 'On order' AND OnHand < 100 (Enter applies)",
                                   FFilterNote->GetWidth()));
  FFilterNote->GetFont()->SetColor(refused ? clRed : clGrayText);
}

void TPartsForm::FilterKeyDown(TObject*, Word& Key, TShiftState Shift) {
  if (!Shift.Empty()) return;
  if (Key == VK_RETURN) {
    Key = 0;
    ApplyFilter();
  } else if (Key == VK_ESCAPE && !FFilter->GetText().empty()) {
    Key = 0;  // Esc empties the box and shows every part again
    FFilter->SetText("");
    ApplyFilter();
  }
}

void TPartsForm::ApplyFilter() {
  if (!FParts->GetActive()) return;
  // A pending edit is saved first; a refused save is shown as any other and the filter stays.
  FParts->CheckBrowseMode();
  const std::string text = Trim(FFilter->GetText());
  try {
    if (text.empty()) {
      FParts->SetFiltered(false);
      FParts->SetFilter("");
    } else {
      FParts->SetFilter(text);
      FParts->SetFiltered(true);
    }
  } catch (const EDatabaseError& e) {
    // The text is left for the user to mend; the parts shown do not change.
    ShowFilterNote(e.Message());
    MessageBeep();
    return;
  }
  ShowFilterNote("");
  UpdateStatus();
}

TLabel* TPartsForm::LabelFor(const std::string& field) const {
  for (const auto& b : FBound)
    if (b.field == field) return b.caption;
  return nullptr;
}

void TPartsForm::AddList(const std::string& beside, const std::string& caption,
                         const std::string& field, TWinControl* list, int width) {
  TWinControl* edit = EditFor(beside);
  int left = edit->GetLeft() + edit->GetWidth() + 8;
  if (!caption.empty()) {
    auto* label = new TLabel(this);
    label->SetParent(FRecord);
    label->SetBounds(left + 4, edit->GetTop() + 3, 48, 16);
    label->SetCaption(caption);
    label->SetFocusControl(list);
    left += 56;
  }
  list->SetParent(FRecord);
  list->SetBounds(left, edit->GetTop(), width, 21);
  list->SetTabOrder(edit->GetTabOrder() + 1);  // Tab goes from the edit to the list beside it
  SetPropValue(list, "DataSource", FSource->GetName());
  SetStrProp(list, "DataField", field);
  FLists.push_back({field, list});
}

TWinControl* TPartsForm::ListFor(const std::string& field) const {
  for (const auto& b : FLists)
    if (b.field == field) return b.control;
  return nullptr;
}

void TPartsForm::AddButton(const std::string& caption, const std::string& hint,
                           void (TPartsForm::*handler)(TObject*), int& x) {
  auto* b = new TButton(FNavigator);
  b->SetParent(FNavigator);
  b->SetHint(hint);
  int w = caption.size() <= 2 ? 34 : 64;
  b->SetBounds(x, 8, w, 25);
  b->SetCaption(caption);
  b->SetOnClick(TNotifyEvent(this, handler));
  b->SetTabStop(false);  // Tab walks the fields; the buttons answer clicks and shortcuts
  FButtons.push_back(b);
  x += w + 4;
}

void TPartsForm::HookDataSet() {
  // An error the user has dealt with (the record saved or its changes dropped) leaves the
  // status line.
  auto dealtWith = [this](TDataSet*) {
    FLastError.clear();
    UpdateStatus();
  };
  FParts->SetAfterPost(dealtWith);
  FParts->SetAfterCancel(dealtWith);
}

TPartsForm::~TPartsForm() {
  // The dataset closes while the base class frees it, and the application outlives the form:
  // neither may call back into a form that is already gone.
  FSource->SetOnDataChange({});
  FSource->SetOnStateChange({});
  FParts->SetAfterPost({});
  FParts->SetAfterCancel({});
  if (Application) Application->SetOnException({});
}

void TPartsForm::OpenDatabase(const std::string& database) {
  FParts->Close();
  // Another database starts with every part shown.
  FParts->SetFiltered(false);
  FParts->SetFilter("");
  if (FFilter) {
    FFilter->SetText("");
    ShowFilterNote("");
  }
  bool server = IsServerDatabase(database);
  if (server != (dynamic_cast<TPgDataSet*>(FParts) != nullptr)) {
    // The other kind of store: the same name and data source, so the controls stay bound.
    TDataSet* next = server ? static_cast<TDataSet*>(new TPgDataSet(this)) : new TSQLiteDataSet(this);
    delete FParts;
    FParts = next;
    FParts->SetName("Parts");
    FSource->SetDataSet(FParts);
    HookDataSet();
  }
  if (auto* pg = dynamic_cast<TPgDataSet*>(FParts)) {
    pg->SetConnectionString(database);
    pg->SetTableName("Parts");
  } else {
    auto* lite = static_cast<TSQLiteDataSet*>(FParts);
    lite->SetDatabaseName(database);
    lite->SetTableName("Parts");
  }
  FParts->Open();
  // Messages name a field as the form labels it; a text is never longer than its column, so
  // the edit refuses what the database would cut or refuse.
  for (const Bound& b : FBound) {
    TField* f = FParts->FindField(b.field);
    if (!f) continue;
    f->SetDisplayLabel(b.label);
    // A field the record cannot be saved without is marked beside it.
    if (b.caption) {
      b.caption->SetCaption(b.captionText + (f->GetRequired() ? " *" : ""));
      b.caption->GetFont()->SetStyle(f->GetRequired() ? TFontStyles{fsBold} : TFontStyles{});
    }
    auto* text = dynamic_cast<TVRQNKTDbEdit*>(b.control);
    if (text && f->GetDataType() == ftString && f->GetSize() > 0) text->SetMaxLength(f->GetSize());
  }
  UpdateStatus();
}

std::string TPartsForm::Explain(const std::string& Message, TField*& AtFault) const {
  AtFault = nullptr;
  struct Kind {
    const char* says;
    const char* tell;  // after the label
  } const kinds[] = {
      {"UNIQUE constraint failed: ", " is already used by another part."},
      {"NOT NULL constraint failed: ", " must have a value."},
      {"CHECK constraint failed: ", " is outside the values allowed."},
  };
  for (const Kind& k : kinds) {
    const size_t at = Message.find(k.says);
    if (at == std::string::npos) continue;
    const std::string rest = Message.substr(at + std::strlen(k.says));
    // The first bound column the database names ("Parts.PartNo", or the check's expression).
    const Bound* found = nullptr;
    size_t first = std::string::npos;
    for (const Bound& b : FBound) {
      for (size_t pos = rest.find(b.field); pos != std::string::npos; pos = rest.find(b.field, pos + 1)) {
        auto word = [&](size_t i) { return i < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[i])) || rest[i] == '_'); };
        if ((pos > 0 && word(pos - 1)) || word(pos + b.field.size())) continue;
        if (pos < first) {
          first = pos;
          found = &b;
        }
        break;
      }
    }
    if (!found) return Message;
    AtFault = FParts->FindField(found->field);
    return found->label + k.tell + "\n\nDetail: " + Message;
  }
  // PostgreSQL names the column inside its own sentence: the key of a unique constraint
  // ('Key ("PartNo")=(...) already exists'), the column of a not-null one ('null value in
  // column "PartNo"'), and for a check the constraint, named table_column_check by default.
  struct PgKind {
    const char* says;
    const char* before;  // what precedes the column's name
    const char* tell;
  } const pgKinds[] = {
      {"violates unique constraint", "Key (", kinds[0].tell},
      {"violates not-null constraint", "null value in column ", kinds[1].tell},
      {"violates check constraint ", "violates check constraint ", kinds[2].tell},
  };
  for (const PgKind& k : pgKinds) {
    if (Message.find(k.says) == std::string::npos) continue;
    const size_t at = Message.find(k.before);
    if (at == std::string::npos) break;
    size_t from = at + std::strlen(k.before);
    if (from < Message.size() && Message[from] == '"') ++from;
    const size_t to = Message.find_first_of("\",)", from);
    const std::string name = Message.substr(from, to == std::string::npos ? std::string::npos : to - from);
    // The column itself, or for a check one of the '_'-separated parts of its name.
    std::vector<std::string> parts{name};
    if (std::strstr(k.before, "check")) {
      parts.clear();
      for (size_t p = 0; p <= name.size();) {
        size_t q = name.find('_', p);
        if (q == std::string::npos) q = name.size();
        parts.push_back(name.substr(p, q - p));
        p = q + 1;
      }
    }
    for (const Bound& b : FBound)
      for (const std::string& part : parts)
        if (SameText(part, b.field)) {
          AtFault = FParts->FindField(b.field);
          return b.label + k.tell + "\n\nDetail: " + Message;
        }
    break;
  }
  return Message;
}

TWinControl* TPartsForm::EditFor(const std::string& field) const {
  for (const auto& b : FBound)
    if (b.field == field) return b.control;
  return nullptr;
}

TButton* TPartsForm::NavButton(const std::string& caption) const {
  for (TButton* b : FButtons)
    if (b->GetCaption() == caption) return b;
  return nullptr;
}

void TPartsForm::UpdateStatus() {
  if (!FStatus) return;
  std::string s;
  if (FParts->GetActive()) {
    int n = FParts->GetRecordCount();
    if (FParts->GetState() == dsInsert) s = "New record";
    else if (n == 0) s = "No records";
    else s = "Record " + std::to_string(FParts->GetRecNo()) + " of " + std::to_string(n);
    if (FParts->GetFiltered()) s += " (filtered)";
    s += "   \xB7   ";
    s += StateText(FParts->GetState());
  } else {
    s = "No database open";
  }
  if (!FLastError.empty()) s += "   \xB7   " + FLastError;
  FStatus->SetCaption(FitWidth(FStatus->GetFont(), s, FStatus->GetWidth()));
  // The title names the record and marks unsaved changes.
  std::string title = "Parts catalogue";
  if (FParts->GetActive() && !FParts->IsEmpty() && FParts->GetState() != dsInsert)
    title += " - record " + std::to_string(FParts->GetRecNo());
  else if (FParts->GetState() == dsInsert)
    title += " - new record";
  if (FParts->GetState() == dsEdit || FParts->GetState() == dsInsert) title += " *";
  SetCaption(title);
  UpdateButtons();
}

void TPartsForm::UpdateButtons() {
  const bool active = FParts->GetActive();
  const TDataSetState state = FParts->GetState();
  const bool editing = state == dsEdit || state == dsInsert;
  const int n = active ? FParts->GetRecordCount() : 0;
  const int at = active && state != dsInsert ? FParts->GetRecNo() : 0;
  auto enable = [this](const char* caption, bool on) {
    if (TButton* b = NavButton(caption)) b->SetEnabled(on);
  };
  // A new record is not yet in the order: every move leaves it.
  enable("|<", n > 0 && (state == dsInsert || at > 1));
  enable("<", n > 0 && (state == dsInsert || at > 1));
  enable(">", n > 0 && (state == dsInsert || at < n));
  enable(">|", n > 0 && (state == dsInsert || at < n));
  enable("New", active);
  enable("Delete", n > 0 && state != dsInsert);
  enable("Save", editing);
  enable("Cancel", editing);
}

void TPartsForm::ShowError(TObject*, Exception& E) {
  TField* atFault = nullptr;
  const std::string text = Explain(E.Message(), atFault);
  FLastError = text.substr(0, text.find('\n'));
  UpdateStatus();
  if (text == E.Message()) {
    Application->ShowException(E);
  } else {
    Application->MessageBox(text, "Parts catalogue", MB_OK | MB_ICONERROR);
    if (atFault) atFault->FocusControl();  // the user goes on at the field at fault
  }
}

void TPartsForm::FirstClick(TObject*) { FParts->First(); }

void TPartsForm::FindClick(TObject*) {
  if (!FParts->GetActive()) return;
  // A pending edit is saved first, as before any move; a refused save is shown and the dialog
  // stays shut.
  FParts->CheckBrowseMode();
  std::unique_ptr<TFindPartForm> dialog(
      new TFindPartForm(nullptr, [this](const TFindRequest& r) { return FindPart(r); }));
  dialog->SetRequest(FLastFind);
  dialog->SetFiltered(FParts->GetFiltered());
  dialog->ShowModal();
  FLastFind = dialog->Request();
}

bool TPartsForm::FindPart(const TFindRequest& Request) {
  TLocateOptions options;
  if (!Request.MatchCase) options.Include(loCaseInsensitive);
  if (!Request.WholeValue) options.Include(loPartialKey);
  return FParts->Locate(Request.InDescription ? "Description" : "PartNo", Request.Text, options);
}
void TPartsForm::PriorClick(TObject*) { FParts->Prior(); }
void TPartsForm::NextClick(TObject*) { FParts->Next(); }
void TPartsForm::LastClick(TObject*) { FParts->Last(); }

void TPartsForm::NewClick(TObject*) {
  FParts->Append();
  if (TWinControl* first = EditFor("PartNo")) FocusControl(first);
}

void TPartsForm::DeleteClick(TObject*) {
  if (FParts->IsEmpty()) return;
  TField* no = FParts->FindField("PartNo");
  const std::string what = no && !no->IsNull() ? "part " + no->AsString() : "this part";
  if (Application->MessageBox("Delete " + what + "?", "Parts catalogue", MB_YESNO | MB_ICONQUESTION) == IDYES)
    FParts->Delete();
}

void TPartsForm::SaveClick(TObject*) {
  // Post collects what the bound controls hold before it writes.
  if (FParts->GetState() == dsEdit || FParts->GetState() == dsInsert) FParts->Post();
  FLastError.clear();
  UpdateStatus();
}

void TPartsForm::CancelClick(TObject*) {
  FParts->Cancel();
  FLastError.clear();
  UpdateStatus();
}

bool TPartsForm::SaveOrDiscard() {
  const TDataSetState state = FParts->GetState();
  if (state != dsEdit && state != dsInsert) return true;
  TField* no = FParts->FindField("PartNo");
  const std::string what =
      state == dsInsert ? "the new part" : no && !no->IsNull() ? "part " + no->AsString() : "this part";
  switch (Application->MessageBox("Save the changes to " + what +
                                      "?\n\nYes saves them, No discards them, Cancel goes back to editing.",
                                  "Parts catalogue", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES:
      try {
        SaveClick(this);
      } catch (...) {
        Application->HandleException(this);  // shown; the typing stays for another try
        return false;
      }
      return true;
    case IDNO:
      CancelClick(this);
      return true;
    default:
      return false;
  }
}

void TPartsForm::FormCloseQuery(TObject*, bool& CanClose) { CanClose = SaveOrDiscard(); }

// Esc in a field with nothing typed since it was entered (or since its last Esc) cancels the
// record's changes; in a field with typing, Esc undoes that field first.
void TPartsForm::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
  if (Key == VK_ESCAPE && Shift.Empty()) {
    // The filter box is no field of the record: its Esc empties the box and never drops what
    // was typed into the record.
    if (FFilter && FocusedWindow() == FFilter) return;
    // An open list takes its Esc to close itself and drop the choice being made.
    if (auto* list = dynamic_cast<TCustomComboBox*>(FocusedWindow()); list && list->GetDroppedDown()) return;
    auto* edit = dynamic_cast<TCustomEdit*>(FocusedWindow());
    const TDataSetState state = FParts->GetState();
    if ((state == dsEdit || state == dsInsert) && (!edit || !edit->GetModified())) {
      CancelClick(this);
      Key = 0;
      FEscUsed = true;  // its character must not reach the field as an undo
    }
    return;
  }
  if (!Shift.Contains(ssCtrl)) return;
  Word handled = Key;
  switch (Key) {
    case VK_HOME: FirstClick(this); break;
    case VK_PRIOR: PriorClick(this); break;
    case VK_NEXT: NextClick(this); break;
    case VK_END: LastClick(this); break;
    case VK_INSERT: NewClick(this); break;
    case 'S': SaveClick(this); break;
    case 'F': FindClick(this); break;
    default: handled = 0; break;
  }
  if (handled) Key = 0;
}

void TPartsForm::FormKeyUp(TObject*, Word& Key, TShiftState Shift) {
  // The field's Esc has put its text back: a second Esc cancels the record.
  if (Key == VK_ESCAPE && Shift.Empty())
    if (auto* edit = dynamic_cast<TCustomEdit*>(FocusedWindow())) edit->SetModified(false);
}
