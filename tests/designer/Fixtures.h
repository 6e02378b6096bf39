// Components with one published property of each kind the standard editors handle.
#pragma once
#include "platform/classes/Classes.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Font.h"

enum TWidgetAlign { waLeft, waRight, waMiddle };
VRQ_ENUM(TWidgetAlign, "waLeft", "waRight", "waMiddle");
using TWidgetAligns = SetOf<TWidgetAlign>;

// A type of its own, so that registrations made by one test touch no other.
enum class TMeasure : int32_t {};
VRQ_INT_TYPEINFO(TMeasure, "TMeasure", nullptr, nullptr);

class TWidget : public TComponent {
  VRQ_CLASS(TWidget, TComponent)
 public:
  explicit TWidget(TComponent* AOwner) : TComponent(AOwner) {}
  int GetWidth() const {
    ++widthReads;
    return FWidth;
  }
  void SetWidth(int v) { FWidth = v; }
  TFont* GetFont() const { return FFont.get(); }
  void SetFont(TFont* f) { FFont->Assign(f); }

  int FWidth = 0;
  mutable int widthReads = 0;
  Word FLevel = 0;
  char FKey = 'a';
  TWidgetAlign FAlign = waLeft;
  bool FVisible = true;
  TWidgetAligns FAligns;
  double FRatio = 0;
  float FSmall = 0;
  long double FPrecise = 0;
  Currency FPrice;
  Int64 FBig = 0;
  std::string FCaption;
  std::string FHint;
  TColor FColor = clBtnFace;
  TMeasure FMeasure = TMeasure(0);
  TMeasure FDepth = TMeasure(0);
  TWidget* FBuddy = nullptr;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnClick;
  std::unique_ptr<TFont> FFont = std::make_unique<TFont>();
};

class TSubWidget : public TWidget {
  VRQ_CLASS(TSubWidget, TWidget)
 public:
  explicit TSubWidget(TComponent* AOwner) : TWidget(AOwner) {}
};

class TSubSubWidget : public TSubWidget {
  VRQ_CLASS(TSubSubWidget, TSubWidget)
 public:
  explicit TSubSubWidget(TComponent* AOwner) : TSubWidget(AOwner) {}
};

// The form being designed: it owns the widgets and has a handler for their events.
class TWidgetForm : public TComponent {
  VRQ_CLASS(TWidgetForm, TComponent)
 public:
  explicit TWidgetForm(TComponent* AOwner) : TComponent(AOwner) {}
  void WidgetClick(TObject*) {}
  void OtherClick(TObject*) {}
  void KeyHandler(TObject*, char&) {}
};
