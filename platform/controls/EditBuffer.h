// The text engine of a single-line edit: the text, the caret and the selection anchor, one
// level of undo, the length limit and the case conversion. The edit control and the edit part
// of a combo box keep one each and turn keys and clipboard messages into these operations;
// every operation that changes the text returns true (and only then).
#pragma once
#include <string>

#include "platform/controls/ControlTypes.h"

class TEditBuffer {
 public:
  const std::string& Text() const { return text_; }
  // Replaces the whole text (a programmatic change: caret to the start, undo cleared).
  bool SetText(const std::string& s);

  int SelStart() const { return caret_ < anchor_ ? caret_ : anchor_; }
  int SelLength() const { return caret_ < anchor_ ? anchor_ - caret_ : caret_ - anchor_; }
  int Caret() const { return caret_; }
  std::string SelText() const { return text_.substr(size_t(SelStart()), size_t(SelLength())); }
  void SetSelStart(int v);
  void SetSelLength(int v);
  void Select(int start, int end);  // anchor at start, caret at end
  void SelectAll() { Select(0, Length()); }
  int Length() const { return static_cast<int>(text_.size()); }

  int MaxLength() const { return max_; }
  void SetMaxLength(int v) { max_ = v < 0 ? 0 : v; }
  TEditCharCase CharCase() const { return case_; }
  void SetCharCase(TEditCharCase c) { case_ = c; }
  std::string Convert(const std::string& s) const;

  // User edits (each one undoable). Insert refuses what does not fit the length limit and
  // returns false with *refused set when nothing could be inserted.
  bool Insert(const std::string& s, bool* refused = nullptr);
  bool InsertChar(char c, bool* refused = nullptr);
  bool Backspace();
  bool DeleteForward();
  bool ClearSelection();
  // Replaces the selection programmatically (undoable, no grouping with typing).
  bool ReplaceSelection(const std::string& s);

  // Caret movement; extend keeps the anchor (Shift held).
  void MoveLeft(bool extend, bool word);
  void MoveRight(bool extend, bool word);
  void MoveHome(bool extend);
  void MoveEnd(bool extend);
  void MoveTo(int pos, bool extend);

  bool CanUndo() const { return undoValid_; }
  bool Undo();
  void ClearUndo() { undoValid_ = false; typing_ = false; }

 private:
  void Snapshot(bool typing);
  int Clamp(int v) const { return v < 0 ? 0 : (v > Length() ? Length() : v); }
  std::string text_;
  int caret_ = 0, anchor_ = 0;
  int max_ = 0;
  TEditCharCase case_ = ecNormal;
  // One level of undo: the state before the last change (a run of typing counts as one).
  std::string undoText_;
  int undoCaret_ = 0, undoAnchor_ = 0;
  bool undoValid_ = false;
  bool typing_ = false;  // the last change was typing that ended at the caret
};
