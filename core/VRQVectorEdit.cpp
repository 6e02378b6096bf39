#include "core/VRQVectorEdit.h"

#include <charconv>
#include <cmath>

#include "platform/controls/Draw.h"
#include "platform/controls/Publish.h"
#include "platform/rtl/Strings.h"

namespace {

constexpr int kGap = 2;

std::string NumberText(Extended V) {
  char Buf[64];
  const auto R = std::to_chars(Buf, Buf + sizeof Buf, V);
  return std::string(Buf, R.ptr);
}

// The default caption of vector cell i.
std::string DefaultLabel(int I) {
  static const char* const kNames[] = {"x", "y", "z", "w"};
  return I < 4 ? kNames[I] : "v" + std::to_string(I + 1);
}

}  // namespace

// ---- TVRQCellGridEdit -----------------------------------------------------------------------

TVRQCellGridEdit::TVRQCellGridEdit(TComponent* AOwner) : TVRQCustomPanel(AOwner) {
  SetCaption(" ");
  SetBevelOuter(bvNone);
  FWidth = 200;
  FHeight = 21;
}

TVRQCellGridEdit::~TVRQCellGridEdit() { DestroyComponents(); }

void TVRQCellGridEdit::SetDimensions(int Rows, int Cols) {
  if (Rows < 1 || Rows > MaxCells || Cols < 1 || Cols > MaxCells)
    throw ERangeError("A dimension lies between 1 and " + std::to_string(MaxCells));
  if (Rows == FRows && Cols == FCols) return;
  std::vector<TVRQFloatEdit*> Cells(size_t(Rows * Cols), nullptr);
  for (int R = 0; R < FRows; ++R)
    for (int C = 0; C < FCols; ++C) {
      TVRQFloatEdit*& Old = FCells[size_t(R * FCols + C)];
      if (R < Rows && C < Cols) Cells[size_t(R * Cols + C)] = Old;
      else delete Old;
      Old = nullptr;
    }
  for (TVRQFloatEdit*& Cell : Cells) {
    if (Cell) continue;
    Cell = new TVRQFloatEdit(this);
    Cell->SetParent(this);
    Cell->SetDecimalPlaces(FDecimalPlaces);
    Cell->SetAlignment(taRightJustify);
    Cell->SetOnChange(TNotifyEvent(this, &TVRQCellGridEdit::CellChanged));
    if (ComponentState().Contains(csDesigning)) Cell->SetDesigning(true);
  }
  FCells = std::move(Cells);
  FRows = Rows;
  FCols = Cols;
  LayoutCells();
}

TVRQFloatEdit* TVRQCellGridEdit::CellEdit(int Row, int Col) const {
  if (Row < 0 || Row >= FRows || Col < 0 || Col >= FCols)
    throw ERangeError("No cell " + std::to_string(Row) + "," + std::to_string(Col));
  return FCells[size_t(Row * FCols + Col)];
}

Extended TVRQCellGridEdit::GetCell(int Row, int Col) const { return CellEdit(Row, Col)->GetValue(); }
void TVRQCellGridEdit::SetCell(int Row, int Col, Extended Value) {
  CellEdit(Row, Col)->SetValue(Value);
}

void TVRQCellGridEdit::SetDecimalPlaces(Byte Value) {
  if (FDecimalPlaces == Value) return;
  FDecimalPlaces = Value;
  for (TVRQFloatEdit* Cell : FCells) Cell->SetDecimalPlaces(Value);
}

void TVRQCellGridEdit::CellChanged(TObject*) {
  if (!FLoadingValues) FOnChange(this);
}

std::string TVRQCellGridEdit::GetValues() const {
  std::string S;
  for (int R = 0; R < FRows; ++R) {
    if (R) S += "; ";
    for (int C = 0; C < FCols; ++C) {
      if (C) S += ' ';
      S += NumberText(GetCell(R, C));
    }
  }
  return S;
}

void TVRQCellGridEdit::SetValues(const std::string& Value) {
  // Read everything first: a bad item changes nothing.
  std::vector<std::vector<Extended>> Rows(1);
  size_t I = 0;
  while (I < Value.size()) {
    const char Ch = Value[I];
    if (Ch == ' ' || Ch == '\t') {
      ++I;
    } else if (Ch == ';') {
      Rows.emplace_back();
      ++I;
    } else {
      size_t End = Value.find_first_of(" \t;", I);
      if (End == std::string::npos) End = Value.size();
      const char* First = Value.data() + I;
      const char* Last = Value.data() + End;
      if (*First == '+') ++First;
      Extended V = 0;
      const auto R = std::from_chars(First, Last, V);
      if (R.ec != std::errc() || R.ptr != Last || !std::isfinite(V))
        throw EConvertError("'" + Value.substr(I, End - I) + "' is not a number");
      Rows.back().push_back(V);
      I = End;
    }
  }
  if (Rows.size() == 1 && Rows[0].empty()) Rows.clear();
  if (int(Rows.size()) > FRows) throw EConvertError("More rows than the " + std::to_string(FRows) + " there are");
  for (const auto& Row : Rows)
    if (int(Row.size()) > FCols)
      throw EConvertError("More numbers in a row than the " + std::to_string(FCols) + " cells");
  // Missing numbers are 0.
  FLoadingValues = true;
  try {
    for (int R = 0; R < FRows; ++R)
      for (int C = 0; C < FCols; ++C)
        SetCell(R, C, size_t(R) < Rows.size() && size_t(C) < Rows[size_t(R)].size()
                          ? Rows[size_t(R)][size_t(C)]
                          : 0);
  } catch (...) {
    FLoadingValues = false;
    throw;
  }
  FLoadingValues = false;
  FOnChange(this);
}

void TVRQCellGridEdit::Resize() {
  TVRQCustomPanel::Resize();
  LayoutCells();
}

void TVRQCellGridEdit::LayoutCells() {
  if (FCells.empty()) return;
  const int Top = CellsTop();
  const int W = GetClientWidth(), H = GetClientHeight() - Top;
  const int CellW = std::max(8, (W - kGap * (FCols - 1)) / FCols);
  const int CellH = std::max(8, (H - kGap * (FRows - 1)) / FRows);
  for (int R = 0; R < FRows; ++R)
    for (int C = 0; C < FCols; ++C)
      CellEdit(R, C)->SetBounds(C * (CellW + kGap), Top + R * (CellH + kGap), CellW, CellH);
}

// ---- TVRQVectorEdit -------------------------------------------------------------------------

TVRQVectorEdit::TVRQVectorEdit(TComponent* AOwner) : TVRQCellGridEdit(AOwner) {
  SetDimensions(1, 3);
}

Extended TVRQVectorEdit::Length() const {
  Extended S = 0;
  for (int I = 0; I < FCols; ++I) S += GetValue(I) * GetValue(I);
  return std::sqrt(S);
}

// ---- TVRQLabelledVectorEdit -----------------------------------------------------------------

TVRQLabelledVectorEdit::TVRQLabelledVectorEdit(TComponent* AOwner)
    : TVRQVectorEdit(AOwner), FLabels(std::make_unique<TStringList>()) {
  FHeight = 40;
  FLabels->OnChange = TNotifyEvent(this, &TVRQLabelledVectorEdit::LabelsChanged);
  SetDimension(3);
  TVRQLabelledVectorEdit::LayoutCells();
}

TVRQLabelledVectorEdit::~TVRQLabelledVectorEdit() {
  FLabels->OnChange = TNotifyEvent();
  DestroyComponents();
}

void TVRQLabelledVectorEdit::SetLabels(TStrings* Value) { FLabels->Assign(Value); }

bool TVRQLabelledVectorEdit::IsLabelsStored() const {
  if (FLabels->Count() != FCols) return true;
  for (int I = 0; I < FCols; ++I)
    if (FLabels->Get(I) != DefaultLabel(I)) return true;
  return false;
}

void TVRQLabelledVectorEdit::SetDimension(int Value) {
  const bool Defaults = !IsLabelsStored() || FLabels->Count() == 0;
  TVRQVectorEdit::SetDimension(Value);
  // Default captions follow the dimension; captions of one's own are kept (and the missing
  // ones left empty).
  if (Defaults) {
    FLabels->BeginUpdate();
    FLabels->Clear();
    for (int I = 0; I < FCols; ++I) FLabels->Add(DefaultLabel(I));
    FLabels->EndUpdate();
  }
  LabelsChanged(this);
}

void TVRQLabelledVectorEdit::LabelsChanged(TObject*) {
  if (!FLabels) return;
  while (int(FCaptions.size()) > FCols) {
    delete FCaptions.back();
    FCaptions.pop_back();
  }
  while (int(FCaptions.size()) < FCols) {
    auto* L = new TLabel(this);
    L->SetParent(this);
    L->SetAutoSize(false);
    L->SetAlignment(taCenter);
    FCaptions.push_back(L);
  }
  for (int I = 0; I < FCols; ++I)
    FCaptions[size_t(I)]->SetCaption(I < FLabels->Count() ? FLabels->Get(I) : std::string());
  LayoutCells();
}

int TVRQLabelledVectorEdit::CellsTop() const { return TextHeightOf(GetFont()) + 2; }

void TVRQLabelledVectorEdit::LayoutCells() {
  TVRQVectorEdit::LayoutCells();
  for (int I = 0; I < int(FCaptions.size()) && I < FCols; ++I) {
    const TVRQFloatEdit* Cell = CellEdit(0, I);
    FCaptions[size_t(I)]->SetBounds(Cell->GetLeft(), 0, Cell->GetWidth(), CellsTop() - 2);
  }
}

// ---- TVRQMatrixEdit -------------------------------------------------------------------------

TVRQMatrixEdit::TVRQMatrixEdit(TComponent* AOwner) : TVRQCellGridEdit(AOwner) {
  FWidth = 200;
  FHeight = 69;
  SetDimensions(3, 3);
}

// ---- published properties -------------------------------------------------------------------

namespace {

template <class C, class P>
void PublishCellGrid(P& p) {
  PublishStd<C>(p, {"Align", "Anchors", "Color", "Constraints", "Enabled", "Font", "Hint",
                    "ParentColor", "ParentFont", "ParentShowHint", "ShowHint", "TabOrder",
                    "Visible", "OnEnter", "OnExit"},
                TStdDefaults{.Color = clBtnFace});
  p.Prop("DecimalPlaces", &C::GetDecimalPlaces, &C::SetDecimalPlaces).Default(Byte(2));
}

}  // namespace

VRQ_PUBLISH(TVRQCellGridEdit) {}

VRQ_PUBLISH(TVRQVectorEdit) {
  using C = TVRQVectorEdit;
  PublishCellGrid<C>(p);
  p.Prop("Dimension", &C::GetDimension, &C::SetDimension).Default(3);
  p.Prop("Values", &C::GetValues, &C::SetValues);
  p.Event("OnChange", &C::GetOnChange, &C::SetOnChange);
}

VRQ_PUBLISH(TVRQLabelledVectorEdit) {
  using C = TVRQLabelledVectorEdit;
  p.Prop("Labels", &C::GetLabels, &C::SetLabels).Stored(&C::IsLabelsStored);
}

VRQ_PUBLISH(TVRQMatrixEdit) {
  using C = TVRQMatrixEdit;
  PublishCellGrid<C>(p);
  p.Prop("Rows", &C::GetRows, &C::SetRows).Default(3);
  p.Prop("Cols", &C::GetCols, &C::SetCols).Default(3);
  p.Prop("Values", &C::GetValues, &C::SetValues);
  p.Event("OnChange", &C::GetOnChange, &C::SetOnChange);
}
