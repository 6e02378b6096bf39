// The behaviour every calculator edit shares, data-aware or not (construction, the calculator
// action, keys, the glyph and ReadOnly), written once over the calculator edit's class C. C
// declares VRQ_CALC_COMMON and supplies its inner edit FInner, GetAsFloat / SetAsFloat,
// CalcClickAfterEditMode, DataAware (the inner edit publishes DataField and DataSource),
// EditMode() (what the action does before the calculator opens: a data-aware edit puts its
// dataset into edit mode) and MarkAccepted(Value) (what follows an accepted result once the
// inner edit holds it: a data-aware edit writes it to the field as computed).
#pragma once
#include <memory>
#include <type_traits>

#include "core/VRQCalculator.h"
#include "core/VRQComposite.h"
#include "core/VRQGlyphs.h"
#include "platform/controls/Form.h"
#include "platform/controls/SpeedButton.h"

template <class C>
struct TVRQCalcParts {
  static constexpr int ButtonWidth = 21;

  // The children and the panel, in order: the inner edit (71 by 21 at 0, 0, text to the right,
  // first in the tab order) with its change and key events taken over (its enter and exit
  // events stay the application's); the flat calculator button with the first glyph at its
  // right; then the panel's size and look.
  static void Create(C& Calc) {
    using TInner = std::remove_pointer_t<decltype(Calc.FInner)>;
    auto* Inner = new TInner(&Calc);
    Calc.FInner = Inner;
    Calc.FParts.SetInner(Inner);
    Inner->SetParent(&Calc);
    Inner->SetBounds(0, 0, 71, 21);
    Inner->SetAlignment(taRightJustify);
    Inner->SetTabOrder(0);
    C* Self = &Calc;
    Inner->SetOnChange(TNotifyEvent([Self](TObject* Sender) { Self->DoChange(Sender); }));
    Inner->SetOnKeyDown(TKeyEvent([Self](TObject* Sender, Word& Key, TShiftState Shift) {
      Self->EditKeyDown(Sender, Key, Shift);
    }));
    Inner->SetOnKeyPress(
        TKeyPressEvent([Self](TObject* Sender, char& Key) { Self->EditKeyPress(Sender, Key); }));
    auto* B = new TSpeedButton(&Calc);
    B->SetParent(&Calc);
    B->SetBounds(Inner->GetWidth(), 0, ButtonWidth, Inner->GetHeight());
    B->SetOnClick(TNotifyEvent(&Calc, &C::CalcClick));
    B->SetGlyph(Glyph(ecgCalc1));
    B->SetFlat(true);
    Calc.FButton = B;
    Calc.FParts.AddButton(B);
    Calc.FParts.InitPanel(21, 71 + ButtonWidth);
  }

  // Frees the children while the composite is still whole; the inner edit's events are let go
  // first, so that nothing it raises on the way out reaches a composite being destroyed.
  static void Destroy(C& Calc) {
    if (Calc.FInner) {
      Calc.FInner->SetOnChange(nullptr);
      Calc.FInner->SetOnKeyDown(nullptr);
      Calc.FInner->SetOnKeyPress(nullptr);
    }
    Calc.FParts.Destroy();
    Calc.FInner = nullptr;
    Calc.FButton = nullptr;
  }

  // The calculator action: nothing while read-only; OnCalcClick (before or after the next
  // step, as the class has it); the typing in the inner edit is finished (a focus round trip
  // writes it to the record, so the calculator starts at what is shown) and the dataset enters
  // edit mode (a refusal raises before anything is disabled); the button and the inner edit
  // are disabled while the calculator (or OnPopupCalc) runs, and enabled again, the inner edit
  // focused, in every case. Only then is an accepted value (always, for OnPopupCalc) set: the
  // focus coming back re-reads the field. It is marked as the user's change, with OnChange
  // raised once; a cancel or an exception changes and marks nothing.
  static void Click(C& Calc, TObject* Sender) {
    if (Calc.FReadOnly) return;
    if (!C::CalcClickAfterEditMode) Calc.FOnCalcClick(Sender);
    Calc.FParts.FocusRoundTrip();
    Calc.EditMode();
    if (C::CalcClickAfterEditMode) Calc.FOnCalcClick(Sender);
    Extended Value = Calc.GetAsFloat();
    Calc.FParts.SetEnabled(false);
    bool Accepted = false;
    try {
      Accepted = RunCalculator(Calc, Sender, Value);
    } catch (...) {
      Calc.FParts.SetEnabled(true);
      Calc.FParts.FocusInner();
      throw;
    }
    Calc.FParts.SetEnabled(true);
    Calc.FParts.FocusInner();
    if (!Accepted) return;
    const unsigned Before = Calc.FChanges;
    Calc.SetAsFloat(Value);  // checked against the edit's type, shown with its decimals
    Calc.MarkAccepted(Value);
    if (Calc.FChanges == Before) Calc.DoChange(Calc.FInner);
  }

  // OnPopupCalc (always accepted), the centred calculator, or the calculator at its place by
  // the control; true with the result in Value when accepted.
  static bool RunCalculator(C& Calc, TObject* Sender, Extended& Value) {
    const Byte Decimals = Calc.GetDecimalPlaces();
    if (Calc.FOnPopupCalc.Assigned()) {
      Calc.FOnPopupCalc(Sender, Value);
      return true;
    }
    if (Calc.FCalcCenter) return DisplayCalc(Calc.FCalcTitle, Value, Decimals);
    // The calculator shows at the form's scale: its place is worked out for that size.
    const TPoint At = VRQPopupOrigin(Calc, Calc.ScalePx(TVRQCalcForm::FormWidth),
                                     Calc.ScalePx(TVRQCalcForm::FormHeight));
    return DisplayCalcPos(Calc.FCalcTitle, Value, At.X, At.Y, Decimals);
  }

  // The inner edit's key-down handler: nothing while read-only (not even OnKeyDown); then the
  // composite's OnKeyDown (the inner edit as sender; it may change or clear the key); Alt+Down,
  // with any other modifiers, opens the calculator. The key is left for the inner edit.
  static void KeyDown(C& Calc, TObject* Sender, Word& Key, TShiftState Shift) {
    if (Calc.FReadOnly) return;
    Calc.FOnKeyDown(Sender, Key, Shift);
    if (Shift.Contains(ssAlt) && Key == VK_DOWN) Calc.CalcClick(Sender);
  }

  // The inner edit's key-press handler: the composite's OnKeyPress (the inner edit as sender),
  // then printable characters are dropped unless EditorEnabled (control characters pass).
  static void KeyPress(C& Calc, TObject* Sender, char& Key) {
    Calc.FOnKeyPress(Sender, Key);
    if (!Calc.FEditorEnabled && static_cast<unsigned char>(Key) >= 32) Key = 0;
  }

  static void Change(C& Calc) {
    ++Calc.FChanges;
    Calc.FOnChange(&Calc);
  }

  static void SetReadOnly(C& Calc, bool Value) {
    if (Calc.FReadOnly == Value) return;
    Calc.FReadOnly = Value;
    Calc.FInner->SetReadOnly(Value);
    Calc.FButton->SetEnabled(!Value);
  }

  // Ordinals without a glyph of their own are only stored.
  static void SetGlyphType(C& Calc, TVRQCalcGlyphType Value) {
    if (Calc.FCalcGlyphType == Value) return;
    Calc.FCalcGlyphType = Value;
    if (Value == ecgCalc1 || Value == ecgCalc2) Calc.FButton->SetGlyph(Glyph(Value));
  }

  // The published properties every calculator edit declares, in their order, with the hooks
  // a currency class fills: Lead after Flat, Value after AllowKbdNull, Formats after the font
  // colours, Negative after MaxLength, Tail after ShowThousandSeparators/TabStop.
  template <class P, class FLead, class FValue, class FFormats, class FNegative,
            class FTail>
  static void Publish(P& p, FLead Lead, FValue Value, FFormats Formats, FNegative Negative,
                       FTail Tail) {
    p.Prop("Flat", &C::GetFlat, &C::SetFlat).Default(false);
    Lead(p);
    p.Prop("Alignment", &C::GetAlignment, &C::SetAlignment).Default(taRightJustify);
    p.Prop("AllowKbdNull", &C::GetAllowKbdNull, &C::SetAllowKbdNull).Default(true);
    Value(p);
    p.Prop("AsFloat", &C::GetAsFloat, &C::SetAsFloat).Stored(false);
    p.Prop("BlankWhenZero", &C::GetBlankWhenZero, &C::SetBlankWhenZero).Default(false);
    p.Prop("BlankWhenNull", &C::GetBlankWhenNull, &C::SetBlankWhenNull).Default(false);
    p.Prop("CalcCenter", &C::GetCalcCenter, &C::SetCalcCenter).Default(false);
    p.Prop("CalcGlyphType", &C::GetCalcGlyphType, &C::SetCalcGlyphType).Default(ecgCalc1);
    p.Prop("CalcTitle", &C::GetCalcTitle, &C::SetCalcTitle).NoDefault();
    PublishCompositeColors<C>(p);
    p.Prop("ColorFontNeg", &C::GetColorFontNeg, &C::SetColorFontNeg).Default(clWindowText);
    p.Prop("ColorFontPos", &C::GetColorFontPos, &C::SetColorFontPos).Default(clWindowText);
    Formats(p);
    if constexpr (C::DataAware) {
      p.Forward("DataField", &C::FInner);
      p.Forward("DataSource", &C::FInner);
    }
    p.Forward("DecimalPlaces", &C::FInner);
    p.Prop("EditorEnabled", &C::GetEditorEnabled, &C::SetEditorEnabled).Default(true);
    p.Prop("FlatCalcBtn", &C::GetFlatCalcBtn, &C::SetFlatCalcBtn).Default(true);
    // Declared here rather than taken over from the inner edit: a data-aware inner edit writes its
    // MaxLength always, while a calculator edit leaves the unlimited 0 out of a form file.
    p.Prop("MaxLength", &C::GetMaxLength, &C::SetMaxLength).Default(0);
    Negative(p);
    p.Prop("Null", &C::GetNull, &C::SetNull).Default(false);
    p.Prop("NullStr", &C::GetNullStr, &C::SetNullStr).NoDefault().Stored(&C::IsNullStrStored);
    p.Prop("ReadOnly", &C::GetReadOnly, &C::SetReadOnly).Default(false);
    p.Forward("ShowThousandSeparators", &C::FInner);
    p.Prop("TabStop", &C::GetTabStop, &C::SetTabStop).Default(true);
    Tail(p);
    p.Event("OnChange", &C::GetOnChange, &C::SetOnChange);
    p.Event("OnCalcClick", &C::GetOnCalcClick, &C::SetOnCalcClick);
    p.Event("OnPopupCalc", &C::GetOnPopupCalc, &C::SetOnPopupCalc);
    p.Event("OnNull", &C::GetOnNull, &C::SetOnNull);
    PublishCompositePanel<C>(p, 21, 71 + ButtonWidth);
  }

 private:
  // The two calculator glyphs are drawn once per process; the button keeps its own copy.
  static TBitmap* Glyph(TVRQCalcGlyphType Type) {
    static const std::unique_ptr<TBitmap> First = Drawn(LoadCalc1Btn);
    static const std::unique_ptr<TBitmap> Second = Drawn(LoadCalc2Btn);
    return (Type == ecgCalc2 ? Second : First).get();
  }
  static std::unique_ptr<TBitmap> Drawn(void (*Load)(TBitmap*)) {
    auto Bitmap = std::make_unique<TBitmap>();
    Load(Bitmap.get());
    return Bitmap;
  }
};

// The members VRQ_CALC_COMMON declares, for calculator edit C.
#define VRQ_CALC_DEFS(C)                                                                     \
  C::C(TComponent* AOwner) : TVRQCustomPanel(AOwner) { TVRQCalcParts<C>::Create(*this); }    \
  C::~C() { TVRQCalcParts<C>::Destroy(*this); }                                              \
  void C::CalcClick(TObject* Sender) { TVRQCalcParts<C>::Click(*this, Sender); }             \
  void C::EditKeyDown(TObject* Sender, Word& Key, TShiftState Shift) {                       \
    TVRQCalcParts<C>::KeyDown(*this, Sender, Key, Shift);                                    \
  }                                                                                          \
  void C::EditKeyPress(TObject* Sender, char& Key) {                                         \
    TVRQCalcParts<C>::KeyPress(*this, Sender, Key);                                          \
  }                                                                                          \
  void C::DoChange(TObject*) { TVRQCalcParts<C>::Change(*this); }                            \
  void C::SetReadOnly(bool Value) { TVRQCalcParts<C>::SetReadOnly(*this, Value); }           \
  void C::SetCalcGlyphType(TVRQCalcGlyphType Value) {                                        \
    TVRQCalcParts<C>::SetGlyphType(*this, Value);                                            \
  }                                                                                          \
  void C::Loaded() {                                                                         \
    inherited::Loaded();                                                                     \
    Resize();                                                                                \
  }                                                                                          \
  void C::DoEnter() {                                                                        \
    FParts.FocusInner();                                                                     \
    inherited::DoEnter();                                                                    \
  }

