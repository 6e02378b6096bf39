// TPageControl and TTabSheet: pages with tabs; one page shows at a time.
//
// Key API (TPageControl): PageCount(), Pages(i), GetActivePage/SetActivePage(sheet),
//   GetActivePageIndex/SetActivePageIndex, TabPosition, TabHeight (0: from the font), OnChange,
//   OnChanging (may refuse), SelectNextPage(forward), TabRect(i). A click on a tab shows its page.
// TTabSheet: GetPageControl/SetPageControl (also its parent), Caption, ImageIndex, PageIndex,
//   TabVisible. A sheet made the child of a page control (SetParent, form files) becomes one of
//   its pages; the first page added is shown.
#pragma once
#include "platform/controls/WinControl.h"

class TPageControl;
using TTabChangingEvent = TEvent<TObject*, bool&>;

class TTabSheet : public TCustomControl {
  VRQ_CLASS(TTabSheet, TCustomControl)
 public:
  explicit TTabSheet(TComponent* AOwner);
  ~TTabSheet() override;
  TPageControl* GetPageControl() const;
  void SetPageControl(TPageControl* Value);
  void SetParent(TWinControl* AParent) override;
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int Value);
  int GetPageIndex() const;
  void SetPageIndex(int Value);
  bool GetTabVisible() const { return FTabVisible; }
  void SetTabVisible(bool Value);
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint(TCanvas& Canvas) override;
  int FImageIndex = 0;
  bool FTabVisible = true;
};

class TPageControl : public TCustomControl {
  VRQ_CLASS(TPageControl, TCustomControl)
 public:
  explicit TPageControl(TComponent* AOwner);
  int PageCount() const;
  TTabSheet* Pages(int Index) const;
  TTabSheet* GetActivePage() const { return FActivePage; }
  void SetActivePage(TTabSheet* Value);
  int GetActivePageIndex() const;
  void SetActivePageIndex(int Value);
  TTabPosition GetTabPosition() const { return FTabPosition; }
  void SetTabPosition(TTabPosition Value) { FTabPosition = Value; Invalidate(); }
  int GetTabHeight() const { return FTabHeight; }
  void SetTabHeight(int Value);
  void SelectNextPage(bool GoForward);
  // The tab of a visible page, in client coordinates (empty for a hidden tab).
  TRect TabRect(int Index) const;
  // The area pages fill (client coordinates).
  TRect PageRect() const;
  bool FocusOnClick() const override { return true; }
  // Ctrl+Tab and Ctrl+Shift+Tab, with the focus on the control or inside it, turn the pages.
  bool FocusDialogKey(Word Key, TShiftState Shift) override;
  void DefaultHandler(TMessage& Message) override;
  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnChange)
  VRQ_EVENT_ACCESSORS(TTabChangingEvent, OnChanging)

  // Used by TTabSheet.
  void PageAdded(TTabSheet* Page);
  void PageRemoved(TTabSheet* Page);
  void LayoutPages();

 protected:
  void Paint(TCanvas& Canvas) override;
  void BoundsChanged() override;
  void ChangeScale(int M, int D) override;
  void AlignControls(TControl* AControl, TRect& Rect) override;
  int TabStripHeight() const;
  TTabSheet* FActivePage = nullptr;
  TTabPosition FTabPosition = tpTop;
  int FTabHeight = 0;
  TNotifyEvent FOnChange;
  TTabChangingEvent FOnChanging;

 private:
  friend class TTabSheet;
  // User-driven page change: OnChanging, the switch, OnChange.
  void ChangeByUser(TTabSheet* Page);
};
