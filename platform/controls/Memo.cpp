#include "platform/controls/Memo.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/controls/Application.h"
#include "platform/controls/Clipboard.h"
#include "platform/controls/Draw.h"
#include "platform/controls/Publish.h"

namespace {

// WM_PASTE's WParam for a paste of the PRIMARY selection (as the single-line edit sends it).
constexpr uintptr_t kFromPrimarySelection = 1;
constexpr int kTextMargin = 1;

std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> lines;
  if (Text.empty()) return lines;
  size_t from = 0;
  for (;;) {
    size_t eol = Text.find('\n', from);
    lines.push_back(Text.substr(from, eol == std::string::npos ? std::string::npos : eol - from));
    if (eol == std::string::npos) return lines;
    from = eol + 1;
  }
}

std::string JoinLines(const std::vector<std::string>& Lines) {
  std::string text;
  for (size_t i = 0; i < Lines.size(); ++i) {
    if (i) text += '\n';
    text += Lines[i];
  }
  return text;
}

// A line of the memo never holds a break: one given with breaks becomes several lines.
std::string NormaliseBreaks(std::string_view Text) {
  std::string s;
  s.reserve(Text.size());
  for (size_t i = 0; i < Text.size(); ++i) {
    if (Text[i] == '\r') {
      s += '\n';
      if (i + 1 < Text.size() && Text[i + 1] == '\n') ++i;
    } else {
      s += Text[i];
    }
  }
  return s;
}

// The memo's lines as a string list: every change goes through the memo's text. Inside
// BeginUpdate/EndUpdate (a form file's list, Assign) the lines are kept aside and the text is
// set once at the end, so a list of empty lines survives (an empty text has no lines, and adding
// "" to it one at a time would not make one).
class TMemoLines : public TStrings {
 public:
  explicit TMemoLines(TCustomMemo* Memo) : FMemo(Memo) {}
  int Count() const override {
    return FPending ? static_cast<int>(FPending->size()) : FMemo->LineCount();
  }
  std::string Get(int Index) const override {
    const auto lines = Lines();
    if (Index < 0 || Index >= static_cast<int>(lines.size())) IndexError(Index);
    return lines[size_t(Index)];
  }
  void Put(int Index, const std::string& S) override {
    auto lines = Lines();
    if (Index < 0 || Index >= static_cast<int>(lines.size())) IndexError(Index);
    lines[size_t(Index)] = S;
    Store(std::move(lines));
  }
  void Insert(int Index, const std::string& S) override {
    auto lines = Lines();
    if (Index < 0 || Index > static_cast<int>(lines.size())) IndexError(Index);
    lines.insert(lines.begin() + Index, S);
    Store(std::move(lines));
  }
  void Delete(int Index) override {
    auto lines = Lines();
    if (Index < 0 || Index >= static_cast<int>(lines.size())) IndexError(Index);
    lines.erase(lines.begin() + Index);
    Store(std::move(lines));
  }
  void Clear() override { Store({}); }
  void SetText(std::string_view Text) override {
    std::string s = NormaliseBreaks(Text);
    if (!s.empty() && s.back() == '\n') s.pop_back();  // each line ended: no empty line after
    if (FPending) *FPending = SplitLines(s);
    else FMemo->SetText(s);
  }
  void Assign(TPersistent* Source) override {
    BeginUpdate();
    try {
      TStrings::Assign(Source);
    } catch (...) {
      EndUpdate();
      throw;
    }
    EndUpdate();
  }

 protected:
  void SetUpdateState(bool Updating) override {
    if (Updating) {
      FPending = SplitLines(FMemo->GetText());
      return;
    }
    const std::string text = JoinLines(*FPending);
    FPending.reset();
    FMemo->SetText(text);
  }

 private:
  std::vector<std::string> Lines() const {
    return FPending ? *FPending : SplitLines(FMemo->GetText());
  }
  // A line given with breaks becomes several lines.
  void Store(std::vector<std::string> Given) {
    std::vector<std::string> lines;
    for (const std::string& l : Given) {
      if (l.find_first_of("\r\n") == std::string::npos) {
        lines.push_back(l);
        continue;
      }
      auto parts = SplitLines(NormaliseBreaks(l));
      if (parts.empty()) parts.emplace_back();
      lines.insert(lines.end(), parts.begin(), parts.end());
    }
    if (FPending) *FPending = std::move(lines);
    else FMemo->SetText(JoinLines(lines));
  }
  TCustomMemo* FMemo;
  std::optional<std::vector<std::string>> FPending;
};

}  // namespace

TCustomMemo::TCustomMemo(TComponent* AOwner)
    : TCustomEdit(AOwner), FLines(std::make_unique<TMemoLines>(this)) {
  FControlStyle.Exclude(csFixedHeight);
  FWidth = 185;
  FHeight = 89;
  FAutoSize = false;
  FAutoSelect = false;
}

TCustomMemo::~TCustomMemo() = default;

void TCustomMemo::CreateParams(TCreateParams& Params) {
  TCustomEdit::CreateParams(Params);
  Params.Style &= ~ES_AUTOHSCROLL;
  Params.Style |= ES_MULTILINE;
}

bool TCustomMemo::WantsKey(Word Key, TShiftState Shift) const {
  return Key == VK_RETURN && FWantReturns && !Shift.Contains(ssCtrl);
}

// --- lines

int TCustomMemo::LineCount() const {
  const std::string& t = FBuffer.Text();
  if (t.empty()) return 0;
  return 1 + static_cast<int>(std::count(t.begin(), t.end(), '\n'));
}

int TCustomMemo::LineOfPos(int Pos) const {
  const std::string& t = FBuffer.Text();
  Pos = std::clamp(Pos, 0, FBuffer.Length());
  return static_cast<int>(std::count(t.begin(), t.begin() + Pos, '\n'));
}

int TCustomMemo::LineStart(int Line) const {
  const std::string& t = FBuffer.Text();
  size_t pos = 0;
  for (int i = 0; i < Line; ++i) {
    size_t eol = t.find('\n', pos);
    if (eol == std::string::npos) return FBuffer.Length();
    pos = eol + 1;
  }
  return static_cast<int>(pos);
}

int TCustomMemo::LineLength(int Line) const {
  const std::string& t = FBuffer.Text();
  size_t start = size_t(LineStart(Line));
  size_t eol = t.find('\n', start);
  return static_cast<int>((eol == std::string::npos ? t.size() : eol) - start);
}

int TCustomMemo::LineHeight() const { return std::max(1, TextHeightOf(FFont.get())); }

int TCustomMemo::VisibleLines() const {
  return std::max(1, (GetClientRect().Height() - 2 * kTextMargin) / LineHeight());
}

int TCustomMemo::PosAt(int X, int Y) const {
  const int lines = std::max(1, LineCount());
  const int line = std::clamp(FTopLine + (Y - kTextMargin) / LineHeight(), 0, lines - 1);
  const int start = LineStart(line);
  const std::string text = FBuffer.Text().substr(size_t(start), size_t(LineLength(line)));
  int best = 0, bestDist = 1 << 30;
  for (int i = 0; i <= static_cast<int>(text.size()); ++i) {
    int d = std::abs(kTextMargin + TextWidthOf(FFont.get(), text.substr(0, size_t(i))) - X);
    if (d < bestDist) {
      bestDist = d;
      best = i;
    }
  }
  return start + best;
}

void TCustomMemo::MoveToLine(int Line, bool Extend) {
  const int caretLine = LineOfPos(FBuffer.Caret());
  if (FGoalColumn < 0) FGoalColumn = FBuffer.Caret() - LineStart(caretLine);
  const int goal = FGoalColumn;
  Line = std::clamp(Line, 0, std::max(0, LineCount() - 1));
  FBuffer.MoveTo(LineStart(Line) + std::min(goal, LineLength(Line)), Extend);
  FGoalColumn = goal;  // kept while the caret moves up and down
}

void TCustomMemo::ScrollToCaret() {
  const int line = LineOfPos(FBuffer.Caret());
  if (line < FTopLine) FTopLine = line;
  else if (line >= FTopLine + VisibleLines()) FTopLine = line - VisibleLines() + 1;
  FTopLine = std::clamp(FTopLine, 0, std::max(0, LineCount() - 1));
}

void TCustomMemo::InsertLineBreak() {
  if (WindowReadOnly()) {
    MessageBeep(0);
    return;
  }
  bool refused = false;
  const bool changed = FBuffer.Insert("\n", &refused);
  if (refused) MessageBeep(0);
  if (changed) UserChanged();
}

void TCustomMemo::PasteLines(bool FromPrimary) {
  if (WindowReadOnly()) return;
  if (!FromPrimary && !Clipboard()->HasFormat(CF_TEXT)) return;
  bool fits = true;
  std::string s = FromPrimary ? PrimarySelection(&fits) : Clipboard()->GetAsText();
  if (!FromPrimary) fits = Clipboard()->TextFitsCodePage();
  if (!fits) {  // refused whole, as in the single-line edit
    MessageBeep(0);
    return;
  }
  bool refused = false;
  const bool changed = FBuffer.Insert(NormaliseBreaks(s), &refused);
  if (refused) MessageBeep(0);
  if (changed) UserChanged();
}

void TCustomMemo::DefaultHandler(TMessage& Message) {
  bool keepGoal = false;
  switch (Message.Msg) {
    case WM_KEYDOWN: {
      TShiftState shift;
      if (Message.LParam) shift = *reinterpret_cast<const TShiftState*>(Message.LParam);
      const bool extend = shift.Contains(ssShift), ctrl = shift.Contains(ssCtrl);
      const int line = LineOfPos(FBuffer.Caret());
      switch (Message.WParam) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT: {
          const int step = Message.WParam == VK_UP || Message.WParam == VK_DOWN ? 1 : VisibleLines();
          const bool up = Message.WParam == VK_UP || Message.WParam == VK_PRIOR;
          MoveToLine(line + (up ? -step : step), extend);
          keepGoal = true;
          break;
        }
        case VK_HOME:
          FBuffer.MoveTo(ctrl ? 0 : LineStart(line), extend);
          break;
        case VK_END:
          FBuffer.MoveTo(ctrl ? FBuffer.Length() : LineStart(line) + LineLength(line), extend);
          break;
        default:
          TCustomEdit::DefaultHandler(Message);
          break;
      }
      break;
    }
    case WM_CHAR:
      if (Message.WParam == '\r') {
        if (FWantReturns) InsertLineBreak();
      } else {
        TCustomEdit::DefaultHandler(Message);
      }
      break;
    case WM_PASTE:
      PasteLines(Message.WParam == kFromPrimarySelection);
      break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MBUTTONDOWN: {
      const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
      if (Message.Msg == WM_MBUTTONDOWN && !Focused() && CanFocus()) SetFocus();
      FBuffer.MoveTo(PosAt(d->X, d->Y), Message.Msg == WM_LBUTTONDOWN && d->Shift.Contains(ssShift));
      if (Message.Msg == WM_MBUTTONDOWN) Perform(WM_PASTE, kFromPrimarySelection);
      break;
    }
    case WM_MOUSEMOVE:
      if (FControlState.Contains(csLButtonDown)) {
        const auto* d = reinterpret_cast<const TMouseData*>(Message.LParam);
        FBuffer.MoveTo(PosAt(d->X, d->Y), true);
      }
      break;
    default:
      TCustomEdit::DefaultHandler(Message);
      return;
  }
  if (!keepGoal) FGoalColumn = -1;
  ScrollToCaret();
  Invalidate();
}

// --- painting

void TCustomMemo::Paint(TCanvas& Canvas) {
  const TRect cr = GetClientRect();
  FillRectColor(Canvas, cr, FColor);
  SetCanvasFont(Canvas, FFont.get());
  if (!GetEnabled()) SetCanvasFontColor(Canvas, clGrayText);
  const bool focused = Focused();
  const int selStart = FBuffer.SelStart(), selEnd = selStart + FBuffer.SelLength();
  const int caret = FBuffer.Caret();
  const int h = LineHeight();
  const int lines = LineCount();
  for (int i = FTopLine; i < lines || (i == 0 && lines == 0); ++i) {
    const int top = cr.Top + kTextMargin + (i - FTopLine) * h;
    if (top >= cr.Bottom) break;
    const int start = LineStart(i), len = LineLength(i);
    // The selection within this line (a selected break shows as the line's selected end).
    const int s = std::clamp(selStart - start, 0, len), e = std::clamp(selEnd - start, 0, len);
    const bool hasCaret = caret >= start && caret <= start + len;
    const TRect r{cr.Left + kTextMargin, top, cr.Right - kTextMargin, std::min(top + h, cr.Bottom)};
    DrawEditText(Canvas, r, FBuffer.Text().substr(size_t(start), size_t(len)), s, e - s,
                 hasCaret ? caret - start : 0, focused || !FHideSelection,
                 hasCaret && focused && Application->CaretShown(), taLeftJustify);
  }
}

VRQ_PUBLISH(TCustomMemo) {}

VRQ_PUBLISH(TMemo) {
  TStdDefaults d{.Color = clWindow, .TabStop = true};
  PublishStd<TMemo>(p, {"Align", "Anchors", "BiDiMode", "BorderStyle", "Color", "Constraints",
                        "Ctl3D", "DragCursor", "DragKind", "DragMode", "Enabled", "Font",
                        "HideSelection", "ImeMode", "ImeName"},
                    d);
  p.Prop("Lines", &TMemo::GetLines, &TMemo::SetLines);
  PublishStd<TMemo>(p, {"MaxLength", "OEMConvert", "ParentBiDiMode", "ParentColor", "ParentCtl3D",
                        "ParentFont", "ParentShowHint", "PopupMenu", "ReadOnly", "ShowHint",
                        "TabOrder", "TabStop", "Visible"},
                    d);
  p.Prop("WantReturns", &TMemo::GetWantReturns, &TMemo::SetWantReturns).Default(true);
  PublishStd<TMemo>(p, {"OnChange", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                        "OnEndDock", "OnEndDrag", "OnEnter", "OnExit", "OnKeyDown", "OnKeyPress",
                        "OnKeyUp", "OnMouseDown", "OnMouseMove", "OnMouseUp", "OnStartDock",
                        "OnStartDrag"},
                    d);
}
