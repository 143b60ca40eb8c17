#pragma once
// GDI+-shaped value types and enumerations. REAL is float throughout: painters compute in
// single precision and the layer must not widen their results.
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <cmath>
#include <cstdint>

namespace Gdiplus {

using REAL = float;
using ARGB = DWORD;
using INT = int32_t;

enum Status : int32_t {
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    OutOfMemory = 3,
    ObjectBusy = 4,
    InsufficientBuffer = 5,
    NotImplemented = 6,
    Win32Error = 7,
    WrongState = 8,
    Aborted = 9,
    FileNotFound = 10,
    ValueOverflow = 11,
    AccessDenied = 12,
    UnknownImageFormat = 13,
    FontFamilyNotFound = 14,
    FontStyleNotFound = 15,
    NotTrueTypeFont = 16,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
    PropertyNotFound = 19,
    PropertyNotSupported = 20,
};

enum FillMode : int32_t { FillModeAlternate = 0, FillModeWinding = 1 };

enum PathPointType : uint8_t {
    PathPointTypeStart = 0,
    PathPointTypeLine = 1,
    PathPointTypeBezier = 3,
    PathPointTypePathTypeMask = 0x07,
    PathPointTypeDashMode = 0x10,
    PathPointTypePathMarker = 0x20,
    PathPointTypeCloseSubpath = 0x80,
    PathPointTypeBezier3 = 3,
};

enum MatrixOrder : int32_t { MatrixOrderPrepend = 0, MatrixOrderAppend = 1 };

enum Unit : int32_t {
    UnitWorld = 0, UnitDisplay = 1, UnitPixel = 2, UnitPoint = 3, UnitInch = 4, UnitDocument = 5, UnitMillimeter = 6
};

enum WrapMode : int32_t { WrapModeTile = 0, WrapModeTileFlipX = 1, WrapModeTileFlipY = 2, WrapModeTileFlipXY = 3, WrapModeClamp = 4 };

enum DashStyle : int32_t { DashStyleSolid = 0, DashStyleDash = 1, DashStyleDot = 2, DashStyleDashDot = 3, DashStyleDashDotDot = 4, DashStyleCustom = 5 };

enum DashCap : int32_t { DashCapFlat = 0, DashCapRound = 2, DashCapTriangle = 3 };

enum LineCap : int32_t {
    LineCapFlat = 0, LineCapSquare = 1, LineCapRound = 2, LineCapTriangle = 3, LineCapNoAnchor = 0x10,
    LineCapSquareAnchor = 0x11, LineCapRoundAnchor = 0x12, LineCapDiamondAnchor = 0x13, LineCapArrowAnchor = 0x14,
    LineCapCustom = 0xFF
};

enum LineJoin : int32_t { LineJoinMiter = 0, LineJoinBevel = 1, LineJoinRound = 2, LineJoinMiterClipped = 3 };

enum PenAlignment : int32_t { PenAlignmentCenter = 0, PenAlignmentInset = 1 };

enum SmoothingMode : int32_t {
    SmoothingModeInvalid = -1, SmoothingModeDefault = 0, SmoothingModeHighSpeed = 1, SmoothingModeHighQuality = 2,
    SmoothingModeNone = 3, SmoothingModeAntiAlias = 4
};

enum InterpolationMode : int32_t {
    InterpolationModeInvalid = -1, InterpolationModeDefault = 0, InterpolationModeLowQuality = 1,
    InterpolationModeHighQuality = 2, InterpolationModeBilinear = 3, InterpolationModeBicubic = 4,
    InterpolationModeNearestNeighbor = 5, InterpolationModeHighQualityBilinear = 6, InterpolationModeHighQualityBicubic = 7
};

enum TextRenderingHint : int32_t {
    TextRenderingHintSystemDefault = 0, TextRenderingHintSingleBitPerPixelGridFit = 1, TextRenderingHintSingleBitPerPixel = 2,
    TextRenderingHintAntiAliasGridFit = 3, TextRenderingHintAntiAlias = 4, TextRenderingHintClearTypeGridFit = 5
};

enum CombineMode : int32_t {
    CombineModeReplace = 0, CombineModeIntersect = 1, CombineModeUnion = 2, CombineModeXor = 3, CombineModeExclude = 4,
    CombineModeComplement = 5
};

enum WarpMode : int32_t { WarpModePerspective = 0, WarpModeBilinear = 1 };

enum LinearGradientMode : int32_t {
    LinearGradientModeHorizontal = 0, LinearGradientModeVertical = 1, LinearGradientModeForwardDiagonal = 2,
    LinearGradientModeBackwardDiagonal = 3
};

enum FontStyle : int32_t {
    FontStyleRegular = 0, FontStyleBold = 1, FontStyleItalic = 2, FontStyleBoldItalic = 3, FontStyleUnderline = 4,
    FontStyleStrikeout = 8
};

enum StringAlignment : int32_t { StringAlignmentNear = 0, StringAlignmentCenter = 1, StringAlignmentFar = 2 };

enum CompositingMode : int32_t { CompositingModeSourceOver = 0, CompositingModeSourceCopy = 1 };

enum BrushType : int32_t {
    BrushTypeSolidColor = 0, BrushTypeHatchFill = 1, BrushTypeTextureFill = 2, BrushTypePathGradient = 3,
    BrushTypeLinearGradient = 4
};

using PixelFormat = int32_t;
constexpr PixelFormat PixelFormat24bppRGB = 0x00021808;
constexpr PixelFormat PixelFormat32bppRGB = 0x00022009;
constexpr PixelFormat PixelFormat32bppARGB = 0x0026200A;
constexpr PixelFormat PixelFormat32bppPARGB = 0x000E200B;

// ARGB colour, 0xAARRGGBB. Objects and files hold COLORREF: convert with FromCOLORREF/ToCOLORREF.
class Color {
public:
    constexpr Color() = default;
    constexpr Color(BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(255, r, g, b)) {}
    constexpr Color(BYTE a, BYTE r, BYTE g, BYTE b) : m_argb(MakeARGB(a, r, g, b)) {}
    constexpr explicit Color(ARGB argb) : m_argb(argb) {}

    constexpr BYTE GetA() const { return BYTE(m_argb >> 24); }
    constexpr BYTE GetR() const { return BYTE(m_argb >> 16); }
    constexpr BYTE GetG() const { return BYTE(m_argb >> 8); }
    constexpr BYTE GetB() const { return BYTE(m_argb); }
    constexpr BYTE GetAlpha() const { return GetA(); }
    constexpr BYTE GetRed() const { return GetR(); }
    constexpr BYTE GetGreen() const { return GetG(); }
    constexpr BYTE GetBlue() const { return GetB(); }
    constexpr ARGB GetValue() const { return m_argb; }
    constexpr void SetValue(ARGB argb) { m_argb = argb; }
    constexpr COLORREF ToCOLORREF() const { return RGB(GetR(), GetG(), GetB()); }
    constexpr void SetFromCOLORREF(COLORREF c) { m_argb = ColorrefToArgb(c, 255); }
    static constexpr Color FromCOLORREF(COLORREF c, BYTE alpha = 255) { return Color(ColorrefToArgb(c, alpha)); }
    static constexpr ARGB MakeARGB(BYTE a, BYTE r, BYTE g, BYTE b)
    {
        return (ARGB(a) << 24) | (ARGB(r) << 16) | (ARGB(g) << 8) | ARGB(b);
    }
    constexpr bool operator==(const Color&) const = default;

    static constexpr ARGB Black = 0xFF000000;
    static constexpr ARGB White = 0xFFFFFFFF;
    static constexpr ARGB Transparent = 0x00FFFFFF;
    static constexpr ARGB Red = 0xFFFF0000;
    static constexpr ARGB Green = 0xFF008000;
    static constexpr ARGB Blue = 0xFF0000FF;
    static constexpr ARGB Gray = 0xFF808080;
    static constexpr ARGB Yellow = 0xFFFFFF00;

private:
    ARGB m_argb = 0xFF000000;
};

struct SizeF {
    REAL Width = 0, Height = 0;
    constexpr SizeF() = default;
    constexpr SizeF(REAL w, REAL h) : Width(w), Height(h) {}
    constexpr bool operator==(const SizeF&) const = default;
    constexpr bool Empty() const { return Width == 0 && Height == 0; }
};

struct Size {
    INT Width = 0, Height = 0;
    constexpr Size() = default;
    constexpr Size(INT w, INT h) : Width(w), Height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct PointF {
    REAL X = 0, Y = 0;
    constexpr PointF() = default;
    constexpr PointF(REAL x, REAL y) : X(x), Y(y) {}
    constexpr bool operator==(const PointF&) const = default;
    constexpr PointF operator+(const PointF& o) const { return {X + o.X, Y + o.Y}; }
    constexpr PointF operator-(const PointF& o) const { return {X - o.X, Y - o.Y}; }
    constexpr bool Equals(const PointF& o) const { return *this == o; }
};

struct Point {
    INT X = 0, Y = 0;
    constexpr Point() = default;
    constexpr Point(INT x, INT y) : X(x), Y(y) {}
    constexpr bool operator==(const Point&) const = default;
    constexpr Point operator+(const Point& o) const { return {X + o.X, Y + o.Y}; }
    constexpr Point operator-(const Point& o) const { return {X - o.X, Y - o.Y}; }
    constexpr operator PointF() const { return PointF(REAL(X), REAL(Y)); }
};

// (x, y, width, height); Contains excludes the right and bottom edges; negative sizes stay.
struct RectF {
    REAL X = 0, Y = 0, Width = 0, Height = 0;
    constexpr RectF() = default;
    constexpr RectF(REAL x, REAL y, REAL w, REAL h) : X(x), Y(y), Width(w), Height(h) {}
    constexpr RectF(const PointF& p, const SizeF& s) : X(p.X), Y(p.Y), Width(s.Width), Height(s.Height) {}
    constexpr bool operator==(const RectF&) const = default;

    constexpr REAL GetLeft() const { return X; }
    constexpr REAL GetTop() const { return Y; }
    constexpr REAL GetRight() const { return X + Width; }
    constexpr REAL GetBottom() const { return Y + Height; }
    constexpr void GetLocation(PointF* p) const { *p = PointF(X, Y); }
    constexpr void GetSize(SizeF* s) const { *s = SizeF(Width, Height); }
    constexpr void GetBounds(RectF* r) const { *r = *this; }
    constexpr bool IsEmptyArea() const { return Width <= 1.192092896e-07f || Height <= 1.192092896e-07f; }
    constexpr bool Contains(REAL x, REAL y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
    constexpr bool Contains(const PointF& p) const { return Contains(p.X, p.Y); }
    constexpr bool Equals(const RectF& o) const { return *this == o; }
    constexpr void Inflate(REAL dx, REAL dy) { X -= dx; Y -= dy; Width += 2 * dx; Height += 2 * dy; }
    constexpr void Offset(REAL dx, REAL dy) { X += dx; Y += dy; }
    constexpr RectF* Clone() const { return new RectF(*this); }
    constexpr bool IntersectsWith(const RectF& r) const
    {
        return GetLeft() < r.GetRight() && GetTop() < r.GetBottom() && GetRight() > r.GetLeft() && GetBottom() > r.GetTop();
    }
    static bool Intersect(RectF& out, const RectF& a, const RectF& b);
    static bool Union(RectF& out, const RectF& a, const RectF& b);
};

struct Rect {
    INT X = 0, Y = 0, Width = 0, Height = 0;
    constexpr Rect() = default;
    constexpr Rect(INT x, INT y, INT w, INT h) : X(x), Y(y), Width(w), Height(h) {}
    constexpr bool operator==(const Rect&) const = default;
    constexpr INT GetLeft() const { return X; }
    constexpr INT GetTop() const { return Y; }
    constexpr INT GetRight() const { return X + Width; }
    constexpr INT GetBottom() const { return Y + Height; }
    constexpr bool IsEmptyArea() const { return Width <= 0 || Height <= 0; }
    constexpr bool Contains(INT x, INT y) const { return x >= X && x < X + Width && y >= Y && y < Y + Height; }
    constexpr void Inflate(INT dx, INT dy) { X -= dx; Y -= dy; Width += 2 * dx; Height += 2 * dy; }
    constexpr void Offset(INT dx, INT dy) { X += dx; Y += dy; }
    constexpr operator RectF() const { return RectF(REAL(X), REAL(Y), REAL(Width), REAL(Height)); }
};

// Remembers the last failure of a GDI+ object; GetLastStatus returns it and resets to Ok.
class StatusHolder {
public:
    Status GetLastStatus() const
    {
        const Status s = m_lastStatus;
        m_lastStatus = Ok;
        return s;
    }

protected:
    Status SetStatus(Status s) const
    {
        if (s != Ok)
            m_lastStatus = s;
        return s;
    }

private:
    mutable Status m_lastStatus = Ok;
};

// Float to the nearest whole unit as GDI+ rounds coordinates (halves up); NaN gives 0 and the
// range is clamped, so no conversion is undefined.
inline INT RoundToInt(REAL v)
{
    if (!std::isfinite(v))
        return 0;
    const double r = std::floor(double(v) + 0.5);
    return r >= 2147483647.0 ? INT(2147483647) : r <= -2147483648.0 ? INT(-2147483647 - 1) : INT(r);
}

} // namespace Gdiplus
