/*
 * Keeps heavily overlapping fills within a pixel budget. WorkBudget sets the limit from the area;
 * DetailFor answers an excess with a lower resolution, CopyStride with skipped copies.
 * PixelsPerUnit and AreaWithin supply the measures for such estimates. PaintLayer does the
 * painting at the detail it is handed and does not consult the budget functions itself. Nothing is
 * remembered between calls.
 */
#include "core/ReducedDetailLayer.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"

#include <QRectF>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace ReducedDetail {

namespace {

constexpr double kOverlap = 64.0;
constexpr double kFloorPixels = 16.0 * 1024 * 1024;
// However large the area (a picture recorded over a damaged file's billion-unit page), one paint
// spends no more than this: 64 times a 4096 x 4096 area.
constexpr double kCeilingPixels = 1024.0 * 1024 * 1024;
constexpr double kLeastDetail = 1.0 / 64.0;

} // namespace

double WorkBudget(double areaPixels)
{
    // An area below 512 x 512 pixels gets the floor; 1000 x 1000 gets 64,000,000.
    return std::clamp(kOverlap * std::max(areaPixels, 0.0), kFloorPixels, kCeilingPixels);
}

double DetailFor(double pixels, double areaPixels)
{
    const double budget = WorkBudget(areaPixels);
    // A NaN area passes through max and clamp unchanged, so the budget needs testing as well as
    // the pixel count.
    if (!std::isfinite(pixels) || !std::isfinite(budget))
        return kLeastDetail;
    // Detail applies to both axes, hence the square root: four times the budget gives 0.5, which
    // leaves a quarter of the pixels.
    return pixels <= budget ? 1.0 : std::max(std::sqrt(budget / pixels), kLeastDetail);
}

int32_t CopyStride(const std::vector<Gdiplus::RectF>& copies, double corners, const Gdiplus::RectF& visible,
                   double pixelsPerUnit)
{
    // A copy costs its pixels and a walk over its rows for each corner of its outline, a row
    // step costing about as much as eight pixels.
    constexpr double kRowStepPixels = 8.0;
    const double scale = std::sqrt(std::max(pixelsPerUnit, 0.0));
    double cost = 0;
    for (const Gdiplus::RectF& r : copies) {
        const double area = AreaWithin(r, visible);
        if (area <= 0)
            continue;
        const double rows = std::min(std::abs(double(r.Height)), double(visible.Height)) * scale;
        cost += area * scale * scale + kRowStepPixels * corners * std::max(rows, 1.0);
    }
    const double over = cost / WorkBudget(double(visible.Width) * visible.Height * scale * scale);
    const double most = double(std::max<size_t>(copies.size(), 1));
    // 100 copies that each fill a visible 1000 x 1000 at one pixel per unit, with 4 corners, cost
    // 1,032,000 apiece; the total is about 1.61 budgets, so the stride is 2. The cap at the number
    // of copies also keeps the conversion to int32_t in range.
    return over > 1.0 ? int32_t(std::min(std::ceil(over), most)) : 1;
}

double PixelsPerUnit(const Gdiplus::Graphics& graphics)
{
    // A mirroring transform has a negative determinant, hence the absolute value.
    const double d = std::abs(graphics.WorldToDevice().determinant());
    return std::isfinite(d) ? d : 0.0;
}

double AreaWithin(const Gdiplus::RectF& box, const Gdiplus::RectF& visible)
{
    const double w = std::min(double(box.X) + box.Width, double(visible.X) + visible.Width) - std::max(box.X, visible.X);
    const double h = std::min(double(box.Y) + box.Height, double(visible.Y) + visible.Height) - std::max(box.Y, visible.Y);
    // Both signs are tested because two negative extents, from a box diagonally off the visible
    // area, would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0.0;
}

void PaintLayer(Gdiplus::Graphics& graphics, const Gdiplus::RectF& visible, double detail, const Gdiplus::GraphicsPath* clip,
                const std::function<void(Gdiplus::Graphics&)>& paint)
{
    const QTransform toDevice = graphics.WorldToDevice();
    bool invertible = false;
    const QTransform back = toDevice.inverted(&invertible);
    const QRectF device = toDevice.mapRect(QRectF(visible.X, visible.Y, visible.Width, visible.Height));
    if (!invertible || !(device.width() > 0) || !(device.height() > 0) || !std::isfinite(device.width() * device.height()))
        return;
    // The picture itself stays within the budget's floor.
    detail = std::clamp(std::min(detail, std::sqrt(kFloorPixels / device.width() / device.height())), 1e-6, 1.0);
    // Rounding up keeps at least one pixel per axis, so the true scale can differ slightly from
    // detail; the transform below therefore uses width and height over the device size, and the
    // layer covers the device box exactly.
    const int width = std::max(1, int(std::ceil(device.width() * detail)));
    const int height = std::max(1, int(std::ceil(device.height() * detail)));
    Gdiplus::Bitmap layer(width, height, Gdiplus::PixelFormat32bppPARGB);
    if (layer.GetLastStatus() != Gdiplus::Ok)
        return;
    {
        Gdiplus::Graphics painter(&layer);
        painter.SetPageUnit(Gdiplus::UnitPixel);
        painter.SetSmoothingMode(graphics.GetSmoothingMode());
        // Qt applies the left factor first: world to device, device box to the origin, then down
        // to layer pixels.
        const QTransform toLayer = toDevice * QTransform::fromTranslate(-device.x(), -device.y())
                                   * QTransform::fromScale(double(width) / device.width(), double(height) / device.height());
        const Gdiplus::Matrix m(float(toLayer.m11()), float(toLayer.m12()), float(toLayer.m21()), float(toLayer.m22()),
                                float(toLayer.dx()), float(toLayer.dy()));
        painter.SetTransform(&m);
        // The clip is in world units, so it has to be set after the transform.
        if (clip)
            painter.SetClip(clip, Gdiplus::CombineModeReplace);
        paint(painter);
    }
    // DrawImage works through the target's own transform, so the device box corners go back to
    // world units first, in the order it expects: top-left, top-right, bottom-left. Under a
    // rotation they form a tilted frame that still lands upright on the device.
    const QPointF corners[3] = {back.map(device.topLeft()), back.map(device.topRight()), back.map(device.bottomLeft())};
    const Gdiplus::PointF dest[3] = {Gdiplus::PointF(float(corners[0].x()), float(corners[0].y())),
                                     Gdiplus::PointF(float(corners[1].x()), float(corners[1].y())),
                                     Gdiplus::PointF(float(corners[2].x()), float(corners[2].y()))};
    const Gdiplus::InterpolationMode interpolation = graphics.GetInterpolationMode();
    graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBilinear);
    graphics.DrawImage(&layer, dest, 3);
    graphics.SetInterpolationMode(interpolation);
}

} // namespace ReducedDetail
