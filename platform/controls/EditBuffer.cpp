#include "platform/controls/EditBuffer.h"

#include "platform/rtl/SysUtils.h"

namespace {
bool IsWordChar(char c) {
  unsigned char u = static_cast<unsigned char>(c);
  return u > ' ' && c != '.' && c != ',' && c != ';' && c != ':' && c != '-' && c != '/';
}
}  // namespace

bool TEditBuffer::SetText(const std::string& s) {
  if (s == text_) return false;
  text_ = s;
  caret_ = anchor_ = 0;
  ClearUndo();
  return true;
}

void TEditBuffer::SetSelStart(int v) {
  caret_ = anchor_ = Clamp(v);
  typing_ = false;
}

void TEditBuffer::SetSelLength(int v) {
  int s = SelStart();
  anchor_ = s;
  caret_ = Clamp(s + (v < 0 ? 0 : v));
  typing_ = false;
}

void TEditBuffer::Select(int start, int end) {
  anchor_ = Clamp(start);
  caret_ = Clamp(end);
  typing_ = false;
}

std::string TEditBuffer::Convert(const std::string& s) const {
  switch (case_) {
    case ecUpperCase: return AnsiUpperCase(s);
    case ecLowerCase: return AnsiLowerCase(s);
    default: return s;
  }
}

void TEditBuffer::Snapshot(bool typing) {
  // Consecutive typing is one undo step; anything else starts a new one.
  if (typing && typing_ && undoValid_) return;
  undoText_ = text_;
  undoCaret_ = caret_;
  undoAnchor_ = anchor_;
  undoValid_ = true;
  typing_ = typing;
}

bool TEditBuffer::Insert(const std::string& in, bool* refused) {
  if (refused) *refused = false;
  std::string s = Convert(in);
  int start = SelStart(), len = SelLength();
  if (max_ > 0) {
    int room = max_ - (Length() - len);
    if (room <= 0 && !s.empty()) {
      if (refused) *refused = true;
      return len > 0 ? ClearSelection() : false;
    }
    if (static_cast<int>(s.size()) > room) {
      s.resize(static_cast<size_t>(room < 0 ? 0 : room));
      if (refused) *refused = true;
    }
  }
  if (s.empty() && len == 0) return false;
  // A typed character over a selection starts a run of typing: the undo step keeps the text
  // before it, so undo after typing over a selected value gives that value back whole.
  const bool typed = in.size() == 1;
  Snapshot(typed && len == 0);
  text_.replace(size_t(start), size_t(len), s);
  caret_ = anchor_ = start + static_cast<int>(s.size());
  typing_ = typed;
  return true;
}

bool TEditBuffer::InsertChar(char c, bool* refused) { return Insert(std::string(1, c), refused); }

bool TEditBuffer::ReplaceSelection(const std::string& s) {
  int start = SelStart(), len = SelLength();
  if (s.empty() && len == 0) return false;
  if (text_.compare(size_t(start), size_t(len), s) == 0) return false;
  Snapshot(false);
  text_.replace(size_t(start), size_t(len), s);
  caret_ = anchor_ = start + static_cast<int>(s.size());
  return true;
}

bool TEditBuffer::ClearSelection() {
  int start = SelStart(), len = SelLength();
  if (len == 0) return false;
  Snapshot(false);
  text_.erase(size_t(start), size_t(len));
  caret_ = anchor_ = start;
  return true;
}

bool TEditBuffer::Backspace() {
  if (SelLength() > 0) return ClearSelection();
  if (caret_ == 0) return false;
  Snapshot(false);
  text_.erase(size_t(caret_ - 1), 1);
  caret_ = anchor_ = caret_ - 1;
  return true;
}

bool TEditBuffer::DeleteForward() {
  if (SelLength() > 0) return ClearSelection();
  if (caret_ >= Length()) return false;
  Snapshot(false);
  text_.erase(size_t(caret_), 1);
  anchor_ = caret_;
  return true;
}

void TEditBuffer::MoveTo(int pos, bool extend) {
  caret_ = Clamp(pos);
  if (!extend) anchor_ = caret_;
  typing_ = false;
}

void TEditBuffer::MoveLeft(bool extend, bool word) {
  if (!extend && !word && SelLength() > 0) {
    MoveTo(SelStart(), false);
    return;
  }
  int p = caret_;
  if (word) {
    while (p > 0 && !IsWordChar(text_[size_t(p - 1)])) --p;
    while (p > 0 && IsWordChar(text_[size_t(p - 1)])) --p;
  } else if (p > 0) {
    --p;
  }
  MoveTo(p, extend);
}

void TEditBuffer::MoveRight(bool extend, bool word) {
  if (!extend && !word && SelLength() > 0) {
    MoveTo(SelStart() + SelLength(), false);
    return;
  }
  int p = caret_, n = Length();
  if (word) {
    while (p < n && IsWordChar(text_[size_t(p)])) ++p;
    while (p < n && !IsWordChar(text_[size_t(p)])) ++p;
  } else if (p < n) {
    ++p;
  }
  MoveTo(p, extend);
}

void TEditBuffer::MoveHome(bool extend) { MoveTo(0, extend); }
void TEditBuffer::MoveEnd(bool extend) { MoveTo(Length(), extend); }

bool TEditBuffer::Undo() {
  if (!undoValid_) return false;
  // Undoing again redoes: the state swaps with the saved one.
  std::swap(text_, undoText_);
  std::swap(caret_, undoCaret_);
  std::swap(anchor_, undoAnchor_);
  typing_ = false;
  return text_ != undoText_;
}
