// Copy Picture puts the selected objects on the clipboard as a picture; Clear Selection only
// leaves the tool.
#include "images/CImageObject.h"
#include "shapes/CDrawObject.h"
#include "view/DocumentPageFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

namespace {

class CopyPicture : public DocumentPage {
public:
    void SetUp() override
    {
        DocumentPage::SetUp();
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        DocumentPage::TearDown();
    }
    CDrawObject* AddShape(const CRect& r, COLORREF fill)
    {
        auto* s = new CDrawObject(4, 1, 1, 1.0f, 0, fill, TRUE, fill, r.left, r.top, r.right, r.bottom);
        s->m_nFillType = 1;
        s->m_bSelected = TRUE;
        m_view->AppendObject(s);
        return s;
    }
    static bool HoldsAnything()
    {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data && !data->formats().isEmpty();
    }
};

TEST_F(CopyPicture, TwoSelectedShapesArePicturedWithoutHandles)
{
    AddShape(CRect(100, 100, 140, 130), RGB(255, 0, 0));
    AddShape(CRect(200, 150, 260, 190), RGB(0, 0, 255));
    auto* unselected = AddShape(CRect(150, 120, 170, 140), RGB(0, 255, 0));
    unselected->m_bSelected = FALSE;
    m_view->SendCommand(324);
    EXPECT_FALSE(m_view->m_bOutputRender);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    const QImage picture = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_ARGB32);
    // The box around both, 2 units of room on each side.
    EXPECT_EQ(picture.size(), QSize(164, 94));
    EXPECT_EQ(QColor(picture.pixel(22, 17)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(132, 72)), QColor(Qt::blue));
    // The unselected shape between them is left out, and so are the handles at the corners.
    EXPECT_EQ(qAlpha(picture.pixel(62, 37)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(picture.pixel(163, 93)), 0);
}

TEST_F(CopyPicture, NothingSelectedOrAnEmptyFrameCurrentCopiesNothing)
{
    AddShape(CRect(10, 10, 50, 50), RGB(255, 0, 0))->m_bSelected = FALSE;
    m_view->SendCommand(325);
    EXPECT_FALSE(HoldsAnything());

    auto* frame = new CImageObject();
    frame->m_rcBounds = CRect(60, 60, 160, 140);
    frame->m_bSelected = TRUE;
    m_view->AppendObject(frame);
    m_view->SendCommand(324);
    EXPECT_FALSE(HoldsAnything());
}

TEST_F(CopyPicture, ClearSelectionLeavesEveryFlagAndEndsTheTool)
{
    CDrawObject* a = AddShape(CRect(10, 10, 50, 50), RGB(255, 0, 0));
    CDrawObject* b = AddShape(CRect(60, 10, 90, 50), RGB(255, 0, 0));
    b->m_bSelected = FALSE;
    m_view->m_nToolMode = 3;
    m_view->SendCommand(953);
    EXPECT_TRUE(a->m_bSelected);
    EXPECT_FALSE(b->m_bSelected);
    EXPECT_EQ(m_view->m_pCurrent, b);
    EXPECT_EQ(m_view->m_nToolMode, 0);
}

} // namespace
