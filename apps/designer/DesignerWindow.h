// TDesignerWindow: the designer's main window. A command bar (New, Open, Save, Save as, Undo,
// Redo, Cut, Copy, Paste, Delete, Run), the palette (a page per palette page, a button per class with its
// bitmap; the arrow button goes back to selecting), the component tree and the object
// inspector on the left when the build has them, the design surface, and a status line. A
// right-click on a component (or the menu key, Shift+F10 on the surface) opens the surface's
// pop-up menu: its component editor's verbs, then the clipboard commands. Ctrl+S saves to the
// file the designer was started with, F9 runs the form. A double-click on a component opens the
// row of its main event on the inspector's Events page (handlers are the program's methods).
//
// Run opens the designed form, read from its file text as the running program reads it, in a
// window of its own (with live data: its datasets open as stored). Saving, running and closing
// first apply what is typed into the inspector.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/controls/Form.h"

class TDesignerHost;
class TDesignSurface;
class TPopupMenu;
class TPanel;
class TPageControl;
class TSpeedButton;
class TLabel;
class TComponentTree;
class TObjectInspector;

class TDesignerWindow : public TForm {
 public:
  TDesignerWindow(TComponent* AOwner, TDesignerHost& Host);
  ~TDesignerWindow() override;

  TDesignSurface* Surface() const { return FSurface; }
  // The surface's context menu; its items are made for the selection each time it opens.
  TPopupMenu* Menu() const { return FMenu; }
  TComponentTree* Tree() const { return FTree; }
  TObjectInspector* Inspector() const { return FInspector; }
  // The palette button of a class, its page turned to the front (null when the palette has
  // none).
  TSpeedButton* PaletteButton(const std::string& ClassName) const;
  // The command bar's button of a command ("Save", "Run" ...).
  TSpeedButton* CommandButton(const std::string& Caption) const;
  const std::string& StatusText() const { return FStatusText; }

  // The commands of the bar. Saving a form that has no file yet asks for one; opening and New
  // ask about unsaved changes first. False when the user cancelled.
  bool SaveDocument();
  bool SaveDocumentAs();
  bool OpenDocument();
  // The designed form in its own window; the last one run (null before).
  TCustomForm* RunForm();
  TCustomForm* RunningForm() const { return FRunning; }

  void KeyDown(Word& Key, TShiftState Shift) override;
  // Closing with unsaved changes asks: Yes saves (a refused save keeps the window open), No
  // discards, Cancel stays.
  bool SaveOrDiscard();

 protected:
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  void CommitTyping();
  // Typing in the inspector ends before an undo or redo: a value typed becomes a step of its
  // own, which Undo then takes back (Redo gives it again); text that is no value is given up,
  // and that is the whole undo. True when typing was given up.
  bool FinishTyping();
  // The context menu's items for the selection: the verbs, a line, Cut, Copy, Paste, Delete.
  void FillContextMenu();
  void BuildCommands();
  void BuildPalette();
  void ChooseTool(const TClassInfo* Class);
  void Status(const std::string& Text);
  // Runs a command, showing what it raised on the status line instead of ending the program.
  template <class F>
  void Guard(F Command);
  void DocumentChanged(int Change);
  // A double-click's event: its row on the inspector's Events page, ready for a method name.
  void ShowEvent(TComponent* Component, const std::string& EventName);
  void Relayout();

  TDesignerHost& FHost;
  int FSubscription = 0;
  TPanel* FCommandBar = nullptr;
  TPageControl* FPalette = nullptr;
  TPanel* FSide = nullptr;
  TPanel* FStatus = nullptr;
  TDesignSurface* FSurface = nullptr;
  TPopupMenu* FMenu = nullptr;
  TComponentTree* FTree = nullptr;
  TObjectInspector* FInspector = nullptr;
  std::vector<std::pair<std::string, TSpeedButton*>> FPaletteButtons;
  std::vector<std::pair<std::string, TSpeedButton*>> FCommands;
  std::vector<TSpeedButton*> FArrows;
  std::string FStatusText;
  TCustomForm* FRunning = nullptr;
  bool FSyncing = false;
};

// Shows the designer's window until it is closed (the window backend installed).
int RunDesignerWindow(TDesignerHost& Host);
