#include "platform/mfc/Profile.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Undo copies real shapes through the kind switch: the restored object is a shape again,
// with the identifier and the fields it had.
TEST(UndoShape, ModificationOfAShapeIsUndoneWithAShapeCopy)
{
    QTemporaryDir dir;
    SetProfileFile(dir.filePath(QStringLiteral("p.ini")));
    {
        CZeltoView view;
        view.OnInitialUpdate();
        g_pActiveView = &view;
        auto* shape = new CDrawObject();
        shape->m_nKind = 4;
        shape->m_nShapeKind = 3;
        shape->m_rcBounds = CRect(10, 10, 110, 60);
        view.AppendObject(shape);
        const QString id = shape->m_strId.ToQString();
        view.BeginUndoStep();
        view.RecordUndoBefore(shape, 3, FALSE);
        shape->m_nShapeKind = 7;
        view.RecordUndoAfter(shape);
        view.EndUndoStep();

        view.OnUndo();
        auto* restored = dynamic_cast<CDrawObject*>(view.m_pCurrent);
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->m_nShapeKind, 3);
        EXPECT_EQ(restored->m_strId.ToQString(), id);
        EXPECT_EQ(restored->m_rcBounds, CRect(10, 10, 110, 60));
        view.OnRedo();
        EXPECT_EQ(static_cast<CDrawObject*>(view.m_pCurrent)->m_nShapeKind, 7);
        g_pActiveView = nullptr;
    }
    SetProfileFile(QString());
}
