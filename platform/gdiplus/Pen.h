#pragma once
// A GDI+-shaped pen. Its defaults are GDI+'s, not Qt's: flat start, end and dash caps, miter
// join with limit 10, centre alignment, solid, no compound array. Width is in world units and
// scales with the world transform; width 0 draws one device pixel. Painters change pens in
// place and the change sticks, so pens are passed by reference, never as a QPen.
#include "platform/gdiplus/Brush.h"
#include "platform/gdiplus/CustomLineCap.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"

#include <memory>
#include <vector>

namespace Gdiplus {

enum PenType : int32_t {
    PenTypeSolidColor = 0, PenTypeHatchFill = 1, PenTypeTextureFill = 2, PenTypePathGradient = 3,
    PenTypeLinearGradient = 4, PenTypeUnknown = -1
};

class Pen : public StatusHolder {
public:
    explicit Pen(const Color& color, REAL width = 1.0f);
    // The pen paints with a copy of `brush`; a null brush makes the pen invalid.
    Pen(const Brush* brush, REAL width = 1.0f);
    Pen(const Pen& other);
    Pen& operator=(const Pen& other);
    ~Pen();

    // A deep copy; the caller owns it.
    Pen* Clone() const;
    // False after a failed construction: every use fails and draws nothing.
    bool IsValid() const { return m_valid; }

    Status SetWidth(REAL width);
    REAL GetWidth() const { return m_width; }
    // Replaces a brush by the solid colour.
    Status SetColor(const Color& color);
    Status GetColor(Color* color) const;
    Status SetBrush(const Brush* brush);
    // The pen's brush (a SolidBrush for a colour pen); owned by the pen.
    const Brush* GetBrush() const;
    PenType GetPenType() const;

    Status SetAlignment(PenAlignment alignment);
    PenAlignment GetAlignment() const { return m_alignment; }

    // Styles 0..4 give GDI+'s arrays (in pen widths): dash {3,1}, dot {1,1}, dash-dot
    // {3,1,1,1}, dash-dot-dot {3,1,1,1,1,1}; custom keeps the pattern set (none: solid).
    Status SetDashStyle(DashStyle style);
    DashStyle GetDashStyle() const { return m_dashStyle; }
    // Sets the custom style. An empty array or an element that is not positive and finite
    // fails with InvalidParameter and changes nothing.
    Status SetDashPattern(const REAL* dashArray, INT count);
    INT GetDashPatternCount() const;
    // Writes the first `count` lengths: 0 asks for none, more than the pattern holds fails.
    Status GetDashPattern(REAL* dashArray, INT count) const;
    Status SetDashOffset(REAL dashOffset);
    REAL GetDashOffset() const { return m_dashOffset; }
    // Flat, round or triangle; a value outside these fails with InvalidParameter.
    Status SetDashCap(DashCap dashCap);
    DashCap GetDashCap() const { return m_dashCap; }

    Status SetStartCap(LineCap startCap);
    Status SetEndCap(LineCap endCap);
    Status SetLineCap(LineCap startCap, LineCap endCap, DashCap dashCap);
    LineCap GetStartCap() const { return m_startCap; }
    LineCap GetEndCap() const { return m_endCap; }
    // The cap object is copied; the end's cap becomes LineCapCustom. Null removes it (flat).
    Status SetCustomStartCap(const CustomLineCap* customCap);
    Status SetCustomEndCap(const CustomLineCap* customCap);
    // A copy into `customCap` is not possible for an abstract cap: these give the pen's own.
    const CustomLineCap* GetCustomStartCap() const { return m_customStart.get(); }
    const CustomLineCap* GetCustomEndCap() const { return m_customEnd.get(); }

    Status SetLineJoin(LineJoin lineJoin);
    LineJoin GetLineJoin() const { return m_lineJoin; }
    // Below 1 is taken as 1.
    Status SetMiterLimit(REAL miterLimit);
    REAL GetMiterLimit() const { return m_miterLimit; }

    // Bands of the width as ascending fractions in 0..1, an even count >= 2; fraction 0 is the
    // left edge of the pen walking the path (y down). Bad arrays fail and change nothing.
    Status SetCompoundArray(const REAL* compoundArray, INT count);
    INT GetCompoundArrayCount() const { return INT(m_compound.size()); }
    // As GetDashPattern; a negative count copies the whole array.
    Status GetCompoundArray(REAL* compoundArray, INT count) const;

    // Transform of the pen's nib (applied before the world transform).
    Status SetTransform(const Matrix* matrix);
    Status GetTransform(Matrix* matrix) const;
    Status ResetTransform();
    Status MultiplyTransform(const Matrix* matrix, MatrixOrder order = MatrixOrderPrepend);
    Status TranslateTransform(REAL dx, REAL dy, MatrixOrder order = MatrixOrderPrepend);
    Status ScaleTransform(REAL sx, REAL sy, MatrixOrder order = MatrixOrderPrepend);
    Status RotateTransform(REAL angle, MatrixOrder order = MatrixOrderPrepend);

    // For the rest of the layer: the dash lengths in widths (empty for a solid line), and the
    // pen's geometry for GraphicsPath::Widen, GetBounds and IsOutlineVisible.
    const std::vector<REAL>& DashLengths() const;
    const std::vector<REAL>& CompoundBands() const { return m_compound; }
    const Matrix& Transform() const { return m_transform; }
    WidenStyle GetWidenStyle() const;

private:
    Status Fail(Status s) const;
    void CopyFrom(const Pen& other);

    bool m_valid = true;
    REAL m_width = 1.0f;
    std::unique_ptr<Brush> m_brush;
    PenAlignment m_alignment = PenAlignmentCenter;
    DashStyle m_dashStyle = DashStyleSolid;
    std::vector<REAL> m_customDashes;
    REAL m_dashOffset = 0;
    DashCap m_dashCap = DashCapFlat;
    LineCap m_startCap = LineCapFlat;
    LineCap m_endCap = LineCapFlat;
    std::unique_ptr<CustomLineCap> m_customStart;
    std::unique_ptr<CustomLineCap> m_customEnd;
    LineJoin m_lineJoin = LineJoinMiter;
    REAL m_miterLimit = 10.0f;
    std::vector<REAL> m_compound;
    Matrix m_transform;
};

} // namespace Gdiplus
