#include "apps/designer/ComponentTree.h"

#include <algorithm>
#include <unordered_map>

#include "apps/designer/InspectorParts.h"
#include "platform/controls/Draw.h"

namespace {

constexpr int kIndent = 14;

}  // namespace

TComponentTree::TComponentTree(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks, csClickEvents};
  FColor = clWindow;
  FTabStop = true;
  FWidth = 200;
  FHeight = 300;
  FItemHeight = std::max(18, TextHeightOf(GetFont()) + 5);
}

TComponentTree::~TComponentTree() { UnwatchAll(); }

void TComponentTree::Watch(TComponent* Component) {
  if (std::find(FWatched.begin(), FWatched.end(), Component) != FWatched.end()) return;
  Component->FreeNotification(this);
  FWatched.push_back(Component);
}

void TComponentTree::UnwatchAll() {
  for (TComponent* c : FWatched) c->RemoveFreeNotification(this);
  FWatched.clear();
}

void TComponentTree::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (std::find(FWatched.begin(), FWatched.end(), AComponent) == FWatched.end()) return;
  std::erase(FWatched, AComponent);
  // The nodes are read again when next asked: now the form is in the middle of freeing it.
  FStale = true;
  FFolded.erase(AComponent);
  if (FFocus == AComponent) FFocus = nullptr;
  if (AComponent == FRoot) {
    FRoot = nullptr;
    UnwatchAll();
    FSelection.clear();
    FFolded.clear();
  }
  if (std::find(FSelection.begin(), FSelection.end(), AComponent) != FSelection.end()) {
    std::erase(FSelection, AComponent);
    if (!ComponentState().Contains(csDestroying) && OnSelect) OnSelect(FSelection);
  }
  if (!ComponentState().Contains(csDestroying)) Invalidate();
}

void TComponentTree::SetRoot(TComponent* Root) {
  if (Root == FRoot) return Rebuild();
  UnwatchAll();
  FRoot = Root;
  FSelection.clear();
  FFolded.clear();
  FFocus = nullptr;
  FTopIndex = 0;
  Rebuild();
}

void TComponentTree::Rebuild() {
  FStale = true;
  Built();
  // Whatever is no longer a node leaves the selection.
  std::vector<TComponent*> kept;
  for (TComponent* c : FSelection)
    if (c == FRoot || (FRoot && c->Owner() == FRoot)) kept.push_back(c);
  FSelection = std::move(kept);
  SetTopIndex(FTopIndex);
  Invalidate();
}

void TComponentTree::Built() const {
  if (FStale) Build();
}

void TComponentTree::Build() const {
  FStale = false;
  FNodes.clear();
  if (!FRoot) return;
  auto* self = const_cast<TComponentTree*>(this);
  // Children of each parent, in the owner's (creation) order; what has no parent on the form
  // (non-visual components, controls not placed) belongs to the form.
  std::unordered_map<const TComponent*, std::vector<TComponent*>> children;
  for (int i = 0; i < FRoot->ComponentCount(); ++i) {
    TComponent* c = FRoot->Components(i);
    if (c->ComponentState().Contains(csDestroying)) continue;
    TComponent* parent = c->HasParent() ? c->GetParentComponent() : nullptr;
    if (!parent || (parent != FRoot && parent->Owner() != FRoot)) parent = FRoot;
    children[parent].push_back(c);
    self->Watch(c);
  }
  self->Watch(FRoot);
  std::vector<std::pair<TComponent*, int>> stack{{FRoot, 0}};
  while (!stack.empty()) {
    auto [c, level] = stack.back();
    stack.pop_back();
    const auto it = children.find(c);
    const bool has = it != children.end() && !it->second.empty();
    const bool open = has && !FFolded.count(c);
    FNodes.push_back(TNode{c, level, has, open});
    if (open)
      for (auto k = it->second.rbegin(); k != it->second.rend(); ++k) stack.push_back({*k, level + 1});
  }
}

int TComponentTree::NodeCount() const {
  Built();
  return static_cast<int>(FNodes.size());
}

const TComponentTree::TNode& TComponentTree::Node(int Index) const {
  Built();
  return FNodes.at(static_cast<size_t>(Index));
}

std::string TComponentTree::NodeText(int Index) const {
  const TComponent* c = Node(Index).Component;
  return c->Name() + ": " + c->ClassName();
}

int TComponentTree::IndexOf(const TComponent* Component) const {
  Built();
  for (size_t i = 0; i < FNodes.size(); ++i)
    if (FNodes[i].Component == Component) return static_cast<int>(i);
  return -1;
}

void TComponentTree::Expand(int Index) {
  if (Index < 0 || Index >= NodeCount() || !Node(Index).HasChildren) return;
  FFolded.erase(Node(Index).Component);
  FStale = true;
  Invalidate();
}

void TComponentTree::Collapse(int Index) {
  if (Index < 0 || Index >= NodeCount() || !Node(Index).HasChildren) return;
  FFolded.insert(Node(Index).Component);
  FStale = true;
  SetTopIndex(FTopIndex);
  Invalidate();
}

// ---- selection -------------------------------------------------------------------------------

bool TComponentTree::IsSelected(const TComponent* Component) const {
  return std::find(FSelection.begin(), FSelection.end(), Component) != FSelection.end();
}

void TComponentTree::Select(std::vector<TComponent*> Selection, bool Tell) {
  std::vector<TComponent*> kept;
  for (TComponent* c : Selection)
    if (c && (c == FRoot || (FRoot && c->Owner() == FRoot)) &&
        std::find(kept.begin(), kept.end(), c) == kept.end())
      kept.push_back(c);
  const bool changed = kept != FSelection;
  FSelection = std::move(kept);
  Invalidate();
  if (changed && Tell && OnSelect) OnSelect(FSelection);
}

void TComponentTree::SetSelection(const std::vector<TComponent*>& Selection) {
  // A designer with nothing selected is showing the form itself.
  Select(Selection.empty() && FRoot ? std::vector<TComponent*>{FRoot} : Selection, false);
  // What the designer selected is shown: its parents open.
  for (TComponent* c : FSelection) {
    for (TComponent* p = c->HasParent() ? c->GetParentComponent() : nullptr; p && p != FRoot;
         p = p->HasParent() ? p->GetParentComponent() : nullptr)
      if (FFolded.erase(p)) FStale = true;
    if (FFolded.erase(FRoot)) FStale = true;
  }
  if (!FSelection.empty()) {
    FFocus = FSelection.back();
    EnsureVisible(IndexOf(FFocus));
  }
}

void TComponentTree::ClickNode(int Index, TShiftState Shift) {
  if (Index < 0 || Index >= NodeCount()) return;
  TComponent* c = Node(Index).Component;
  FFocus = c;
  std::vector<TComponent*> sel = FSelection;
  if (Shift.Contains(ssShift) || Shift.Contains(ssCtrl)) {
    if (IsSelected(c)) std::erase(sel, c);
    else sel.push_back(c);
  } else {
    sel = {c};
  }
  EnsureVisible(Index);
  Select(std::move(sel), true);
}

int TComponentTree::FocusIndex() const {
  const int i = FFocus ? IndexOf(FFocus) : -1;
  if (i >= 0) return i;
  return FSelection.empty() ? -1 : IndexOf(FSelection.back());
}

// ---- keys and mouse --------------------------------------------------------------------------

void TComponentTree::KeyDown(Word& Key, TShiftState Shift) {
  TCustomControl::KeyDown(Key, Shift);
  const int n = NodeCount();
  if (n == 0) return;
  const int at = FocusIndex();
  const TShiftState add = Shift.Contains(ssShift) ? TShiftState{ssShift} : TShiftState{};
  switch (Key) {
    case VK_UP: {
      const int to = std::max(0, at - 1);
      if (add.Contains(ssShift) && IsSelected(Node(to).Component)) FFocus = Node(to).Component;
      else ClickNode(to, add);
      break;
    }
    case VK_DOWN: {
      const int to = std::min(n - 1, at + 1);
      if (add.Contains(ssShift) && IsSelected(Node(to).Component)) FFocus = Node(to).Component;
      else ClickNode(to, add);
      break;
    }
    case VK_HOME: ClickNode(0); break;
    case VK_END: ClickNode(n - 1); break;
    case VK_RIGHT:
      if (at >= 0) Expand(at);
      break;
    case VK_LEFT:
      if (at < 0) break;
      if (Node(at).HasChildren && Node(at).Expanded) {
        Collapse(at);
      } else {
        for (int i = at - 1; i >= 0; --i)
          if (Node(i).Level < Node(at).Level) {
            ClickNode(i);
            break;
          }
      }
      break;
    default: return;
  }
  Key = 0;
}

void TComponentTree::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft) return;
  SyncBar();
  if (int top = 0; FBar.Press(X, Y, top)) {
    SetTopIndex(top);
    return;
  }
  const int index = FTopIndex + Y / FItemHeight;
  if (index < 0 || index >= NodeCount()) return;
  const TRect box = ExpanderRect(index);
  if (Node(index).HasChildren && X >= box.Left - 2 && X < box.Right + 2) {
    if (Node(index).Expanded) Collapse(index);
    else Expand(index);
    return;
  }
  if (Shift.Contains(ssDouble)) {
    // The first click of the two selected the node already.
    if (Node(index).HasChildren) Node(index).Expanded ? Collapse(index) : Expand(index);
    return;
  }
  ClickNode(index, Shift);
}

void TComponentTree::MouseMove(TShiftState Shift, int X, int Y) {
  TCustomControl::MouseMove(Shift, X, Y);
  if (int top = 0; FBar.Drag(Y, top)) SetTopIndex(top);
}

void TComponentTree::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TCustomControl::MouseUp(Button, Shift, X, Y);
  FBar.Release();
}

void TComponentTree::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_MOUSEWHEEL) {
    SetTopIndex(FTopIndex + WheelRows(Message));
    return;
  }
  TCustomControl::Dispatch(Message);
}

// ---- geometry and painting -------------------------------------------------------------------

int TComponentTree::VisibleCount() const { return std::max(1, GetClientHeight() / FItemHeight); }

void TComponentTree::SetTopIndex(int Value) {
  Value = std::clamp(Value, 0, std::max(0, NodeCount() - VisibleCount()));
  if (Value == FTopIndex) return;
  FTopIndex = Value;
  Invalidate();
}

void TComponentTree::EnsureVisible(int Index) {
  if (Index < 0) return;
  if (Index < FTopIndex) SetTopIndex(Index);
  else if (Index >= FTopIndex + VisibleCount()) SetTopIndex(Index - VisibleCount() + 1);
}

int TComponentTree::NodesRight() const {
  return GetClientWidth() - (NodeCount() > VisibleCount() ? TRowScrollBar::Width : 0);
}

void TComponentTree::SyncBar() {
  FBar.Sync(TRect{NodesRight(), 0, GetClientWidth(), GetClientHeight()}, NodeCount(),
            VisibleCount(), FTopIndex);
}

TRect TComponentTree::NodeRect(int Index) const {
  if (Index < FTopIndex || Index >= NodeCount()) return TRect{};
  const int top = (Index - FTopIndex) * FItemHeight;
  if (top >= GetClientHeight()) return TRect{};
  return TRect{0, top, NodesRight(), top + FItemHeight};
}

TRect TComponentTree::ExpanderRect(int Index) const {
  const TRect r = NodeRect(Index);
  const int left = 3 + Node(Index).Level * kIndent;
  const int top = r.Top + (FItemHeight - kExpanderSize) / 2;
  return TRect{left, top, left + kExpanderSize, top + kExpanderSize};
}

void TComponentTree::Paint(TCanvas& Canvas) {
  const TRect client = GetClientRect();
  FillRectColor(Canvas, client, FColor);
  SetCanvasFont(Canvas, GetFont());
  const int n = NodeCount();
  for (int i = FTopIndex; i < n; ++i) {
    const TRect r = NodeRect(i);
    if (r.Bottom <= r.Top) break;
    const TNode& node = FNodes[static_cast<size_t>(i)];
    if (node.HasChildren) DrawExpanderBox(Canvas, ExpanderRect(i), node.Expanded);
    const std::string text = NodeText(i);
    const int left = 3 + node.Level * kIndent + kExpanderSize + 4;
    const TRect t{left, r.Top + 1, std::min(r.Right, left + TextWidthOf(GetFont(), text) + 4),
                  r.Bottom - 1};
    const bool selected = IsSelected(node.Component);
    if (selected) FillRectColor(Canvas, t, Focused() ? clHighlight : clBtnFace);
    SetCanvasFontColor(Canvas, selected && Focused() ? clHighlightText : clWindowText);
    DrawTextWithFont(Canvas, TRect{t.Left + 2, t.Top, t.Right, t.Bottom}, text, taLeftJustify,
                     tlCenter);
    if (node.Component == FFocus && Focused()) DrawFocusRectOn(Canvas, t);
  }
  SyncBar();
  FBar.Paint(Canvas);
}

VRQ_PUBLISH(TComponentTree) {}
