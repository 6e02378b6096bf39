// TCustomEdit / TEdit: the standard single-line edit.
//
// Key API (TCustomEdit; TEdit publishes it):
//   Text:        GetText() / SetText(s) (a text equal to the current one does nothing at all;
//                otherwise caret to 0, undo cleared, Modified false, then Change)
//   Selection:   GetSelStart/SetSelStart, GetSelLength/SetSelLength, GetSelText/SetSelText,
//                SelectAll(), ClearSelection()
//   Clipboard:   CutToClipboard(), CopyToClipboard(), PasteFromClipboard() (the messages
//                WM_CUT, WM_COPY, WM_PASTE, WM_CLEAR, WM_UNDO reach the same code through
//                DefaultHandler, so a descendant's message handler can run first; the keys
//                Ctrl+C/X/V/Z, Shift+Delete, Shift+Insert and Ctrl+Insert send them too)
//   Undo:        Undo() (one level, as a standard edit; a run of typing is one step),
//                CanUndo(), ClearUndo()
//   State:       GetMaxLength/SetMaxLength (0: no limit), GetReadOnly/SetReadOnly (the
//                window's own read-only state: ES_READONLY in the window style, changed on a
//                live window with EM_SETREADONLY), WindowReadOnly(), GetModified/SetModified,
//                PasswordChar, CharCase, AutoSelect, AutoSize, HideSelection, OEMConvert,
//                BorderStyle (bsSingle: sunken 3D frame with Ctl3D, else a 1-pixel border)
//   Alignment:   the style bits ES_LEFT / ES_CENTER / ES_RIGHT a descendant's CreateParams adds
//                decide how the text is placed (RecreateWnd re-applies them)
//   Dynamic:     virtual Change() (raises OnChange after every change of the text, including
//                programmatic ones, never for an unchanged text), KeyDown/KeyPress (TWinControl)
//   Default behaviour (DefaultHandler): typed characters (WM_CHAR >= 32) insert or replace the
//                selection, refused with a beep when read-only or past MaxLength; Backspace (8),
//                Ctrl+A (1), Ctrl+C (3), Ctrl+V (22), Ctrl+X (24), Ctrl+Z (26); key-down:
//                Delete, Shift+Delete (cut), Shift+Insert (paste), Ctrl+Insert (copy), Home, End,
//                Left, Right (Ctrl: by word; Shift: extend the selection); EM_SETSEL, EM_GETSEL,
//                EM_SETREADONLY, EM_UNDO, EM_CANUNDO, EM_EMPTYUNDOBUFFER, EM_LIMITTEXT,
//                EM_GETMODIFY, EM_SETMODIFY, EM_REPLACESEL, WM_SETTEXT.
//   On CM_ENTER with AutoSelect (and not entered by a click) the whole text is selected.
//   Context menu (a right click, the menu key, Shift+F10; WM_CONTEXTMENU when no PopupMenu
//                takes it): Undo, Cut, Copy, Paste, Delete, Select All, each enabled as its
//                key would act, sending the message its key sends (WM_UNDO, WM_CUT, WM_COPY,
//                WM_PASTE, WM_CLEAR), so a descendant's handling holds for the menu too.
//                Nothing of a password leaves the edit; a read-only edit offers no Cut, Paste,
//                Delete or Undo. CanEditText() and ShowsPlaceholder() let a descendant tell its
//                state: a window read-only only until editing starts, a text that is no value.
#pragma once
#include "platform/controls/EditBuffer.h"
#include "platform/controls/WinControl.h"

class TCustomEdit : public TWinControl {
  VRQ_CLASS(TCustomEdit, TWinControl)
 public:
  explicit TCustomEdit(TComponent* AOwner);

  void Dispatch(TMessage& Message) override;
  void DefaultHandler(TMessage& Message) override;
  TCursor CursorAt(int X, int Y) const override;

  int GetSelStart() const { return FBuffer.SelStart(); }
  void SetSelStart(int Value);
  int GetSelLength() const { return FBuffer.SelLength(); }
  void SetSelLength(int Value);
  std::string GetSelText() const { return FBuffer.SelText(); }
  void SetSelText(const std::string& Value);
  void SelectAll();
  void ClearSelection();
  void Clear() { SetText(std::string()); }
  void CutToClipboard();
  void CopyToClipboard();
  void PasteFromClipboard();
  void Undo();
  bool CanUndo() const { return FBuffer.CanUndo(); }
  void ClearUndo() { FBuffer.ClearUndo(); }
  // The caret position (the moving end of the selection).
  int CaretPos() const { return FBuffer.Caret(); }

  int GetMaxLength() const { return FBuffer.MaxLength(); }
  void SetMaxLength(int Value);
  bool GetReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  // What the window itself does: true while typing is refused.
  bool WindowReadOnly() const { return (CurrentStyle() & ES_READONLY) != 0; }
  bool GetModified() const { return FModified; }
  void SetModified(bool Value) { FModified = Value; }
  char GetPasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char Value);
  TEditCharCase GetCharCase() const { return FBuffer.CharCase(); }
  void SetCharCase(TEditCharCase Value);
  bool GetAutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool Value) { FAutoSelect = Value; }
  bool GetHideSelection() const { return FHideSelection; }
  void SetHideSelection(bool Value);
  bool GetOEMConvert() const { return FOEMConvert; }
  void SetOEMConvert(bool Value);
  TBorderStyle GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  // Horizontal placement from the window style: taLeftJustify, taRightJustify or taCenter.
  TAlignment StyleAlignment() const;

  VRQ_EVENT_ACCESSORS(TNotifyEvent, OnChange)

  bool FocusOnClick() const override { return true; }

  // Whether the user can change the text: the window's read-only state here; a descendant
  // whose window turns editable once editing starts (a data-aware edit on a browsing record)
  // answers for its data instead. The context menu offers Cut, Paste, Delete and Undo by it.
  virtual bool CanEditText() const { return !WindowReadOnly(); }
  // True while the window shows a placeholder instead of a value (a null text): nothing of it
  // is cut, copied or deleted from the menu, and it is painted greyed.
  virtual bool ShowsPlaceholder() const { return false; }

 protected:
  virtual void Change();
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  std::string GetTextBuf() const override { return FBuffer.Text(); }
  bool TextIs(const std::string& Value) const override { return FBuffer.Text() == Value; }
  void SetTextBuf(const std::string& Value) override;
  void Paint(TCanvas& Canvas) override;
  // The text as the window shows it (password characters instead of the text).
  std::string DisplayedText() const;
  // Character index nearest to an x position of the client area.
  int CharAtX(int X) const;
  // Runs after each user edit: marks Modified, repaints, raises Change.
  void UserChanged();

  TEditBuffer FBuffer;
  bool FReadOnly = false;
  bool FModified = false;
  char FPasswordChar = 0;
  bool FAutoSelect = true;
  bool FHideSelection = true;
  bool FOEMConvert = false;
  TBorderStyle FBorderStyle = bsSingle;
  TNotifyEvent FOnChange;

 private:
  void EditKeyDown(Word Key, TShiftState Shift);
  void EditChar(unsigned char Key);
  void DoCut();
  void DoCopy();
  // FromPrimary: the PRIMARY selection instead of the clipboard (a middle-button paste).
  void DoPaste(bool FromPrimary = false);
  // Offers the selected text as the PRIMARY selection (after the user selected it).
  void OwnPrimarySelection();
  void DoClear();
  void DoUndo();
  void ShowContextMenu(TMessage& Message);
};

class TEdit : public TCustomEdit {
  VRQ_CLASS(TEdit, TCustomEdit)
 public:
  explicit TEdit(TComponent* AOwner) : TCustomEdit(AOwner) {}
};
