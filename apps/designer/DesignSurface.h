// TDesignSurface: the visual editor of the designer window. It shows the designed form (never
// shown itself: its controls get no input) with a grid, the selection's handles and the form's
// non-visual components as icons in a tray below it, and turns the mouse and the keyboard into
// changes of the document:
//
//   a palette class chosen (SetTool): a click places it at the point with its own size, a drag
//     with the dragged rectangle, both on the grid, into the container under the point
//   a click selects (Shift+click adds or takes out); a drag on the form's background is a
//     rubber band selecting the controls it touches inside the container where it started;
//     the form itself selected, its right and bottom handles size it
//   dragging a selected control moves the selection on the grid; dragging a handle resizes
//   arrows move the selection by a pixel (Shift: a grid step); Ctrl+arrows size it
//   Delete, Ctrl+A, Ctrl+X/C/V, Ctrl+Z, Ctrl+Y (or Ctrl+Shift+Z), Esc selects the parent
//   the right button selects what is under it; its release, the menu key and Shift+F10 open
//     the surface's PopupMenu (the window's); a double-click runs the component editor's Edit
//
// Every change is one undo step of the document (a drag is one).
#pragma once
#include <functional>

#include "platform/controls/WinControl.h"

class TDesignerHost;
class TClassInfo;
class TBitmap;

class TDesignSurface : public TCustomControl {
 public:
  static constexpr int kMargin = 8;    // from the surface's corner to the form's
  static constexpr int kGrid = 8;      // the grid step
  static constexpr int kHandle = 5;    // a handle's side
  static constexpr int kIcon = 28;     // a non-visual component's icon
  static constexpr int kTraySlot = 76; // the width of one tray place

  TDesignSurface(TComponent* AOwner, TDesignerHost& Host);
  ~TDesignSurface() override;

  // The palette class the next click or drag places; null: selecting.
  void SetTool(const TClassInfo* Class) { FTool = Class; }
  const TClassInfo* Tool() const { return FTool; }
  // Called after a placement (the palette lets its button up).
  std::function<void()> OnToolDone;
  // Where a context menu opened from the keyboard goes: below the first selected control, at
  // the form's corner for the form itself or a non-visual component (surface coordinates).
  TPoint MenuPoint() const;

  // Where the form's client area and a non-visual component's icon lie on the surface (the
  // wheel scrolls a form larger than the surface; Shift+wheel sideways).
  TPoint FormOrigin() const { return TPoint{kMargin - FScroll.X, kMargin - FScroll.Y}; }
  TPoint ToForm(TPoint SurfacePos) const {
    return TPoint{SurfacePos.X - FormOrigin().X, SurfacePos.Y - FormOrigin().Y};
  }
  TPoint Scroll() const { return FScroll; }
  // Scrolls by pixels, kept within what the form and its tray need.
  void ScrollBy(int DX, int DY);
  void Dispatch(TMessage& Message) override;
  TRect IconRect(int TrayIndex) const;
  // The component under a surface point: a tray icon, else the deepest control of the form
  // (the form itself on its background); null outside both.
  TComponent* ComponentAt(TPoint SurfacePos) const;
  // A selected control's rectangle on the surface.
  TRect SurfaceRectOf(const TControl* Control) const;
  // The size the surface needs to show the form and its tray.
  TSize ExtentNeeded() const;

  // Ctrl+A: everything on the form itself.
  void SelectAll();
  void KeyDown(Word& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

 protected:
  void Paint(TCanvas& Canvas) override;

 private:
  enum TDrag { dgNone, dgPlace, dgRubber, dgMove, dgResize };

  std::vector<TComponent*> NonVisual() const;
  std::vector<TControl*> SelectedControls() const;
  // The form's client area on the surface.
  TRect FormRect() const;
  // The handle of a selected control under a point: 0..7 clockwise from the top-left, -1 none.
  // With the form itself selected, its right, bottom-right and bottom handles (3..5).
  int HandleAt(TPoint SurfacePos, TControl** Control) const;
  void PaintForm(TCanvas& Canvas);
  void MoveOrSize(int DX, int DY, bool Size);
  void FinishDrag(TShiftState Shift, TPoint Pos);
  static int Snap(int V) { return (V + (V >= 0 ? kGrid / 2 : -kGrid / 2)) / kGrid * kGrid; }

  TDesignerHost* FHost = nullptr;
  int FSubscription = 0;
  const TClassInfo* FTool = nullptr;
  TDrag FDrag = dgNone;
  TPoint FDragStart;
  TPoint FDragNow;
  int FHandle = -1;
  TControl* FResized = nullptr;
  // Bounds of the dragged controls when the drag started.
  std::vector<std::pair<TControl*, TRect>> FStartBounds;
  bool FDirty = true;
  TPoint FScroll;
};
