// Window and component messages. A message is dispatched synchronously to an object's
// Dispatch, which handles what it knows and passes the rest to its base class.
#pragma once
#include <cstdint>

using WPARAM = intptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

struct TMessage {
  uint32_t Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// Window messages (the numbers a standard windowing system gives them).
inline constexpr uint32_t WM_NULL = 0x0000;
inline constexpr uint32_t WM_SIZE = 0x0005;
inline constexpr uint32_t WM_SETFOCUS = 0x0007;
inline constexpr uint32_t WM_KILLFOCUS = 0x0008;
inline constexpr uint32_t WM_ENABLE = 0x000A;
inline constexpr uint32_t WM_SETTEXT = 0x000C;
inline constexpr uint32_t WM_GETTEXT = 0x000D;
inline constexpr uint32_t WM_PAINT = 0x000F;
inline constexpr uint32_t WM_CLOSE = 0x0010;
inline constexpr uint32_t WM_ERASEBKGND = 0x0014;
inline constexpr uint32_t WM_NEXTDLGCTL = 0x0028;
// A control's context menu is asked for: LParam a const TPoint* in screen coordinates, (-1, -1)
// when asked from the keyboard. Result 1 once a menu was shown (or the request handled).
inline constexpr uint32_t WM_CONTEXTMENU = 0x007B;
inline constexpr uint32_t WM_NCPAINT = 0x0085;
inline constexpr uint32_t WM_KEYDOWN = 0x0100;
inline constexpr uint32_t WM_KEYUP = 0x0101;
inline constexpr uint32_t WM_CHAR = 0x0102;

// Edit-control messages.
inline constexpr uint32_t EM_GETSEL = 0x00B0;
inline constexpr uint32_t EM_SETSEL = 0x00B1;
inline constexpr uint32_t EM_GETMODIFY = 0x00B8;
inline constexpr uint32_t EM_SETMODIFY = 0x00B9;
inline constexpr uint32_t EM_REPLACESEL = 0x00C2;
inline constexpr uint32_t EM_LIMITTEXT = 0x00C5;
inline constexpr uint32_t EM_CANUNDO = 0x00C6;
inline constexpr uint32_t EM_UNDO = 0x00C7;
inline constexpr uint32_t EM_EMPTYUNDOBUFFER = 0x00CD;
inline constexpr uint32_t EM_SETREADONLY = 0x00CF;
inline constexpr uint32_t WM_TIMER = 0x0113;
inline constexpr uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr uint32_t WM_LBUTTONUP = 0x0202;
inline constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr uint32_t WM_MBUTTONUP = 0x0208;
// WParam: the wheel's turn, 120 a notch, positive away from the user; LParam: TShiftState*.
inline constexpr uint32_t WM_MOUSEWHEEL = 0x020A;
inline constexpr uint32_t WM_CUT = 0x0300;
inline constexpr uint32_t WM_COPY = 0x0301;
inline constexpr uint32_t WM_PASTE = 0x0302;
inline constexpr uint32_t WM_CLEAR = 0x0303;
inline constexpr uint32_t WM_UNDO = 0x0304;
inline constexpr uint32_t WM_USER = 0x0400;

// Component messages of the framework.
inline constexpr uint32_t CM_BASE = 0xB000;
inline constexpr uint32_t CM_ACTIVATE = CM_BASE + 0;
inline constexpr uint32_t CM_DEACTIVATE = CM_BASE + 1;
inline constexpr uint32_t CM_ENABLEDCHANGED = CM_BASE + 11;
inline constexpr uint32_t CM_COLORCHANGED = CM_BASE + 12;
inline constexpr uint32_t CM_FONTCHANGED = CM_BASE + 13;
inline constexpr uint32_t CM_CURSORCHANGED = CM_BASE + 14;
inline constexpr uint32_t CM_PARENTFONTCHANGED = CM_BASE + 17;
inline constexpr uint32_t CM_PARENTCOLORCHANGED = CM_BASE + 18;
inline constexpr uint32_t CM_MOUSEENTER = CM_BASE + 19;
inline constexpr uint32_t CM_MOUSELEAVE = CM_BASE + 20;
inline constexpr uint32_t CM_TEXTCHANGED = CM_BASE + 18 + 100;
inline constexpr uint32_t CM_ENTER = CM_BASE + 26;
inline constexpr uint32_t CM_EXIT = CM_BASE + 27;
inline constexpr uint32_t CM_VISIBLECHANGED = CM_BASE + 32;
inline constexpr uint32_t CM_SHOWINGCHANGED = CM_BASE + 34;
inline constexpr uint32_t CM_FOCUSCHANGED = CM_BASE + 39;
// Asks a control whether a point (LParam: x low 16 bits, y high, client coordinates) outside
// its bounds belongs to it (an open drop-down list); Result 1 when it does.
inline constexpr uint32_t CM_HITTEST = CM_BASE + 43;
inline constexpr uint32_t CM_WANTSPECIALKEY = CM_BASE + 47;
inline constexpr uint32_t CM_GETDATALINK = CM_BASE + 49;
inline constexpr uint32_t CM_RECREATEWND = CM_BASE + 51;
inline constexpr uint32_t CM_READONLYCHANGED = CM_BASE + 200;
