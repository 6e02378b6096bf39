// The designer's script interface: commands, one a line, run on a TDesignerHost, for tests and
// for users who build or change forms by program.
//
//   # a comment; blank lines are skipped
//   new                       a new empty form
//   open FILE                 opens a form file
//   place CLASS X Y [W H]     a palette class at a point of the form (into the container there);
//                             without a size the class's own
//   select NAME [NAME...]     selects components by name (the form's name: the form itself)
//   set PROP VALUE            as typed into the inspector: through the property's editor
//                             (dotted for sub-properties: Font.Name); the value is the rest of
//                             the line, "quoted" to keep blanks at its ends or to give ""
//   print PROP                writes "PROP = value" (the inspector's text) to the output
//   verbs                     writes the selected component's verbs, "N caption" a line
//   verb N                    runs verb N (from 0) of the selected component's editor
//   delete | cut | copy | paste | undo | redo
//   save FILE                 writes the form file
//   render FILE               writes the form as a PNG picture
//
// The first command that fails stops the script with EScriptError "FILE:LINE: reason".
#pragma once
#include <cstdio>
#include <string>

#include "platform/rtl/Exceptions.h"

class TDesignerHost;

VRQ_DECLARE_EXCEPTION(EScriptError, Exception);

class TDesignerScript {
 public:
  explicit TDesignerScript(TDesignerHost& Host, std::FILE* Out = stdout) : FHost(Host), FOut(Out) {}

  void RunFile(const std::string& Path);
  // `Name` is what errors call the text (a file name).
  void RunText(const std::string& Text, const std::string& Name);
  // One command; raises what the command raised.
  void RunLine(const std::string& Line);

 private:
  TDesignerHost& FHost;
  std::FILE* FOut;
};
