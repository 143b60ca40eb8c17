/*
 * Tests a spin control that holds its own position and range and writes the position into a buddy
 * edit. A step from a button, an arrow key in the buddy or Step first asks onDeltaPos, then moves
 * and reports through onPosChanged.
 */
#include "platform/mfc/CSpinButtonCtrl.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <string>
#include <gtest/gtest.h>

TEST(CSpinButtonCtrl, StepsWithinTheRangeAndWritesTheBuddy)
{
    QLineEdit edit;
    edit.setText(QStringLiteral("77")); // the position does not come from the edit
    CSpinButtonCtrl spin;
    spin.SetBuddy(&edit);
    spin.SetRange(0, 100);
    spin.SetPos(15);
    EXPECT_EQ(edit.text(), QStringLiteral("15"));

    std::string log;
    spin.onDeltaPos = [&](int pos, int delta) { log += "delta " + std::to_string(pos) + " " + std::to_string(delta) + "; "; return false; };
    spin.onPosChanged = [&](int pos) { log += "pos " + std::to_string(pos) + "; "; };
    edit.setText(QStringLiteral("40"));
    // The step starts from the control's 15, not from the 40 typed into the edit, and overwrites
    // that text with 16.
    spin.UpButton()->click();
    EXPECT_EQ(spin.GetPos(), 16);
    EXPECT_EQ(edit.text(), QStringLiteral("16"));
    spin.DownButton()->click();
    spin.DownButton()->click();
    EXPECT_EQ(log, "delta 15 1; pos 16; delta 16 -1; pos 15; delta 15 -1; pos 14; ");

    spin.SetPos(100);
    log.clear();
    spin.Step(1); // stops at the end
    EXPECT_EQ(spin.GetPos(), 100);
    // A step blocked at the end of the range calls neither callback.
    EXPECT_TRUE(log.empty());
    spin.SetWrap(true);
    spin.Step(1);
    EXPECT_EQ(spin.GetPos(), 0);

    EXPECT_EQ(spin.SetPos(500), 0); // clamped, the old position returned
    EXPECT_EQ(spin.GetPos(), 100);
}

TEST(CSpinButtonCtrl, UnsetRangeAndCancelledSteps)
{
    CSpinButtonCtrl spin;
    int lower = 0, upper = 0;
    spin.GetRange(lower, upper);
    // Before SetRange the range is inverted, 100 down to 0, so a step up lowers the position.
    EXPECT_EQ(lower, 100);
    EXPECT_EQ(upper, 0);
    spin.SetPos(50);
    spin.Step(1); // up moves toward the upper end, 0
    EXPECT_EQ(spin.GetPos(), 49);

    QLineEdit edit;
    spin.SetBuddy(&edit);
    spin.SetRange(-90, 270);
    spin.SetPos(0);
    // Returning true refuses the step: position and text both stay at 0.
    spin.onDeltaPos = [](int, int) { return true; };
    spin.Step(1);
    EXPECT_EQ(spin.GetPos(), 0);
    EXPECT_EQ(edit.text(), QStringLiteral("0"));

    // The buddy's arrow keys step the control.
    spin.onDeltaPos = nullptr;
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &up);
    EXPECT_EQ(spin.GetPos(), 1);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
    // With this off the position still changes, but the edit keeps its last text.
    spin.SetAutoBuddyInt(false);
    spin.SetPos(-90);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
}
