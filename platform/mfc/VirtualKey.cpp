#include "platform/mfc/VirtualKey.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace {
struct KeyCode {
    int qtKey;
    UINT vk;
};

// Keys whose code does not follow from a run (letters, digits and function keys do).
constexpr KeyCode kNamedKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},     {Qt::Key_Pause, VK_PAUSE},
    {Qt::Key_CapsLock, VK_CAPITAL}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},      {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},    {Qt::Key_Down, VK_DOWN},     {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
};

// Keypad keys other than the digits, when Qt marks them with the keypad modifier.
constexpr KeyCode kKeypadKeys[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},      {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
    {Qt::Key_Enter, VK_RETURN},
};
}

UINT VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (keypad && key >= Qt::Key_0 && key <= Qt::Key_9)
        return VK_NUMPAD0 + UINT(key - Qt::Key_0);
    if (keypad)
        for (const KeyCode& k : kKeypadKeys)
            if (k.qtKey == key)
                return k.vk;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 0x41 + UINT(key - Qt::Key_A);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return 0x30 + UINT(key - Qt::Key_0);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + UINT(key - Qt::Key_F1);
    for (const KeyCode& k : kNamedKeys)
        if (k.qtKey == key)
            return k.vk;
    return 0;
}

UINT VirtualKeyFromEvent(const QKeyEvent& event) { return VirtualKeyFromQt(event.key(), event.modifiers()); }

int QtKeyFromVirtualKey(UINT vk)
{
    if (vk >= 0x41 && vk <= 0x5A)
        return Qt::Key_A + int(vk - 0x41);
    if (vk >= 0x30 && vk <= 0x39)
        return Qt::Key_0 + int(vk - 0x30);
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD0 + 9)
        return Qt::Key_0 + int(vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk <= VK_F24)
        return Qt::Key_F1 + int(vk - VK_F1);
    for (const KeyCode& k : kKeypadKeys)
        if (k.vk == vk && vk != VK_RETURN)
            return k.qtKey;
    for (const KeyCode& k : kNamedKeys)
        if (k.vk == vk)
            return k.qtKey;
    return 0;
}

QKeySequence KeySequenceFromAccel(BYTE flags, UINT vk)
{
    const int key = QtKeyFromVirtualKey(vk);
    if (!key)
        return {};
    int modifiers = 0;
    if (flags & FSHIFT)
        modifiers |= Qt::SHIFT;
    if (flags & FCONTROL)
        modifiers |= Qt::CTRL;
    if (flags & FALT)
        modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

SHORT KeyStateFrom(UINT vk, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    bool down = false;
    switch (vk) {
    case VK_SHIFT: down = modifiers.testFlag(Qt::ShiftModifier); break;
    case VK_CONTROL: down = modifiers.testFlag(Qt::ControlModifier); break;
    case VK_MENU: down = modifiers.testFlag(Qt::AltModifier); break;
    case VK_LBUTTON: down = buttons.testFlag(Qt::LeftButton); break;
    case VK_RBUTTON: down = buttons.testFlag(Qt::RightButton); break;
    case VK_MBUTTON: down = buttons.testFlag(Qt::MiddleButton); break;
    default: break;
    }
    return down ? SHORT(-32768) : SHORT(0);
}

namespace {
const CKeyStateScope* s_pKeyScope = nullptr;
}

CKeyStateScope::CKeyStateScope(Qt::KeyboardModifiers modifiers) : m_pPrevious(s_pKeyScope), m_modifiers(modifiers)
{
    s_pKeyScope = this;
}

CKeyStateScope::~CKeyStateScope() { s_pKeyScope = m_pPrevious; }

SHORT GetKeyState(int vk)
{
    if (s_pKeyScope)
        return KeyStateFrom(UINT(vk), s_pKeyScope->m_modifiers, Qt::NoButton);
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    return KeyStateFrom(UINT(vk), QGuiApplication::queryKeyboardModifiers(), QGuiApplication::mouseButtons());
}
