// Brushes and pens: the drawing state a canvas fills and outlines with.
//
//   TGraphicsObject : TPersistent   GetOnChange / SetOnChange (TNotifyEvent, fired after every
//                                   change of a property; not fired when a value is set to
//                                   what it already is)
//   TBrush   Color (default clWhite), Style (bsSolid; bsClear draws nothing; hatches)
//            Assign(TBrush*). A brush is a plain object: create one on the stack, set its
//            colour, and hand it to TCanvas::FillRect / FrameRect, or assign it to a canvas's
//            own brush.
//   TPen     Color (clBlack), Width (1), Style (psSolid, psDash, psDot, psDashDot,
//            psDashDotDot, psClear, psInsideFrame), Mode (pmCopy, pmNot, pmXor, pmNotXor,
//            pmBlack, pmWhite, pmNop, pmNotCopy). Assign(TPen*).
#pragma once
#include "platform/classes/Classes.h"
#include "platform/graphics/Color.h"

class TGraphicsObject : public TPersistent {
  VRQ_CLASS(TGraphicsObject, TPersistent)
 public:
  const TNotifyEvent& GetOnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& e) { FOnChange = e; }

 protected:
  virtual void Changed() { FOnChange(this); }

 private:
  TNotifyEvent FOnChange;
};

enum TBrushStyle {
  bsSolid,
  bsClear,
  bsHorizontal,
  bsVertical,
  bsFDiagonal,
  bsBDiagonal,
  bsCross,
  bsDiagCross
};
VRQ_ENUM(TBrushStyle, "bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal",
         "bsBDiagonal", "bsCross", "bsDiagCross");

class TBrush : public TGraphicsObject {
  VRQ_CLASS(TBrush, TGraphicsObject)
 public:
  TBrush() = default;
  explicit TBrush(TColor color, TBrushStyle style = bsSolid) : FColor(color), FStyle(style) {}
  void Assign(TPersistent* source) override;

  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  TBrushStyle GetStyle() const { return FStyle; }
  void SetStyle(TBrushStyle value);

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
};

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
VRQ_ENUM(TPenStyle, "psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear",
         "psInsideFrame");

// How the pen's colour meets the pixels under it.
enum TPenMode { pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmXor, pmNotXor };
VRQ_ENUM(TPenMode, "pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmXor",
         "pmNotXor");

class TPen : public TGraphicsObject {
  VRQ_CLASS(TPen, TGraphicsObject)
 public:
  TPen() = default;
  explicit TPen(TColor color, int width = 1) : FColor(color), FWidth(width < 1 ? 1 : width) {}
  void Assign(TPersistent* source) override;

  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  int GetWidth() const { return FWidth; }
  void SetWidth(int value);  // values below 1 become 1
  TPenStyle GetStyle() const { return FStyle; }
  void SetStyle(TPenStyle value);
  TPenMode GetMode() const { return FMode; }
  void SetMode(TPenMode value);

 private:
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
};
