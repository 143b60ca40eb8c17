// A crowded page of translucent shapes exported through our graphics layer against Qt's own
// antialiased fill and 1-unit stroke of the same outlines, one over the other in the same
// order: the fast fills and outlines of the export paint what the raster engine paints. Away
// from every outline the two pictures are equal to the bit. On the pixels within a pixel of an
// outline, where Qt's line drawer and the outline of a curve flattened to a quarter pixel share
// a pixel's coverage differently, they differ by at most kEdgeLevel a channel, and by more
// than kNearLevel on at most one edge pixel in kNearShare.
#include "document/CZeltoDoc.h"
#include "document/PageImage.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "shapes/CDrawObject.h"
#include "view/CZeltoView.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kPageWidth = 1920, kPageHeight = 1080;
// Rectangle, rounded rectangle, ellipse, rhombus, rounded triangle and hexagon.
constexpr int kKinds[] = {1, 2, 4, 7, 8, 9};
constexpr int kEachKind = 200;
constexpr int kEdgeLevel = 80, kNearLevel = 8, kNearShare = 100;

struct Placed {
    CDrawObject* shape;
    QPainterPath outline; // in page units
    QColor fill, line;
};

// Shapes of 80 to 330 by 60 to 250 units over the whole page, the kinds in turn; with an
// alpha of 128 no shape hides another.
std::vector<Placed> FillPage(CZeltoView& page, int alpha)
{
    std::vector<Placed> placed;
    const int count = kEachKind * int(std::size(kKinds));
    for (int i = 0; i < count; ++i) {
        const int x = int((i * 7919LL) % (kPageWidth - 340)), y = int((i * 104729LL) % (kPageHeight - 260));
        const CRect r(x, y, x + 80 + i * 13 % 251, y + 60 + i * 7 % 191);
        const COLORREF fill = RGB(0x40 + i * 37 % 0xB0, 0x60 + i * 91 % 0x90, 0x80 + i * 53 % 0x70);
        const COLORREF line = RGB(0x20, 0x30, 0x40);
        auto* shape = new CDrawObject(4, 1, kKinds[i % std::size(kKinds)], 1.0f, 0, line, TRUE, fill, r.left, r.top,
                                      r.right, r.bottom);
        shape->ApplyKindDefaults();
        shape->m_byFillAlpha = BYTE(alpha);
        page.m_objects.AddTail(shape);
        Gdiplus::GraphicsPath path;
        shape->m_rcShape = shape->m_rcBounds;
        shape->BuildPath(&path, shape->ShapeRectF(), 0.0f);
        shape->ApplyPathEffects(&path, nullptr);
        placed.push_back({shape, path.ToQPainterPath(), QColor(GetRValue(fill), GetGValue(fill), GetBValue(fill), alpha),
                          QColor(GetRValue(line), GetGValue(line), GetBValue(line))});
    }
    return placed;
}

// The same outlines filled and stroked by QPainter on white, pixel centres on whole units as
// our layer puts them.
QImage QtPicture(const std::vector<Placed>& placed, const CRect& area)
{
    QImage image(area.Width(), area.Height(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(0.5 - area.left, 0.5 - area.top);
    for (const Placed& s : placed) {
        p.fillPath(s.outline, s.fill);
        p.strokePath(s.outline, QPen(s.line, 1.0, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    }
    return image;
}

// The pixels within a pixel of any outline.
QImage EdgeMask(const std::vector<Placed>& placed, const CRect& area)
{
    QImage mask(area.Width(), area.Height(), QImage::Format_RGB32);
    mask.fill(Qt::black);
    QPainter p(&mask);
    p.translate(0.5 - area.left, 0.5 - area.top);
    for (const Placed& s : placed)
        p.strokePath(s.outline, QPen(Qt::white, 3.0));
    return mask;
}

int ChannelDifference(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

} // namespace

TEST(TranslucentPage, ExportPaintsWhatQtPaintsForTheSameOutlines)
{
    for (const int alpha : {128, 255}) {
        SCOPED_TRACE(alpha);
        CZeltoDoc doc;
        doc.ApplyPageSetup(doc.m_nPaperSize, kPageWidth, kPageHeight, FALSE);
        CZeltoView& page = *doc.GetPage(0);
        const std::vector<Placed> placed = FillPage(page, alpha);
        const CRect area(0, 0, kPageWidth, kPageHeight);
        std::vector<CDiagramObject*> objects;
        for (const Placed& s : placed)
            objects.push_back(s.shape);
        SetPassOverHiddenObjects(false);
        const QImage ours = RenderObjectsArea(page, objects, area, Qt::white);
        SetPassOverHiddenObjects(true);
        ASSERT_FALSE(ours.isNull());
        const QImage theirs = QtPicture(placed, area), edges = EdgeMask(placed, area);
        int inside = 0, worstInside = 0, worstEdge = 0, edge = 0, far = 0;
        for (int y = 0; y < area.Height(); ++y)
            for (int x = 0; x < area.Width(); ++x) {
                const int d = ChannelDifference(ours.pixel(x, y), theirs.pixel(x, y));
                if (qRed(edges.pixel(x, y)) == 0) {
                    inside += d != 0;
                    worstInside = std::max(worstInside, d);
                } else {
                    worstEdge = std::max(worstEdge, d);
                    ++edge;
                    far += d > kNearLevel;
                }
            }
        EXPECT_EQ(inside, 0) << "pixels away from every outline differ, by up to " << worstInside;
        EXPECT_LE(worstEdge, kEdgeLevel);
        EXPECT_LE(far * kNearShare, edge) << far << " of " << edge << " edge pixels differ by more than " << kNearLevel;
    }
}
