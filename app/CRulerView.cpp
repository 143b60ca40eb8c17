#include "app/CRulerView.h"

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "core/ViewSettings.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace {
constexpr QRgb kRulerFill = 0xE1E1E1;

struct TickSet {
    int step;    // ruler pixels between ticks; 0: the screen's pixels per inch
    int divisor; // the inch unit divides its step
    int offset;  // where the tick starts across the ruler
};
// Per ruler unit (pixel, millimetre, centimetre, inch, metre): the labelled set, then two more.
struct UnitTicks {
    TickSet sets[3];
};
constexpr UnitTicks kUnitTicks[] = {
    {{{100, 1, 0}, {10, 1, 11}, {5, 1, 13}}},
    {{{70, 1, 0}, {7, 1, 13}, {35, 1, 11}}},
    {{{70, 1, 0}, {7, 1, 13}, {35, 1, 11}}},
    {{{0, 1, 0}, {0, 8, 13}, {0, 2, 11}}},
    {{{380, 1, 0}, {38, 1, 12}, {190, 1, 10}}},
};

// The label's units per labelled tick, by unit and zoom (25 %, 50 %, 200 %, 400 %, other);
// the pixel unit counts in multiples of its step, negative entries dividing it.
struct LabelRow {
    int at25, at50, at200, at400, other;
};
constexpr LabelRow kLabelUnits[] = {
    {4, 2, -2, -4, 1},
    {80, 40, 10, 5, 20},
    {8, 4, 1, 0, 2},
    {4, 2, 0, 0, 1},
    {4, 2, 0, 0, 1},
};

// At 75 % the ticks move closer together and keep their labels.
float TickSpacing(float zoom) { return zoom == 0.75f ? 0.75f : 1.0f; }
}

float CRulerView::LabelUnits(int unit, float zoom, int step)
{
    if (unit < 0 || unit > 4)
        unit = 0;
    const LabelRow& row = kLabelUnits[unit];
    const int g = zoom == 0.25f ? row.at25 : zoom == 0.5f ? row.at50 : zoom == 2.0f ? row.at200 : zoom == 4.0f ? row.at400 : 0;
    const bool listed = zoom == 0.25f || zoom == 0.5f || zoom == 2.0f || zoom == 4.0f;
    const float other = unit == 0 ? float(step) * float(row.other) : float(row.other);
    if (!listed)
        return zoom > 0.0f ? other * TickSpacing(zoom) / zoom : other;
    if (unit != 0)
        return float(g);
    return g < 0 ? float(step / -g) : float(step * g);
}

CRulerView::CRulerView(QWidget* parent) : QWidget(parent)
{
    // Clicking a ruler leaves the keyboard focus with the page tabs.
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

std::vector<CRulerView::Tick> CRulerView::Ticks(int unit, int length, int origin, float zoom, int dpi)
{
    std::vector<Tick> ticks;
    if (unit < 0 || unit > 4)
        unit = 0;
    const float spacing = TickSpacing(zoom);
    for (int set = 0; set < 3; ++set) {
        const TickSet& t = kUnitTicks[unit].sets[set];
        const int step = (t.step > 0 ? t.step : dpi) / t.divisor;
        if (step <= 0)
            continue;
        const float apart = float(step) * spacing;
        const float g = LabelUnits(unit, zoom, step);
        // Every tick from the ruler's start to its end, counted from the page's origin.
        const int first = int(std::floor(float(-origin) / apart));
        const int last = int(std::ceil(float(length - origin) / apart));
        for (int k = first; k <= last; ++k) {
            const int at = origin + int(std::floor(apart * float(k)));
            if (at < 0 || at > length)
                continue;
            const int label = set == 0 ? int(g * float(k)) : 0;
            ticks.push_back({set, at, t.offset, label});
        }
    }
    return ticks;
}

void CRulerView::SetPageState(int scrollX, int scrollY, int pageWidth, int pageHeight, float zoom, int origin)
{
    m_nOrigin = origin;
    m_nScrollX = scrollX;
    m_nScrollY = scrollY;
    m_nPageWidth = pageWidth;
    m_nPageHeight = pageHeight;
    m_fZoom = zoom;
    m_nMarkX = -2;
    m_nMarkY = -1;
    update();
}

void CRulerView::ShowMark(int pos)
{
    const bool horizontal = m_nOrientation == 1;
    int& mark = horizontal ? m_nMarkX : m_nMarkY;
    if (mark == pos)
        return;
    const int old = mark;
    mark = pos;
    // Only the strips of the old and the new mark change.
    for (int at : {old, pos})
        update(horizontal ? QRect(at, 0, 1, height()) : QRect(0, at, width(), 1));
}

void CRulerView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(kRulerFill));
    const bool horizontal = m_nOrientation == 1;
    const int length = horizontal ? width() : height();
    const int across = horizontal ? height() : width();
    // The inch the page view maps with, so that the ticks meet the page.
    const CDC screen;
    m_nDpiX = screen.GetDeviceCaps(LOGPIXELSX);
    m_nDpiY = screen.GetDeviceCaps(LOGPIXELSY);
    const int dpi = horizontal ? m_nDpiX : m_nDpiY;

    QFont font(QStringLiteral("Times New Roman"));
    font.setPixelSize(horizontal ? 12 : 10);
    p.setFont(font);
    p.setPen(Qt::black);
    for (const Tick& tick : Ticks(g_nRulerType, length, m_nOrigin, m_fZoom, dpi)) {
        if (horizontal)
            p.drawLine(tick.at, tick.offset, tick.at, across);
        else
            p.drawLine(tick.offset, tick.at, across, tick.at);
        if (tick.set != 0)
            continue;
        const QString label = QString::number(tick.label);
        if (horizontal) {
            p.drawText(QRect(tick.at - 60, 0, 58, across), Qt::AlignRight | Qt::AlignTop, label);
        } else {
            // Turned 90 degrees anticlockwise, reading upwards from the tick.
            p.save();
            p.translate(0, tick.at - 2);
            p.rotate(-90);
            p.drawText(QRect(0, 0, 60, across), Qt::AlignLeft | Qt::AlignTop, label);
            p.restore();
        }
    }
    // The mouse mark: an inverted line across the ruler.
    const int mark = horizontal ? m_nMarkX : m_nMarkY;
    if (mark >= 0 && mark < length) {
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        if (horizontal)
            p.fillRect(QRect(mark, 0, 1, across), Qt::black);
        else
            p.fillRect(QRect(0, mark, across, 1), Qt::black);
    }
}
