// Every paint of a turned shape with a linear gradient gives the same pixels: a new shape's
// first paint as its later ones, and the first paint after its document is saved and opened
// again as the paints before. The gradient spans the turned outline's corners, which the
// outline's build works out.
#include "DocumentPageFixture.h"

#include "core/ObjectStyleTypes.h"
#include "shapes/CDrawObject.h"
#include "tools/RenderWholePageImage.h"

#include <QImage>
#include <gtest/gtest.h>

#include <string>

namespace {

// How many pixels differ, and by how many levels at most.
std::string Difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    int pixels = 0, levels = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q)
                continue;
            ++pixels;
            levels = std::max({levels, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                               std::abs(qBlue(p) - qBlue(q))});
        }
    return pixels == 0 ? "" : std::to_string(pixels) + " px by up to " + std::to_string(levels) + " levels";
}

class RepaintSamePixels : public DocumentPage {
public:
    // A 179 x 136 shape at (100, 60), 3A4985 to FADC14 at angle 200, turned about its centre.
    static CDrawObject* TurnedGradientShape(int32_t kind, int32_t turn, float lineWidth)
    {
        const CRect r(100, 60, 279, 196);
        auto* shape = new CDrawObject(4, 1, kind, lineWidth, 0, RGB(0, 0, 0), TRUE, RGB(0x3A, 0x49, 0x85), r.left,
                                      r.top, r.right, r.bottom);
        shape->ApplyKindDefaults();
        shape->m_nFillType = FILL_LINEAR_GRADIENT;
        shape->m_clrFill2 = RGB(0xFA, 0xDC, 0x14);
        shape->m_nGradientAngle = 200;
        shape->m_nRotation = turn;
        shape->m_ptRotateCenter = r.CenterPoint();
        return shape;
    }
};

TEST_F(RepaintSamePixels, TurnedGradientShapesPaintAlikeFirstLaterAndAfterReopening)
{
    struct Case {
        const char* kind;
        int32_t nKind;
        int32_t turn;
        float lineWidth;
    };
    const Case cases[] = {
        {"rectangle", 1, 30, 1.0f},        {"rounded rectangle", 2, 30, 1.0f}, {"circle", 3, 30, 1.0f},
        {"ellipse", 4, 30, 1.0f},          {"race track", 6, 30, 1.0f},        {"triangle", 8, 30, 1.0f},
        {"hexagon", 9, 30, 1.0f},          {"parallelogram", 10, 30, 1.0f},    {"corner tag", 12, 30, 1.0f},
        {"rectangle turned 163", 1, 163, 1.0f}, {"rectangle, wide line", 1, 30, 40.0f},
        {"rhombus", 7, 30, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        m_view->SetPageSize(400, 300);
        m_view->m_clrBackground = RGB(255, 255, 255);
        CDrawObject* shape = TurnedGradientShape(c.nKind, c.turn, c.lineWidth);
        m_view->m_objects.AddTail(shape);
        const QImage first = RenderWholePageImage(*m_view);
        const QImage second = RenderWholePageImage(*m_view);
        EXPECT_EQ(Difference(first, second), "") << "first and second paint";
        // The shape paints its gradient: the picture is not the page alone.
        EXPECT_NE(first.pixel(189, 128), qRgb(255, 255, 255));

        const CString path(m_dir.filePath(QStringLiteral("turned.qzp")));
        ASSERT_TRUE(m_doc->WriteDocumentFile(path));
        CZeltoDoc reopened;
        ASSERT_EQ(reopened.ReadDocumentFile(path).status, DocumentReadResult::Status::Ok);
        CZeltoView& page = *reopened.GetPage(0);
        page.SetPageSize(400, 300);
        page.m_clrBackground = RGB(255, 255, 255);
        EXPECT_EQ(Difference(RenderWholePageImage(page), second), "") << "first paint after reopening";
        m_view->m_objects.RemoveAll();
        delete shape;
    }
}

} // namespace
