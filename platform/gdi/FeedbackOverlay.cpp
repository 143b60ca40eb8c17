#include "platform/gdi/FeedbackOverlay.h"

#include <QPaintEngine>
#include <QPainter>

void FeedbackOverlay::Toggle(const QRegion& pixels)
{
    if (pixels.isEmpty())
        return;
    m_inverted = m_inverted.xored(pixels);
    if (m_onChanged)
        m_onChanged(pixels);
}

QImage* FeedbackOverlay::DirectLayer(const QSize& size)
{
    if (m_direct.width() < size.width() || m_direct.height() < size.height()) {
        QImage grown(size.expandedTo(m_direct.size()), QImage::Format_ARGB32_Premultiplied);
        if (grown.isNull())
            return nullptr;
        grown.fill(0u);
        if (!m_direct.isNull()) {
            QPainter copy(&grown);
            copy.setCompositionMode(QPainter::CompositionMode_Source);
            copy.drawImage(0, 0, m_direct);
        }
        m_direct = std::move(grown);
    }
    return &m_direct;
}

void FeedbackOverlay::DirectChanged(const QRegion& area)
{
    m_bDirectUsed = true;
    if (m_onChanged)
        m_onChanged(area);
}

void FeedbackOverlay::Clear()
{
    const QRegion changed = m_inverted.united(m_bDirectUsed ? QRegion(m_direct.rect()) : QRegion());
    m_inverted = QRegion();
    if (m_bDirectUsed)
        m_direct.fill(0u);
    m_bDirectUsed = false;
    if (m_onChanged && !changed.isEmpty())
        m_onChanged(changed);
}

void FeedbackOverlay::Paint(QPainter* painter) const
{
    if (!painter || !painter->isActive())
        return;
    painter->save();
    painter->resetTransform();
    if (!m_inverted.isEmpty()) {
        const bool canInvert = painter->paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
        painter->setClipRegion(m_inverted, Qt::IntersectClip);
        if (canInvert) {
            painter->setCompositionMode(QPainter::RasterOp_NotDestination);
            painter->fillRect(m_inverted.boundingRect(), Qt::black);
        } else {
            painter->fillRect(m_inverted.boundingRect(), QColor(128, 128, 128));
        }
        painter->setClipping(false);
    }
    if (m_bDirectUsed) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(0, 0, m_direct);
    }
    painter->restore();
}
