#include "core/VRQCalculator.h"

#include <memory>

#include "platform/controls/Application.h"
#include "platform/rtl/Locale.h"

static constexpr Word kVkF9 = 0x78;

struct TVRQCalcKeyPlace {
  char key;
  const char* caption;  // null: the decimal separator
  int col, row, cols, rows;
};

// Five columns, five rows; '=' is two rows high, Back, C and 0 two columns wide.
static const TVRQCalcKeyPlace kKeys[] = {
    {'\b', "Back", 0, 0, 2, 1}, {'E', "CE", 2, 0, 1, 1},     {'C', "C", 3, 0, 2, 1},
    {'7', "7", 0, 1, 1, 1},     {'8', "8", 1, 1, 1, 1},      {'9', "9", 2, 1, 1, 1},
    {'/', "\xF7", 3, 1, 1, 1},  {'%', "%", 4, 1, 1, 1},      {'4', "4", 0, 2, 1, 1},
    {'5', "5", 1, 2, 1, 1},     {'6', "6", 2, 2, 1, 1},      {'*', "\xD7", 3, 2, 1, 1},
    {'_', "\xB1", 4, 2, 1, 1},  {'1', "1", 0, 3, 1, 1},      {'2', "2", 1, 3, 1, 1},
    {'3', "3", 2, 3, 1, 1},     {'-', "-", 3, 3, 1, 1},      {'=', "=", 4, 3, 1, 2},
    {'0', "0", 0, 4, 2, 1},     {'.', nullptr, 2, 4, 1, 1},  {'+', "+", 3, 4, 1, 1},
};

static constexpr int kLeft = 6, kKeysTop = 44, kPitchX = 30, kPitchY = 32, kKeyW = 27,
                     kKeyH = 28;

TVRQCalcForm::TVRQCalcForm(TComponent* AOwner) : TForm(AOwner) {
  SetBorderStyle(bsDialog);
  SetKeyPreview(true);
  SetBounds(0, 0, FormWidth, FormHeight);
  SetCaption("Calculator");

  FDisplay = new TPanel(this);
  FDisplay->SetParent(this);
  FDisplay->SetBounds(kLeft, 8, FormWidth - 2 * kLeft, 28);
  FDisplay->SetBevelOuter(bvLowered);
  FDisplay->SetAlignment(taRightJustify);
  FDisplay->SetColor(clWindow);

  for (const TVRQCalcKeyPlace& k : kKeys) {
    auto* b = new TSpeedButton(this);
    b->SetParent(this);
    b->SetBounds(kLeft + k.col * kPitchX, kKeysTop + k.row * kPitchY,
                 kKeyW + (k.cols - 1) * kPitchX, kKeyH + (k.rows - 1) * kPitchY);
    b->SetCaption(k.caption ? std::string(k.caption) : std::string(1, DecimalSeparator));
    const char key = k.key;
    b->SetOnClick([this, key](TObject*) { Press(key); });
    FKeys.emplace_back(key, b);
  }

  const int buttonsTop = FormHeight - 46;
  FOk = new TBitBtn(this);
  FOk->SetParent(this);
  FOk->SetKind(bkOK);
  FOk->SetBounds(kLeft, buttonsTop, 71, 30);
  FOk->SetOnClick(TNotifyEvent(this, &TVRQCalcForm::OkClick));
  FCancel = new TBitBtn(this);
  FCancel->SetParent(this);
  FCancel->SetKind(bkCancel);
  FCancel->SetBounds(FormWidth - kLeft - 71, buttonsTop, 71, 30);
  Refresh();
}

void TVRQCalcForm::Start(Extended value, int decimals) {
  FEngine.Start(value, decimals);
  Refresh();
}

TSpeedButton* TVRQCalcForm::KeyButton(char Key) const {
  for (const auto& [k, b] : FKeys)
    if (k == Key) return b;
  return nullptr;
}

void TVRQCalcForm::Press(char Key) {
  FEngine.Key(Key);
  Refresh();
}

void TVRQCalcForm::Refresh() { FDisplay->SetCaption(FEngine.Display() + " "); }

void TVRQCalcForm::OkClick(TObject*) {
  // The OK button has set the modal result already; a failed calculation keeps the form open.
  FEngine.Equals();
  Refresh();
  if (FEngine.Failed()) {
    SetModalResult(mrNone);
    MessageBeep(0);
  }
}

void TVRQCalcForm::KeyDown(Word& Key, TShiftState Shift) {
  TForm::KeyDown(Key, Shift);
  if (Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
  switch (Key) {
    case VK_RETURN:
      Key = 0;
      FOk->Click();
      break;
    case VK_ESCAPE:
      Key = 0;
      FCancel->Click();
      break;
    case VK_DELETE:
      Key = 0;
      FEngine.ClearEntry();
      Refresh();
      break;
    case kVkF9:
      Key = 0;
      FEngine.ChangeSign();
      Refresh();
      break;
    default:
      break;
  }
}

void TVRQCalcForm::KeyPress(char& Key) {
  TForm::KeyPress(Key);
  if (Key != 0 && FEngine.Key(Key)) {
    Key = 0;
    Refresh();
  }
}

VRQ_PUBLISH(TVRQCalcForm) {}

static bool RunCalc(const std::string& Title, Extended& Value, int Decimals, bool Centre, int X,
                    int Y) {
  std::unique_ptr<TVRQCalcForm> form(new TVRQCalcForm(nullptr));
  form->SetCaption(Title);
  form->Start(Value, Decimals);
  if (Centre) {
    form->SetPosition(poScreenCenter);
  } else {
    form->SetPosition(poDesigned);
    form->SetBounds(X, Y, TVRQCalcForm::FormWidth, TVRQCalcForm::FormHeight);
  }
  if (form->ShowModal() != mrOk || form->Engine().Failed()) return false;
  Value = form->Engine().Value();
  return true;
}

bool DisplayCalc(const std::string& Title, Extended& Value, int Decimals) {
  return RunCalc(Title, Value, Decimals, true, 0, 0);
}

bool DisplayCalcPos(const std::string& Title, Extended& Value, int X, int Y, int Decimals) {
  return RunCalc(Title, Value, Decimals, false, X, Y);
}
