// TComponentTree: the components of the form being designed, as a tree by parent: the form at
// the top, each control under the control that parents it, and the non-visual components
// (data sources, datasets, calculators...) under the form; siblings in creation order. Each
// node reads "Name: TClass".
//
// The tree and the designer share one selection: a click selects a node (Shift or Ctrl+click
// adds it or takes it out) and tells OnSelect; the designer's own selection is shown through
// SetSelection, which opens the parents of what it selects and tells nobody (an empty one is
// the form itself, as in the designer). Keys: Up/Down
// (Shift: add to the selection), Home/End, Left (fold, or go to the parent), Right (unfold).
// The wheel and the scroll bar scroll.
//
// A component freed while the tree shows it leaves the tree and the selection by itself; after
// components were added, renamed or moved to another parent the host calls Rebuild.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "apps/designer/InspectorParts.h"
#include "platform/controls/WinControl.h"

class TComponentTree : public TCustomControl {
  VRQ_CLASS(TComponentTree, TCustomControl)
 public:
  struct TNode {
    TComponent* Component = nullptr;
    int Level = 0;
    bool HasChildren = false;
    bool Expanded = true;
  };

  explicit TComponentTree(TComponent* AOwner);
  ~TComponentTree() override;

  void SetRoot(TComponent* Root);
  TComponent* GetRoot() const { return FRoot; }
  // Reads the form's components again (the folded nodes and the selection stay).
  void Rebuild();

  // The nodes as shown, top to bottom (the children of folded nodes left out).
  int NodeCount() const;
  const TNode& Node(int Index) const;
  std::string NodeText(int Index) const;
  // The shown node of a component, -1 when it is not shown.
  int IndexOf(const TComponent* Component) const;
  void Expand(int Index);
  void Collapse(int Index);

  const std::vector<TComponent*>& Selection() const { return FSelection; }
  void SetSelection(const std::vector<TComponent*>& Selection);
  bool IsSelected(const TComponent* Component) const;
  // What a click on a node does (Shift or Ctrl: add or take out); tells OnSelect.
  void ClickNode(int Index, TShiftState Shift = {});
  std::function<void(const std::vector<TComponent*>& Selection)> OnSelect;

  int ItemHeight() const { return FItemHeight; }
  int GetTopIndex() const { return FTopIndex; }
  void SetTopIndex(int Value);
  TRect NodeRect(int Index) const;
  TRect ExpanderRect(int Index) const;

  bool FocusOnClick() const override { return true; }
  void KeyDown(Word& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint(TCanvas& Canvas) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void Built() const;
  void Build() const;
  void Watch(TComponent* Component);
  void UnwatchAll();
  void Select(std::vector<TComponent*> Selection, bool Tell);
  void EnsureVisible(int Index);
  int VisibleCount() const;
  int FocusIndex() const;
  int NodesRight() const;
  void SyncBar();

  TComponent* FRoot = nullptr;
  std::vector<TComponent*> FSelection;
  TComponent* FFocus = nullptr;  // the node the keys move from
  std::set<const TComponent*> FFolded;
  std::vector<TComponent*> FWatched;
  mutable std::vector<TNode> FNodes;
  mutable bool FStale = true;
  int FTopIndex = 0;
  int FItemHeight = 18;
  TRowScrollBar FBar;
};
