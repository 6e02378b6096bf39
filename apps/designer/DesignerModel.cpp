#include "apps/designer/DesignerModel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "platform/classes/FormFile.h"
#include "platform/controls/Control.h"
#include "platform/controls/Form.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Files.h"
#include "platform/rtl/Strings.h"

namespace {

bool IsIdentChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "  object Edit1: TEdit" -> the name and class of an object line; false for any other line.
bool ParseObjectLine(const std::string& Line, std::string& Name, std::string& Class) {
  size_t i = Line.find_first_not_of(' ');
  if (i == std::string::npos || Line.compare(i, 7, "object ") != 0) return false;
  i += 7;
  size_t colon = Line.find(':', i);
  if (colon == std::string::npos) {
    Name.clear();
    Class = Line.substr(i);
  } else {
    Name = Line.substr(i, colon - i);
    Class = Line.substr(Line.find_first_not_of(' ', colon + 1));
  }
  while (!Class.empty() && (Class.back() == ' ' || Class.back() == '\r')) Class.pop_back();
  return !Class.empty();
}

std::vector<std::string> SplitLines(const std::string& Text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < Text.size()) {
    size_t end = Text.find('\n', start);
    if (end == std::string::npos) end = Text.size();
    lines.push_back(Text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void CollectNames(TComponent* Root, std::vector<std::string>& Names) {
  Names.push_back(Root->Name());
  for (int i = 0; i < Root->ComponentCount(); ++i) Names.push_back(Root->Components(i)->Name());
}

}  // namespace

TDesignerModel::TDesignerModel() { New(); }

TDesignerModel::~TDesignerModel() {
  FListeners.clear();
  FSelection.clear();
  FRoot.reset();
}

// --- the document

std::unique_ptr<TCustomForm> TDesignerModel::BuildRoot(const std::string& Text) const {
  // The root is made first and marked as designed, so that every component the reader creates
  // under it is designed while its properties are set (a timer does not start, a link does not
  // open a browser).
  std::string name, cls;
  for (const std::string& line : SplitLines(Text)) {
    if (line.find_first_not_of(" \r\t") == std::string::npos) continue;
    if (!ParseObjectLine(line, name, cls)) break;
    break;
  }
  const TClassInfo* info = cls.empty() ? nullptr : GetClass(cls);
  if (!info || !info->InheritsFrom(TCustomForm::StaticClass()) || !info->CanCreate()) {
    // Let the reader name the fault where the text has one; a readable file of no form is
    // refused here.
    std::unique_ptr<TComponent> other(ReadComponentFromText(Text));
    throw EReadError("Line 1: the outermost object " + other->ClassName() + " is no form");
  }
  std::unique_ptr<TCustomForm> root(static_cast<TCustomForm*>(info->Create(nullptr)));
  root->SetDesigning(true);
  ReadComponentFromText(Text, root.get());
  return root;
}

void TDesignerModel::ReplaceRoot(std::unique_ptr<TCustomForm> Root) {
  std::vector<std::string> selected;
  for (TComponent* c : FSelection) selected.push_back(c->Name());
  FSelection.clear();
  FRoot = std::move(Root);
  SetRoot(FRoot.get());
  for (const std::string& n : selected)
    if (TComponent* c = FRoot->FindComponent(n)) FSelection.push_back(c);
}

void TDesignerModel::New() {
  auto root = std::make_unique<TForm>(nullptr);
  root->SetDesigning(true);
  root->SetName("Form1");
  root->SetCaption("Form1");
  StartDocument(std::move(root));
  FFileName.clear();
}

void TDesignerModel::LoadFromText(const std::string& Text) { StartDocument(BuildRoot(Text)); }

void TDesignerModel::StartDocument(std::unique_ptr<TCustomForm> Root) {
  EndGroups();
  FSelection.clear();
  FRoot = std::move(Root);
  SetRoot(FRoot.get());
  FModified = false;
  FUndo.clear();
  FRedo.clear();
  FState = SaveToText();
  Notify(dcDocument);
}

void TDesignerModel::LoadFromFile(const std::string& Path) {
  std::string text;
  try {
    text = ReadFileLimited(Path, kMaxFormFileSize);
  } catch (const EInOutError& e) {
    throw EReadError(e.Message());
  }
  try {
    LoadFromText(text);
  } catch (const EReadError& e) {
    throw EReadError(Path + ": " + e.Message());
  }
  FFileName = Path;
}

std::string TDesignerModel::SaveToText() const { return WriteComponentToText(FRoot.get()); }

void TDesignerModel::SaveToFile(const std::string& Path) {
  WriteComponentToFile(FRoot.get(), Path);
  FFileName = Path;
  FModified = false;
}

TCustomForm* TDesignerModel::Form() const { return FRoot.get(); }

// --- components

std::vector<TComponent*> TDesignerModel::Components() const {
  std::vector<TComponent*> list;
  list.reserve(static_cast<size_t>(FRoot->ComponentCount()));
  for (int i = 0; i < FRoot->ComponentCount(); ++i) list.push_back(FRoot->Components(i));
  return list;
}

TComponent* TDesignerModel::FindComponent(const std::string& Name) const {
  if (SameText(Name, FRoot->Name())) return FRoot.get();
  return FRoot->FindComponent(Name);
}

std::string TDesignerModel::UniqueName(const std::string& ClassName) const {
  std::string base = ClassName;
  if (base.size() > 1 && (base[0] == 'T' || base[0] == 't')) base.erase(0, 1);
  if (base.empty()) base = "Component";
  for (int n = 1;; ++n) {
    std::string name = base + std::to_string(n);
    if (!FindComponent(name)) return name;
  }
}

TComponent* TDesignerModel::Place(const TClassInfo& Class, TWinControl* Parent, const TRect& Bounds) {
  if (!Class.CanCreate()) throw EComponentError("Cannot create a component of class " + Class.Name());
  TComponent* c = Class.Create(FRoot.get());
  try {
    c->SetName(UniqueName(Class.Name()));
    if (auto* control = dynamic_cast<TControl*>(c)) {
      // A captioned control starts with its name as caption, and sizes itself to it when it
      // sizes itself: a file then stores the size it shows, not one its text never had. A
      // caption the file does not keep is the control's own (a clock's time): it stays.
      const TPropInfo* caption = Class.FindProperty("Caption");
      if (control->ControlStyle().Contains(csSetCaption) && caption && caption->IsStored(control))
        control->SetText(c->Name());
      control->SetParent(Parent ? Parent : FRoot.get());
      if (Bounds.Width() > 0 && Bounds.Height() > 0)
        control->SetBounds(Bounds.Left, Bounds.Top, Bounds.Width(), Bounds.Height());
      else
        control->SetBounds(Bounds.Left, Bounds.Top, control->GetWidth(), control->GetHeight());
    }
  } catch (...) {
    delete c;
    throw;
  }
  FSelection = {c};
  Changed(dcComponents);
  return c;
}

void TDesignerModel::DeleteSelection() {
  std::vector<TComponent*> doomed;
  for (TComponent* c : FSelection)
    if (c != FRoot.get()) doomed.push_back(c);
  if (doomed.empty()) return;
  FSelection.clear();
  // A component freed with its parent (a control in a container, a field of a dataset) must
  // not be freed again: free only those whose parents are not going too.
  auto inside = [&](TComponent* c) {
    for (TComponent* p = c->GetParentComponent(); p; p = p->GetParentComponent())
      if (std::find(doomed.begin(), doomed.end(), p) != doomed.end()) return true;
    return false;
  };
  std::vector<TComponent*> top;
  for (TComponent* c : doomed)
    if (!inside(c)) top.push_back(c);
  for (TComponent* c : top) delete c;
  Changed(dcComponents);
}

std::string TDesignerModel::CopySelection() const {
  // The blocks are cut from the form's own file, so that nested controls, references and
  // values are exactly as the form file holds them.
  std::vector<std::string> lines;
  std::vector<std::string> names;
  for (TComponent* c : FSelection) {
    if (c == FRoot.get()) continue;
    // A component whose parent is copied too comes with its parent.
    bool nested = false;
    for (TComponent* p = c->GetParentComponent(); p; p = p->GetParentComponent())
      nested = nested || IsSelected(p);
    if (!nested) names.push_back(c->Name());
  }
  if (names.empty()) return "";
  lines = SplitLines(SaveToText());
  std::string text;
  for (const std::string& wanted : names) {
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string name, cls;
      if (!ParseObjectLine(lines[i], name, cls) || !SameText(name, wanted)) continue;
      const size_t indent = lines[i].find_first_not_of(' ');
      const std::string end = std::string(indent, ' ') + "end";
      for (size_t j = i; j < lines.size(); ++j) {
        text += lines[j].substr(std::min(indent, lines[j].find_first_not_of(' ')));
        text += '\n';
        if (lines[j] == end) break;
      }
      break;
    }
  }
  return text;
}

void TDesignerModel::Paste(const std::string& Text) {
  std::vector<std::string> lines = SplitLines(Text);
  // Only whole object blocks are taken: the first line opens one and every block is closed, so
  // the text cannot close the form early or add anything outside it.
  int depth = 0;
  int line_no = 0;
  bool any = false;
  std::vector<std::string> taken;
  CollectNames(FRoot.get(), taken);
  std::map<std::string, std::string> renamed;  // upper-case old name -> new name
  std::vector<std::string> topNames;
  for (std::string& line : lines) {
    ++line_no;
    while (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) continue;
    std::string name, cls;
    if (ParseObjectLine(line, name, cls)) {
      if (depth == 0) any = true;
      ++depth;
      if (name.empty()) continue;
      std::string fresh = name;
      auto isTaken = [&](const std::string& n) {
        return std::any_of(taken.begin(), taken.end(), [&](const std::string& t) { return SameText(t, n); });
      };
      if (isTaken(fresh)) {
        std::string base = cls.size() > 1 && (cls[0] == 'T' || cls[0] == 't') ? cls.substr(1) : cls;
        for (int n = 1; isTaken(fresh = base + std::to_string(n)); ++n) {
        }
        renamed[AnsiUpperCase(name)] = fresh;
        line = line.substr(0, line.find(name, first + 7)) + fresh + ": " + cls;
      }
      taken.push_back(fresh);
      if (depth == 1) topNames.push_back(fresh);
    } else if (line.compare(first, std::string::npos, "end") == 0) {
      if (--depth < 0) break;
    } else if (depth == 0) {
      throw EReadError("Line " + std::to_string(line_no) + ": the pasted text holds no components: " + line.substr(first));
    }
  }
  if (!any || depth != 0)
    throw EReadError("Line " + std::to_string(line_no) + ": the pasted text is not whole object blocks");
  // References among the pasted components follow their new names.
  std::string body;
  for (std::string& line : lines) {
    const size_t eq = line.find(" = ");
    if (eq != std::string::npos) {
      std::string value = line.substr(eq + 3);
      if (!value.empty() && std::all_of(value.begin(), value.end(), IsIdentChar)) {
        auto it = renamed.find(AnsiUpperCase(value));
        if (it != renamed.end()) line = line.substr(0, eq + 3) + it->second;
      }
    }
    body += "  " + line + "\n";
  }
  std::string form = SaveToText();
  // The form's own closing "end" is its last line.
  const size_t end = form.rfind("end\n");
  form.insert(end, body);
  std::unique_ptr<TCustomForm> root;
  try {
    root = BuildRoot(form);
  } catch (const EReadError& e) {
    // A fault inside the pasted blocks is told by its place in the pasted text.
    const int before = static_cast<int>(std::count(form.begin(), form.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    int line = 0, column = 0, used = 0;
    if (std::sscanf(e.Message().c_str(), "Line %d, column %d: %n", &line, &column, &used) == 2 && used > 0 &&
        line > before && line <= before + static_cast<int>(lines.size()))
      throw EReadError("The pasted text, line " + std::to_string(line - before) + ", column " +
                       std::to_string(std::max(1, column - 2)) + ": " + e.Message().substr(static_cast<size_t>(used)));
    throw;
  }
  ReplaceRoot(std::move(root));
  FSelection.clear();
  for (const std::string& n : topNames)
    if (TComponent* c = FRoot->FindComponent(n)) FSelection.push_back(c);
  FModified = true;
  RecordStep();
  Notify(dcDocument);
}

// --- the selection

std::vector<TPersistent*> TDesignerModel::Selection() const {
  if (FSelection.empty()) return {FRoot.get()};
  return {FSelection.begin(), FSelection.end()};
}

bool TDesignerModel::IsSelected(const TComponent* Component) const {
  if (FSelection.empty()) return Component == FRoot.get();
  return std::find(FSelection.begin(), FSelection.end(), Component) != FSelection.end();
}

void TDesignerModel::Select(const std::vector<TComponent*>& Components) {
  std::vector<TComponent*> next;
  for (TComponent* c : Components)
    if (c && c != FRoot.get() && std::find(next.begin(), next.end(), c) == next.end()) next.push_back(c);
  if (next == FSelection) return;
  FSelection = std::move(next);
  Notify(dcSelection);
}

void TDesignerModel::ToggleSelected(TComponent* Component) {
  if (!Component || Component == FRoot.get()) return;
  std::vector<TComponent*> next = FSelection;
  auto it = std::find(next.begin(), next.end(), Component);
  if (it != next.end()) next.erase(it);
  else next.push_back(Component);
  FSelection = std::move(next);
  Notify(dcSelection);
}

// --- changes and undo

void TDesignerModel::Modified() {
  TDesigner::Modified();
  Changed(dcValues);
}

void TDesignerModel::Changed(TDesignerChange Change) {
  FModified = true;
  if (FChangeDepth > 0) {
    // The widest kind of change in the group is told at its end.
    if (!FChangePending || Change > FPendingChange) FPendingChange = Change;
    FChangePending = true;
    return;
  }
  RecordStep();
  Notify(Change);
}

void TDesignerModel::SizeSelfSizing() {
  // A control that sizes itself (an AutoSize label) does so when it is read, whatever size was
  // dragged or typed for it here: it takes that size now, so that what the designer shows and
  // saves is what reading the file gives.
  for (int i = 0; i < FRoot->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(FRoot->Components(i));
    if (!control || !control->GetAutoSize()) continue;
    control->SetAutoSize(false);
    control->SetAutoSize(true);
  }
}

void TDesignerModel::RecordStep() {
  SizeSelfSizing();
  std::string now = SaveToText();
  if (now == FState) return;
  FUndo.push_back(std::move(FState));
  FState = std::move(now);
  FRedo.clear();
}

void TDesignerModel::Checkpoint() {
  if (FChangeDepth > 0) return;
  const size_t before = FUndo.size();
  RecordStep();
  if (FUndo.size() != before) FModified = true;
}

void TDesignerModel::BeginChange() { ++FChangeDepth; }

void TDesignerModel::EndChange() {
  if (FChangeDepth == 0 || --FChangeDepth > 0) return;
  if (!FChangePending) return;
  FChangePending = false;
  RecordStep();
  Notify(FPendingChange);
}

void TDesignerModel::EndGroups() {
  FChangeDepth = 0;
  FChangePending = false;
}

void TDesignerModel::Restore(const std::string& Text) {
  ReplaceRoot(BuildRoot(Text));
  // A change group still open (a drag while undoing) belongs to the form that is gone.
  EndGroups();
  FState = Text;
  FModified = true;
  Notify(dcDocument);
}

bool TDesignerModel::Step(std::vector<std::string>& From, std::vector<std::string>& To) {
  // What an open group changed so far (a drag, typing in the inspector) is a step of its own:
  // an undo takes back that and no more, and a redo gives it again.
  if (FChangeDepth > 0) {
    if (FChangePending) RecordStep();
    EndGroups();
  }
  if (From.empty()) return false;
  std::string text = std::move(From.back());
  From.pop_back();
  To.push_back(FState);
  Restore(text);
  return true;
}

bool TDesignerModel::Undo() { return Step(FUndo, FRedo); }
bool TDesignerModel::Redo() { return Step(FRedo, FUndo); }

void TDesignerModel::EditEvent(TComponent* Component, const std::string& EventName) {
  TDesigner::EditEvent(Component, EventName);
  if (OnEditEvent) OnEditEvent(Component, EventName);
}

// --- listeners

int TDesignerModel::Subscribe(TListener Listener) {
  FListeners.push_back({FNextHandle, std::move(Listener)});
  return FNextHandle++;
}

void TDesignerModel::Unsubscribe(int Handle) {
  std::erase_if(FListeners, [&](const TSubscription& s) { return s.Handle == Handle; });
}

void TDesignerModel::Notify(TDesignerChange Change) {
  // A listener may unsubscribe (or subscribe) while being told.
  std::vector<TSubscription> listeners = FListeners;
  for (const TSubscription& s : listeners)
    if (std::any_of(FListeners.begin(), FListeners.end(), [&](const TSubscription& l) { return l.Handle == s.Handle; }))
      s.Listener(Change);
}
