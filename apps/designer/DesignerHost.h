// TDesignerHost: the designer program's commands on its document, shared by the window, the
// script interface and the tests. It loads the design plug-ins, registers the host's own
// "Data Controls" page, places palette classes where the user points, sets properties through
// the registered property editors, runs component-editor verbs, moves the selection through
// the clipboard as form-file text and renders the designed form.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "apps/designer/DesignerModel.h"
#include "platform/designer/Palette.h"

class TControl;
class TPropertyEditor;
class TWinControl;

// The pages the host registers itself: the framework's plain controls, and the data-aware
// controls with a data source and the datasets.
inline constexpr const char* kStandardPage = "Standard";
inline constexpr const char* kDataControlsPage = "Data Controls";

class TDesignerHost {
 public:
  TDesignerHost();
  ~TDesignerHost();
  TDesignerHost(const TDesignerHost&) = delete;
  TDesignerHost& operator=(const TDesignerHost&) = delete;

  TDesignerModel& Model() { return FModel; }

  // The design plug-in of this build or installation (libvrqdsgn.so beside the program's
  // libraries).
  static std::string DefaultPluginPath();
  // Loads a design plug-in. A failure is reported (standard error and Problems(): the path and
  // the system's reason) and false returned; the host keeps running.
  bool LoadPlugin(const std::string& Path);
  const std::vector<std::string>& Problems() const { return FProblems; }
  // Adds the "Standard" and "Data Controls" pages after the plug-ins' pages (once per process).
  static void RegisterDataControls();

  // The palette: the pages the plug-ins registered, then the host's.
  static const std::vector<TPalettePage>& Palette();
  // A class of the palette by name (case-insensitive); null when no page has it.
  static const TClassInfo* PaletteClass(const std::string& Name);

  // The container a control placed at a point of the form goes into: the deepest visible
  // control that accepts controls there (the form itself at least); `Local` gets the point in
  // its client coordinates.
  TWinControl* ContainerAt(TPoint FormPos, TPoint* Local = nullptr) const;
  // The point of a control's client area in the form's client coordinates.
  static TPoint FormPosOf(const TControl* Control, TPoint Local = {});
  // Places a component of the class with its top-left corner at a point of the form (Bounds in
  // form coordinates; an empty size keeps the class's own size).
  TComponent* PlaceAt(const TClassInfo& Class, const TRect& FormBounds);

  // The editor of a property of the selection; dotted names ("Font.Name") go through the
  // sub-properties. Raises EPropertyError naming the property when the selection has none.
  std::unique_ptr<TPropertyEditor> PropertyEditor(const std::string& Name);
  // Sets a property as typed into the inspector, through its editor's SetValue.
  void SetProperty(const std::string& Name, const std::string& Value);
  std::string GetProperty(const std::string& Name);

  // The component editor's verbs for the one selected component.
  std::vector<std::string> Verbs();
  // Runs verb Index (from 0) of the one selected component's editor; raises EComponentError
  // when one component is not selected or there is no such verb.
  void ExecuteVerb(int Index);

  void CopyToClipboard();
  void CutToClipboard();
  // False when the clipboard holds no text.
  bool PasteFromClipboard();

  // The designed form as the running program would show it, as a PNG file.
  void Render(const std::string& Path);

 private:
  void Problem(const std::string& Path, const std::string& Error);
  static TDesignerHost* sCurrent;
  TDesignerHost* FPrevious = nullptr;
  TDesignerModel FModel;
  std::vector<std::string> FProblems;
};
