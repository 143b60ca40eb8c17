#pragma once
// Windows virtual-key codes from Qt key events, and accelerator entries as key sequences.
// Keypad digits and operators are told apart by Qt::KeypadModifier; keys without a code give 0.
#include "platform/mfc/WinTypes.h"

#include <QKeySequence>
#include <Qt>

class QKeyEvent;

constexpr UINT VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_MBUTTON = 0x04;
constexpr UINT VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11,
               VK_MENU = 0x12, VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
               VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
               VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_NUMPAD0 = 0x60,
               VK_MULTIPLY = 0x6A, VK_ADD = 0x6B, VK_SEPARATOR = 0x6C, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E,
               VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_F12 = 0x7B, VK_F24 = 0x87;

// Key and button flags of the mouse messages.
constexpr UINT MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008, MK_MBUTTON = 0x0010;

// Accelerator flags.
constexpr BYTE FVIRTKEY = 0x01, FSHIFT = 0x04, FCONTROL = 0x08, FALT = 0x10;

// The virtual-key code of a Qt key with its modifiers; 0 when there is none.
UINT VirtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);
UINT VirtualKeyFromEvent(const QKeyEvent& event);
// The Qt key for a virtual-key code (keypad codes give the plain key); 0 when there is none.
int QtKeyFromVirtualKey(UINT vk);
// An accelerator (flags, virtual key) as a key sequence; empty when the key has no Qt key.
QKeySequence KeySequenceFromAccel(BYTE flags, UINT vk);

// The state of a key or mouse button as GetKeyState gives it: negative (high bit) while down.
// Only the modifier keys and the mouse buttons are known; other codes give 0.
SHORT KeyStateFrom(UINT vk, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
// The same for the current modifiers and buttons, or, inside a CKeyStateScope, for the
// modifiers of the key event being handled.
SHORT GetKeyState(int vk);

// Makes GetKeyState answer from an event's modifiers while it lives (scopes nest).
class CKeyStateScope {
public:
    explicit CKeyStateScope(Qt::KeyboardModifiers modifiers);
    ~CKeyStateScope();
    CKeyStateScope(const CKeyStateScope&) = delete;
    CKeyStateScope& operator=(const CKeyStateScope&) = delete;

private:
    const CKeyStateScope* m_pPrevious;
    Qt::KeyboardModifiers m_modifiers;
    friend SHORT GetKeyState(int vk);
};
