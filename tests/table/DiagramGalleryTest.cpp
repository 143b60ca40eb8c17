// Every diagram template kind (flowchart to database diagrams, UML, SysML, decision trees and
// QFD symbols)
// placed from its pane at its default size and painted through the table's Draw on white
// paper, probed where the worked layouts put line, fill, shadow or nothing. Set
// ZELTO_GALLERY_PNG to a file name to get the sheets.
#include "tests/table/ChartFixture.h"

#include "platform/gdi/CDC.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kMargin = 12;
constexpr QRgb kPaper = 0xFFFFFFFF;

struct Painted {
    int32_t kind;
    QImage image;
};

// The table painted by its own Draw on a white device, the object at (kMargin, kMargin).
QImage PaintThroughDraw(CTableObject& t)
{
    QImage image(t.m_rcBounds.right + 2 * kMargin, t.m_rcBounds.bottom + 3 * kMargin, QImage::Format_ARGB32_Premultiplied);
    image.fill(kPaper);
    CDC dc;
    dc.AttachImage(&image);
    t.Draw(&dc);
    dc.EndPainting();
    return image;
}

// The pixel whose centre is nearest to (x, y) in the object's units: pixel centres sit on whole
// coordinates.
QRgb At(const QImage& image, float x, float y)
{
    return image.pixel(kMargin + int(std::lround(x)), kMargin + int(std::lround(y)));
}

// Colours equal but for the smoothing of an edge nearby.
bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 && std::abs(qBlue(a) - qBlue(b)) <= 24;
}

bool HasInk(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != kPaper)
                return true;
    return false;
}

std::vector<int32_t> GalleryKinds()
{
    std::vector<int32_t> kinds;
    for (int32_t k = 37; k <= 290; ++k)
        kinds.push_back(k);
    for (int32_t k = 295; k <= 607; ++k)
        kinds.push_back(k);
    for (int32_t k = 611; k <= 751; ++k)
        kinds.push_back(k);
    for (int32_t k = 981; k <= 1020; ++k)
        kinds.push_back(k);
    return kinds;
}

// Kinds of these families that show nothing as placed: no frame, and no text in an empty cell.
bool PaintsNothing(int32_t kind)
{
    return (kind >= 87 && kind <= 90) || (kind >= 107 && kind <= 110) || (kind >= 141 && kind <= 145) ||
           kind == 169 || kind == 170 || (kind >= 224 && kind <= 250) || kind == 259 || kind == 260 ||
           (kind >= 310 && kind <= 312) || (kind >= 325 && kind <= 360) || (kind >= 385 && kind <= 390) ||
           (kind >= 405 && kind <= 412) || (kind >= 428 && kind <= 430) || kind == 437 || (kind >= 439 && kind <= 446) ||
           kind == 464 || kind == 465 || (kind >= 473 && kind <= 475) || (kind >= 488 && kind <= 490) ||
           kind == 502 || kind == 503 || (kind >= 505 && kind <= 507) || (kind >= 521 && kind <= 525) ||
           (kind >= 541 && kind <= 560) || (kind >= 573 && kind <= 580) || (kind >= 596 && kind <= 607) ||
           kind == 645 || kind == 646 || kind == 653 || kind == 682 || kind == 683 || kind == 705 ||
           (kind >= 709 && kind <= 714) || kind == 733 || kind == 734 || (kind >= 749 && kind <= 751) ||
           (kind >= 990 && kind <= 995);
}

// Sheets of `perSheet` cells, `columns` across, each cell labelled with its kind.
void WriteSheets(const std::vector<Painted>& cells, int columns, int perSheet)
{
    const char* file = std::getenv("ZELTO_GALLERY_PNG");
    if (!file || cells.empty())
        return;
    constexpr int w = 262, h = 232, label = 14;
    const QFileInfo info(QString::fromLocal8Bit(file));
    for (size_t first = 0; first < cells.size(); first += size_t(perSheet)) {
        const size_t count = std::min(cells.size() - first, size_t(perSheet));
        const int rows = int((count + size_t(columns) - 1) / size_t(columns));
        QImage sheet(columns * w, rows * (h + label), QImage::Format_ARGB32);
        sheet.fill(0xFFE0E0E0);
        QPainter painter(&sheet);
        for (size_t i = 0; i < count; ++i) {
            const Painted& c = cells[first + i];
            const QPoint at(int(i % size_t(columns)) * w, int(i / size_t(columns)) * (h + label));
            painter.drawText(at + QPoint(2, label - 3), QString::number(c.kind));
            painter.drawImage(at + QPoint(0, label), c.image, QRect(0, 0, w - 2, h - 2));
        }
        painter.end();
        sheet.save(info.path() + QLatin1Char('/') + info.completeBaseName() +
                   QStringLiteral("-diagrams-%1.").arg(first / size_t(perSheet) + 1) + info.suffix());
    }
}

} // namespace

TEST(DiagramGallery, EveryKindAtItsPaneSize)
{
    std::vector<Painted> cells;
    for (int32_t kind : GalleryKinds()) {
        auto t = charts::Placed(kind, kMargin, kMargin);
        CopyToFixed(t->CellAt(0, 0)->szText, QString());
        cells.push_back({kind, PaintThroughDraw(*t)});
        EXPECT_NE(HasInk(cells.back().image), PaintsNothing(kind)) << kind;
    }
    WriteSheets(cells, 8, 40);
}

namespace {

constexpr QRgb kShadow = 0xFF0000FF, kFill = 0xFFFFFF00, kLine = 0xFFFF0000;

// The kind at its pane size (or `frame`'s), yellow fill, red line, blue shadow when asked.
QImage PaintedInColours(int32_t kind, CRect frame, bool shadow)
{
    auto t = charts::Placed(kind, kMargin, kMargin);
    if (!frame.IsRectEmpty())
        t->m_rcBounds = CRect(kMargin, kMargin, kMargin + frame.Width(), kMargin + frame.Height());
    t->m_nEffect = shadow ? 1 : 0;
    t->m_clrShadow = RGB(0, 0, 255);
    t->m_nFillType = 0;
    t->m_clrFill = RGB(255, 255, 0);
    t->m_clrLine = RGB(255, 0, 0);
    t->m_nLineWidth = 1;
    return PaintThroughDraw(*t);
}

// A pixel probe of a kind painted by PaintedInColours.
struct Probe {
    int32_t kind;
    CRect frame; // empty: the default size
    bool shadow;
    float x, y;
    QRgb expected;
    const char* what;
};

template <size_t N>
void ExpectProbes(const Probe (&cases)[N])
{
    for (const Probe& c : cases) {
        const QImage image = PaintedInColours(c.kind, c.frame, c.shadow);
        EXPECT_TRUE(Near(At(image, c.x, c.y), c.expected))
            << c.what << ": kind " << c.kind << std::hex << " got " << At(image, c.x, c.y);
    }
}

} // namespace

TEST(DiagramGallery, WorkedPointsOfThePaintedSymbols)
{
    const Probe cases[] = {
        // The event circle at 34 x 34 with its shadow circle moved (3, 3): the rim right and
        // below shows the shadow, the circle covers the rest.
        {171, {}, true, 36.0f, 20.0f, kShadow, "shadow rim right of the circle"},
        {171, {}, true, 20.0f, 36.0f, kShadow, "shadow rim below the circle"},
        {171, {}, true, 17.0f, 17.0f, kFill, "the circle covers the shadow"},
        {171, {}, false, 36.0f, 20.0f, kPaper, "no shadow without an effect"},
        // Timer faces: radius R - 6 = 11 for 180 (circle radius 17), 8 for 181 (its box inset
        // by 3), centred at (17, 17); left of the centre, between face and circle, is fill.
        {180, {}, false, 6.0f, 17.0f, kLine, "180's face 6 in"},
        {180, {}, false, 3.0f, 17.0f, kFill, "between 180's face and circle"},
        {180, {}, false, 11.0f, 17.0f, kFill, "inside 180's face"},
        {181, {}, false, 9.0f, 17.0f, kLine, "181's face 9 in"},
        {181, {}, false, 6.0f, 17.0f, kFill, "between 181's face and ring"},
        {181, {}, false, 13.0f, 17.0f, kFill, "inside 181's face"},
        // The connector circle of a wide body sits at its left end with diameter H.
        {42, CRect(0, 0, 120, 40), false, 20.0f, 20.0f, kFill, "connector circle at the left"},
        {42, CRect(0, 0, 120, 40), false, 80.0f, 20.0f, kPaper, "nothing right of the circle"},
        {42, CRect(0, 0, 40, 120), false, 20.0f, 20.0f, kFill, "a tall one's circle at the top"},
        {42, CRect(0, 0, 40, 120), false, 20.0f, 80.0f, kPaper, "nothing below it"},
        // "Check" (286) is shaded solid in the line colour; so is the nested-diamond one (284).
        {286, {}, false, 20.0f, 20.0f, kLine, "286 shaded solid"},
        {284, {}, false, 20.0f, 20.0f, kLine, "284 shaded solid"},
        {284, {}, false, 3.0f, 3.0f, kPaper, "outside 284's diamond"},
        // A gateway's diamond: its corner stays paper.
        {251, {}, false, 3.0f, 3.0f, kPaper, "outside the gateway"},
        {251, {}, false, 17.0f, 8.0f, kFill, "inside the gateway"},
        // The solid markers of 252 (parallel) fill their middle in the line colour.
        {252, {}, false, 17.0f, 17.0f, kLine, "solid parallel marker"},
        {258, {}, false, 17.0f, 17.0f, kFill, "the outlined one keeps the fill"},
    };
    ExpectProbes(cases);
}

TEST(DiagramGallery, WorkedPointsOfTheProcessChainAndDatabaseSymbols)
{
    const Probe cases[] = {
        // "Process path" (297) at 100 x 55: the body rectangle over the hexagon moved (10, 5),
        // whose left tip stays at x 0; it peeks out right of and below the rectangle.
        {297, {}, false, 50.0f, 27.0f, kFill, "297 rectangle filled"},
        {297, {}, false, 100.0f, 27.0f, kLine, "297 rectangle's right edge over the hexagon"},
        {297, {}, false, 105.0f, 32.0f, kFill, "297 hexagon right of the rectangle"},
        {297, {}, false, 50.0f, 58.0f, kFill, "297 hexagon below the rectangle"},
        {297, {}, false, 3.0f, 58.0f, kPaper, "297 hexagon slopes in from its left tip"},
        {297, {}, false, 112.0f, 32.0f, kPaper, "297 hexagon's right tip at 110"},
        // Inhibit gate (315): radius H/2 on a wide body, centred across; W/2 on a tall one.
        {315, CRect(0, 0, 100, 40), false, 50.0f, 4.0f, kFill, "wide hexagon's top vertex at y 0"},
        {315, CRect(0, 0, 100, 40), false, 28.0f, 20.0f, kPaper, "wide hexagon spans H, not W"},
        {315, CRect(0, 0, 100, 40), false, 65.0f, 20.0f, kFill, "wide hexagon's right flank"},
        {318, CRect(0, 0, 40, 100), false, 20.0f, 33.0f, kFill, "tall hexagon's top vertex at 30"},
        {318, CRect(0, 0, 40, 100), false, 20.0f, 27.0f, kPaper, "tall hexagon above its top"},
        // "Connected issue" (384) on 40 x 40: the arms' ends stay open between them.
        {384, {}, false, 20.0f, 20.0f, kFill, "384 crossing filled"},
        {384, {}, false, 20.0f, 10.0f, kPaper, "384 open between the upper arms"},
        // Decision nodes sit in their body; a chance node is an ellipse.
        {982, CRect(0, 0, 60, 40), false, 30.0f, 20.0f, kFill, "chance node filled"},
        {982, CRect(0, 0, 60, 40), false, 2.0f, 2.0f, kPaper, "chance node's corner"},
        {984, CRect(0, 0, 40, 40), false, 20.0f, 20.0f, kPaper, "rejected branch has no fill"},
        // Mind maps: the 24-tooth burst (425) on a wide body has radius H/2 about the centre,
        // its first tooth up; the 12-spike burst (426) reaches 1.3 R at 60 degrees, past a
        // square body.
        {425, CRect(0, 0, 200, 100), false, 100.0f, 50.0f, kFill, "425 centre"},
        {425, CRect(0, 0, 200, 100), false, 100.0f, 9.0f, kFill, "425 first tooth up"},
        {425, CRect(0, 0, 200, 100), false, 45.0f, 50.0f, kPaper, "425 radius H/2, not W/2"},
        {426, CRect(0, 0, 100, 100), false, 78.0f, 101.0f, kFill, "426 spike past the body"},
        {427, CRect(0, 0, 400, 300), false, -8.0f, 45.0f, kFill, "427 bulges left of the body"},
        // Value stream maps: "Process" fills only its 20-unit band, "Production Control" all.
        {431, {}, false, 50.0f, 10.0f, kFill, "431 band filled"},
        {431, {}, false, 50.0f, 50.0f, kPaper, "431 body unfilled"},
        {432, {}, false, 50.0f, 50.0f, kFill, "432 filled whole"},
        {438, {}, false, 12.0f, 15.0f, 0xFFFFFFFF, "438 white box"},
        {438, {}, false, 6.0f, 9.0f, kFill, "438 arrow filled round the boxes"},
        // Database diagrams: the entity's header band in the heading colour over the fill.
        {476, {}, false, 60.0f, 12.0f, 0xFFD7D7D7, "476 header band in the heading colour"},
        {476, {}, false, 60.0f, 45.0f, kFill, "476 body"},
        {593, {}, false, 10.0f, 10.0f, 0xFF000000, "593 black dot"},
        {594, {}, false, 15.0f, 15.0f, 0xFF000000, "594 black dot in the middle"},
        {594, {}, false, 4.0f, 15.0f, kFill, "594 ring keeps the fill"},
        {569, CRect(0, 0, 100, 40), false, 50.0f, 20.0f, kFill, "569 capsule cuts no hole"},
    };
    ExpectProbes(cases);
}

TEST(DiagramGallery, WorkedPointsOfTheUMLAndSysMLSymbols)
{
    constexpr QRgb kBlack = 0xFF000000, kGrey = 0xFFD7D7D7, kAmber = 0xFFFFC300;
    const Probe cases[] = {
        // The class: its name line at 30 across the box.
        {612, {}, false, 10.0f, 15.0f, kFill, "612 name compartment"},
        {612, {}, false, 60.0f, 30.0f, kLine, "612 line under the name"},
        // Notes: the grey folded corner in the 15 x 15 notch, the notch itself paper.
        {622, {}, false, 110.0f, 10.0f, kGrey, "622 folded corner"},
        {622, {}, false, 116.0f, 2.0f, kPaper, "622 notch"},
        {621, {}, false, 110.0f, 10.0f, kGrey, "621 folded corner"},
        // The component icon keeps its size at the top right.
        {631, {}, false, 98.0f, 25.0f, kAmber, "631 icon"},
        {635, {}, false, 88.0f, 16.0f, kAmber, "635 upper tab"},
        // Black and bull's-eye nodes.
        {651, {}, false, 10.0f, 10.0f, kBlack, "651 initial node"},
        {655, {}, false, 3.0f, 30.0f, kBlack, "655 fork bar"},
        {652, {}, false, 12.0f, 12.0f, kBlack, "652 eye"},
        {652, {}, false, 3.0f, 12.0f, kFill, "652 ring in the fill"},
        // The collaboration's dashed line at 30 inside its ellipse.
        {625, {}, false, 50.0f, 30.0f, kBlack, "625 collaboration line"},
        // Sequence participants: the head filled, the dashed lifeline from 20 under it.
        {685, {}, false, 10.0f, 30.0f, kFill, "685 head"},
        {685, {}, false, 50.0f, 82.0f, kBlack, "685 lifeline under the name"},
        {685, {}, false, 20.0f, 100.0f, kPaper, "685 nothing beside the lifeline"},
        {684, {}, false, 22.0f, 10.0f, kFill, "684 head circle"},
        {684, {}, false, 3.0f, 3.0f, kPaper, "684 beside the head"},
        // Duration arrows and the stacked multi-object.
        {694, {}, false, 20.0f, 15.0f, kBlack, "694 upper arrow"},
        {696, {}, false, 50.0f, 20.0f, kBlack, "696 double arrow"},
        {708, {}, false, 103.0f, -3.0f, kFill, "708 back rectangle 6 up and right"},
        // SysML: the block's compartment line at 45, the rounded property's corner, the arrow.
        {721, {}, false, 60.0f, 45.0f, kLine, "721 compartment line"},
        {721, {}, false, 60.0f, 80.0f, kFill, "721 body"},
        {720, {}, false, 1.0f, 1.0f, kPaper, "720 rounded corner"},
        {720, {}, false, 60.0f, 20.0f, kFill, "720 body"},
        {722, {}, false, 10.0f, 10.0f, kBlack, "722 arrow"},
        {747, {}, false, 75.0f, 40.0f, kLine, "747 compartment line"},
        {746, {}, false, 60.0f, 45.0f, kFill, "746 plain box"},
    };
    ExpectProbes(cases);
}
