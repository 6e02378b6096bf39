// Publishing the standard control properties by name. A control class lists, in its
// VRQ_PUBLISH block, the platform properties it makes published; each name maps to the same
// accessors, type and default everywhere:
//
//   VRQ_PUBLISH(TEdit) {
//     PublishStd<TEdit>(p, {"Anchors", "AutoSelect", "Color", ..., "OnChange"},
//                       TStdDefaults{.Color = clWindow, .TabStop = true});
//   }
//
// A name the class has no accessors for is a programming error and throws at registration.
#pragma once
#include <initializer_list>
#include <string_view>

#include "platform/classes/Classes.h"
#include "platform/controls/Control.h"

// The defaults that differ between control classes.
struct TStdDefaults {
  TColor Color = clWindow;
  bool ParentColor = false;
  bool TabStop = false;
  bool AutoSize = false;
  bool ParentFont = true;
};

template <class C, class P>
void PublishStd(P& p, std::initializer_list<const char*> names, TStdDefaults d = {}) {
  for (const char* n : names) {
    std::string_view s = n;
#define VRQ_STD(Name, ...)                                    \
  if (s == Name) {                                            \
    if constexpr (requires { __VA_ARGS__; }) {                \
      __VA_ARGS__;                                            \
      continue;                                               \
    }                                                         \
  }
    VRQ_STD("Align", p.Prop("Align", &C::GetAlign, &C::SetAlign).Default(alNone))
    VRQ_STD("Anchors",
            p.Prop("Anchors", &C::GetAnchors, &C::SetAnchors).Default(TAnchors{akLeft, akTop}))
    VRQ_STD("AutoSelect",
            p.Prop("AutoSelect", &C::GetAutoSelect, &C::SetAutoSelect).Default(true))
    VRQ_STD("AutoSize", p.Prop("AutoSize", &C::GetAutoSize, &C::SetAutoSize).Default(d.AutoSize))
    VRQ_STD("BiDiMode", p.Prop("BiDiMode", &C::GetBiDiMode, &C::SetBiDiMode)
                            .Default(bdLeftToRight)
                            .Stored(&C::IsBiDiModeStored))
    VRQ_STD("BorderStyle",
            p.Prop("BorderStyle", &C::GetBorderStyle, &C::SetBorderStyle).Default(bsSingle))
    VRQ_STD("Caption", p.Prop("Caption", &C::GetCaption, &C::SetCaption))
    VRQ_STD("CharCase", p.Prop("CharCase", &C::GetCharCase, &C::SetCharCase).Default(ecNormal))
    VRQ_STD("Color",
            p.Prop("Color", &C::GetColor, &C::SetColor).Default(d.Color).Stored(&C::IsColorStored))
    VRQ_STD("Constraints", p.Prop("Constraints", &C::GetConstraints, &C::SetConstraints))
    VRQ_STD("Ctl3D",
            p.Prop("Ctl3D", &C::GetCtl3D, &C::SetCtl3D).Default(true).Stored(&C::IsCtl3DStored))
    VRQ_STD("Cursor", p.Prop("Cursor", &C::GetCursor, &C::SetCursor).Default(crDefault))
    VRQ_STD("DragCursor",
            p.Prop("DragCursor", &C::GetDragCursor, &C::SetDragCursor).Default(crDrag))
    VRQ_STD("DragKind", p.Prop("DragKind", &C::GetDragKind, &C::SetDragKind).Default(dkDrag))
    VRQ_STD("DragMode", p.Prop("DragMode", &C::GetDragMode, &C::SetDragMode).Default(dmManual))
    VRQ_STD("Enabled", p.Prop("Enabled", &C::GetEnabled, &C::SetEnabled).Default(true))
    VRQ_STD("Font", p.Prop("Font", &C::GetFont, &C::SetFont).Stored(&C::IsFontStored))
    VRQ_STD("FullRepaint",
            p.Prop("FullRepaint", &C::GetFullRepaint, &C::SetFullRepaint).Default(true))
    VRQ_STD("HideSelection",
            p.Prop("HideSelection", &C::GetHideSelection, &C::SetHideSelection).Default(true))
    VRQ_STD("Hint", p.Prop("Hint", &C::GetHint, &C::SetHint))
    VRQ_STD("ImeMode", p.Prop("ImeMode", &C::GetImeMode, &C::SetImeMode).Default(imDontCare))
    VRQ_STD("ImeName", p.Prop("ImeName", &C::GetImeName, &C::SetImeName))
    VRQ_STD("MaxLength", p.Prop("MaxLength", &C::GetMaxLength, &C::SetMaxLength).Default(0))
    VRQ_STD("OEMConvert",
            p.Prop("OEMConvert", &C::GetOEMConvert, &C::SetOEMConvert).Default(false))
    VRQ_STD("ParentBiDiMode",
            p.Prop("ParentBiDiMode", &C::GetParentBiDiMode, &C::SetParentBiDiMode).Default(true))
    VRQ_STD("ParentColor",
            p.Prop("ParentColor", &C::GetParentColor, &C::SetParentColor).Default(d.ParentColor))
    VRQ_STD("ParentCtl3D",
            p.Prop("ParentCtl3D", &C::GetParentCtl3D, &C::SetParentCtl3D).Default(true))
    VRQ_STD("ParentFont",
            p.Prop("ParentFont", &C::GetParentFont, &C::SetParentFont).Default(d.ParentFont))
    VRQ_STD("ParentShowHint",
            p.Prop("ParentShowHint", &C::GetParentShowHint, &C::SetParentShowHint).Default(true))
    VRQ_STD("PasswordChar",
            p.Prop("PasswordChar", &C::GetPasswordChar, &C::SetPasswordChar).Default('\0'))
    VRQ_STD("PopupMenu", p.Prop("PopupMenu", &C::GetPopupMenu, &C::SetPopupMenu))
    VRQ_STD("ReadOnly", p.Prop("ReadOnly", &C::GetReadOnly, &C::SetReadOnly).Default(false))
    VRQ_STD("ShowHint", p.Prop("ShowHint", &C::GetShowHint, &C::SetShowHint)
                            .Default(false)
                            .Stored(&C::IsShowHintStored))
    VRQ_STD("TabOrder", p.Prop("TabOrder", &C::GetTabOrder, &C::SetTabOrder).Default(-1))
    VRQ_STD("TabStop", p.Prop("TabStop", &C::GetTabStop, &C::SetTabStop).Default(d.TabStop))
    VRQ_STD("Text", p.Prop("Text", &C::GetText, &C::SetText))
    VRQ_STD("Visible", p.Prop("Visible", &C::GetVisible, &C::SetVisible).Default(true))
    VRQ_STD("OnChange", p.Event("OnChange", &C::GetOnChange, &C::SetOnChange))
    VRQ_STD("OnClick", p.Event("OnClick", &C::GetOnClick, &C::SetOnClick))
    VRQ_STD("OnDblClick", p.Event("OnDblClick", &C::GetOnDblClick, &C::SetOnDblClick))
    VRQ_STD("OnDragDrop", p.Event("OnDragDrop", &C::GetOnDragDrop, &C::SetOnDragDrop))
    VRQ_STD("OnDragOver", p.Event("OnDragOver", &C::GetOnDragOver, &C::SetOnDragOver))
    VRQ_STD("OnDrawItem", p.Event("OnDrawItem", &C::GetOnDrawItem, &C::SetOnDrawItem))
    VRQ_STD("OnDropDown", p.Event("OnDropDown", &C::GetOnDropDown, &C::SetOnDropDown))
    VRQ_STD("OnEndDock", p.Event("OnEndDock", &C::GetOnEndDock, &C::SetOnEndDock))
    VRQ_STD("OnEndDrag", p.Event("OnEndDrag", &C::GetOnEndDrag, &C::SetOnEndDrag))
    VRQ_STD("OnEnter", p.Event("OnEnter", &C::GetOnEnter, &C::SetOnEnter))
    VRQ_STD("OnExit", p.Event("OnExit", &C::GetOnExit, &C::SetOnExit))
    VRQ_STD("OnKeyDown", p.Event("OnKeyDown", &C::GetOnKeyDown, &C::SetOnKeyDown))
    VRQ_STD("OnKeyPress", p.Event("OnKeyPress", &C::GetOnKeyPress, &C::SetOnKeyPress))
    VRQ_STD("OnKeyUp", p.Event("OnKeyUp", &C::GetOnKeyUp, &C::SetOnKeyUp))
    VRQ_STD("OnMeasureItem",
            p.Event("OnMeasureItem", &C::GetOnMeasureItem, &C::SetOnMeasureItem))
    VRQ_STD("OnMouseDown", p.Event("OnMouseDown", &C::GetOnMouseDown, &C::SetOnMouseDown))
    VRQ_STD("OnMouseMove", p.Event("OnMouseMove", &C::GetOnMouseMove, &C::SetOnMouseMove))
    VRQ_STD("OnMouseUp", p.Event("OnMouseUp", &C::GetOnMouseUp, &C::SetOnMouseUp))
    VRQ_STD("OnResize", p.Event("OnResize", &C::GetOnResize, &C::SetOnResize))
    VRQ_STD("OnCanResize", p.Event("OnCanResize", &C::GetOnCanResize, &C::SetOnCanResize))
    VRQ_STD("OnConstrainedResize", p.Event("OnConstrainedResize", &C::GetOnConstrainedResize,
                                           &C::SetOnConstrainedResize))
    VRQ_STD("OnContextPopup",
            p.Event("OnContextPopup", &C::GetOnContextPopup, &C::SetOnContextPopup))
    VRQ_STD("OnStartDock", p.Event("OnStartDock", &C::GetOnStartDock, &C::SetOnStartDock))
    VRQ_STD("OnStartDrag", p.Event("OnStartDrag", &C::GetOnStartDrag, &C::SetOnStartDrag))
#undef VRQ_STD
    throw EPropertyError(std::string("No standard published property ") + n + " for " +
                         C::StaticClass().Name());
  }
}
