#pragma once
// Grid designs painted on the recording graphics: a table of a design without title or shadow
// on a page view, and the lines, rectangles and fills it recorded, in object units.
#include "support/FakePageView.h"
#include "table/CTableObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

namespace design_test {

// Colours no design uses, so each call is known by its pen or brush.
constexpr COLORREF kOuter = RGB(200, 0, 0);
constexpr COLORREF kInner = RGB(0, 0, 200);
constexpr COLORREF kBody = RGB(10, 200, 10);
constexpr COLORREF kColumnBand = RGB(250, 250, 0);
constexpr COLORREF kRowBand = RGB(0, 250, 250);

inline Gdiplus::ARGB Argb(COLORREF c) { return Gdiplus::Color::FromCOLORREF(c).GetValue(); }

// A design `kind` table of `rows` x `columns` equal cells over (0, 0, width, height) with
// no title, in the colours above: the inner lines of every design in kInner.
inline std::unique_ptr<CTableObject> DesignTable(int32_t kind, int32_t rows, int32_t columns, int32_t width, int32_t height)
{
    auto t = std::make_unique<CTableObject>();
    t->ApplyDesign(kind);
    t->m_nRows = rows;
    t->m_nColumns = columns;
    t->m_bNoTitle = TRUE;
    t->m_rcBounds = CRect(100, 50, 100 + width, 50 + height);
    t->CreateDefaultCells();
    t->m_nEffect = 0;
    t->m_clrLine = kOuter;
    t->m_clrVertLine = kInner;
    t->m_clrHorzLine = kInner;
    t->m_clrFill = kBody;
    t->m_clrColHeading = kColumnBand;
    t->m_clrRowHeading = kRowBand;
    return t;
}

struct Segment {
    QPointF a;
    QPointF b;
    Gdiplus::ARGB color;
    float width;
};

class Painting {
public:
    // Paints the table as the view paints it; the calls keep the object-relative points.
    explicit Painting(CTableObject& t)
    {
        FakePageView view;
        t.DrawOnView(&graphics);
    }
    std::vector<Segment> Lines(COLORREF color) const
    {
        std::vector<Segment> out;
        for (const Gdiplus::GraphicsCall& c : recorder.Named(QStringLiteral("DrawLine")))
            if (c.penColor == Argb(color))
                out.push_back({QPointF(c.points.at(0).X, c.points.at(0).Y), QPointF(c.points.at(1).X, c.points.at(1).Y),
                               c.penColor, c.penWidth});
        return out;
    }
    std::vector<Segment> AllLines() const
    {
        std::vector<Segment> out;
        for (const Gdiplus::GraphicsCall& c : recorder.Named(QStringLiteral("DrawLine")))
            out.push_back({QPointF(c.points.at(0).X, c.points.at(0).Y), QPointF(c.points.at(1).X, c.points.at(1).Y),
                           c.penColor, c.penWidth});
        return out;
    }
    // The bounding boxes of the calls of a name in one pen or brush colour.
    std::vector<QRectF> Boxes(const QString& name, COLORREF color) const
    {
        std::vector<QRectF> out;
        for (const Gdiplus::GraphicsCall& c : recorder.Named(name))
            if ((c.hasPen && c.penColor == Argb(color)) || (c.hasBrush && c.brushColor == Argb(color)))
                out.push_back(Box(c));
        return out;
    }
    static QRectF Box(const Gdiplus::GraphicsCall& c)
    {
        if (c.points.empty())
            return QRectF();
        double l = c.points[0].X, t = c.points[0].Y, r = l, b = t;
        for (const Gdiplus::PointF& p : c.points) {
            l = std::min(l, double(p.X));
            t = std::min(t, double(p.Y));
            r = std::max(r, double(p.X));
            b = std::max(b, double(p.Y));
        }
        return QRectF(QPointF(l, t), QPointF(r, b));
    }
    std::vector<Gdiplus::GraphicsCall> Named(const char* name) const { return recorder.Named(QString::fromLatin1(name)); }

    Gdiplus::GraphicsRecorder recorder;
    Gdiplus::Graphics graphics{&recorder, 800, 800};
};

inline bool Horizontal(const Segment& s) { return s.a.y() == s.b.y() && s.a.x() != s.b.x(); }
inline bool Vertical(const Segment& s) { return s.a.x() == s.b.x() && s.a.y() != s.b.y(); }

} // namespace design_test
