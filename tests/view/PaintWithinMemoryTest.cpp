// A paint that runs out of memory paints what it can: an object whose drawing cannot have the
// memory it needs is left out from there on, and the objects after it, the page and the
// program carry on, in the window's kept paint, in a paint for output and in a page export.
#include "document/PageImage.h"
#include "platform/gdi/CDC.h"
#include "shapes/CDrawObject.h"
#include "support/PointerPageFixture.h"
#include "tools/RenderWholePageImage.h"
#include "view/CZeltoView.h"

#include <QImage>
#include <gtest/gtest.h>

#include <functional>
#include <new>

namespace {

constexpr COLORREF kPartRed = RGB(230, 20, 20);
constexpr COLORREF kShapeBlue = RGB(20, 40, 220);

// Paints a part of itself, then finds no memory for the rest.
class RunsOutOfMemory : public CDiagramObject {
public:
    RunsOutOfMemory()
    {
        m_nKind = 4;
        m_rcBounds = CRect(20, 20, 120, 120);
    }
    void Draw(CDC* dc) override
    {
        dc->FillSolidRect(CRect(20, 20, 70, 120), kPartRed);
        ++m_nPaints;
        throw std::bad_alloc();
    }
    int m_nPaints = 0;
};

int CountOf(const QImage& image, COLORREF colour)
{
    const QRgb want = qRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFFu) == (want & 0xFFFFFFu);
    return n;
}

TEST(PaintWithinMemory, AnObjectWithoutMemoryIsLeftOutAndTheRestPaints)
{
    struct Case {
        const char* paint;
        std::function<QImage(CZeltoView&)> run;
    };
    const Case cases[] = {
        {"the window's kept paint", [](CZeltoView& v) { return v.PaintKept().copy(); }},
        {"a paint for output", [](CZeltoView& v) { return RenderWholePageImage(v); }},
        {"the page export", [](CZeltoView& v) { return RenderPageImage(v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paint);
        // Larger than three pages each way: the page lies whole in it.
        PointerPageWindow window;
        CZeltoView view;
        view.SetWindow(&window);
        view.SetPageSize(300, 200);
        view.m_clrBackground = RGB(255, 255, 255);
        auto* failing = new RunsOutOfMemory;
        view.m_objects.AddTail(failing);
        // A 100 x 60 rectangle after it, without a line.
        view.m_objects.AddTail(new CDrawObject(4, 1, 1, 0.0f, 0, kShapeBlue, TRUE, kShapeBlue, 150, 60, 250, 120));
        QImage picture;
        EXPECT_NO_THROW(picture = c.run(view));
        EXPECT_EQ(failing->m_nPaints, 1);
        EXPECT_GE(CountOf(picture, kPartRed), 50 * 100) << "what it painted stays";
        EXPECT_GE(CountOf(picture, kShapeBlue), 96 * 56) << "the shape after it paints";
        // Painted again, it is tried again.
        EXPECT_NO_THROW(c.run(view));
    }
}

} // namespace
