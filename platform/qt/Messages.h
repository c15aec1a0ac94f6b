#pragma once

// Window messages, command ids and notification codes of the device's system, with the values
// its programs know them by.

#include <cstdint>

namespace mx::platform {

using MessageCode = std::uint32_t;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;

// Messages.
inline constexpr MessageCode WM_DESTROY = 0x0002;        // the page's run ended, its controls still there
inline constexpr MessageCode WM_SIZE = 0x0005;           // lParam: width | height << 16
inline constexpr MessageCode WM_PAINT = 0x000F;          // data: QPainter* on the page
inline constexpr MessageCode WM_CLOSE = 0x0010;
inline constexpr MessageCode WM_SETTINGCHANGE = 0x001A;  // the input panel changed
inline constexpr MessageCode WM_ACTIVATE = 0x0006;
inline constexpr MessageCode WM_NOTIFY = 0x004E;         // id: control, notification: code, data: record
inline constexpr MessageCode WM_HELP = 0x0053;
inline constexpr MessageCode WM_COPYDATA = 0x004A;
inline constexpr MessageCode WM_INITDIALOG = 0x0110;
inline constexpr MessageCode WM_COMMAND = 0x0111;        // id: command or control, notification: code
inline constexpr MessageCode WM_INITMENUPOPUP = 0x0117;  // data: MenuPopup*
inline constexpr MessageCode WM_CTLCOLORBTN = 0x0135;    // id: push button, data: ControlColors*
inline constexpr MessageCode WM_CTLCOLORSTATIC = 0x0138; // id: label, data: ControlColors*
inline constexpr MessageCode WM_LBUTTONDOWN = 0x0201;    // lParam: x | y << 16, page coordinates
inline constexpr MessageCode WM_LBUTTONUP = 0x0202;
inline constexpr MessageCode WM_USER = 0x0400;  // a program's private messages count from here

// Commands.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDM_SHAREDDONE = 59280;    // the menu bar's "Done"
inline constexpr int IDM_SHAREDCANCEL = 59281;  // the menu bar's "Cancel"

// Command notification codes (WM_COMMAND).
inline constexpr int BN_CLICKED = 0;       // also a menu command
inline constexpr int ACCELERATOR = 1;      // a command from an accelerator key
inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int CBN_SETFOCUS = 3;
inline constexpr int CBN_KILLFOCUS = 4;
inline constexpr int CBN_EDITCHANGE = 5;
inline constexpr int STN_CLICKED = 0;
inline constexpr int BN_SETFOCUS = 6;
inline constexpr int BN_KILLFOCUS = 7;

// Control notification codes (WM_NOTIFY).
inline constexpr int NM_CLICK = -2;         // data: ListNotify
inline constexpr int NM_DBLCLK = -3;        // data: ListNotify
inline constexpr int NM_RETURN = -4;
inline constexpr int NM_SETFOCUS = -7;
inline constexpr int NM_KILLFOCUS = -8;
inline constexpr int LVN_ITEMCHANGED = -101;  // data: ListNotify (the row whose state changed)
inline constexpr int LVN_GETDISPINFO = -177;  // data: ListDisplayInfo (a callback row's text)
inline constexpr int LVN_KEYDOWN = -155;      // data: ListKeyDown (a typed character)
inline constexpr int DTN_DATETIMECHANGE = -759;
inline constexpr int UDN_DELTAPOS = -722;

constexpr LParam MakeLParam(int low, int high) {
  return static_cast<LParam>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) |
                             static_cast<std::uint32_t>(low & 0xFFFF));
}
constexpr int LowWord(LParam value) { return static_cast<std::int16_t>(value & 0xFFFF); }
constexpr int HighWord(LParam value) { return static_cast<std::int16_t>((value >> 16) & 0xFFFF); }

}  // namespace mx::platform
