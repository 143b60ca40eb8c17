// The page view's roads for SVG drawings: a file placed at a point, the pending file of the
// library pane's tool, each one undo step that Undo takes away whole.
#include "view/CZeltoView.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

TEST(SvgInsert, PlacedDrawingsAreOneUndoStep)
{
    QTemporaryDir dir;
    const QString svg = WriteFile(dir, "d.SVG", "<svg><rect x='300' y='300' width='5' height='5'/><circle r='4'/></svg>");
    const QString broken = WriteFile(dir, "b.svg", "<svg><rect></svg>");
    CZeltoView page;
    page.SetPageSize(800, 600);
    page.InsertFileAt(3, CString(svg), CPoint(0, 0));
    EXPECT_EQ(page.m_objects.GetCount(), 2);
    EXPECT_EQ(page.GetUndoIndex(), 1);
    page.OnUndo();
    EXPECT_EQ(page.m_objects.GetCount(), 0);

    page.m_strPendingFile = CString(svg);
    page.m_nToolMode = 9;
    EXPECT_TRUE(page.InsertPendingSvg());
    EXPECT_EQ(page.m_objects.GetCount(), 2);
    EXPECT_EQ(page.m_nToolMode, 0);

    // An unreadable file, and a file that is no SVG, do nothing and record no step.
    const int steps = page.GetUndoIndex();
    EXPECT_FALSE(page.InsertSvgFile(CString(broken)));
    EXPECT_EQ(page.GetUndoIndex(), steps);
    EXPECT_FALSE(page.InsertSvgFile(CString(dir.filePath("x.png"))));
    EXPECT_EQ(page.GetUndoIndex(), steps);
    EXPECT_EQ(page.m_objects.GetCount(), 2);
}

} // namespace
