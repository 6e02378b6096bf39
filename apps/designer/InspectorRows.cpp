#include "apps/designer/InspectorRows.h"

#include <algorithm>

#include "platform/controls/Application.h"
#include "platform/designer/StdPropertyEditors.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

// ---- TPropertySnapshot -----------------------------------------------------------------------

TPropertySnapshot::TPropertySnapshot(const TPropertyEditor& Editor) {
  const TPropInfo* first = Editor.GetPropInfo();
  if (!first) return;
  for (int i = 0; i < Editor.PropCount(); ++i) {
    TPersistent* o = Editor.GetComponent(i);
    const TPropInfo* p = i == 0 ? first : GetPropInfo(o, first->Name());
    if (!p || !p->Readable()) continue;
    TItem item;
    item.Object = o;
    item.Prop = p;
    Read(item);
    FItems.push_back(std::move(item));
  }
}

void TPropertySnapshot::Read(TItem& Item) {
  const TPropInfo& p = *Item.Prop;
  switch (p.Kind()) {
    case tkInteger:
    case tkChar:
    case tkEnumeration:
    case tkSet:
    case tkInt64: Item.Ord = p.GetOrd(Item.Object); break;
    case tkFloat:
      // A currency keeps its exact count of ten-thousandths.
      if (p.Type()->FloatType == ftCurr) Item.Ord = p.GetCurrencyRaw(Item.Object);
      else Item.Float = p.GetFloat(Item.Object);
      break;
    case tkString: Item.Str = p.GetStr(Item.Object); break;
    case tkClass: Item.Obj = p.GetObject(Item.Object); break;
    case tkMethod: Item.Event = p.GetEvent(Item.Object); break;
    default: break;
  }
}

bool TPropertySnapshot::Same(const TItem& A, const TItem& B) {
  if (A.Event || B.Event)
    return A.Event && B.Event && A.Event->MethodName() == B.Event->MethodName() &&
           A.Event->Data() == B.Event->Data();
  return A.Ord == B.Ord && A.Float == B.Float && A.Str == B.Str && A.Obj == B.Obj;
}

bool TPropertySnapshot::Restore() const {
  bool changed = false;
  for (const TItem& item : FItems) {
    TItem now;
    now.Object = item.Object;
    now.Prop = item.Prop;
    try {
      Read(now);
      if (Same(now, item) || !item.Prop->Writable()) continue;
      const TPropInfo& p = *item.Prop;
      switch (p.Kind()) {
        case tkFloat:
          if (p.Type()->FloatType == ftCurr) p.SetCurrencyRaw(item.Object, item.Ord);
          else p.SetFloat(item.Object, item.Float);
          break;
        case tkString: p.SetStr(item.Object, item.Str); break;
        case tkClass: p.SetObject(item.Object, item.Obj); break;
        case tkMethod: p.SetEvent(item.Object, item.Event.get()); break;
        default: p.SetOrd(item.Object, item.Ord); break;
      }
      changed = true;
    } catch (const std::exception&) {
      // Putting one component back failed; the others are still put back.
    }
  }
  return changed;
}

// ---- TInspectorRows --------------------------------------------------------------------------

namespace {

std::string ErrorText(const std::exception& E) {
  if (const auto* e = dynamic_cast<const Exception*>(&E)) return e->Message();
  return E.what();
}

bool NameLess(const std::unique_ptr<TPropertyEditor>& A, const std::unique_ptr<TPropertyEditor>& B) {
  return AnsiCompareText(A->GetName(), B->GetName()) < 0;
}

}  // namespace

void TInspectorRows::SetSelection(std::vector<TPersistent*> Selection) {
  FSelection = std::move(Selection);
  Rebuild();
}

void TInspectorRows::SetPage(TInspectorPage Value) {
  if (FPage == Value) return;
  FPage = Value;
  Rebuild();
}

void TInspectorRows::Rebuild() {
  if (FBusy) {
    FRebuildPending = true;
    return;
  }
  FRebuildPending = false;
  std::vector<std::unique_ptr<TPropertyEditor>> top;
  GetComponentProperties(FDesigner, FSelection, [&](std::unique_ptr<TPropertyEditor> e) {
    const bool isEvent = e->GetPropInfo() && e->GetPropInfo()->Kind() == tkMethod;
    if (isEvent == (FPage == ipEvents)) top.push_back(std::move(e));
  });
  std::stable_sort(top.begin(), top.end(), NameLess);
  std::vector<TInspectorRow> rows;
  rows.reserve(top.size());
  for (auto& e : top) AddRow(std::move(e), 0, -1, "", rows);
  FRows = std::move(rows);
}

void TInspectorRows::AddRow(std::unique_ptr<TPropertyEditor> Editor, int Level, int Parent,
                            const std::string& ParentPath, std::vector<TInspectorRow>& Out) {
  TInspectorRow row;
  row.Name = Editor->GetName();
  row.Path = ParentPath.empty() ? row.Name : ParentPath + "." + row.Name;
  row.Level = Level;
  row.Parent = Parent;
  row.Attributes = Editor->GetAttributes();
  // A property without a setter (a converter's Result) shows its value but takes no typing.
  if (const TPropInfo* info = Editor->GetPropInfo(); info && !info->Writable()) row.Attributes.Include(paReadOnly);
  row.Editor = std::move(Editor);
  ReadValue(row);
  row.Expanded = row.Expandable() && FExpanded.count(AnsiUpperCase(row.Path)) > 0;
  Out.push_back(std::move(row));
  if (Out.back().Expanded) AddChildren(static_cast<int>(Out.size()) - 1, Out);
}

void TInspectorRows::AddChildren(int Index, std::vector<TInspectorRow>& Out) {
  std::vector<std::unique_ptr<TPropertyEditor>> subs;
  TPropertyEditor* parent = Out[static_cast<size_t>(Index)].Editor.get();
  parent->GetProperties([&](std::unique_ptr<TPropertyEditor> e) { subs.push_back(std::move(e)); });
  // A set's elements keep the set's order; an object's properties are sorted like the top rows.
  if (!dynamic_cast<TSetProperty*>(parent)) std::stable_sort(subs.begin(), subs.end(), NameLess);
  const int level = Out[static_cast<size_t>(Index)].Level + 1;
  const std::string path = Out[static_cast<size_t>(Index)].Path;
  for (auto& e : subs) AddRow(std::move(e), level, Index, path, Out);
}

void TInspectorRows::ReadValue(TInspectorRow& Row) const {
  try {
    Row.Equal = Row.Editor->AllEqual();
    Row.Value = Row.Equal ? Row.Editor->GetValue() : "";
  } catch (const std::exception& e) {
    // A value that cannot be shown is told in its row rather than taking the inspector down.
    Row.Equal = true;
    Row.Value = "(" + ErrorText(e) + ")";
  }
}

void TInspectorRows::UpdateValues() {
  for (TInspectorRow& r : FRows) ReadValue(r);
}

int TInspectorRows::Find(std::string_view Path) const {
  for (size_t i = 0; i < FRows.size(); ++i)
    if (SameText(FRows[i].Path, std::string(Path))) return static_cast<int>(i);
  return -1;
}

void TInspectorRows::Expand(int Index) {
  const TInspectorRow& r = Row(Index);
  if (!r.Expandable() || r.Expanded) return;
  FExpanded.insert(AnsiUpperCase(r.Path));
  Rebuild();
}

void TInspectorRows::Collapse(int Index) {
  const TInspectorRow& r = Row(Index);
  if (!r.Expanded) return;
  FExpanded.erase(AnsiUpperCase(r.Path));
  Rebuild();
}

int TInspectorRows::Reveal(std::string_view Path) {
  const std::string path(Path);
  for (size_t dot = path.find('.'); dot != std::string::npos; dot = path.find('.', dot + 1)) {
    const int parent = Find(path.substr(0, dot));
    if (parent < 0) return -1;
    Expand(parent);
  }
  return Find(path);
}

std::vector<std::string> TInspectorRows::Values(int Index) const {
  const TInspectorRow& r = Row(Index);
  std::vector<std::string> values;
  if (!r.Attributes.Contains(paValueList)) return values;
  r.Editor->GetValues([&](const std::string& s) { values.push_back(s); });
  if (r.Attributes.Contains(paSortList))
    std::stable_sort(values.begin(), values.end(), [](const std::string& a, const std::string& b) {
      return AnsiCompareText(a, b) < 0;
    });
  return values;
}

template <class F>
void TInspectorRows::Apply(int Index, F Action) {
  TInspectorRow& row = FRows.at(static_cast<size_t>(Index));
  const std::string path = row.Path;
  TPropertySnapshot before(*row.Editor);
  // The editor tells the designer, whose listeners may ask for the rows again: that waits
  // until the editor has returned, since it is one of the rows.
  FBusy = true;
  try {
    Action(*row.Editor);
  } catch (const std::exception& e) {
    before.Restore();
    FBusy = false;
    if (FRebuildPending) Rebuild();
    else UpdateValues();
    if (dynamic_cast<const EPropertyRefused*>(&e)) throw EPropertyRefused(path + ": " + ErrorText(e));
    throw EPropertyError(path + ": " + ErrorText(e));
  }
  FBusy = false;
  if (FRebuildPending) Rebuild();
  else UpdateValues();
}

void TInspectorRows::SetValue(int Index, const std::string& Text) {
  // Typing gives no message box but a refusal ("Cannot have more than 2 decimal places"); the
  // components that took the value before it are put back as for a refusal that raises.
  const int boxes = Application ? Application->MessageBoxCount() : 0;
  Apply(Index, [&](TPropertyEditor& e) {
    e.SetValue(Text);
    if (Application && Application->MessageBoxCount() != boxes)
      throw EPropertyRefused(Application->LastMessageBoxText());
  });
}

void TInspectorRows::Edit(int Index) {
  Apply(Index, [](TPropertyEditor& e) { e.Edit(); });
}
