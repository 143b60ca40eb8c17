#pragma once
// What the brush tests share: brush library files written from outlines, a recorded paint of
// one brush renderer and the points of the recorded calls.
#include "core/LibraryRecordFiles.h"
#include "curves/CCurveObject.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace brushtest {

struct Outline {
    int32_t id;
    float width;
    float height;
    std::vector<Gdiplus::PointF> points;
    std::vector<BYTE> types;
};

// Appends each outline as one brush record of `path`.
inline void WriteBrushFile(const QString& path, const std::vector<Outline>& outlines)
{
    QFile::remove(path);
    for (const Outline& o : outlines) {
        auto record = std::make_unique<BrushFileRecord>();
        record->id = o.id;
        record->count = int32_t(o.points.size());
        record->width = o.width;
        record->height = o.height;
        for (size_t i = 0; i < o.points.size(); ++i) {
            record->points[i] = o.points[i];
            record->types[i] = o.types[i];
        }
        ASSERT_TRUE(AppendBrushRecord(CString(path), *record));
    }
}

// The curve's outline pen as the painters make it.
inline Gdiplus::Pen OutlinePenOf(const CCurveObject& curve)
{
    return Gdiplus::Pen(Gdiplus::Color::FromCOLORREF(curve.m_clrLine, curve.m_byLineAlpha), curve.m_fLineWidth);
}

using Renderer = void (CCurveObject::*)(Gdiplus::Pen&, Gdiplus::GraphicsPath&, Gdiplus::Graphics&);

// The fills and strokes one renderer makes of the outline path.
inline std::vector<Gdiplus::GraphicsCall> Paint(CCurveObject& curve, Renderer renderer, Gdiplus::GraphicsPath& outline)
{
    Gdiplus::GraphicsRecorder recorder;
    {
        Gdiplus::Graphics graphics(&recorder, 1000, 1000);
        Gdiplus::Pen pen = OutlinePenOf(curve);
        (curve.*renderer)(pen, outline, graphics);
    }
    std::vector<Gdiplus::GraphicsCall> drawn;
    for (const Gdiplus::GraphicsCall& call : recorder.Calls())
        if (call.name == "FillPath" || call.name == "DrawPath")
            drawn.push_back(call);
    return drawn;
}

inline void ExpectNear(const Gdiplus::PointF& got, const Gdiplus::PointF& want, float tolerance, const char* what)
{
    EXPECT_NEAR(got.X, want.X, tolerance) << what;
    EXPECT_NEAR(got.Y, want.Y, tolerance) << what;
}

} // namespace brushtest
