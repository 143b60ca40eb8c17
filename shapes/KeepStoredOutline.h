#pragma once
// Building or warping a copy, a step or a painted detail leaves its own outline in `m_path` and
// its own corner points: while one of these lives, the object gets back the ones of its outline,
// which hit tests, trackers and exports read.
#include "core/CDiagramObject.h"

#include <algorithm>
#include <iterator>

class KeepStoredOutline {
public:
    explicit KeepStoredOutline(CDiagramObject& object) : m_object(object), m_saved(object.m_path)
    {
        std::copy(std::begin(object.m_ptCorners), std::end(object.m_ptCorners), m_corners);
        ++object.m_nCornersKept;
    }
    ~KeepStoredOutline()
    {
        --m_object.m_nCornersKept;
        m_object.m_path = m_saved;
        std::copy(std::begin(m_corners), std::end(m_corners), m_object.m_ptCorners);
    }
    KeepStoredOutline(const KeepStoredOutline&) = delete;
    KeepStoredOutline& operator=(const KeepStoredOutline&) = delete;

private:
    CDiagramObject& m_object;
    Gdiplus::GraphicsPath m_saved;
    Gdiplus::PointF m_corners[4];
};
