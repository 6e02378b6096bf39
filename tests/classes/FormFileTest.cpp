#include <gtest/gtest.h>

#include <unistd.h>

#include <memory>

#include "tests/classes/Fixtures.h"
#include "tests/support/WriteFaults.h"

// Counts the inserts it hears.
class TInsertCounter : public TComponent {
  VRQ_CLASS(TInsertCounter, TComponent)
 public:
  explicit TInsertCounter(TComponent* AOwner) : TComponent(AOwner) {}
  int heard = 0;

 protected:
  void Notification(TComponent* c, TOperation op) override {
    if (op == opInsert) ++heard;
    inherited::Notification(c, op);
  }
};

VRQ_PUBLISH(TInsertCounter) {}

namespace {

// Form1 with two top-level boxes (Box2 nested in Box1) and a component without a parent.
std::unique_ptr<TBoxForm> SampleForm() {
  auto form = std::make_unique<TBoxForm>(nullptr);
  form->SetName("Form1");
  auto* box1 = new TBox(form.get());
  box1->SetName("Box1");
  box1->SetWidth(20);
  box1->SetCaption("it's caf\xE9\n");
  box1->FAligns = TTestAligns{taLeft, taMiddle};
  box1->FPrice = Currency::FromRaw(15000);
  box1->FRatio = 0.1;
  box1->GetStyle()->FFace = "Serif";
  box1->GetItems()->Add("one");
  box1->GetItems()->Add("");
  auto* box2 = new TBox(form.get());
  box2->SetName("Box2");
  box2->SetParentComponent(box1);
  box2->SetCaption("secret");  // not stored
  box2->FColor = TTestColor(0xFF);
  box1->FBuddy = box2;  // a reference to a component read after this one
  SetPropValue(box1, "OnClick", "ThingClick");
  auto* thing = new TDerivedThing(form.get());
  thing->SetName("Thing1");
  return form;
}

const char* kSampleText =
    "object Form1: TBoxForm\n"
    "  object Box1: TBox\n"
    "    Width = 20\n"
    "    Caption = 'it''s caf'#233#10\n"
    "    Ratio = 0.1\n"
    "    Price = 1.5\n"
    "    Count = 0\n"
    "    Aligns = [taLeft, taMiddle]\n"
    "    Buddy = Box2\n"
    "    OnClick = ThingClick\n"
    "    Style.Face = 'Serif'\n"
    "    Items.Strings = (\n"
    "      'one'\n"
    "      '')\n"
    "    object Box2: TBox\n"
    "      Count = 0\n"
    "      Color = tcRed\n"
    "    end\n"
    "  end\n"
    "  object Thing1: TDerivedThing\n"
    "    Count = 0\n"
    "  end\n"
    "end\n";

TEST(FormFile, WriterLeavesOutDefaultsAndNotStoredAndNestsChildren) {
  auto form = SampleForm();
  EXPECT_EQ(WriteComponentToText(form.get()), kSampleText);
}

TEST(FormFile, ReaderRestoresTheTreeAndCallsLoadedOnceAfterEverything) {
  std::vector<std::string> log;
  TBox::loadLog = &log;
  TBoxForm form(nullptr);
  ReadComponentFromText(kSampleText, &form);
  TBox::loadLog = nullptr;
  EXPECT_EQ(WriteComponentToText(&form), kSampleText);
  // Loaded saw the forward reference and the event already resolved, once per component.
  EXPECT_EQ(log, (std::vector<std::string>{"Box1 w=20 buddy=Box2 click=yes", "Box2 w=10 buddy=- click=no"}));
  auto* box1 = static_cast<TBox*>(form.FindComponent("Box1"));
  ASSERT_NE(box1, nullptr);
  EXPECT_EQ(box1->widthSets, 1);  // through the setter, once
  EXPECT_EQ(box1->GetCaption(), "it's caf\xE9\n");
  box1->FOnClick(box1);
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(GetMethodName(box1, "OnClick"), "ThingClick");
  for (int i = 0; i < form.ComponentCount(); ++i) {
    TComponentState s = form.Components(i)->ComponentState();
    EXPECT_FALSE(s.Contains(csLoading) || s.Contains(csReading));
  }
}

TEST(FormFile, ReaderCreatesTheRootThroughTheRegistry) {
  TComponent app(nullptr);
  TComponent* root = ReadComponentFromText(kSampleText, nullptr, &app);
  EXPECT_EQ(root->ClassName(), "TBoxForm");
  EXPECT_EQ(root->Owner(), &app);
  EXPECT_EQ(root->ComponentCount(), 3);
}

TEST(FormFile, MalformedInputRaisesReadErrorWithPositionAndLeaksNothing) {
  std::string deep;
  for (int i = 0; i < 100; ++i) deep += "object B" + std::to_string(i) + ": TBox\n";
  std::string huge = "object F: TBoxForm\n object B: TBox\n Caption = '" + std::string(kMaxFormString + 1, 'x') + "'\n end\nend\n";
  const std::string head = "object F: TBoxForm\n  object B: TBox\n";
  struct Case {
    std::string text;
    const char* where;  // "Line L, column C"
    const char* offending;
  } cases[] = {
      {"objekt F: TBoxForm\nend\n", "Line 1, column 1", "objekt"},
      {"object F: TNoSuchForm\nend\n", "Line 1, column 11", "TNoSuchForm"},
      {"object F: TBoxForm\n  object X: TStrings\n  end\nend\n", "Line 2, column 13", "TStrings"},
      {head + "    Nope = 1\n  end\nend\n", "Line 3, column 5", "Nope"},
      {head + "    Style.Nope = 1\n  end\nend\n", "Line 3, column 5", "Style.Nope"},
      {head + "    Width = 'wide'\n  end\nend\n", "Line 3, column 13", "'wide'"},
      {head + "    Width = 99999999999\n  end\nend\n", "Line 3, column 13", "99999999999"},
      {head + "    Align = taNowhere\n  end\nend\n", "Line 3, column 13", "taNowhere"},
      {head + "    Aligns = [taLeft,,taRight]\n  end\nend\n", "Line 3, column 22", ","},
      {head + "    Caption = 'open\n  end\nend\n", "Line 3, column 15", "'open"},
      {head + "    Caption = #300\n  end\nend\n", "Line 3, column 15", "#300"},
      {head + "    Buddy = Nobody\n  end\nend\n", "Line 3, column 13", "Nobody"},
      {head + "    OnClick = Nowhere\n  end\nend\n", "Line 3, column 15", "Nowhere"},
      {head + "    OnClick = KeyHandler\n  end\nend\n", "Line 3, column 15", "KeyHandler"},
      {head + "  end\n  object B: TBox\n  end\nend\n", "Line 4, column 3", "B"},
      {head + "    Width = 5\n", "Line 4, column 1", "end of text"},
      {head + "  end\nend\nend\n", "Line 5, column 1", "end"},
      {deep, "Line 65, column 1", "object"},
      {huge, "Line 3, column 12", "xxxx"},
  };
  for (const auto& c : cases) {
    TComponent owner(nullptr);
    try {
      ReadComponentFromText(c.text, nullptr, &owner);
      ADD_FAILURE() << "no error for: " << c.text.substr(0, 200);
    } catch (const EReadError& e) {
      EXPECT_NE(e.Message().find(c.where), std::string::npos) << e.Message();
      EXPECT_NE(e.Message().find(c.offending), std::string::npos) << e.Message();
    }
    EXPECT_EQ(owner.ComponentCount(), 0) << c.text.substr(0, 200);
    EXPECT_EQ(TBox::live, 0) << c.text.substr(0, 200);
  }
}

TEST(FormFile, FailureIntoAGivenRootFreesOnlyWhatItCreated) {
  TBoxForm form(nullptr);
  auto* kept = new TBox(&form);
  kept->SetName("Kept");
  EXPECT_THROW(ReadComponentFromText("object F: TBoxForm\n object B: TBox\n Width = x\n end\nend\n", &form),
               EReadError);
  EXPECT_EQ(form.ComponentCount(), 1);
  EXPECT_EQ(form.Components(0), kept);
  EXPECT_FALSE(form.ComponentState().Contains(csLoading));
}

// A save that fails part way (a full disk, a file-size limit) reports it and keeps the old file.
class FormFileWriteFailure : public ::testing::TestWithParam<TWriteFault> {};

TEST_P(FormFileWriteFailure, RaisesWriteErrorAndKeepsTheOldFile) {
  TFailingFolder dir;
  PREPARE_WRITE_FAULT(dir, GetParam(), 16 * 1024);
  auto form = SampleForm();
  const std::string file = dir.File("Form1.txt");
  WriteComponentToFile(form.get(), file);
  ASSERT_EQ(TFailingFolder::Contents(file), kSampleText);

  auto* box1 = static_cast<TBox*>(form->FindComponent("Box1"));
  for (int i = 0; i < 2000; ++i) box1->GetItems()->Add("line " + std::to_string(i));
  dir.Engage();
  std::string msg;
  try {
    WriteComponentToFile(form.get(), file);
  } catch (const EWriteError& e) {
    msg = e.Message();
  }
  dir.Release();
  EXPECT_EQ(msg.rfind("Cannot write file \"" + file + "\": ", 0), 0u) << msg;
  EXPECT_EQ(TFailingFolder::Contents(file), kSampleText);
  EXPECT_EQ(dir.Names(), std::set<std::string>{"Form1.txt"});
}

INSTANTIATE_WRITE_FAULTS(FormFileWriteFailure);

TEST(FormFile, ReadingRefusesAFolderAndAnOversizedFileBeforeReadingIt) {
  TFailingFolder dir;
  EXPECT_THROW(ReadComponentFromFile(dir.Path()), EReadError);
  const std::string huge = dir.File("huge.txt");
  { std::ofstream(huge) << "object F: TBoxForm\n"; }
  ASSERT_EQ(::truncate(huge.c_str(), static_cast<off_t>(kMaxFormFileSize) + 1), 0);  // sparse
  try {
    ReadComponentFromFile(huge);
    FAIL() << "an oversized file was read";
  } catch (const EReadError& e) {
    EXPECT_NE(e.Message().find("larger than"), std::string::npos) << e.Message();
  }
}

// Reading n components must not tell each one of every sibling read before it (quadratic: a
// large form never finished). Components owned before reading still hear every insert, and
// after reading every owned component hears inserts again.
TEST(FormFile, ReadComponentsDoNotHearOneAnothersInsertion) {
  constexpr int kRead = 3000;
  TBoxForm form(nullptr);
  auto* watcher = new TInsertCounter(&form);
  std::string text = "object F: TBoxForm\n";
  for (int i = 0; i < kRead; ++i) text += "object I" + std::to_string(i) + ": TInsertCounter\nend\n";
  text += "end\n";
  ReadComponentFromText(text, &form);
  ASSERT_EQ(form.ComponentCount(), kRead + 1);
  EXPECT_EQ(watcher->heard, kRead);
  int heardByRead = 0;
  for (int i = 1; i <= kRead; ++i) heardByRead += static_cast<TInsertCounter*>(form.Components(i))->heard;
  EXPECT_EQ(heardByRead, 0);

  new TInsertCounter(&form);
  for (int i = 0; i <= kRead; ++i) EXPECT_EQ(static_cast<TInsertCounter*>(form.Components(i))->heard, i == 0 ? kRead + 1 : 1);
}

}  // namespace
