/*
 * Holds the pen's settings and hands them to path code as a plain WidenStyle. The setters that
 * take a range, a pointer or a float check it before changing a member, so a refused call leaves
 * the pen as it was and reports through Fail. Brush and custom caps are owned clones, which
 * copying clones again. Both constructors leave a brush behind, even when they fail, because the
 * other methods use m_brush without a null test. The GraphicsPath overloads at the end turn a pen
 * into its WidenStyle and forward to the overloads that take one.
 */
#include "platform/gdiplus/Pen.h"

#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

namespace {


// GDI+'s own arrays for the named styles, in pen widths.
const std::vector<REAL>& StyleDashes(DashStyle style)
{
    // Static, because the function returns references and DashLengths passes them on to callers.
    // Solid and custom both reach the default and give the empty array.
    static const std::vector<REAL> none;
    static const std::vector<REAL> dash{3, 1};
    static const std::vector<REAL> dot{1, 1};
    static const std::vector<REAL> dashDot{3, 1, 1, 1};
    static const std::vector<REAL> dashDotDot{3, 1, 1, 1, 1, 1};
    switch (style) {
    case DashStyleDash: return dash;
    case DashStyleDot: return dot;
    case DashStyleDashDot: return dashDot;
    case DashStyleDashDotDot: return dashDotDot;
    default: return none;
    }
}

// The cap values have gaps between the plain caps, the anchors and custom, so a range test would
// let undefined values through.
bool KnownLineCap(LineCap cap)
{
    switch (cap) {
    case LineCapFlat: case LineCapSquare: case LineCapRound: case LineCapTriangle: case LineCapNoAnchor:
    case LineCapSquareAnchor: case LineCapRoundAnchor: case LineCapDiamondAnchor: case LineCapArrowAnchor:
    case LineCapCustom:
        return true;
    }
    return false;
}

} // namespace

Pen::Pen(const Color& color, REAL width)
    : m_width(width)
    , m_brush(std::make_unique<SolidBrush>(color))
{
    // A bad width stays in m_width, but the pen is marked invalid. SetWidth does not set m_valid
    // again; assigning from a valid pen does.
    if (!std::isfinite(width)) {
        m_valid = false;
        Fail(InvalidParameter);
    }
}

Pen::Pen(const Brush* brush, REAL width)
    : m_width(width)
{
    if (!brush || !std::isfinite(width)) {
        // A stand-by black brush keeps m_brush non-null, since GetPenType, SetColor and CopyFrom
        // dereference it unchecked.
        m_brush = std::make_unique<SolidBrush>(Color(Color::Black));
        m_valid = false;
        Fail(InvalidParameter);
        return;
    }
    m_brush.reset(brush->Clone());
}

Pen::Pen(const Pen& other)
    : StatusHolder(other)
{
    CopyFrom(other);
}

Pen& Pen::operator=(const Pen& other)
{
    // Only the pen's own members are copied here; unlike the copy constructor, assignment does not
    // touch the StatusHolder base.
    if (this != &other)
        CopyFrom(other);
    return *this;
}

Pen::~Pen() = default;

// Shared by copy construction and assignment. A new member must be added here too, or copies keep
// its default and assigned pens their old value.
void Pen::CopyFrom(const Pen& o)
{
    m_valid = o.m_valid;
    m_width = o.m_width;
    m_brush.reset(o.m_brush->Clone());
    m_alignment = o.m_alignment;
    m_dashStyle = o.m_dashStyle;
    m_customDashes = o.m_customDashes;
    m_dashOffset = o.m_dashOffset;
    m_dashCap = o.m_dashCap;
    m_startCap = o.m_startCap;
    m_endCap = o.m_endCap;
    m_customStart.reset(o.m_customStart ? o.m_customStart->Clone() : nullptr);
    m_customEnd.reset(o.m_customEnd ? o.m_customEnd->Clone() : nullptr);
    m_lineJoin = o.m_lineJoin;
    m_miterLimit = o.m_miterLimit;
    m_compound = o.m_compound;
    m_transform = o.m_transform;
}

Pen* Pen::Clone() const
{
    return new Pen(*this);
}

Status Pen::Fail(Status s) const
{
    // Const, so that getters such as GetColor and GetDashPattern can record a failure as well.
    return SetStatus(s);
}

Status Pen::SetWidth(REAL width)
{
    // Zero and negative widths pass; PenStroker::Outline strokes both as width 1.
    if (!std::isfinite(width))
        return Fail(InvalidParameter);
    m_width = width;
    return Ok;
}

Status Pen::SetColor(const Color& color)
{
    // A solid brush is recoloured in place, so a pointer from GetBrush stays valid. Any other
    // brush is destroyed and replaced, which ends such pointers.
    if (m_brush->GetType() == BrushTypeSolidColor)
        static_cast<SolidBrush*>(m_brush.get())->SetColor(color);
    else
        m_brush = std::make_unique<SolidBrush>(color);
    return Ok;
}

Status Pen::GetColor(Color* color) const
{
    if (!color)
        return Fail(InvalidParameter);
    if (m_brush->GetType() != BrushTypeSolidColor)
        return Fail(WrongState);
    *color = static_cast<const SolidBrush*>(m_brush.get())->GetColorValue();
    return Ok;
}

Status Pen::SetBrush(const Brush* brush)
{
    if (!brush)
        return Fail(InvalidParameter);
    // The clone is made before reset deletes the old brush, so passing the pen's own GetBrush()
    // works.
    m_brush.reset(brush->Clone());
    return Ok;
}

const Brush* Pen::GetBrush() const
{
    return m_brush.get();
}

PenType Pen::GetPenType() const
{
    // The cast needs PenType and BrushType to number their kinds alike.
    return PenType(m_brush->GetType());
}

Status Pen::SetAlignment(PenAlignment alignment)
{
    if (alignment != PenAlignmentCenter && alignment != PenAlignmentInset)
        return Fail(InvalidParameter);
    m_alignment = alignment;
    return Ok;
}

Status Pen::SetDashStyle(DashStyle style)
{
    if (style < DashStyleSolid || style > DashStyleCustom)
        return Fail(InvalidParameter);
    // m_customDashes is left alone, so going to a named style and back to custom brings the
    // earlier pattern back.
    m_dashStyle = style;
    return Ok;
}

Status Pen::SetDashPattern(const REAL* dashArray, INT count)
{
    if (!dashArray || count <= 0)
        return Fail(InvalidParameter);
    // The whole array is tested before anything is stored. A zero length is refused, and so is
    // NaN.
    if (!std::all_of(dashArray, dashArray + count, [](REAL v) { return std::isfinite(v) && v > 0; }))
        return Fail(InvalidParameter);
    m_customDashes.assign(dashArray, dashArray + count);
    m_dashStyle = DashStyleCustom;
    return Ok;
}

const std::vector<REAL>& Pen::DashLengths() const
{
    // The reference follows the pen: a later SetDashPattern changes or reallocates the custom
    // array behind it.
    return m_dashStyle == DashStyleCustom ? m_customDashes : StyleDashes(m_dashStyle);
}

INT Pen::GetDashPatternCount() const
{
    return INT(DashLengths().size());
}

Status Pen::GetDashPattern(REAL* dashArray, INT count) const
{
    const auto& d = DashLengths();
    // Tested before the pointer, so a null array with count 0 succeeds. For dash-dot {3,1,1,1},
    // count 2 writes 3 and 1, and count 5 fails.
    if (count == 0)
        return Ok;
    if (!dashArray || count < 0 || size_t(count) > d.size())
        return Fail(InvalidParameter);
    std::copy_n(d.begin(), size_t(count), dashArray);
    return Ok;
}

Status Pen::SetDashOffset(REAL dashOffset)
{
    if (!std::isfinite(dashOffset))
        return Fail(InvalidParameter);
    m_dashOffset = dashOffset;
    return Ok;
}

Status Pen::SetDashCap(DashCap dashCap)
{
    if (dashCap != DashCapFlat && dashCap != DashCapRound && dashCap != DashCapTriangle)
        return Fail(InvalidParameter);
    m_dashCap = dashCap;
    return Ok;
}

Status Pen::SetStartCap(LineCap startCap)
{
    if (!KnownLineCap(startCap))
        return Fail(InvalidParameter);
    m_startCap = startCap;
    // Leaving the custom style drops the cap object, so it cannot reappear later. Choosing
    // LineCapCustom here keeps whatever object is set, possibly none.
    if (startCap != LineCapCustom)
        m_customStart.reset();
    return Ok;
}

Status Pen::SetEndCap(LineCap endCap)
{
    if (!KnownLineCap(endCap))
        return Fail(InvalidParameter);
    m_endCap = endCap;
    if (endCap != LineCapCustom)
        m_customEnd.reset();
    return Ok;
}

Status Pen::SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap)
{
    // All three values are checked before the first change, so the two setters below cannot fail
    // halfway.
    if (!KnownLineCap(startCap) || !KnownLineCap(endCap)
        || (dashCap != DashCapFlat && dashCap != DashCapRound && dashCap != DashCapTriangle))
        return Fail(InvalidParameter);
    SetStartCap(startCap);
    SetEndCap(endCap);
    m_dashCap = dashCap;
    return Ok;
}

Status Pen::SetCustomStartCap(const CustomLineCap* customCap)
{
    // Cap object and cap style change together; the clone is made before the old object goes, so
    // the pen's own cap may be passed.
    m_customStart.reset(customCap ? customCap->Clone() : nullptr);
    m_startCap = customCap ? LineCapCustom : LineCapFlat;
    return Ok;
}

Status Pen::SetCustomEndCap(const CustomLineCap* customCap)
{
    m_customEnd.reset(customCap ? customCap->Clone() : nullptr);
    m_endCap = customCap ? LineCapCustom : LineCapFlat;
    return Ok;
}

Status Pen::SetLineJoin(LineJoin lineJoin)
{
    if (lineJoin < LineJoinMiter || lineJoin > LineJoinMiterClipped)
        return Fail(InvalidParameter);
    m_lineJoin = lineJoin;
    return Ok;
}

Status Pen::SetMiterLimit(REAL miterLimit)
{
    if (!std::isfinite(miterLimit))
        return Fail(InvalidParameter);
    m_miterLimit = std::max(1.0f, miterLimit);
    return Ok;
}

Status Pen::SetCompoundArray(const REAL* compoundArray, INT count)
{
    if (!compoundArray || count < 2 || count % 2 != 0)
        return Fail(InvalidParameter);
    for (INT i = 0; i < count; ++i) {
        const REAL v = compoundArray[i];
        // Equal neighbours are allowed: {0, 0.3, 0.3, 1} passes, {0, 0.5, 0.4, 1} fails at the
        // third value. A pair of equal fractions is a band without width, which Outline skips.
        if (!std::isfinite(v) || v < 0 || v > 1 || (i > 0 && v < compoundArray[i - 1]))
            return Fail(InvalidParameter);
    }
    m_compound.assign(compoundArray, compoundArray + count);
    return Ok;
}

Status Pen::GetCompoundArray(REAL* compoundArray, INT count) const
{
    if (count == 0)
        return Ok;
    // Without bands a negative count becomes 0, and the call succeeds writing nothing, provided
    // the array pointer is not null.
    if (count < 0)
        count = INT(m_compound.size());
    if (!compoundArray || size_t(count) > m_compound.size())
        return Fail(InvalidParameter);
    std::copy_n(m_compound.begin(), size_t(count), compoundArray);
    return Ok;
}

Status Pen::SetTransform(const Matrix* matrix)
{
    // Outline strokes the path through the inverse of this matrix, so one without an inverse is
    // refused.
    if (!matrix || !matrix->IsInvertible())
        return Fail(InvalidParameter);
    m_transform = *matrix;
    return Ok;
}

Status Pen::GetTransform(Matrix* matrix) const
{
    if (!matrix)
        return Fail(InvalidParameter);
    *matrix = m_transform;
    return Ok;
}

Status Pen::ResetTransform()
{
    m_transform.Reset();
    return Ok;
}

Status Pen::MultiplyTransform(const Matrix* matrix, MatrixOrder order)
{
    if (!matrix)
        return Fail(InvalidParameter);
    return m_transform.Multiply(matrix, order);
}

Status Pen::TranslateTransform(REAL dx, REAL dy, MatrixOrder order)
{
    return m_transform.Translate(dx, dy, order);
}

Status Pen::ScaleTransform(REAL sx, REAL sy, MatrixOrder order)
{
    return m_transform.Scale(sx, sy, order);
}

Status Pen::RotateTransform(REAL angle, MatrixOrder order)
{
    return m_transform.Rotate(angle, order);
}

// A snapshot that later pen changes do not reach. Custom cap objects, alignment, bands and
// transform are not part of it; PenStroker reads those from the pen itself.
WidenStyle Pen::GetWidenStyle() const
{
    WidenStyle s;
    s.width = m_width;
    s.join = m_lineJoin;
    s.startCap = m_startCap;
    s.endCap = m_endCap;
    s.miterLimit = m_miterLimit;
    s.dashPattern = DashLengths();
    s.dashOffset = m_dashOffset;
    s.dashCap = m_dashCap;
    return s;
}

// The pen overloads of GraphicsPath live with the pen: the path knows only WidenStyle.

Status GraphicsPath::GetBounds(RectF* bounds, const Matrix* matrix, const Pen* pen) const
{
    // A null pen is allowed here and gives the bounds without a stroke, whereas Widen refuses it.
    return pen ? GetBounds(bounds, matrix, pen->GetWidenStyle()) : GetBounds(bounds, matrix);
}

Status GraphicsPath::GetBounds(Rect* bounds, const Matrix* matrix, const Pen* pen) const
{
    return pen ? GetBounds(bounds, matrix, pen->GetWidenStyle()) : GetBounds(bounds, matrix);
}

Status GraphicsPath::Widen(const Pen* pen, const Matrix* matrix, REAL flatness)
{
    // The failure is recorded on the path, not on the pen.
    if (!pen || !pen->IsValid())
        return SetStatus(InvalidParameter);
    return Widen(pen->GetWidenStyle(), matrix, flatness);
}

BOOL GraphicsPath::IsOutlineVisible(const PointF& point, const Pen* pen, const Graphics* g) const
{
    // A null or invalid pen has no outline to hit, so the answer is FALSE and no status is set.
    return pen && pen->IsValid() ? IsOutlineVisible(point, pen->GetWidenStyle(), g) : FALSE;
}

BOOL GraphicsPath::IsOutlineVisible(REAL x, REAL y, const Pen* pen, const Graphics* g) const
{
    return IsOutlineVisible(PointF(x, y), pen, g);
}

} // namespace Gdiplus
