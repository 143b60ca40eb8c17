#pragma once
// What the floor-plan tests share: the wall-thickness setting for one test, put back after it.
#include "core/ViewSettings.h"

class WallThickness {
public:
    explicit WallThickness(int t) : m_previous(g_nWallThickness) { g_nWallThickness = t; }
    ~WallThickness() { g_nWallThickness = m_previous; }
    WallThickness(const WallThickness&) = delete;
    WallThickness& operator=(const WallThickness&) = delete;

private:
    int m_previous;
};
