#pragma once
// The object behind an HFONT: the logical font it was made from.
#include "platform/gdi/GdiObject.h"

#include <QFont>
#include <QString>

class GdiFont : public GdiObject {
public:
    explicit GdiFont(const LOGFONT& logFont) : m_logFont(logFont) {}

    const LOGFONT& GetLogFont() const { return m_logFont; }
    QString FaceName() const;
    // The Qt font that draws it with sizes in logical units: the face resolved to an
    // installed family, the height as cell or em height, the average width by stretching.
    QFont ToQFont() const;

private:
    LOGFONT m_logFont;
};
