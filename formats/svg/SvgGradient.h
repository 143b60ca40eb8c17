#pragma once
// A fill's url(#id) resolved into a gradient description and a stop table.
#include "core/GradientStops.h"

#include <QString>

class CSvgDocument;

class SvgGradient {
public:
    SvgGradient() = default;

    // Fills the description and the stops from the gradient whose id is `id`; an empty id or
    // one that names no gradient changes nothing. Stops after the tenth are ignored.
    void Resolve(const CSvgDocument* document, const QString& id, GradientStops* stops);
    // Reads a gradientTransform text.
    void ParseTransform(const QString& text);

    int m_nKind = 1;        // 1 none, 2 linear, 4 radial
    int m_nStyle = 1;       // 1 linear, 15 linear of three or more stops, 17 radial
    float m_fAngle = 0.0f;
    bool m_bPercent = true;
    int m_nTransform = 0;   // 0 none, 1 translate, 2 matrix
    int m_nX1 = 0, m_nY1 = 0, m_nX2 = 100, m_nY2 = 0;
    int m_nCx = 50, m_nCy = 50, m_nFx = 0, m_nFy = 0;
    int m_nR = 50;
    float m_aMatrix[6] = {0, 0, 0, 0, 0, 0};
    float m_fTx = 0.0f, m_fTy = 0.0f;
};
