#pragma once
// What a widget's client DC draws between repaints. Qt paints only in paint events, so the
// drawing is kept here and the widget paints it last: pixels drawn with an inverting raster
// operation (R2_NOT, R2_XORPEN, R2_NOTXORPEN) toggle in a pixel set, so drawing the same
// item twice removes it as on a real screen; other drawings stay in a transparent layer.
// Both last until Clear, which the widget calls when it repaints everything.
#include <QImage>
#include <QRegion>

#include <functional>

class QPainter;

class FeedbackOverlay {
public:
    // Called with the device area that changed, so the widget can schedule a repaint.
    void SetChangedHandler(std::function<void(const QRegion&)> handler) { m_onChanged = std::move(handler); }

    // Inverts the pixels of `pixels` (pixels inverted twice are back to normal).
    void Toggle(const QRegion& pixels);
    const QRegion& InvertedPixels() const { return m_inverted; }

    // The layer of direct drawings, at least `size`; its old content stays.
    QImage* DirectLayer(const QSize& size);
    // Reports a change of the direct layer in `area`.
    void DirectChanged(const QRegion& area);

    void Clear();
    bool IsEmpty() const { return m_inverted.isEmpty() && !m_bDirectUsed; }

    // Paints the overlay over what the widget has painted: inverted pixels through the
    // raster engine's inversion (a contrasting grey where the engine has none), then the layer.
    void Paint(QPainter* painter) const;

private:
    QRegion m_inverted;
    QImage m_direct;
    bool m_bDirectUsed = false;
    std::function<void(const QRegion&)> m_onChanged;
};
