// Pattern fills of a 1000 x 1000 shape: the confetti pattern (70) on 20-unit tiles, 250,000
// small figures, and the symbol pattern (53) repeating a 3,000-point symbol. Each is timed
// against drawing the same figures straight through QPainter in the same run; the "ratio"
// counter is ours / QPainter.
#include "bench/BenchMain.h"
#include "bench/BenchRatio.h"
#include "core/CDiagramObject.h"
#include "core/LibraryRecordFiles.h"
#include "core/ObjectId.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

using Gdiplus::PointF;

namespace {

// A minimal shape carries the pattern settings, and PaintPattern runs its FillPattern on a bitmap
// while a QPainter routine draws matching figures on a QImage. The confetti benchmark needs only
// the shape's own fields. The symbol benchmark first fills the global g_symbolRecord, copies its
// points into a polygon for the Qt side, and appends the record to a temporary file that the shape
// then names. That order matters, since both the polygon and the file take their content from the
// global.
class BenchShape : public CDiagramObject {
public:
    BenchShape()
    {
        m_strId = NewGuidString();
        m_nKind = OBJ_SHAPE;
        m_rcBounds = CRect(0, 0, 1000, 1000);
        // The corners go top left, top right, bottom left, bottom right, not round the rectangle,
        // and must agree with m_rcBounds.
        m_ptPerspective[0] = PointF(0, 0);
        m_ptPerspective[1] = PointF(1000, 0);
        m_ptPerspective[2] = PointF(0, 1000);
        m_ptPerspective[3] = PointF(1000, 1000);
        m_nFillType = 6;
        m_clrLine = RGB(200, 0, 0);
        m_fLineWidth = 1.0f;
        m_clrFill = RGB(0, 0, 200);
        m_clrFill2 = RGB(0, 150, 0);
        m_clrLine2 = RGB(255, 255, 255);
        // Tiles of 20 units give 50 x 50 tiles on this shape; the step of 20 in ConfettiByQPainter
        // has to match.
        m_nPatternTileW = m_nPatternTileH = 20;
    }
    void Draw(CDC*) override {}
    void BuildPath(Gdiplus::GraphicsPath* pPath, Gdiplus::RectF rect, float) override { pPath->AddRectangle(rect); }
};

void PaintPattern(CDiagramObject& shape, Gdiplus::Bitmap& bitmap)
{
    Gdiplus::Graphics g(&bitmap);
    shape.FillPattern(g);
}

QPen ThinPen(const QColor& c)
{
    // QPen defaults to square caps and bevel joins, so both are set here. The width equals the
    // shape's m_fLineWidth.
    QPen pen(c, 1.0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The confetti figures of every tile, stroked one by one with QPainter.
void ConfettiByQPainter(QImage& image)
{
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::white);
    p.setPen(ThinPen(QColor(200, 0, 0)));
    for (int x = 0; x < 1000; x += 20) {
        for (int y = 0; y < 1000; y += 20) {
            for (int k = 0; k < 100; ++k) {
                // k walks a 10 x 10 grid of 2-unit cells column by column; k / 10 must stay an
                // integer division. For k = 37 the column is 3 and the row 7, so the middle is (x
                // + 7, y + 15).
                const double mx = x + (k / 10 + 0.5) * 2.0, my = y + (k % 10 + 0.5) * 2.0;
                QPainterPath figure;
                // Every third figure is an ellipse, which makes 34 ellipses and 66 triangles per
                // tile.
                if (k % 3 == 0)
                    figure.addEllipse(QRectF(mx - 2, my - 2, 3, 3));
                else
                    figure.addPolygon(QPolygonF({QPointF(mx + 1, my), QPointF(mx + 2, my + 2), QPointF(mx, my + 2)}));
                p.drawPath(figure);
            }
        }
    }
}

void BM_ConfettiPattern(benchmark::State& state)
{
    BenchShape shape;
    shape.m_nPattern = 70;
    Gdiplus::Bitmap bitmap(1000, 1000);
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    TimeAgainst(state, [&] { PaintPattern(shape, bitmap); }, [&] { ConfettiByQPainter(image); });
}
BENCHMARK(BM_ConfettiPattern)->Unit(benchmark::kMillisecond);

// A 3,000-point closed star-like outline, 100 units across.
void FillBigSymbol()
{
    // Starts from a fresh record so that nothing from an earlier use of the global remains.
    g_symbolRecord = SymbolFileRecord();
    g_symbolRecord.id = 1;
    g_symbolRecord.count = kMaxRecordPoints;
    // The angle stops one step short of a full turn, so the last point does not repeat the first.
    // The radius swings between 30 and 50 around (50, 50), which keeps the points within 0 to 100;
    // i = 0 gives (90, 50).
    for (int i = 0; i < kMaxRecordPoints; ++i) {
        const float t = 6.28318f * float(i) / float(kMaxRecordPoints);
        const float r = 40.0f + 10.0f * std::sin(37.0f * t);
        g_symbolRecord.points[i] = PointF(50.0f + r * std::cos(t), 50.0f + r * std::sin(t));
        g_symbolRecord.types[i] = i == 0 ? 0 : 1;
    }
    // The types follow the GDI+ path point values: 0 starts a figure, 1 is a line, and the 0x80
    // bit closes it. The OR keeps the line type, giving 0x81.
    g_symbolRecord.types[kMaxRecordPoints - 1] |= 0x80;
}

void SymbolsByQPainter(QImage& image, const QPolygonF& symbol)
{
    QPainter p(&image);
    p.fillRect(image.rect(), Qt::white);
    int n = 0;
    for (int x = 0; x < 1000; x += 25) {
        int r = 0;
        // r shifts every second row by 10 units and restarts with each column. n runs on across
        // columns, but a column has 40 rows, an even number, so the colour still alternates by
        // row.
        for (int y = 0; y < 1000; y += 25, ++n, r ^= 1) {
            // The calls take effect on a point in reverse order: centre on the origin, shrink to a
            // fifth, then move into place. Symbol point (100, 50) lands 10 units right of the
            // symbol's centre.
            QTransform t;
            t.translate(x + r * 10, y);
            t.scale(0.2, 0.2);
            t.translate(-50, -50);
            QPainterPath path;
            path.addPolygon(t.map(symbol));
            // addPolygon leaves the outline open; closing it makes the pen draw the last edge too.
            path.closeSubpath();
            const QColor c = n % 2 ? QColor(0, 0, 200) : QColor(0, 150, 0);
            p.fillPath(path, c);
            p.setPen(ThinPen(c));
            p.drawPath(path);
        }
    }
}

void BM_SymbolPattern(benchmark::State& state)
{
    // The folder is deleted when dir goes out of scope, so dir has to outlive the timed runs.
    QTemporaryDir dir;
    const QString file = dir.filePath("bench.sbm");
    FillBigSymbol();
    QPolygonF symbol;
    for (int i = 0; i < kMaxRecordPoints; ++i)
        symbol << QPointF(g_symbolRecord.points[i].X, g_symbolRecord.points[i].Y);
    AppendSymbolRecord(CString(file));
    BenchShape shape;
    shape.m_nPattern = 53;
    shape.m_strPatternSymbolFile = CString(file);
    shape.m_nPatternSymbol = 1;
    Gdiplus::Bitmap bitmap(1000, 1000);
    QImage image(1000, 1000, QImage::Format_ARGB32_Premultiplied);
    TimeAgainst(state, [&] { PaintPattern(shape, bitmap); }, [&] { SymbolsByQPainter(image, symbol); });
}
BENCHMARK(BM_SymbolPattern)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksUnderQt<QGuiApplication>(argc, argv);
}
