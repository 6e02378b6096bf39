#include "apps/designer/DesignerScript.h"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "HostRig.h"
#include "apps/designer/DesignerWindow.h"
#include "platform/classes/FormFile.h"
#include "platform/controls/Controls.h"
#include "platform/designer/PropertyEditor.h"
#include "platform/graphics/Bitmap.h"
#include "platform/rtl/Files.h"

namespace {

class DesignerScript : public HostRig {
 protected:
  // Runs a script; "" when it ran, else the error.
  std::string Run(const std::string& Text) {
    try {
      TDesignerScript(host, out).RunText(Text, "test.script");
      return "";
    } catch (const EScriptError& e) {
      return e.Message();
    }
  }
  std::string Printed() {
    std::fflush(out);
    std::rewind(out);
    std::string s;
    for (int c; (c = std::fgetc(out)) != EOF;) s += static_cast<char>(c);
    return s;
  }
  void TearDown() override {
    std::fclose(out);
    HostRig::TearDown();
  }
  std::FILE* out = std::tmpfile();
};

// Every class of every palette page (the plug-in's and the host's) can be placed, with its own
// size or a dragged one, saved and read back to the same bytes, and drawn: a freshly placed
// control is what reading its file gives.
TEST_F(DesignerScript, EveryPaletteClassPlacesSavesAndReadsBackUnchanged) {
  const std::vector<TPalettePage>& pages = TDesignerHost::Palette();
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages.back().Name, kDataControlsPage);
  int placed = 0;
  for (const TPalettePage& page : pages) {
    for (const TClassInfo* cls : page.Classes) {
      for (const TRect& at : {Bounds(16, 24, 0, 0), Bounds(16, 24, 104, 48)}) {
        SCOPED_TRACE(page.Name + " " + cls->Name() + (at.Width() ? " dragged" : ""));
        host.Model().New();
        TComponent* c = nullptr;
        ASSERT_NO_THROW(c = host.PlaceAt(*cls, at));
        if (auto* control = dynamic_cast<TControl*>(c)) {
          EXPECT_EQ(control->GetLeft(), 16);
          EXPECT_EQ(control->GetTop(), 24);
        }
        const std::string saved = host.Model().SaveToText();
        host.Model().LoadFromText(saved);
        EXPECT_EQ(host.Model().SaveToText(), saved);
        // What the designer saves, the program reads as it stands.
        TForm runtime(nullptr);
        ASSERT_NO_THROW(runtime.LoadForm(saved)) << saved;
        EXPECT_EQ(WriteComponentToText(&runtime), saved);
        host.Render(Path("form.png"));
        ++placed;
      }
    }
  }
  EXPECT_GT(placed, 120);
  // The host's page: the run-time library's controls, a data source and both datasets.
  for (const char* name : {"TVRQNKTDbEdit", "TVRQDBCalcEdit", "TDataSource", "TSQLiteDataSet", "TPgDataSet"})
    EXPECT_NE(TDesignerHost::PaletteClass(name), nullptr) << name;
}

TEST_F(DesignerScript, BuildsADataFormThroughThePropertyEditors) {
  const std::string db = Path("parts.db");
  {
    // Live data at design time: an open dataset shows its first record in the bound edit.
    const std::string setup = "create table Parts(Id integer primary key, Name text);"
                              "insert into Parts(Name) values('Bolt');";
    ASSERT_EQ(std::system(("sqlite3 " + db + " \"" + setup + "\"").c_str()), 0);
  }
  const std::string script =
      "new\n"
      "place TSQLiteDataSet 0 0\n"
      "set DatabaseName " + db + "\n"
      "set TableName Parts\n"
      "set Active True\n"
      "place TDataSource 0 0\n"
      "set DataSet SQLiteDataSet1\n"
      "place TVRQNKTDbEdit 16 16 120 21\n"
      "set DataSource DataSource1\n"
      "set DataField Name\n"
      "set Font.Name Arial\n"
      "print Font.Name\n"
      "  # comments and blank lines are skipped\n"
      "\n"
      "save " + Path("parts.form") + "\n"
      "render " + Path("parts.png") + "\n";
  ASSERT_EQ(Run(script), "");
  EXPECT_EQ(Printed(), "Font.Name = Arial\n");
  EXPECT_EQ(dynamic_cast<TControl*>(host.Model().FindComponent("VRQNKTDbEdit1"))->GetText(), "Bolt");
  const std::string saved = ReadFileLimited(Path("parts.form"), 1 << 20);
  EXPECT_NE(saved.find("    DataField = 'Name'\n    DataSource = DataSource1\n"), std::string::npos) << saved;
  EXPECT_NE(saved.find("    Active = True\n"), std::string::npos) << saved;
  EXPECT_FALSE(host.Model().IsModified());
  TBitmap png;
  png.LoadFromFile(Path("parts.png"));
  EXPECT_EQ(png.GetWidth(), host.Model().Form()->GetClientWidth());
  // Run: the form as the program reads it shows the same record.
  TDesignerWindow window(nullptr, host);
  std::unique_ptr<TCustomForm> running(window.RunForm());
  EXPECT_EQ(dynamic_cast<TControl*>(running->FindComponent("VRQNKTDbEdit1"))->GetText(), "Bolt");
}

TEST_F(DesignerScript, SelectionClipboardAndUndo) {
  ASSERT_EQ(Run("new\n"
                "place TVRQNKTDbEdit 8 8\n"
                "place TVRQNKTDbEdit 8 40\n"
                "select VRQNKTDbEdit1 VRQNKTDbEdit2\n"
                "set Width 200\n"
                "copy\n"
                "paste\n"
                "print Width\n"
                "delete\n"
                "undo\n"
                "select VRQNKTDbEdit3\n"
                "set ReadOnly True\n"
                "undo\n"
                "print ReadOnly\n"
                "redo\n"
                "print ReadOnly\n"),
            "");
  EXPECT_EQ(Printed(), "Width = 200\nReadOnly = False\nReadOnly = True\n");
  EXPECT_EQ(host.Model().Components().size(), 4u);
}

// A value that one selected component refuses after another took it leaves both as they were
// and adds no undo step, as typing it into the inspector does: whether the setter raises or
// refuses by telling the user (a message box), the script stops at the line and says why.
TEST_F(DesignerScript, ASetRefusedByOneSelectedComponentChangesNone) {
  const struct {
    const char* Setup;
    const char* Refused;  // the line refused, with both components selected
    const char* Error;
    const char* Check;    // after the refusal: the values, and an undo of the setup's last step
    const char* Printed;
  } cases[] = {
      // January 15th takes February; January 31st cannot.
      {"place TVRQDateEdit 8 8\nplace TVRQDateEdit 8 40\nselect VRQDateEdit1 VRQDateEdit2\n"
       "set Day 15\nset Month 1\nset Year 2024\nselect VRQDateEdit2\nset Day 31\n",
       "select VRQDateEdit1 VRQDateEdit2\nset Month 2\n", "test.script:2: Month: ",
       "print Month\nundo\nselect VRQDateEdit2\nprint Day\n", "Month = 1\nDay = 15\n"},
      // Four decimals for the currency edit, two at most for the other (a message box says so).
      {"place TVRQCurrencyEdit 8 8\nplace TVRQCurrEdit 8 40\nselect VRQCurrEdit1\nset DecimalPlaces 1\n",
       "select VRQCurrencyEdit1 VRQCurrEdit1\nset DecimalPlaces 3\n",
       "test.script:2: DecimalPlaces: Cannot have more than 2 decimal places",
       "select VRQCurrencyEdit1\nprint DecimalPlaces\nselect VRQCurrEdit1\nprint DecimalPlaces\nundo\n"
       "print DecimalPlaces\n",
       "DecimalPlaces = 2\nDecimalPlaces = 1\nDecimalPlaces = 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Refused);
    host.Model().New();
    std::fclose(out);
    out = std::tmpfile();
    ASSERT_EQ(Run(c.Setup), "");
    const std::string before = host.Model().SaveToText();
    const std::string error = Run(c.Refused);
    EXPECT_EQ(error.substr(0, std::string(c.Error).size()), c.Error) << error;
    EXPECT_EQ(host.Model().SaveToText(), before);
    ASSERT_EQ(Run(c.Check), "");
    EXPECT_EQ(Printed(), c.Printed);
  }
}

// Values set in the designer that a control's own defaults used to hide from its file: they read
// back as set, in the designer and in the program.
TEST_F(DesignerScript, ValuesSetReadBackAsSet) {
  const struct {
    const char* Class;
    const char* Set;    // script lines setting the values
    const char* Print;  // the properties printed after the file is opened again
    const char* Printed;
  } cases[] = {
      // A float range ending at 0 (the constructor's Max is 100, its PageStep 10).
      {"VRQFloatSpinEdit", "set Min -50\nset Max 0\nset PageStep 0\n", "Max PageStep", "Max = 0\nPageStep = 0\n"},
      {"VRQDBFloatSpinEdit", "set Min -50\nset Max 0\n", "Max Min", "Max = 0\nMin = -50\n"},
      // A link following the form's font (its own is blue and underlined).
      {"VRQUrlLabel", "set ParentFont True\n", "ParentFont Font.Style", "ParentFont = True\nFont.Style = []\n"},
  };
  const std::string form = Path("values.form");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Class);
    std::string script = "new\nplace T" + std::string(c.Class) + " 8 8\n" + c.Set + "save " + form + "\nopen " +
                         form + "\nselect " + c.Class + "1\n";
    std::istringstream props(c.Print);
    for (std::string p; props >> p;) script += "print " + p + "\n";
    std::fclose(out);
    out = std::tmpfile();
    ASSERT_EQ(Run(script), "");
    EXPECT_EQ(Printed(), c.Printed);
    TForm runtime(nullptr);
    runtime.LoadForm(ReadFileLimited(form, 1 << 20));
    EXPECT_EQ(WriteComponentToText(&runtime), host.Model().SaveToText());
  }
}

TEST_F(DesignerScript, AFailingLineIsNamedAndStopsTheScript) {
  const struct {
    const char* Script;
    const char* Error;
  } cases[] = {
      {"new\nfrobnicate\n", "test.script:2: Unknown command 'frobnicate'"},
      {"place TNoSuchEdit 1 2\n", "test.script:1: Class TNoSuchEdit is not on the palette"},
      {"place TVRQNKTDbEdit 1\n", "test.script:1: usage: place CLASS X Y [W H]"},
      {"place TVRQNKTDbEdit one 2\n", "test.script:1: The position 'one' is not a whole number"},
      {"new\nselect Nobody\n", "test.script:2: Component Nobody not found"},
      {"place TVRQNKTDbEdit 1 2\nset Width wide\n", "test.script:2: Width: Invalid property value"},
      {"place TVRQNKTDbEdit 1 2\nset NoSuchProp 1\n", "test.script:2: Property NoSuchProp not found"},
      {"new\nundo\n", "test.script:2: Nothing to undo"},
      {"place TVRQNKTDbEdit 1 2\nverb 7\n", "test.script:2: VRQNKTDbEdit1 has no verb 7"},
      {"open /nonexistent/form.form\n", "test.script:1: "},
  };
  for (const auto& c : cases) {
    host.Model().New();
    const std::string error = Run(c.Script);
    EXPECT_EQ(error.substr(0, std::string(c.Error).size()), c.Error) << c.Script;
  }
  // Nothing after the failing line ran.
  host.Model().New();
  EXPECT_NE(Run("place TVRQNKTDbEdit 1 2\nbad\nplace TVRQNKTDbEdit 1 40\n"), "");
  EXPECT_EQ(host.Model().Components().size(), 1u);
}

TEST_F(DesignerScript, VerbOfThePlugInsComponentEditor) {
  // The About/Config verb opens its dialog modally; headless, unanswered, it is cancelled.
  ASSERT_EQ(Run("place TVRQIntEdit 8 8\nverbs\n"), "");
  ASSERT_FALSE(host.Verbs().empty());
  EXPECT_EQ(Printed().substr(0, 2 + host.Verbs()[0].size()), "0 " + host.Verbs()[0]);
  EXPECT_EQ(Run("verb 0\n"), "");
}

TEST_F(DesignerScript, FailingPlugInsAreReportedAndTheHostGoesOn) {
  std::ofstream(Path("not-a-plugin.so")) << std::string(256, 'x');
  TDesignerHost other;
  EXPECT_FALSE(other.LoadPlugin(Path("missing.so")));
  EXPECT_FALSE(other.LoadPlugin(Path("not-a-plugin.so")));
  EXPECT_FALSE(other.LoadPlugin(RAISING_PACKAGE_PATH));
  ASSERT_EQ(other.Problems().size(), 3u);
  EXPECT_EQ(other.Problems()[0], Path("missing.so") + ": No such file");
  EXPECT_NE(other.Problems()[1].find("not-a-plugin.so"), std::string::npos);
  EXPECT_NE(other.Problems()[1].find("ELF"), std::string::npos) << other.Problems()[1];
  EXPECT_NE(other.Problems()[2].find("the package is broken"), std::string::npos) << other.Problems()[2];
  // The window says so on its status line.
  {
    TDesignerWindow window(nullptr, other);
    EXPECT_EQ(window.StatusText(), "Cannot load the design plug-in " + other.Problems()[0] + " (and 2 more)");
  }
  // Its page was taken back; the host's pages are still there and work.
  for (const TPalettePage& page : TDesignerHost::Palette()) EXPECT_NE(page.Name, "Raising");
  EXPECT_NE(other.PlaceAt(*TDesignerHost::PaletteClass("TVRQNKTDbEdit"), Bounds(0, 0, 0, 0)), nullptr);
}

// The program: a failing plug-in is reported and the script still runs; a failing script line
// ends it with a status, never a crash.
TEST_F(DesignerScript, TheProgramReportsAndExitsWithAStatus) {
  std::ofstream(Path("good.script")) << "place TVRQNKTDbEdit 8 8\nsave " << Path("good.form") << "\n";
  std::ofstream(Path("bad.script")) << "new\nset Nonsense 1\n";
  auto run = [&](const std::string& args, std::string* err) {
    const std::string cmd = std::string(DESIGNER_PATH) + " " + args + " 2>" + Path("err.txt");
    const int status = std::system(cmd.c_str());
    *err = ReadFileLimited(Path("err.txt"), 1 << 20);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  std::string err;
  EXPECT_EQ(run("--plugin " + Path("missing.so") + " --script " + Path("good.script"), &err), 0);
  EXPECT_NE(err.find(Path("missing.so") + ": No such file"), std::string::npos) << err;
  EXPECT_NE(ReadFileLimited(Path("good.form"), 1 << 20).find("TVRQNKTDbEdit"), std::string::npos);
  EXPECT_EQ(run("--script " + Path("bad.script"), &err), 1);
  EXPECT_NE(err.find("bad.script:2: Property Nonsense not found"), std::string::npos) << err;
  EXPECT_EQ(run(Path("good.form") + " --render " + Path("good.png"), &err), 0) << err;
  EXPECT_TRUE(std::filesystem::exists(Path("good.png")));
}

}  // namespace
