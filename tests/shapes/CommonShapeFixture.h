#pragma once
// A fixture for the common-shape tests: a category-1 shape of a kind with the four parameters
// given, its outline built through the category's dispatcher, and a page view to live in.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"

#include <gtest/gtest.h>

class CommonShapeFixture : public ::testing::Test {
protected:
    static CDrawObject Kind(int32_t kind, int32_t nStart, int32_t nShape, float a1, float a2)
    {
        CDrawObject shape(4, 1, kind, 1.0f, 0, 0, FALSE, 0, 0, 0, 100, 100);
        shape.m_nStartAngle = nStart;
        shape.m_nShapeAngle = nShape;
        shape.m_fAdjust1 = a1;
        shape.m_fAdjust2 = a2;
        return shape;
    }
    static Gdiplus::GraphicsPath Build(CDrawObject& shape, Gdiplus::RectF r)
    {
        Gdiplus::GraphicsPath path;
        shape.BuildCommonShapePath(&path, r.X, r.Y, r.Width, r.Height);
        return path;
    }
    FakePageView m_view;
};
