#include "platform/mfc/VirtualKey.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

TEST(VirtualKey, FromQtKeys)
{
    struct Case { int key; Qt::KeyboardModifiers mods; UINT vk; };
    const Case cases[] = {
        {Qt::Key_Left, {}, 0x25},          {Qt::Key_Up, {}, 0x26},
        {Qt::Key_Right, {}, 0x27},         {Qt::Key_Down, {}, 0x28},
        {Qt::Key_Delete, {}, 0x2E},        {Qt::Key_Delete, Qt::ShiftModifier, 0x2E},
        {Qt::Key_A, Qt::ControlModifier, 0x41}, {Qt::Key_Z, {}, 0x5A},
        {Qt::Key_0, Qt::KeypadModifier, 0x60}, {Qt::Key_1, Qt::KeypadModifier | Qt::ControlModifier, 0x61},
        {Qt::Key_9, Qt::KeypadModifier, 0x69}, {Qt::Key_5, {}, 0x35},
        {Qt::Key_Asterisk, Qt::KeypadModifier, 0x6A}, {Qt::Key_Plus, Qt::KeypadModifier, 0x6B},
        {Qt::Key_Minus, Qt::KeypadModifier, 0x6D}, {Qt::Key_Period, Qt::KeypadModifier, 0x6E},
        {Qt::Key_Comma, Qt::KeypadModifier, 0x6E}, {Qt::Key_Slash, Qt::KeypadModifier, 0x6F},
        {Qt::Key_Left, Qt::KeypadModifier, 0x25}, // keypad arrows with Num Lock off
        {Qt::Key_F1, {}, 0x70}, {Qt::Key_F2, {}, 0x71}, {Qt::Key_F3, {}, 0x72}, {Qt::Key_F12, {}, 0x7B},
        {Qt::Key_Backspace, Qt::AltModifier, 0x08}, {Qt::Key_Insert, {}, 0x2D},
        {Qt::Key_Escape, {}, 0x1B}, {Qt::Key_Return, {}, 0x0D}, {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Minus, {}, 0}, {Qt::Key_Eacute, {}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromQt(c.key, c.mods), c.vk) << std::hex << c.key;

    const QKeyEvent event(QEvent::KeyPress, Qt::Key_3, Qt::KeypadModifier | Qt::ControlModifier);
    EXPECT_EQ(VirtualKeyFromEvent(event), 0x63u);
}

TEST(VirtualKey, AcceleratorsAsKeySequences)
{
    struct Case { BYTE flags; UINT vk; const char* sequence; };
    const Case cases[] = {
        {FVIRTKEY | FCONTROL, 'N', "Ctrl+N"},       {FVIRTKEY | FCONTROL, 'Z', "Ctrl+Z"},
        {FVIRTKEY | FALT, VK_BACK, "Alt+Backspace"}, {FVIRTKEY | FSHIFT, VK_DELETE, "Shift+Del"},
        {FVIRTKEY | FCONTROL, VK_INSERT, "Ctrl+Ins"}, {FVIRTKEY | FSHIFT, VK_INSERT, "Shift+Ins"},
        {FVIRTKEY, 0x75, "F6"},                      {FVIRTKEY | FSHIFT, 0x75, "Shift+F6"},
        {FVIRTKEY, VK_F1, "F1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KeySequenceFromAccel(c.flags, c.vk), QKeySequence(QString::fromLatin1(c.sequence))) << c.sequence;
    EXPECT_TRUE(KeySequenceFromAccel(FVIRTKEY, 0xE5).isEmpty());
}

TEST(VirtualKey, KeyStatesOfModifiersAndButtons)
{
    const Qt::KeyboardModifiers mods = Qt::ShiftModifier | Qt::ControlModifier;
    const Qt::MouseButtons buttons = Qt::LeftButton;
    EXPECT_LT(KeyStateFrom(VK_SHIFT, mods, buttons), 0);
    EXPECT_LT(KeyStateFrom(VK_CONTROL, mods, buttons), 0);
    EXPECT_EQ(KeyStateFrom(VK_MENU, mods, buttons), 0);
    EXPECT_LT(KeyStateFrom(VK_LBUTTON, mods, buttons), 0);
    EXPECT_EQ(KeyStateFrom(VK_RBUTTON, mods, buttons), 0);
    EXPECT_EQ(KeyStateFrom('A', mods, buttons), 0);
    EXPECT_LT(KeyStateFrom(VK_MENU, Qt::AltModifier, {}), 0);
}
