// Enumerations, constants and small value types shared by every control: alignment and
// anchoring, borders and bevels, form styles, modal results, owner-draw states, virtual-key
// codes, edit styles and message-box flags.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/classes/Classes.h"

// Generates the accessor pair of an event slot held in the field F<Name>.
#define VRQ_EVENT_ACCESSORS(Type, Name)                  \
  const Type& Get##Name() const { return F##Name; }      \
  void Set##Name(const Type& Value) { F##Name = Value; }

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
VRQ_ENUM(TAlignment, "taLeftJustify", "taRightJustify", "taCenter");
using TLeftRight = TAlignment;

// Where a control docks inside its parent's client area.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
VRQ_ENUM(TAlign, "alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient");

enum TAnchorKind { akLeft, akTop, akRight, akBottom };
VRQ_ENUM(TAnchorKind, "akLeft", "akTop", "akRight", "akBottom");
using TAnchors = SetOf<TAnchorKind>;

enum TBiDiMode { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };
VRQ_ENUM(TBiDiMode, "bdLeftToRight", "bdRightToLeft", "bdRightToLeftNoAlign",
         "bdRightToLeftReadingOnly");

enum TDragMode { dmManual, dmAutomatic };
VRQ_ENUM(TDragMode, "dmManual", "dmAutomatic");
enum TDragKind { dkDrag, dkDock };
VRQ_ENUM(TDragKind, "dkDrag", "dkDock");

// The mouse pointer shown over a control: the stock shapes are the negative numbers below,
// other numbers an application's own. Form files write the number.
using TCursor = SmallInt;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crMultiDrag = -16;
constexpr TCursor crSQLWait = -17;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;
// "crHandPoint" <-> crHandPoint (names read case-insensitively); the names in value order.
bool CursorToIdent(int64_t Cursor, std::string& Ident);
bool IdentToCursor(const std::string& Ident, int64_t& Cursor);
void GetCursorValues(const std::function<void(const std::string&)>& Proc);

enum TImeMode { imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata,
                imKata, imChinese, imSHanguel, imHanguel };
VRQ_ENUM(TImeMode, "imDisable", "imClose", "imOpen", "imDontCare", "imSAlpha", "imAlpha",
         "imHira", "imSKata", "imKata", "imChinese", "imSHanguel", "imHanguel");

// Border of a control or a form (a control uses the first two values).
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
VRQ_ENUM(TFormBorderStyle, "bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow",
         "bsSizeToolWin");
using TBorderStyle = TFormBorderStyle;

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
VRQ_ENUM(TBevelCut, "bvNone", "bvLowered", "bvRaised", "bvSpace");
using TPanelBevel = TBevelCut;

enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
VRQ_ENUM(TTextLayout, "tlTop", "tlCenter", "tlBottom");

enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
VRQ_ENUM(TEditCharCase, "ecNormal", "ecUpperCase", "ecLowerCase");

enum TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
                 poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
VRQ_ENUM(TPosition, "poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly",
         "poScreenCenter", "poDesktopCenter", "poMainFormCenter", "poOwnerFormCenter");

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
VRQ_ENUM(TFormStyle, "fsNormal", "fsMDIChild", "fsMDIForm", "fsStayOnTop");

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
VRQ_ENUM(TWindowState, "wsNormal", "wsMinimized", "wsMaximized");

enum TCloseAction { caNone, caHide, caFree, caMinimize };

// The result of a modal form or a button that closes one.
using TModalResult = Integer;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;
// "mrOk" <-> mrOk (names read case-insensitively); the names in value order.
bool ModalResultToIdent(int64_t Result, std::string& Ident);
bool IdentToModalResult(const std::string& Ident, int64_t& Result);
void GetModalResultValues(const std::function<void(const std::string&)>& Proc);

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed,
                      csOwnerDrawVariable };
VRQ_ENUM(TComboBoxStyle, "csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed",
         "csOwnerDrawVariable");

enum TOwnerDrawStateE { odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault,
                        odComboBoxEdit };
VRQ_ENUM(TOwnerDrawStateE, "odSelected", "odGrayed", "odDisabled", "odChecked", "odFocused",
         "odDefault", "odComboBoxEdit");
using TOwnerDrawState = SetOf<TOwnerDrawStateE>;

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
VRQ_ENUM(TCheckBoxState, "cbUnchecked", "cbChecked", "cbGrayed");

enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
                   bkIgnore, bkAll };
VRQ_ENUM(TBitBtnKind, "bkCustom", "bkOK", "bkCancel", "bkHelp", "bkYes", "bkNo", "bkClose",
         "bkAbort", "bkRetry", "bkIgnore", "bkAll");

enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
VRQ_ENUM(TButtonLayout, "blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom");

enum TTabPosition { tpTop, tpBottom, tpLeft, tpRight };
VRQ_ENUM(TTabPosition, "tpTop", "tpBottom", "tpLeft", "tpRight");

// Behaviour flags of a control class.
enum TControlStyleE { csAcceptsControls, csCaptureMouse, csDesignInteractive, csClickEvents,
                      csFramed, csSetCaption, csOpaque, csDoubleClicks, csFixedWidth,
                      csFixedHeight, csNoDesignVisible, csNoStdEvents, csActionClient };
using TControlStyle = SetOf<TControlStyleE>;

// Transient state of a control.
enum TControlStateE { csLButtonDown, csClicked, csPalette, csReadingState, csAlignmentNeeded,
                      csFocusing, csCreating, csPaintCopy, csCustomPaint, csDestroyingHandle };
using TControlState = SetOf<TControlStateE>;

// Virtual-key codes (the platform's numbering).
constexpr Word VK_LBUTTON = 0x01;
constexpr Word VK_RBUTTON = 0x02;
constexpr Word VK_CANCEL = 0x03;
constexpr Word VK_MBUTTON = 0x04;
constexpr Word VK_BACK = 0x08;
constexpr Word VK_TAB = 0x09;
constexpr Word VK_CLEAR = 0x0C;
constexpr Word VK_RETURN = 0x0D;
constexpr Word VK_SHIFT = 0x10;
constexpr Word VK_CONTROL = 0x11;
constexpr Word VK_MENU = 0x12;
constexpr Word VK_PAUSE = 0x13;
constexpr Word VK_CAPITAL = 0x14;
constexpr Word VK_ESCAPE = 0x1B;
constexpr Word VK_SPACE = 0x20;
constexpr Word VK_PRIOR = 0x21;
constexpr Word VK_NEXT = 0x22;
constexpr Word VK_END = 0x23;
constexpr Word VK_HOME = 0x24;
constexpr Word VK_LEFT = 0x25;
constexpr Word VK_UP = 0x26;
constexpr Word VK_RIGHT = 0x27;
constexpr Word VK_DOWN = 0x28;
constexpr Word VK_INSERT = 0x2D;
constexpr Word VK_DELETE = 0x2E;
constexpr Word VK_APPS = 0x5D;  // the context-menu key
constexpr Word VK_NUMPAD0 = 0x60;
constexpr Word VK_MULTIPLY = 0x6A;
constexpr Word VK_ADD = 0x6B;
constexpr Word VK_SUBTRACT = 0x6D;
constexpr Word VK_DECIMAL = 0x6E;
constexpr Word VK_DIVIDE = 0x6F;
constexpr Word VK_F1 = 0x70;
constexpr Word VK_F2 = 0x71;
constexpr Word VK_F3 = 0x72;
constexpr Word VK_F4 = 0x73;
constexpr Word VK_F5 = 0x74;
constexpr Word VK_F10 = 0x79;
constexpr Word VK_F12 = 0x7B;
constexpr Word VK_OEM_1 = 0xBA;       // ;:
constexpr Word VK_OEM_PLUS = 0xBB;    // =+
constexpr Word VK_OEM_COMMA = 0xBC;   // ,<
constexpr Word VK_OEM_MINUS = 0xBD;   // -_
constexpr Word VK_OEM_PERIOD = 0xBE;  // .>
constexpr Word VK_OEM_2 = 0xBF;       // /?
constexpr Word VK_OEM_3 = 0xC0;       // `~
constexpr Word VK_OEM_4 = 0xDB;       // [{
constexpr Word VK_OEM_5 = 0xDC;       // backslash |
constexpr Word VK_OEM_6 = 0xDD;       // ]}
constexpr Word VK_OEM_7 = 0xDE;       // '"
constexpr Word VK_PACKET = 0xE7;      // a character without a key of its own

// Edit window styles, read from the style bits the control's CreateParams gives.
constexpr uint32_t ES_LEFT = 0x0000;
constexpr uint32_t ES_CENTER = 0x0001;
constexpr uint32_t ES_RIGHT = 0x0002;
constexpr uint32_t ES_MULTILINE = 0x0004;
constexpr uint32_t ES_UPPERCASE = 0x0008;
constexpr uint32_t ES_LOWERCASE = 0x0010;
constexpr uint32_t ES_PASSWORD = 0x0020;
constexpr uint32_t ES_AUTOHSCROLL = 0x0080;
constexpr uint32_t ES_NOHIDESEL = 0x0100;
constexpr uint32_t ES_OEMCONVERT = 0x0400;
constexpr uint32_t ES_READONLY = 0x0800;
// General window styles.
constexpr uint32_t WS_TABSTOP = 0x00010000;
constexpr uint32_t WS_BORDER = 0x00800000;
constexpr uint32_t WS_DISABLED = 0x08000000;
constexpr uint32_t WS_VISIBLE = 0x10000000;
constexpr uint32_t WS_CHILD = 0x40000000;
constexpr uint32_t WS_EX_CLIENTEDGE = 0x00000200;

// Message-box flags and answers.
constexpr uint32_t MB_OK = 0x0000;
constexpr uint32_t MB_OKCANCEL = 0x0001;
constexpr uint32_t MB_ABORTRETRYIGNORE = 0x0002;
constexpr uint32_t MB_YESNOCANCEL = 0x0003;
constexpr uint32_t MB_YESNO = 0x0004;
constexpr uint32_t MB_RETRYCANCEL = 0x0005;
constexpr uint32_t MB_TYPEMASK = 0x000F;
constexpr uint32_t MB_ICONHAND = 0x0010;
constexpr uint32_t MB_ICONERROR = MB_ICONHAND;
constexpr uint32_t MB_ICONSTOP = MB_ICONHAND;
constexpr uint32_t MB_ICONQUESTION = 0x0020;
constexpr uint32_t MB_ICONEXCLAMATION = 0x0030;
constexpr uint32_t MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr uint32_t MB_ICONASTERISK = 0x0040;
constexpr uint32_t MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr uint32_t MB_DEFBUTTON1 = 0x0000;
constexpr uint32_t MB_DEFBUTTON2 = 0x0100;
constexpr uint32_t MB_DEFBUTTON3 = 0x0200;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;
