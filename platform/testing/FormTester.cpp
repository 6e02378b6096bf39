#include "platform/testing/FormTester.h"

namespace {
void ResetRecords() {
  UseHeadlessBackend()->Reset();
  Application->ClearHandledExceptions();
  Application->SetOnException(TExceptionEvent());
  Application->ClearTerminated();
  Application->CancelHint();
}
}  // namespace

TFormTester::TFormTester(int ClientWidth, int ClientHeight) : FOwned(true), FRoot(true) {
  ResetRecords();
  FForm = new TForm(nullptr);
  FForm->SetName("TestForm");
  FForm->SetClientWidth(ClientWidth);
  FForm->SetClientHeight(ClientHeight);
  FForm->Show();
}

TFormTester::TFormTester(TCustomForm* Form, bool Show) : FForm(Form) {
  UseHeadlessBackend();  // the records are kept: this may be a modal form inside another test
  if (Show && !Form->GetVisible()) Form->Show();
}

TFormTester::~TFormTester() {
  if (FOwned) {
    try {
      FForm->Hide();
    } catch (...) {
    }
    delete FForm;
  }
  if (FRoot) {
    HeadlessBackend()->SetModalHandler(nullptr);
    HeadlessBackend()->SetMessageBoxAnswer(nullptr);
    HeadlessBackend()->SetDisplayScale(100);
    Application->SetOnException(TExceptionEvent());
  }
}

// --- keyboard

void TFormTester::Focus(TWinControl* Control) {
  try {
    Control->SetFocus();
  } catch (...) {
    Application->HandleException(Control);
  }
}

TWinControl* TFormTester::Focused() const { return FForm->Active() ? FForm->FocusedWindow() : nullptr; }

Word TFormTester::KeyOfChar(char C, TShiftState& Shift) {
  auto u = static_cast<unsigned char>(C);
  Shift = TShiftState{};
  if (u >= 'a' && u <= 'z') return static_cast<Word>(u - 'a' + 'A');
  if (u >= 'A' && u <= 'Z') {
    Shift.Include(ssShift);
    return u;
  }
  if (u >= '0' && u <= '9') return u;
  switch (u) {
    case ' ': return VK_SPACE;
    case 8: return VK_BACK;
    case 9: return VK_TAB;
    case 13:
    case 10: return VK_RETURN;
    case 27: return VK_ESCAPE;
    default: break;
  }
  if (u >= 1 && u <= 26) {
    Shift.Include(ssCtrl);
    return static_cast<Word>('A' + u - 1);
  }
  static const char plain[] = "`-=[]\\;',./";
  static const char shifted[] = "~_+{}|:\"<>?";
  static const Word keys[] = {VK_OEM_3, VK_OEM_MINUS, VK_OEM_PLUS, VK_OEM_4, VK_OEM_6, VK_OEM_5,
                              VK_OEM_1, VK_OEM_7, VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2};
  for (int i = 0; plain[i]; ++i) {
    if (plain[i] == C) return keys[i];
    if (shifted[i] == C) {
      Shift.Include(ssShift);
      return keys[i];
    }
  }
  static const char digitsShifted[] = ")!@#$%^&*(";
  for (int i = 0; i < 10; ++i)
    if (digitsShifted[i] == C) {
      Shift.Include(ssShift);
      return static_cast<Word>('0' + i);
    }
  return VK_PACKET;
}

char TFormTester::CharOfKey(Word Key, TShiftState Shift) {
  if (Shift.Contains(ssAlt)) return 0;
  bool ctrl = Shift.Contains(ssCtrl), shift = Shift.Contains(ssShift);
  if (Key >= 'A' && Key <= 'Z') {
    if (ctrl) return static_cast<char>(Key - 'A' + 1);
    return static_cast<char>(shift ? Key : Key - 'A' + 'a');
  }
  if (ctrl) return Key == VK_BACK ? 127 : 0;
  if (Key >= '0' && Key <= '9') return shift ? ")!@#$%^&*("[Key - '0'] : static_cast<char>(Key);
  switch (Key) {
    case VK_SPACE: return ' ';
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    default: break;
  }
  static const Word keys[] = {VK_OEM_3, VK_OEM_MINUS, VK_OEM_PLUS, VK_OEM_4, VK_OEM_6, VK_OEM_5,
                              VK_OEM_1, VK_OEM_7, VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2};
  for (int i = 0; i < 11; ++i)
    if (keys[i] == Key) return shift ? "~_+{}|:\"<>?"[i] : "`-=[]\\;',./"[i];
  return 0;
}

bool TFormTester::KeyDown(Word Key, TShiftState Shift) { return FForm->KeyDownInput(Key, Shift); }
void TFormTester::KeyPress(char Key) { FForm->KeyPressInput(Key); }
void TFormTester::KeyUp(Word Key, TShiftState Shift) { FForm->KeyUpInput(Key, Shift); }

void TFormTester::Type(const std::string& Text) {
  for (char c : Text) {
    if (c == '\n') c = '\r';  // a new line is typed with Enter
    TShiftState shift;
    Word key = KeyOfChar(c, shift);
    if (FForm->KeyDownInput(key, shift)) FForm->KeyPressInput(c);
    FForm->KeyUpInput(key, shift);
  }
}

void TFormTester::Press(Word Key, TShiftState Shift) {
  bool translate = FForm->KeyDownInput(Key, Shift);
  char c = CharOfKey(Key, Shift);
  if (translate && c) FForm->KeyPressInput(c);
  FForm->KeyUpInput(Key, Shift);
}

// --- mouse

TPoint TFormTester::FormPoint(TControl* Control, int X, int Y) const {
  TPoint off = Control->GetClientOffset();
  if (X < 0) X = Control->GetWidth() / 2 - off.X;
  if (Y < 0) Y = Control->GetHeight() / 2 - off.Y;
  TPoint o = Control->FormClientOrigin();
  return TPoint{o.X + X, o.Y + Y};
}

TCustomForm* TFormTester::FormOf(TControl* Control) const {
  TCustomForm* f = GetParentForm(Control);
  return f ? f : FForm;
}

void TFormTester::MouseDown(TControl* Control, int X, int Y, TMouseButton Button,
                            TShiftState Shift) {
  TPoint p = FormPoint(Control, X, Y);
  FormOf(Control)->MouseMoveInput(Shift, p.X, p.Y);
  FormOf(Control)->MouseDownInput(Button, Shift, p.X, p.Y);
}

void TFormTester::MouseUp(TControl* Control, int X, int Y, TMouseButton Button,
                          TShiftState Shift) {
  TPoint p = FormPoint(Control, X, Y);
  FormOf(Control)->MouseUpInput(Button, Shift, p.X, p.Y);
}

void TFormTester::MouseMove(TControl* Control, int X, int Y, TShiftState Shift) {
  TPoint p = FormPoint(Control, X, Y);
  FormOf(Control)->MouseMoveInput(Shift, p.X, p.Y);
}

void TFormTester::Click(TControl* Control, int X, int Y, TShiftState Shift) {
  MouseDown(Control, X, Y, mbLeft, Shift);
  MouseUp(Control, X, Y, mbLeft, Shift);
}

void TFormTester::RightClick(TControl* Control, int X, int Y) {
  MouseDown(Control, X, Y, mbRight);
  MouseUp(Control, X, Y, mbRight);
}

std::string TFormTester::MenuText(const TMenuWindow& Menu) {
  std::string s;
  for (const TMenuItem* i : Menu.Shown()) {
    if (!s.empty()) s += ", ";
    if (i->IsLine()) s += "-";
    else if (i->GetEnabled()) s += StripAccel(i->GetCaption());
    else s += "[" + StripAccel(i->GetCaption()) + "]";
  }
  return s;
}

void TFormTester::DblClick(TControl* Control, int X, int Y) {
  Click(Control, X, Y);
  TPoint p = FormPoint(Control, X, Y);
  FormOf(Control)->DblClickInput(mbLeft, TShiftState{ssDouble}, p.X, p.Y);
  FormOf(Control)->MouseUpInput(mbLeft, {}, p.X, p.Y);
}

void TFormTester::MouseLeave() { FForm->MouseLeaveInput(); }
void TFormTester::Wheel(int Notches, TShiftState Shift) { FForm->MouseWheelInput(Shift, Notches * 120); }

// --- time, modal forms, records

uint64_t TFormTester::Now() const { return HeadlessBackend()->NowMs(); }

void TFormTester::AdvanceClock(uint64_t Ms) {
  THeadlessBackend* hb = HeadlessBackend();
  uint64_t target = hb->NowMs() + Ms;
  // Step to each due time in turn, so that timers fire in order and as often as they would.
  for (;;) {
    uint64_t due = 0;
    if (!Application->NextTimerDue(due) || due > target) break;
    if (due > hb->NowMs()) hb->Advance(due - hb->NowMs());
    Application->ProcessMessages();
  }
  if (target > hb->NowMs()) hb->Advance(target - hb->NowMs());
  Application->ProcessMessages();
}

void TFormTester::OnModal(TModalFn Handler) {
  if (!Handler) {
    HeadlessBackend()->SetModalHandler(nullptr);
    return;
  }
  HeadlessBackend()->SetModalHandler([Handler](TCustomForm* form) {
    TFormTester modal(form, false);
    Handler(modal, *form);
  });
}

void TFormTester::SetMessageBoxAnswer(THeadlessBackend::TMessageBoxAnswer Answer) {
  HeadlessBackend()->SetMessageBoxAnswer(std::move(Answer));
}

int TFormTester::BeepCount() const { return HeadlessBackend()->BeepCount(); }

const std::vector<THeadlessMessageBox>& TFormTester::MessageBoxes() const {
  return HeadlessBackend()->MessageBoxes();
}

const std::vector<THandledException>& TFormTester::HandledExceptions() const {
  return Application->HandledExceptions();
}

std::string TFormTester::ClipboardText() const { return HeadlessBackend()->ClipboardText(); }
void TFormTester::SetClipboardText(const std::string& Text) {
  HeadlessBackend()->SetClipboardText(Text);
}
void TFormTester::SetScreenSize(int Width, int Height) {
  HeadlessBackend()->SetScreenSize(Width, Height);
}
void TFormTester::ProcessMessages() { Application->ProcessMessages(); }

// --- rendering

TBitmap& TFormTester::Render() {
  FForm->PaintPending();
  return *FForm->Buffer();
}

TBitmap& TFormTester::RenderAll() {
  FForm->RenderAll();
  return *FForm->Buffer();
}

void TFormTester::SavePng(const std::string& Path) { Render().SaveToFile(Path); }

TColor TFormTester::PixelOf(TControl* Control, int X, int Y) {
  TBitmap& b = Render();
  TPoint o = Control->FormClientOrigin();
  TPoint off = Control->GetClientOffset();
  return b.GetPixel(o.X - off.X + X, o.Y - off.Y + Y);
}
