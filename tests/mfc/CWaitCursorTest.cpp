/*
 * Shows that wait cursors nest on Qt's override cursor stack: each object's end removes its own
 * entry, and the outer one still holds until its scope closes.
 */
#include "platform/mfc/CWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <gtest/gtest.h>

TEST(CWaitCursor, NestsAndRestores)
{
    {
        CWaitCursor outer;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            CWaitCursor inner;
            QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));
            // Restore brings the wait shape back after other code changed the current entry.
            inner.Restore();
            EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
