// TCustomMemo / TMemo: a multi-line edit.
//
// The text is lines joined by "\n" (no break after the last line); Lines is a TStrings view of
// it, so Lines->Add or Assign change the text and Text changes the lines. Beyond the single-line
// edit's behaviour: Enter starts a new line (WantReturns; without it Enter goes to the form, as
// for the default button), Up/Down move by line keeping the column, Home/End go to the line's
// ends (Ctrl: the text's), PgUp/PgDn by a page, a paste keeps every line, and a click places the
// caret on the line clicked. Lines are not wrapped; the view scrolls to keep the caret visible.
#pragma once
#include <memory>

#include "platform/classes/Strings.h"
#include "platform/controls/Edit.h"

class TCustomMemo : public TCustomEdit {
  VRQ_CLASS(TCustomMemo, TCustomEdit)
 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  void DefaultHandler(TMessage& Message) override;
  bool WantsKey(Word Key, TShiftState Shift) const override;

  TStrings* GetLines() const { return FLines.get(); }
  void SetLines(TStrings* Value) { FLines->Assign(Value); }
  bool GetWantReturns() const { return FWantReturns; }
  void SetWantReturns(bool Value) { FWantReturns = Value; }

  // The line of a character index, and the index where a line starts.
  int LineOfPos(int Pos) const;
  int LineStart(int Line) const;
  int LineCount() const;
  // The first line shown.
  int TopLine() const { return FTopLine; }

 protected:
  void CreateParams(TCreateParams& Params) override;
  void Paint(TCanvas& Canvas) override;

 private:
  int LineLength(int Line) const;
  int LineHeight() const;
  int VisibleLines() const;
  // The character index nearest to a point of the client area.
  int PosAt(int X, int Y) const;
  void MoveToLine(int Line, bool Extend);
  void ScrollToCaret();
  void InsertLineBreak();
  void PasteLines(bool FromPrimary);

  std::unique_ptr<TStrings> FLines;
  bool FWantReturns = true;
  int FTopLine = 0;
  // The column Up/Down keep while moving over shorter lines (-1: the caret's own).
  int FGoalColumn = -1;
};

class TMemo : public TCustomMemo {
  VRQ_CLASS(TMemo, TCustomMemo)
 public:
  explicit TMemo(TComponent* AOwner) : TCustomMemo(AOwner) {}
};
