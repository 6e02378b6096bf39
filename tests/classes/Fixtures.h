// Small component classes that exercise the published-property machinery.
#pragma once
#include "platform/classes/Classes.h"

enum TTestAlign { taLeft, taRight, taMiddle };
VRQ_ENUM(TTestAlign, "taLeft", "taRight", "taMiddle");
using TTestAligns = SetOf<TTestAlign>;

enum class TTestColor : int32_t {};
bool TestColorToIdent(int64_t v, std::string& s);
bool TestIdentToColor(const std::string& s, int64_t& v);
VRQ_INT_TYPEINFO(TTestColor, "TTestColor", TestColorToIdent, TestIdentToColor);

class TBaseThing : public TComponent {
  VRQ_CLASS(TBaseThing, TComponent)
 public:
  explicit TBaseThing(TComponent* AOwner) : TComponent(AOwner) {}

  int GetWidth() const { return width_; }
  void SetWidth(int v) { width_ = v; ++widthSets; }
  TTestAlign GetAlign() const { return align_; }
  void SetAlign(TTestAlign a) { align_ = a; }
  const std::string& GetCaption() const { return caption_; }
  void SetCaption(const std::string& s) { caption_ = s; }
  bool IsCaptionStored() const { return caption_ != "secret"; }

  int widthSets = 0;
  TNotifyEvent FOnClick;
  double FRatio = 0;
  long double FPrecise = 0;
  float FSmall = 0;
  TDateTime FWhen = 0;
  Currency FPrice;
  Cardinal FCount = 0;
  TTestAligns FAligns;
  TTestColor FColor = TTestColor(0);
  Int64 FBig = 0;
  TBaseThing* FBuddy = nullptr;

 private:
  int width_ = 10;
  TTestAlign align_ = taLeft;
  std::string caption_;
};

// Redeclares Align with another default and adds a property of its own.
class TDerivedThing : public TBaseThing {
  VRQ_CLASS(TDerivedThing, TBaseThing)
 public:
  explicit TDerivedThing(TComponent* AOwner) : TBaseThing(AOwner) { SetAlign(taRight); }
  int FExtra = 0;
};

class TThingForm : public TComponent {
  VRQ_CLASS(TThingForm, TComponent)
 public:
  explicit TThingForm(TComponent* AOwner) : TComponent(AOwner) {}
  void ThingClick(TObject*) { ++clicks; }
  void KeyHandler(TObject*, Word&, TShiftState) {}
  int clicks = 0;
};

// A sub-object with properties of its own (written as "Style.Face").
class TSubStyle : public TPersistent {
  VRQ_CLASS(TSubStyle, TPersistent)
 public:
  TSubStyle() = default;
  void Assign(TPersistent* src) override;
  std::string FFace = "Sans";
  int FSize = 8;
};

// A parented component: boxes nest in boxes the way controls nest in their parents.
class TBox : public TBaseThing {
  VRQ_CLASS(TBox, TBaseThing)
 public:
  explicit TBox(TComponent* AOwner);
  ~TBox() override;
  static inline int live = 0;
  static inline std::vector<std::string>* loadLog = nullptr;

  TSubStyle* GetStyle() const { return style_; }
  void SetStyle(TSubStyle* s) { style_->Assign(s); }
  TStrings* GetItems() const { return items_; }
  void SetItems(TStrings* s) { items_->Assign(s); }

  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override { return parent_; }
  void SetParentComponent(TComponent* c) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  void Loaded() override;

 private:
  TSubStyle* style_;
  TStringList* items_;
  TBox* parent_ = nullptr;
  std::vector<TBox*> kids_;
};

// A form whose own children are the boxes without a parent box.
class TBoxForm : public TThingForm {
  VRQ_CLASS(TBoxForm, TThingForm)
 public:
  explicit TBoxForm(TComponent* AOwner) : TThingForm(AOwner) {}
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
};
