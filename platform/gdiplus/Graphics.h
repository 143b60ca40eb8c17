#pragma once
// A GDI+-shaped drawing surface over QPainter: on a Bitmap, a device context (window back
// buffer, memory DC, printer), any paint device, or only a call recorder for tests. Every
// drawing call builds a GraphicsPath first, so DrawArc and AddArc agree. A Graphics made on a
// DC starts from a clean state and restores the DC's painter when it is destroyed.
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/gdiplus/Matrix.h"

#include <QPainterPath>
#include <QRegion>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <vector>

class CDC;
class QPaintDevice;
class QPainter;
class QPen;
class QBrush;

namespace Gdiplus {

class Brush;
class Font;
class GraphicsPath;
class GraphicsRecorder;
class TextLayout;
struct GraphicsCall;
class Image;
class Metafile;
class Pen;
class Region;
class StringFormat;

using GraphicsState = UINT;
using GraphicsContainer = UINT;

enum PixelOffsetMode : int32_t {
    PixelOffsetModeInvalid = -1, PixelOffsetModeDefault = 0, PixelOffsetModeHighSpeed = 1,
    PixelOffsetModeHighQuality = 2, PixelOffsetModeNone = 3, PixelOffsetModeHalf = 4
};
enum CompositingQuality : int32_t {
    CompositingQualityInvalid = -1, CompositingQualityDefault = 0, CompositingQualityHighSpeed = 1,
    CompositingQualityHighQuality = 2, CompositingQualityGammaCorrected = 3, CompositingQualityAssumeLinear = 4
};
enum CoordinateSpace : int32_t { CoordinateSpaceWorld = 0, CoordinateSpacePage = 1, CoordinateSpaceDevice = 2 };

class Graphics : public StatusHolder {
public:
    // Paints on the image's pixels (an invalid image gives a Graphics that draws nothing).
    explicit Graphics(Image* image);
    // Paints through the DC's painter under its mapping and clip.
    explicit Graphics(CDC* dc);
    // Paints on any paint device (widget, printer, PDF writer); `rasterGrid` puts pixel centres
    // on integer coordinates as GDI+ does on screens and bitmaps.
    Graphics(QPaintDevice* device, bool rasterGrid);
    // Records calls only: nothing is painted. Device size for clip queries.
    Graphics(GraphicsRecorder* recorder, int deviceWidth, int deviceHeight);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static Graphics* FromImage(Image* image) { return new Graphics(image); }
    static Graphics* FromHDC(CDC* dc) { return new Graphics(dc); }

    // Also log every call into `recorder` (not owned; null stops).
    void SetRecorder(GraphicsRecorder* recorder) { m_recorder = recorder; }

    // World transform (prepend by default, as GDI+).
    Status SetTransform(const Matrix* matrix);
    Status GetTransform(Matrix* matrix) const;
    Status ResetTransform();
    Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);
    Status TransformPoints(CoordinateSpace destSpace, CoordinateSpace srcSpace, PointF* points, INT count) const;

    // Display, pixel, point, inch, document or millimetre; world is refused. Under the display
    // unit the page scale has no effect.
    Status SetPageUnit(Unit unit);
    Unit GetPageUnit() const { return m_pageUnit; }
    Status SetPageScale(REAL scale);
    REAL GetPageScale() const { return m_pageScale; }
    REAL GetDpiX() const { return m_dpiX; }
    REAL GetDpiY() const { return m_dpiY; }

    Status SetSmoothingMode(SmoothingMode mode);
    SmoothingMode GetSmoothingMode() const { return m_smoothing; }
    Status SetTextRenderingHint(TextRenderingHint hint);
    TextRenderingHint GetTextRenderingHint() const { return m_textHint; }
    Status SetInterpolationMode(InterpolationMode mode);
    InterpolationMode GetInterpolationMode() const { return m_interpolation; }
    Status SetCompositingMode(CompositingMode mode);
    CompositingMode GetCompositingMode() const { return m_compositing; }
    Status SetCompositingQuality(CompositingQuality) { return Ok; }
    Status SetPixelOffsetMode(PixelOffsetMode mode) { m_pixelOffset = mode; return Ok; }
    PixelOffsetMode GetPixelOffsetMode() const { return m_pixelOffset; }
    Status SetTextContrast(UINT) { return Ok; }
    // The phase of hatch patterns, in device pixels.
    Status SetRenderingOrigin(INT x, INT y);
    Status GetRenderingOrigin(INT* x, INT* y) const;

    GraphicsState Save();
    Status Restore(GraphicsState state);
    GraphicsContainer BeginContainer() { return Save(); }
    Status EndContainer(GraphicsContainer state) { return Restore(state); }

    // Clip, kept in device space: a later transform does not move it.
    Status SetClip(const Graphics* g, CombineMode mode = CombineModeReplace);
    Status SetClip(const RectF& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const Rect& rect, CombineMode mode = CombineModeReplace);
    Status SetClip(const GraphicsPath* path, CombineMode mode = CombineModeReplace);
    Status SetClip(const Region* region, CombineMode mode = CombineModeReplace);
    Status IntersectClip(const RectF& rect) { return SetClip(rect, CombineModeIntersect); }
    Status IntersectClip(const Rect& rect) { return SetClip(rect, CombineModeIntersect); }
    Status IntersectClip(const Region* region) { return SetClip(region, CombineModeIntersect); }
    Status ExcludeClip(const RectF& rect) { return SetClip(rect, CombineModeExclude); }
    Status ExcludeClip(const Rect& rect) { return SetClip(rect, CombineModeExclude); }
    Status ExcludeClip(const Region* region) { return SetClip(region, CombineModeExclude); }
    // Drops the clips set on this Graphics; the DC's own clip stays.
    Status ResetClip();
    Status TranslateClip(REAL dx, REAL dy);
    Status GetClip(Region* region) const;
    Status GetClipBounds(RectF* rect) const;
    Status GetClipBounds(Rect* rect) const;
    Status GetVisibleClipBounds(RectF* rect) const;
    BOOL IsClipEmpty() const;
    // A point is visible when the device pixel nearest it (halves up) is on the target and in
    // the clip; a rectangle when it overlaps them with area.
    BOOL IsVisible(const PointF& point) const;
    BOOL IsVisible(REAL x, REAL y) const { return IsVisible(PointF(x, y)); }
    BOOL IsVisible(const RectF& rect) const;

    Status DrawPath(const Pen* pen, const GraphicsPath* path);
    Status FillPath(const Brush* brush, const GraphicsPath* path);
    Status FillRegion(const Brush* brush, const Region* region);
    Status Clear(const Color& color);

    Status DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2);
    Status DrawLine(const Pen* pen, const PointF& p1, const PointF& p2);
    Status DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2);
    Status DrawLine(const Pen* pen, const Point& p1, const Point& p2);
    Status DrawLines(const Pen* pen, const PointF* points, INT count);
    Status DrawLines(const Pen* pen, const Point* points, INT count);
    Status DrawRectangle(const Pen* pen, const RectF& rect);
    Status DrawRectangle(const Pen* pen, REAL x, REAL y, REAL w, REAL h);
    Status DrawRectangle(const Pen* pen, const Rect& rect);
    Status DrawRectangle(const Pen* pen, INT x, INT y, INT w, INT h);
    Status DrawRectangles(const Pen* pen, const RectF* rects, INT count);
    Status DrawEllipse(const Pen* pen, const RectF& rect);
    Status DrawEllipse(const Pen* pen, REAL x, REAL y, REAL w, REAL h);
    Status DrawEllipse(const Pen* pen, const Rect& rect);
    Status DrawEllipse(const Pen* pen, INT x, INT y, INT w, INT h);
    Status DrawArc(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status DrawArc(const Pen* pen, REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle);
    Status DrawArc(const Pen* pen, const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status DrawArc(const Pen* pen, INT x, INT y, INT w, INT h, REAL startAngle, REAL sweepAngle);
    Status DrawPie(const Pen* pen, const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status DrawPie(const Pen* pen, REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle);
    Status DrawPie(const Pen* pen, const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status DrawPolygon(const Pen* pen, const PointF* points, INT count);
    Status DrawPolygon(const Pen* pen, const Point* points, INT count);
    Status DrawBezier(const Pen* pen, const PointF& p1, const PointF& p2, const PointF& p3, const PointF& p4);
    Status DrawBezier(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2, REAL x3, REAL y3, REAL x4, REAL y4);
    Status DrawBezier(const Pen* pen, const Point& p1, const Point& p2, const Point& p3, const Point& p4);
    Status DrawBeziers(const Pen* pen, const PointF* points, INT count);
    Status DrawBeziers(const Pen* pen, const Point* points, INT count);
    Status DrawCurve(const Pen* pen, const PointF* points, INT count);
    Status DrawCurve(const Pen* pen, const PointF* points, INT count, REAL tension);
    Status DrawCurve(const Pen* pen, const Point* points, INT count);
    Status DrawCurve(const Pen* pen, const Point* points, INT count, REAL tension);
    Status DrawClosedCurve(const Pen* pen, const PointF* points, INT count);
    Status DrawClosedCurve(const Pen* pen, const PointF* points, INT count, REAL tension);
    Status DrawClosedCurve(const Pen* pen, const Point* points, INT count);

    Status FillRectangle(const Brush* brush, const RectF& rect);
    Status FillRectangle(const Brush* brush, REAL x, REAL y, REAL w, REAL h);
    Status FillRectangle(const Brush* brush, const Rect& rect);
    Status FillRectangle(const Brush* brush, INT x, INT y, INT w, INT h);
    Status FillRectangles(const Brush* brush, const RectF* rects, INT count);
    Status FillRectangles(const Brush* brush, const Rect* rects, INT count);
    Status FillEllipse(const Brush* brush, const RectF& rect);
    Status FillEllipse(const Brush* brush, REAL x, REAL y, REAL w, REAL h);
    Status FillEllipse(const Brush* brush, const Rect& rect);
    Status FillEllipse(const Brush* brush, INT x, INT y, INT w, INT h);
    Status FillPie(const Brush* brush, const RectF& rect, REAL startAngle, REAL sweepAngle);
    Status FillPie(const Brush* brush, REAL x, REAL y, REAL w, REAL h, REAL startAngle, REAL sweepAngle);
    Status FillPie(const Brush* brush, const Rect& rect, REAL startAngle, REAL sweepAngle);
    Status FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode fillMode = FillModeAlternate);
    Status FillPolygon(const Brush* brush, const Point* points, INT count, FillMode fillMode = FillModeAlternate);
    Status FillClosedCurve(const Brush* brush, const PointF* points, INT count);
    Status FillClosedCurve(const Brush* brush, const PointF* points, INT count, FillMode fillMode, REAL tension = 0.5f);
    Status FillClosedCurve(const Brush* brush, const Point* points, INT count);

    // Fills `path` with colours worked out for each device pixel: `shade` gets a row of `count`
    // pixels as the world position of the first pixel's centre and the step to the next, and
    // writes unpremultiplied colours (alpha 0 leaves a pixel as it is). Raster surfaces only:
    // on other devices, when recording, or for an area too large for one image, it draws
    // nothing and returns NotImplemented, so that the caller paints its vector form instead.
    using PixelRowShader = std::function<void(PointF first, PointF step, INT count, ARGB* out)>;
    Status FillPathPerPixel(const GraphicsPath* path, const PixelRowShader& shade);
    static constexpr qint64 kMaxPerPixelArea = qint64(4096) * 4096;

    // Text laid out as GraphicsPath::AddString lays it, filled with `brush`.
    Status DrawString(const char16_t* string, INT length, const Font* font, const RectF& layoutRect,
                      const StringFormat* format, const Brush* brush);
    Status DrawString(const char16_t* string, INT length, const Font* font, const PointF& origin,
                      const StringFormat* format, const Brush* brush);
    Status DrawString(const char16_t* string, INT length, const Font* font, const PointF& origin, const Brush* brush);
    Status DrawString(const QString& string, const Font* font, const RectF& layoutRect, const StringFormat* format,
                      const Brush* brush);
    Status DrawString(const QString& string, const Font* font, const PointF& origin, const StringFormat* format,
                      const Brush* brush);
    Status MeasureString(const char16_t* string, INT length, const Font* font, const RectF& layoutRect,
                         const StringFormat* format, RectF* boundingBox, INT* codepointsFitted = nullptr,
                         INT* linesFilled = nullptr) const;
    Status MeasureString(const char16_t* string, INT length, const Font* font, const PointF& origin,
                         const StringFormat* format, RectF* boundingBox) const;
    Status MeasureString(const char16_t* string, INT length, const Font* font, const RectF& layoutRect,
                         RectF* boundingBox) const;
    Status MeasureString(const char16_t* string, INT length, const Font* font, const PointF& origin,
                         RectF* boundingBox) const;
    Status MeasureString(const QString& string, const Font* font, const RectF& layoutRect, const StringFormat* format,
                         RectF* boundingBox) const;

    // One image pixel per unit at (x, y).
    Status DrawImage(Image* image, REAL x, REAL y);
    Status DrawImage(Image* image, const PointF& point) { return DrawImage(image, point.X, point.Y); }
    Status DrawImage(Image* image, INT x, INT y) { return DrawImage(image, REAL(x), REAL(y)); }
    // Stretched into the rectangle.
    Status DrawImage(Image* image, const RectF& destRect);
    Status DrawImage(Image* image, REAL x, REAL y, REAL w, REAL h);
    Status DrawImage(Image* image, const Rect& destRect);
    Status DrawImage(Image* image, INT x, INT y, INT w, INT h);
    // Onto the parallelogram of 3 points (top-left, top-right, bottom-left).
    Status DrawImage(Image* image, const PointF* destPoints, INT count);
    // The source rectangle (in pixels) stretched into the destination.
    Status DrawImage(Image* image, const RectF& destRect, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight,
                     Unit srcUnit = UnitPixel);
    Status DrawImage(Image* image, const Rect& destRect, INT srcx, INT srcy, INT srcwidth, INT srcheight,
                     Unit srcUnit = UnitPixel);
    Status DrawImage(Image* image, REAL x, REAL y, REAL srcx, REAL srcy, REAL srcwidth, REAL srcheight, Unit srcUnit);

    Status Flush() { return Ok; }

    // World (including page units) to device pixels, as the painter draws.
    QTransform WorldToDevice() const;
    // The device clip as a path; empty and `infinite` when unclipped.
    QPainterPath DeviceClip(bool* infinite) const;
    // The bounds of the area DeviceClip covers (empty for an empty area), kept with it.
    QRectF DeviceClipAreaBounds() const;
    // The device pixels that no clip edge cuts: empty where the clip is not one rectangle.
    QRect UnclippedDeviceArea() const;
    // The device pixels the painter keeps of what is drawn now (`antialias` as it is set):
    // the whole device unclipped, or the pixels of a clip of one rectangle on whole pixels;
    // empty where the clip is any other shape.
    QRect PixelClipRect(bool antialias) const;
    // The painter underneath (null when recording only); state is set per call.
    QPainter* Painter() const { return m_painter; }

private:
    friend class ObjectGraphics;
    struct OnDC {};
    // Made on `dc` to be reset for each object in turn: the painter is not saved, the object
    // graphics puts back what was changed.
    Graphics(CDC* dc, OnDC);
    // Whether the DC still has the painter, device, mapping and clip this graphics was made on.
    bool MatchesDC(CDC* dc) const;
    // The state a graphics just made on the DC has.
    void ResetForObject();

private:
    struct State {
        Matrix world;
        Unit pageUnit;
        REAL pageScale;
        bool clipInfinite;
        QPainterPath clip;
        SmoothingMode smoothing;
        TextRenderingHint textHint;
        InterpolationMode interpolation;
        CompositingMode compositing;
        PixelOffsetMode pixelOffset;
        INT originX, originY;
        GraphicsState id;
    };

    void InitOnDC(CDC* dc);
    void InitPainter(QPainter* painter, bool ownsPainter, bool rasterGrid, const QTransform& deviceMapping);
    void InitDpi(QPaintDevice* device, bool printer);
    QTransform PageTransform() const;
    QPainterPath DeviceArea() const;
    QTransform GridShift(bool antialias) const;
    // Whether the smoothing mode smooths edges here: never on a DC that allows none.
    bool Smooths() const;
    // The device clip `deviceClip` as the painter takes it under `shift`: the DC's own clip
    // stays on its whole pixels, only this Graphics' clip moves with the painting.
    QPainterPath ShiftedClip(const QPainterPath& deviceClip, const QTransform& shift) const;
    // Sets transform, clip and hints on the painter for one call; false when nothing may be drawn.
    // With `pathClipLater` a clip other than none is left for ApplyClip, for fills that may
    // land without the painter.
    bool Prepare(bool antialias, bool pathClipLater = false) const;
    // Puts the clip Prepare left on the painter, keeping the painter's transform.
    void ApplyClip() const;
    void SetPainterClip(bool infinite, const QPainterPath& deviceClip, const QTransform& shift) const;
    QBrush DeviceBrush(const Brush* brush, const QPainterPath& worldArea) const;
    // The log entry of a call as the recorder keeps it; Record adds it when one is attached.
    GraphicsCall MakeCall(const QString& name, const GraphicsPath* path, const Pen* pen, const Brush* brush,
                          const QString& text = QString()) const;
    void Record(const QString& name, const GraphicsPath* path, const Pen* pen, const Brush* brush,
                const QString& text = QString()) const;
    // A state call, logged after it took effect; `value` is its mode or state number.
    void RecordState(const QString& name, INT value = -1) const;
    Status RecordedState(Status status, const QString& name, INT value = -1) const;
    Status StrokePath(const QString& name, const Pen* pen, const GraphicsPath& path);
    Status FillGraphicsPath(const QString& name, const Brush* brush, const GraphicsPath& path);
    // A rectangle's outline that falls on whole device pixels is painted as rectangles, which
    // the raster engine fills many times faster than a path and with the same pixels; false
    // where it does not fall so.
    bool StrokeWholePixelBox(const Pen& pen, const QBrush& brush, qreal width, const QRectF& box) const;
    // The Qt pen for a GDI+ pen that Qt strokes as GDI+ does.
    static QPen NativePen(const Pen& pen, const QBrush& brush, qreal width);
    Status CombineClip(bool otherInfinite, const QPainterPath& deviceArea, CombineMode mode);
    Status DrawImageMapped(Image* image, const QRectF& source, const QTransform& sourceToWorld, const QString& name);
    Status DrawMetafileMapped(Metafile* metafile, const QRectF& source, const QTransform& sourceToWorld);
    // The picture's area in its own pixels; empty for an error image or an unfinished recording.
    static QRectF ImageArea(Image* image);
    // Paints into a recording metafile's device.
    void InitRecording(Metafile* metafile);
    Status DrawLaidString(const QString& text, const Font* font, const RectF& layoutRect, bool atPoint,
                          const StringFormat* format, const Brush* brush);
    // A laid-out text without the no-clip flag clips to its layout box.
    void ClipToLayout(const TextLayout& layout) const;
    Status MeasureLaidString(const QString& text, const Font* font, const RectF& layoutRect, bool atPoint,
                             const StringFormat* format, RectF* box, INT* fitted, INT* lines) const;
    REAL FontEmInWorld(const Font* font) const;

    QPainter* m_painter = nullptr;
    bool m_ownsPainter = false;
    bool m_restorePainter = false;
    bool m_printer = false;
    bool m_aliased = false;           // made on a DC that allows no smoothing
    bool m_rasterGrid = false;
    QTransform m_deviceMapping;       // page units -> device pixels (the DC's mapping)
    bool m_baseClipInfinite = true;   // the DC's clip, kept through ResetClip
    QPainterPath m_baseClip;
    // What the DC was when this was made on it, and whether a clip went to its painter since.
    const QPaintDevice* m_dcDevice = nullptr;
    QRegion m_dcClip;
    bool m_dcClipped = false;
    mutable bool m_painterClipChanged = false;
    QRectF m_deviceBounds;
    REAL m_dpiX = 96, m_dpiY = 96;
    GraphicsRecorder* m_recorder = nullptr;
    Metafile* m_recording = nullptr;   // the metafile this Graphics records into

    Matrix m_world;
    Unit m_pageUnit = UnitDisplay;
    REAL m_pageScale = 1.0f;
    bool m_clipInfinite = true;
    QPainterPath m_clip;              // device space
    // The base clip and this Graphics' clip combined, kept until either changes: combining
    // paths per call would cost a boolean operation on every draw.
    mutable bool m_effectiveClipValid = false;
    mutable bool m_effectiveClipInfinite = true;
    mutable QPainterPath m_effectiveClip;
    // The combined clip's own bounds, worked out once per clip: a clip of many pieces takes a
    // boolean pass to bound, and every fill of a laid-out brush asks for them.
    mutable bool m_effectiveClipBoundsValid = false;
    mutable QRectF m_effectiveClipBounds;
    // What Prepare last set on the painter: its clip is applied again only when this changes.
    mutable bool m_appliedClipValid = false;
    mutable uint64_t m_appliedClipEpoch = 0;
    mutable QTransform m_appliedClipShift;
    // The world-to-device transform with its grid shift as Prepare last worked it out, and what
    // it was worked out from: the calls of a paint mostly share one.
    struct PreparedTransform {
        bool valid = false;
        REAL world[6] = {};
        Unit pageUnit = UnitDisplay;
        REAL pageScale = 1.0f;
        QTransform shift;
        QTransform w2d;
        bool invertible = false;
    };
    mutable PreparedTransform m_prepared;
    SmoothingMode m_smoothing = SmoothingModeNone;
    TextRenderingHint m_textHint = TextRenderingHintSystemDefault;
    InterpolationMode m_interpolation = InterpolationModeBilinear;
    CompositingMode m_compositing = CompositingModeSourceOver;
    PixelOffsetMode m_pixelOffset = PixelOffsetModeDefault;
    INT m_originX = 0, m_originY = 0;
    std::vector<State> m_saved;
    GraphicsState m_nextState = 1;
};

} // namespace Gdiplus
