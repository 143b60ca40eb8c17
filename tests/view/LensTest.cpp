// A lens shape shows the page under it, magnified about its centre, from a recording of the
// other objects.
#include "document/PageImage.h"
#include "platform/gdiplus/Image.h"
#include "shapes/CDrawObject.h"
#include "view/DocumentPageFixture.h"

#include <QImage>

namespace {

class Lens : public DocumentPage {
public:
    CDrawObject* AddShape(const CRect& r, COLORREF fill, int kind = 1)
    {
        auto* s = new CDrawObject(4, 1, kind, 1.0f, 0, fill, TRUE, fill, r.left, r.top, r.right, r.bottom);
        s->m_nFillType = 1;
        m_view->m_objects.AddTail(s);
        return s;
    }
    CDrawObject* AddLens(const CRect& r, float zoom)
    {
        CDrawObject* lens = AddShape(r, RGB(0, 0, 0), 3);
        lens->m_bFilled = FALSE;
        lens->m_bLens = TRUE;
        lens->m_fLensZoom = zoom;
        return lens;
    }
    QColor At(const QImage& page, int x, int y) { return QColor(page.pixel(x, y)); }
};

TEST_F(Lens, TheOffsetIsTheLensCentreMinusTheCentreOfWhatItRecords)
{
    AddShape(CRect(100, 100, 140, 140), RGB(255, 0, 0));
    AddShape(CRect(300, 100, 340, 141), RGB(0, 0, 255));
    CDrawObject* current = AddShape(CRect(0, 600, 700, 700), RGB(0, 255, 0));
    CDrawObject* lens = AddLens(CRect(400, 300, 501, 401), 2.0f);
    m_view->m_pCurrent = current;
    m_view->BuildLensMetafile(lens);
    ASSERT_NE(lens->m_pLensImage, nullptr);
    // The current object and the lens itself are left out: the area is (100, 100)-(340, 141).
    EXPECT_EQ(lens->m_pLensImage->GetWidth(), 240u);
    EXPECT_EQ(lens->m_pLensImage->GetHeight(), 41u);
    EXPECT_FLOAT_EQ(lens->m_fGradientOffsetX, 450.5f - 220.0f);
    EXPECT_FLOAT_EQ(lens->m_fGradientOffsetY, 350.5f - 120.5f);
    EXPECT_TRUE(lens->m_bLens);
}

TEST_F(Lens, TheLensShowsTheObjectsUnderItMagnified)
{
    AddShape(CRect(380, 280, 470, 370), RGB(255, 0, 0));
    AddShape(CRect(20, 20, 60, 60), RGB(0, 0, 255));
    CDrawObject* lens = AddLens(CRect(400, 300, 500, 400), 2.0f);
    // A second lens on the page records the first without recording itself or the other.
    AddLens(CRect(10, 300, 110, 400), 2.0f);
    m_view->m_pCurrent = nullptr;
    const QImage page = RenderPageArea(*m_view, CRect(0, 0, 600, 500));
    ASSERT_FALSE(page.isNull());
    ASSERT_NE(lens->m_pLensImage, nullptr);
    // The lens (a circle of radius 50 about (450, 350)) shows the page at half the distance
    // from its centre: (480, 380) shows (465, 365), inside the red shape, though the page
    // there is white; (492, 350) shows (471, 350), beyond it.
    EXPECT_EQ(At(page, 480, 380), QColor(Qt::red));
    EXPECT_EQ(At(page, 420, 330), QColor(Qt::red));
    EXPECT_NE(At(page, 492, 350), QColor(Qt::red));
    // Outside the lens the page is as it is.
    EXPECT_EQ(At(page, 480, 300), QColor(Qt::white));
    EXPECT_EQ(At(page, 40, 40), QColor(Qt::blue));
}

} // namespace
