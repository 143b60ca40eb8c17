#pragma once
// The neutral form in which every drawing importer holds a drawing between reading it and
// building page objects: a tag, a text and an ordered list of named text values. Lookups by
// name take the first attribute that matches, so producers add the winning value first.
#include "formats/Affine.h"
#include "platform/gdiplus/GdiplusTypes.h"
#include "platform/mfc/Colorref.h"
#include "platform/mfc/WinTypes.h"

#include <QString>
#include <memory>
#include <vector>

class CAttribute {
public:
    explicit CAttribute(const QString& name, const QString& value = QString()) : m_strName(name), m_value(value) {}
    QString m_strName;   // as written by the producer, case kept
    QString m_value;     // every producer stores text
};

class CElement {
public:
    CElement() = default;
    explicit CElement(const QString& tag) : m_strTag(tag) {}

    QString GetTag() const { return m_strTag; }
    // Appends; never replaces an attribute of the same name.
    void AddAttribute(const QString& name, const QString& value);
    // Gives the first attribute named exactly `name` (case matters) the value; FALSE when none.
    BOOL SetAttributeString(const QString& name, const QString& value);
    // Lookups by name, without regard to case; the first match counts.
    const CAttribute* FindAttribute(const QString& name) const;
    // The same for a name given as Latin-1 text, which is never copied.
    const CAttribute* FindAttribute(QLatin1StringView name) const;
    QString GetAttribute(const QString& name) const { return GetAttributeString(name); }
    BOOL HasAttribute(const QString& name) const { return FindAttribute(name) != nullptr; }
    QString GetAttributeString(const QString& name) const;
    // −1 when absent or empty, else the leading integer (0 for text that starts no number).
    int32_t GetIntAttribute(const QString& name) const;
    // 0 when absent or empty, else the leading decimal number; not finite reads 0.
    float GetFloatAttribute(const QString& name) const;
    BOOL GetBoolAttribute(const QString& name) const;

    // Presentation tests (substring tests are case-sensitive).
    BOOL HasFillAttribute() const;
    BOOL IsFilled() const;
    BOOL HasPlainFill() const;
    QString GetFillUrlId() const;
    BOOL IsStrokeNone() const;
    BOOL HasCornerRadius() const;
    BOOL HasMatrixTransform() const;
    BOOL IsClosedPath() const;
    int32_t GetDashStyle() const;
    int32_t GetStyleInt(const QString& property) const;
    QString GetStyleString(const QString& property) const;

    // "fill" or "stroke" as a COLORREF; any other name gives 0.
    COLORREF GetColorAttribute(const QString& name) const;
    // The "points" list; an x without its y is dropped.
    int32_t GetPointsAttribute(std::vector<Gdiplus::PointF>& points) const;
    // The "pathtype" list of decimal point types, each followed by a comma.
    int32_t GetPathTypes(std::vector<BYTE>& types) const;
    // The same, every figure marked closed.
    int32_t GetClosedPathTypes(std::vector<BYTE>& types) const;
    int32_t GetSolidOrPatternFill() const;
    static int32_t ParseLineJoin(const QString& word);
    static int32_t ParseLineCap(const QString& word);

    // Transforms of the element's "transform" attributes.
    void SumTranslations(float* x, float* y) const;
    void GetTransformValues(int32_t function, float* first, float* second, float* third) const;
    void GetMatrixTransform(float* a, float* b, float* c, float* d, float* e, float* f) const;
    // Every "transform" attribute composed: the first is the element's own and applies first,
    // the later ones (its groups', outermost last) after it.
    Affine GetTransformMatrix() const;
    // Adds the declarations of one style-rule body or "style" text as attributes.
    void AddStyleDeclarations(const QString& body);

    // Path data of the first "d": points and GDI+ point types; returns the number of points.
    // `cut`, when given, tells whether data past the most points a curve keeps was left unread.
    int32_t ParsePathData(std::vector<Gdiplus::PointF>& points, std::vector<BYTE>& types, bool* cut = nullptr) const;
    // −1 empty, 5 cubic (and quadratic) curves only, 4 lines only, 13 anything else.
    int32_t ClassifyPathData() const;

    QString m_strTag;
    QString m_strText;
    std::vector<CAttribute> m_attributes;
    // Elements written inside this one, after its text: the lines of an exported text.
    std::vector<CElement> m_children;
};

// An importer's list of elements, in the order of collection.
using CElementList = std::vector<std::unique_ptr<CElement>>;

COLORREF RgbFromText(const QString& text);
COLORREF HexColorFromText(const QString& text);
// Parses one SVG transform list ("translate(10 20) rotate(30,5,5) skewX(10)") into a map;
// an unknown function ends the list.
Affine ParseTransformList(const QString& text);
// The same held to SVG's grammar: false for an unknown function, a wrong count of numbers or
// text that is no transform list (an empty text is the identity).
bool ParseSvgTransformListStrictly(const QString& text, Affine& out);
// The points of the elliptical arc from `start` to `end` (the start point, then Bezier
// points); a zero radius gives a straight line to the end.
void ArcToBezierPoints(float rx, float ry, float rotation, BOOL largeArc, BOOL sweep,
                       std::vector<Gdiplus::PointF>& out, Gdiplus::PointF start, Gdiplus::PointF end);
