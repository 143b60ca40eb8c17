// Connectors painted through a device context onto paper, probed at named points; with
// ZELTO_GALLERY_PNG set, the gallery of twenty connectors is written as one sheet to look at.
#include "ConnectorFixture.h"

#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/ImageCodec.h"

#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <functional>

namespace {

// Paints connectors through a CDC onto white cells and probes the pixels, so the whole way from
// Draw to the image is covered. One test checks solid heads on a dashed line, one probes named
// points for twenty connectors, and one counts ink for whole ranges of types. Connector
// coordinates are cell coordinates, so a probe can be read straight off a route. The checks run in
// any case; the sheets are saved only when their environment variable is set.
constexpr int kCellWidth = 240;
constexpr int kCellHeight = 160;

bool Dark(QRgb c) { return qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100; }
// Not the opposite of Dark: blended edges and coloured lines can be neither. The ink probes
// therefore ask for "not paper", which also accepts the red tube.
bool Paper(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

class ConnectorGallery : public ConnectorPage {
protected:
    // The connector painted as the page view paints it, on a cell of white paper.
    QImage Paint(CConnector& c)
    {
        QImage image(kCellWidth, kCellHeight, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        CDC dc;
        dc.AttachImage(&image);
        c.Draw(&dc);
        // Ends the painting before the image is returned, while the image that the CDC draws on
        // still exists.
        dc.EndPainting();
        dc.DeleteDC();
        return image;
    }
};

TEST_F(ConnectorGallery, ADashedConnectorHasSolidArrowheads)
{
    CConnector& line = *Line(104, {{20, 80}, {200, 80}});
    line.m_nDashStyle = 1;
    line.m_fLineWidth = 3.0f;
    line.m_nStartMarker = 2;
    line.m_nEndMarker = 2;
    const QImage cell = Paint(line);
    // The line has gaps...
    int gaps = 0;
    // Looks only at x 60 to 159, well away from both heads, so white pixels here are gaps between
    // dashes.
    for (int x = 60; x < 160; ++x)
        gaps += Paper(cell.pixel(x, 80));
    EXPECT_GT(gaps, 10);
    // ...and each head is solid from its tip to its base.
    for (int x : {196, 192, 189, 24, 28, 31})
        EXPECT_TRUE(Dark(cell.pixel(x, 80))) << x;
    // The line is 3 wide and does not reach 3 rows from its centre, so dark pixels there belong to
    // the heads.
    for (int dy : {-3, 3}) {
        EXPECT_TRUE(Dark(cell.pixel(190, 80 + dy))) << dy;
        EXPECT_TRUE(Dark(cell.pixel(30, 80 + dy))) << dy;
    }
}

TEST_F(ConnectorGallery, TwentyConnectorsPaintAsTheirTypesSay)
{
    struct Item {
        const char* what;
        int32_t type;
        std::vector<CPoint> points;
        int32_t sourceShape;
        // Runs after construction and after the label box is set, so it can override both.
        std::function<void(CConnector&)> style;
        std::vector<QPoint> ink;    // points that show the line or a marker
        std::vector<QPoint> paper;  // points that stay white
    };
    // Keeps only the pointer, which is fine for string literals, as they live as long as the
    // program.
    auto label = [](const char* text) { return [text](CConnector& c) { c.m_strLabel = CString(text); }; };
    auto none = [](CConnector&) {};
    // The paper points sit where a wrong shape would leave ink. The rounded elbow must miss
    // (119,21), right beside its square corner at (120,20), and the quarter round must miss its
    // corner at (220,20). The ring of the ball and socket shows at (70,25) and (70,35) but leaves
    // (70,30) open. The message flow's circle is filled white, which hides the line at its own
    // start point.
    const Item items[] = {
        {"elbow 102", 102, {{20, 20}, {220, 140}}, 0, none, {{120, 80}, {20, 20}, {210, 140}}, {{60, 120}}},
        {"five strands", 103, {{20, 80}, {220, 80}}, 11, none, {{60, 50}, {60, 110}}, {{60, 72}}},
        {"tube", 103, {{20, 80}, {220, 80}}, 26, [](CConnector& c) { c.m_fLineWidth = 8.0f; c.m_clrLine = RGB(200, 40, 40); },
         {{120, 77}, {120, 83}}, {{120, 90}}},
        {"arrow", 104, {{20, 140}, {220, 20}}, 0, none, {{120, 80}}, {{40, 40}}},
        {"dashed both ends", 105, {{20, 80}, {220, 80}}, 0, [](CConnector& c) { c.m_nDashStyle = 1; c.m_fLineWidth = 2.0f; },
         {{214, 80}, {26, 80}}, {{120, 95}}},
        {"ball and socket", 106, {{20, 30}, {220, 130}}, 0, [](CConnector& c) { c.m_nStartMarker = 19; c.m_nEndMarker = 19; },
         {{70, 25}, {70, 35}, {120, 80}}, {{70, 30}}},
        {"chevron", 107, {{20, 20}, {220, 140}}, 0, [](CConnector& c) { c.m_nStartMarker = 15; },
         {{120, 80}, {116, 76}}, {{120, 60}}},
        {"mid arrow", 108, {{20, 20}, {220, 140}}, 0, [](CConnector& c) { c.m_nEndMarker = 18; },
         {{120, 20}, {220, 80}}, {{120, 80}}},
        {"rounded elbow", 110, {{20, 20}, {220, 140}}, 0, none, {{120, 80}, {20, 20}}, {{119, 21}}},
        {"quarter round", 112, {{20, 20}, {220, 140}}, 0, none, {{120, 20}, {220, 100}}, {{220, 20}}},
        {"Bezier", 114, {{20, 20}, {220, 140}}, 0, none, {{20, 20}, {220, 138}}, {{200, 40}}},
        {"polyline merge", 115, {{20, 20}, {25, 25}, {120, 25}, {120, 140}, {220, 140}}, 0, none,
         {{70, 25}, {120, 80}, {170, 140}}, {{70, 60}}},
        {"spline", 118, {{20, 140}, {120, 20}, {220, 140}}, 0, none, {{120, 20}, {20, 140}}, {{120, 140}}},
        {"kinked", 119, {{20, 20}, {220, 140}}, 0, label("Kink"), {{90, 140}, {200, 140}}, {{200, 60}}},
        {"message flow", 152, {{20, 20}, {220, 140}}, 0, none, {{16, 20}, {24, 20}}, {{20, 20}}},
        {"default flow", 155, {{20, 20}, {220, 140}}, 0, none, {{32, 20}, {120, 80}}, {{60, 120}}},
        {"conversation", 172, {{20, 80}, {220, 80}}, 0, none, {{120, 79}, {120, 82}}, {{120, 70}}},
        {"stereotype", 214, {{60, 20}, {180, 140}}, 19, none, {{60, 20}}, {{230, 150}}},
        {"crow's feet", 257, {{20, 80}, {220, 80}}, 0, none, {{120, 80}, {20, 80}, {220, 80}}, {{120, 100}}},
        {"wedge", 103, {{20, 80}, {220, 80}}, 1263, none, {{210, 79}, {210, 81}, {60, 80}}, {{210, 90}}},
    };
    std::vector<QImage> cells;
    for (const Item& item : items) {
        std::vector<CPoint> p = item.points;
        auto* c = new CConnector(p.data(), int32_t(p.size()), item.sourceShape, item.type, nullptr, nullptr);
        // The page owns the connector from here on, and the fixture's destructor deletes it.
        page.m_objects.AddTail(c);
        c->m_rcLabel = CRect(70, 40, 170, 60);
        item.style(*c);
        cells.push_back(Paint(*c));
        // Valid only until the next push_back, which may move the images, so it must not be kept
        // past this round.
        const QImage& cell = cells.back();
        for (const QPoint& q : item.ink)
            EXPECT_FALSE(Paper(cell.pixel(q))) << item.what << " ink at " << q.x() << "," << q.y();
        for (const QPoint& q : item.paper)
            EXPECT_TRUE(Paper(cell.pixel(q))) << item.what << " paper at " << q.x() << "," << q.y();
    }
    const char* file = std::getenv("ZELTO_GALLERY_PNG");
    if (!file)
        return;
    // Four columns by five rows hold exactly twenty cells; another item needs another row, or it
    // falls outside the sheet.
    QImage sheet(4 * kCellWidth, 5 * kCellHeight, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t i = 0; i < cells.size(); ++i) {
        // Fills row by row: item 5 goes to column 1, row 1, at (240,160).
        const int x = int(i % 4) * kCellWidth, y = int(i / 4) * kCellHeight;
        painter.drawImage(x, y, cells[i]);
        painter.setPen(QColor(220, 220, 220));
        // A one-pixel outline covers one pixel more than the given size, so the size is reduced to
        // stay inside the cell.
        painter.drawRect(x, y, kCellWidth - 1, kCellHeight - 1);
    }
    // The painter must let go of the sheet before it is saved.
    painter.end();
    sheet.save(QString::fromLocal8Bit(file));
}

// Every measuring, relation and leader type painted from one drag in a small cell; each shows
// ink. With ZELTO_FAMILY_GALLERY_PNG set, the sheet is written to look at.
TEST_F(ConnectorGallery, EveryDimensionRelationAndLeaderTypeShowsInk)
{
    std::vector<int32_t> types;
    // Both ends of a range are included, which gives 21 + 24 + 28 + 29 + 12 = 114 types.
    for (const auto& [from, to] : {std::pair(120, 140), std::pair(180, 203), std::pair(209, 236), std::pair(251, 279),
                                   std::pair(281, 292)})
        for (int32_t t = from; t <= to; ++t)
            types.push_back(t);
    constexpr int kColumns = 12;
    // Rounds the number of rows up before multiplying by the height: (114 + 11) / 12 = 10 rows, so
    // the last, partly filled row has room.
    QImage sheet(kColumns * kCellWidth, int(types.size() + kColumns - 1) / kColumns * kCellHeight,
                 QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (size_t i = 0; i < types.size(); ++i) {
        // Just the two ends of a drag; apart from the angles below, any further points are left to
        // the constructor.
        CPoint p[] = {{50, 110}, {190, 40}};
        const int32_t type = types[i];
        auto* c = new CConnector(p, 2, 0, type, nullptr, nullptr);
        page.m_objects.AddTail(c);
        // The angles' second leg, placed by a third click.
        if (type >= 133 && type <= 135)
            c->m_aRoute[2] = CPoint(60, 20);
        c->m_strLabel = CString(QString::number(type));
        // The label lies below y 125, where the count stops, so the printed type number cannot
        // pass for ink of the connector.
        c->m_rcLabel = CRect(4, 130, 80, 150);
        const QImage cell = Paint(*c);
        int ink = 0;
        for (int y = 0; y < 125; ++y)
            for (int x = 0; x < kCellWidth; ++x)
                ink += !Paper(cell.pixel(x, y));
        // More than a few stray pixels are required, so a type that draws next to nothing fails.
        EXPECT_GT(ink, 60) << type;
        const int x = int(i % kColumns) * kCellWidth, y = int(i / kColumns) * kCellHeight;
        painter.drawImage(x, y, cell);
        painter.setPen(QColor(220, 220, 220));
        painter.drawRect(x, y, kCellWidth - 1, kCellHeight - 1);
    }
    painter.end();
    if (const char* file = std::getenv("ZELTO_FAMILY_GALLERY_PNG"))
        sheet.save(QString::fromLocal8Bit(file));
}

} // namespace
