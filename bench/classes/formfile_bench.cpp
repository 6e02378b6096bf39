// Writing and reading a form file of 1,000 and of 100,000 components with 20 published properties
// each (the large one shows that reading stays linear in the number of components).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/classes/Classes.h"

enum TBenchMode { bmOff, bmOn, bmAuto };
VRQ_ENUM(TBenchMode, "bmOff", "bmOn", "bmAuto");

namespace {

class TBenchItem : public TComponent {
  VRQ_CLASS(TBenchItem, TComponent)
 public:
  explicit TBenchItem(TComponent* AOwner) : TComponent(AOwner) {}
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0, FTabOrder = 0, FMaxLength = 0;
  bool FVisible = true, FEnabled = true, FReadOnly = false, FTabStop = true;
  std::string FCaption, FHint, FText, FDataField;
  double FMin = 0, FMax = 0, FIncrement = 0;
  TBenchMode FMode = bmOff;
  Currency FAmount;
  TNotifyEvent FOnChange;
};

class TBenchForm : public TComponent {
  VRQ_CLASS(TBenchForm, TComponent)
 public:
  explicit TBenchForm(TComponent* AOwner) : TComponent(AOwner) {}
  void ItemChange(TObject*) {}
};

}  // namespace

VRQ_PUBLISH(TBenchItem) {
  p.Prop("Left", &TBenchItem::FLeft);
  p.Prop("Top", &TBenchItem::FTop);
  p.Prop("Width", &TBenchItem::FWidth);
  p.Prop("Height", &TBenchItem::FHeight);
  p.Prop("TabOrder", &TBenchItem::FTabOrder);
  p.Prop("MaxLength", &TBenchItem::FMaxLength);
  p.Prop("Visible", &TBenchItem::FVisible).Default(true);
  p.Prop("Enabled", &TBenchItem::FEnabled).Default(true);
  p.Prop("ReadOnly", &TBenchItem::FReadOnly).Default(false);
  p.Prop("TabStop", &TBenchItem::FTabStop).Default(true);
  p.Prop("Caption", &TBenchItem::FCaption);
  p.Prop("Hint", &TBenchItem::FHint);
  p.Prop("Text", &TBenchItem::FText);
  p.Prop("DataField", &TBenchItem::FDataField);
  p.Prop("Min", &TBenchItem::FMin);
  p.Prop("Max", &TBenchItem::FMax);
  p.Prop("Increment", &TBenchItem::FIncrement);
  p.Prop("Mode", &TBenchItem::FMode).Default(bmOff);
  p.Prop("Amount", &TBenchItem::FAmount);
  p.Event("OnChange", &TBenchItem::FOnChange);
}

VRQ_PUBLISH(TBenchForm) { p.Method("ItemChange", &TBenchForm::ItemChange); }

namespace {

std::unique_ptr<TBenchForm> MakeForm(int count) {
  auto form = std::make_unique<TBenchForm>(nullptr);
  form->SetName("Form1");
  // A bulk creator, like the reader: the items need not hear of one another's insertion.
  const size_t quiet = form->BeginQuietInserts();
  for (int i = 0; i < count; ++i) {
    auto* c = new TBenchItem(form.get());
    c->SetName("Item" + std::to_string(i));
    c->FLeft = i % 40 * 20;
    c->FTop = i / 40 * 24;
    c->FWidth = 121;
    c->FHeight = 21;
    c->FTabOrder = i;
    c->FMaxLength = 30;
    c->FVisible = i % 2 == 0;
    c->FEnabled = false;
    c->FReadOnly = true;
    c->FTabStop = false;
    c->FCaption = "Caption " + std::to_string(i);
    c->FHint = "Enter the customer's name";
    c->FText = "Text";
    c->FDataField = "FIELD" + std::to_string(i % 10);
    c->FMin = -1.5;
    c->FMax = 1000.25;
    c->FIncrement = 0.1;
    c->FMode = bmAuto;
    c->FAmount = Currency::FromRaw(123456789);
    SetMethodByName(c, "OnChange", form.get(), "ItemChange");
  }
  form->EndQuietInserts(quiet);
  return form;
}

void BM_WriteFormX20(benchmark::State& state) {
  auto form = MakeForm(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string text = WriteComponentToText(form.get());
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteFormX20)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadFormX20(benchmark::State& state) {
  std::string text = WriteComponentToText(MakeForm(static_cast<int>(state.range(0))).get());
  for (auto _ : state) {
    TComponent* root = ReadComponentFromText(text);
    benchmark::DoNotOptimize(root);
    delete root;
  }
}
BENCHMARK(BM_ReadFormX20)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
