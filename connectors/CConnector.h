#pragma once
// The connector: a line between two points or two page objects, drawn as one of the connector
// types of the catalogue. Its geometry is a short list of integer route points; its type
// decides how the route is built, how its ends sit on the objects they are attached to, how it
// is hit and dragged.
//
// An attached end holds the identifier of its object, looked up on the page whenever it is
// used: an object that is gone (deleted, or never on this page) leaves the end free, so no copy
// of a connector can point at a freed object.
#include "core/CDiagramObject.h"
#include "platform/mfc/CPoint.h"
#include "platform/mfc/CRect.h"
#include "platform/mfc/CString.h"

#include <cstdint>

class CObList;

class CConnector : public CDiagramObject {
public:
    static constexpr int32_t kMaxRoutePoints = 10;
    // Marker widths and lengths run 0..50; codes 1..19 are drawn, any other code draws nothing.
    static constexpr int32_t kMaxMarkerSize = 50;

    // Builds a connector from `count` points (at most 10 are used; the first two are snapped
    // onto each other's axes within 3 units, in the caller's array), routes it by `type` and
    // attaches the objects (either may be null; dimension lines 120..140 take none).
    CConnector(CPoint* points, int32_t count, int32_t sourceShape, int32_t type, CDiagramObject* startObject,
               CDiagramObject* endObject);
    // A copy with a new identifier, no selected point or segment, attached to the same objects.
    CConnector(const CConnector& src);
    ~CConnector() override;

    // Painting on a device context: the line by the screen's renderer table, the handles of a
    // selected connector, then the label. Into a caller's Graphics: the line by the smaller
    // table of that target, then the label as outlines. Both place the ends on their objects'
    // borders first (when the route or an attached object changed since the last paint) and may
    // normalise the stored route, markers and label angle.
    void Draw(CDC* pDC) override;
    void DrawToGraphics(Gdiplus::Graphics* pGraphics) override;
    void DrawContent(CDC* pDC) override;
    void DrawSelectionHandles(CDC* pDC);
    // The same three steps on a Graphics the caller made for the device context.
    void DrawPage(Gdiplus::Graphics& graphics);
    void PaintContent(Gdiplus::Graphics& graphics);
    void PaintSelectionHandles(Gdiplus::Graphics& graphics);

    // End markers: codes 1..6 as the pen's caps (before stroking), 7..19 as shapes drawn after
    // stroking, with the pen left solid.
    void ApplyArrowCaps(Gdiplus::Pen& pen);
    void DrawEndMarkers(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);

    // Line and elbow renderers; several normalise the stored route as they paint.
    void DrawStraightLine(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawKinkedLine(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawTwoSegmentElbow(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawThreeSegmentElbow(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawHorizontalStartPolyline(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawVerticalStartPolyline(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawRoundedElbow(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawSmallRoundedElbow(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawRoundCornerHorizontalFirst(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawRoundCornerVerticalFirst(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawBezier(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawSimplifiedPolyline(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawRoundedPolyline(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawPolylineOrSpline(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    // Types 103 and 280: a straight line in the look of the library item it was made from.
    void DrawStyledLine(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    // Flow connectors stroke with a pen of their own; the main pen is not used.
    void DrawFlow(Gdiplus::Graphics& graphics, Gdiplus::Pen& mainPen);
    void DrawFlowDecorations(Gdiplus::Graphics& graphics);
    // Dimension and angle lines (120..140): geometry only, the measured value is the label.
    // The offset dimensions store their derived fourth point; 126 may store its markers.
    void DrawAlignedDimension(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawAlignedDimensionShortStart(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawTickedDimension(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawLinearDimension(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawLinearDimensionOutside(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawRadiusLeader(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawRadiusLeaderElbow(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawRadiusLeaderShelf(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawAngleArc(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawAngleWithExtensions(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawAngleWithOutsideArrows(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawOffsetDimensionVertical(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawOffsetDimensionFromEnd(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawOffsetDimensionLevel(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    void DrawOffsetDimension(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    // UML and SysML relations (180..203, 209..236) store their kind's pattern, markers and
    // sizes on every paint and stroke with an opaque pen of their own; entity-relationship
    // lines (251..279) use the main pen. Both snap nearly straight four-point routes.
    void DrawUmlRelation(Gdiplus::Graphics& graphics, Gdiplus::Pen& mainPen);
    void DrawErdRelation(Gdiplus::Graphics& graphics, Gdiplus::Pen& pen);
    // Marker leaders (281..292): a fixed-size symbol on the first point and its leader, in an
    // opaque pen of their own; the main pen is not used.
    void DrawMarkerLeader(Gdiplus::Graphics& graphics, Gdiplus::Pen& mainPen);

    // Labels: on the device context (rotated with the first segment, stereotype words), and
    // into a caller's Graphics as glyph outlines (a white box behind dimension texts).
    void DrawLabel(CDC* pDC);
    void PaintLabel(Gdiplus::Graphics& graphics);
    void DrawLabelToGraphics(Gdiplus::Graphics* pGraphics);
    // Whether the screen label draws anything: a text, or the stereotype words of the
    // dependency relations (213..216), which show even without one.
    bool ShowsLabel() const;
    // The angle of the first route segment in degrees (-90 for an upright one).
    float FirstSegmentAngle() const;
    // The label font's style bits: 1 bold, 2 italic, 4 underline (not for underline kind 72).
    int32_t LabelFontStyle() const;

    // Bounds: the rectangle of the route points (65535, 65535, 0, 0) without points.
    void RecomputeBounds();

    // Routing. Fills the route from the given points by type and sets the type's default end
    // markers; types that do not exist are left unchanged.
    void BuildRoute(const CPoint* points, int32_t count);
    // Types 103, 104, 120 and 126: the second point snaps onto the first point's axes within
    // 8 units.
    void StraightenNearAxis();
    // Moves every route point and recomputes the bounds (the label box is the caller's).
    void OffsetPoints(int32_t dx, int32_t dy);
    // Takes the route, bounds, label box and attachment of `from` (an undo copy of this
    // connector), with the end placement its last paint left.
    void RestoreRoute(const CConnector& from);
    // Whether `other` has this connector's route, bounds, label box and attachment.
    bool SameRoute(const CConnector& other) const;

    // Attachment. A refused object (dimension types, the carrier tables) leaves the end as it
    // was; null detaches.
    void SetStartObject(CDiagramObject* object);
    void SetEndObject(CDiagramObject* object);
    // The attached objects, looked up on the active page (or in `objects`); null when the end
    // is free or its object is not there.
    CDiagramObject* GetStartObject() const;
    CDiagramObject* GetEndObject() const;
    CDiagramObject* FindStartObject(const CObList& objects) const;
    CDiagramObject* FindEndObject(const CObList& objects) const;
    // Lets go of `object` at every end attached to it; the route stays.
    void DetachFrom(const CDiagramObject& object);
    // Attaches a free end to the topmost suitable object of the active page that holds it.
    void AutoAttach();
    // Moves each end whose object is selected by the offset unless it still lies on it, then
    // places the ends on the borders.
    void FollowAttachedObjects(int32_t dx, int32_t dy);
    // The end attached to `object` moves by the offset (the start first), keeping elbows
    // orthogonal; then the ends are placed on the borders.
    void MoveEndWithObject(CDiagramObject* object, int32_t dx, int32_t dy);

    // The end placement of a paint: clamps and places the ends on their objects' borders,
    // unless neither the route nor the attached objects changed since the last paint left
    // them (false then), so drawing a page again moves nothing.
    bool PlaceEndsForPaint();
    // Places the ends on the attached objects as the next paint on the screen would and takes
    // them for placed: a connector made between objects is stored on them before it is drawn.
    void PlaceEndsOnObjects();
    // Takes the route and the attached objects as they are for placed (after a paint, or as a
    // file gave them).
    void RememberPlacedEnds(const CDiagramObject* start, const CDiagramObject* end);

    // Ends on object borders.
    void ClampEndsToObjects();
    void PlaceEndsOnBorders();
    void PlaceSideToSideEnds();
    void PlaceRoundedElbowEnds();
    void PlaceRelationStart();
    void SwitchFlowToElbow();
    void PlaceHorizontalFirstEnds();
    void PlaceVerticalFirstEnds();
    void PlaceVerticalElbowEnds();
    void FlipEndsAcrossObjects();
    void PlaceTableElbowEnds();
    void PlaceFlowElbowEnds();
    void PlaceEntityElbowEnds();
    void PlaceAutoElbowEnds();
    void UpdateElbowBetweenObjects();

    // Hit testing: 1 on a hit, recording the point, segment or label box under (x, y); the
    // label box takes the point only while the label shows. A route point takes presses on
    // its handle's pixels at the page's zoom.
    BOOL HitTest(int32_t x, int32_t y, double zoom = 1.0);
    BOOL FindSegmentAt(int32_t x, int32_t y);
    BOOL FindPointAt(int32_t x, int32_t y, double zoom = 1.0);
    // Adds the connector's outline by type to `pPath`.
    void BuildOutlinePath(Gdiplus::GraphicsPath* pPath);
    void AddAlignedDimensionOutline(Gdiplus::GraphicsPath* pPath);
    void AddAlignedDimensionShortStartOutline(Gdiplus::GraphicsPath* pPath);
    void AddLeaderOutline(Gdiplus::GraphicsPath* pPath);
    void AddLeaderElbowOutline(Gdiplus::GraphicsPath* pPath);
    void AddAngleOutline(Gdiplus::GraphicsPath* pPath);
    void AddOffsetDimensionVerticalOutline(Gdiplus::GraphicsPath* pPath);
    void AddOffsetDimensionFromEndOutline(Gdiplus::GraphicsPath* pPath);
    void AddOffsetDimensionOutline(Gdiplus::GraphicsPath* pPath);
    BOOL HitTestLinearDimension(int32_t x, int32_t y);
    BOOL HitTestAngleArea(int32_t x, int32_t y);
    // The angle between the legs r0-r1 and r0-r2 in degrees (y grows downward).
    float AngleSweep() const;
    // The direction of the first leg r0-r1 in degrees, where an angle's arc starts.
    float AngleStart() const;

    // Label box: from the bounds, or fitted to the label text measured on `pDC`.
    void UpdateLabelRect();
    void MeasureLabelRect(CDC* pDC);
    // Label texts: the angle between the legs (returned, written with two decimals), and the
    // measured length of the dimension types 120..132 in the page's unit; the labels of every
    // other type are the user's and stay.
    float UpdateAngleText();
    void UpdateMeasureText();
    // Whether the label reads as the measured length in one of the page units: a label read
    // from a file that does not was typed by the user.
    bool IsMeasuredLabel() const;

    // The marker commands: Remove sets "no marker" at the selected end point, or at both ends
    // when an inner point or none is selected; Reverse swaps the ends' codes and sizes.
    void RemoveArrowhead();
    void ReverseArrowheads();

    // Dragging by the offset since the previous move: the selected point or segment by type,
    // then a free end may attach (and straight lines straighten).
    void DragPoint(int32_t dx, int32_t dy);
    void DragSegment(int32_t dx, int32_t dy);

    int32_t m_nConnectorType = 0;
    int32_t m_nSourceShape = 0;
    int32_t m_nSelectedSegment = -1;
    int32_t m_nSelectedPoint = -1;
    int32_t m_nStartMarker = 1;
    int32_t m_nEndMarker = 1;
    int32_t m_nStartMarkerWidth = 8;
    int32_t m_nStartMarkerLength = 4;
    int32_t m_nEndMarkerWidth = 8;
    int32_t m_nEndMarkerLength = 4;
    CPoint m_aRoute[kMaxRoutePoints];
    int32_t m_nRoutePoints = 0;
    // The identifiers (`m_strId`) of the attached objects, empty for a free end.
    CString m_strStartObjectId;
    CString m_strEndObjectId;
    CString m_strLabel;
    BOOL m_bLabelItalic = FALSE;
    BOOL m_bLabelBold = FALSE;
    BOOL m_bLabelUnderline = FALSE;
    int32_t m_nLabelUnderlineKind = 1;
    BOOL m_bLabelGrabbed = FALSE;
    int32_t m_nLabelReserved = 0;
    CString m_strFontFace;
    int32_t m_nFontSize = 11;
    COLORREF m_clrText = 0;
    float m_fLabelAngle = 0.0f;
    CRect m_rcLabel;
    // Set when the user has typed the label: a measuring connector then keeps it instead of
    // writing its length over it. Not stored; the reader works it out from the label.
    BOOL m_bUserLabel = FALSE;

    // Not stored as such: the bounds of the attached objects the file gave, until the reader
    // has looked the objects up on the page.
    CRect m_rcStoredStart;
    CRect m_rcStoredEnd;

private:
    // What the end placement depends on, as the last paint left it.
    struct PlacedEnds {
        bool bValid = false;
        int32_t nType = 0;
        int32_t nSourceShape = 0;
        int32_t nRoutePoints = 0;
        CPoint aRoute[kMaxRoutePoints];
        CString strStartId;
        CString strEndId;
        CRect rcStart;
        CRect rcEnd;
        int32_t nStartKindWord = 0;
        bool operator==(const PlacedEnds&) const = default;
    };
    PlacedEnds CurrentEnds(const CDiagramObject* start, const CDiagramObject* end) const;
    // The end object was moved by something else since this connector last placed it.
    bool EndMovedSincePlaced(const CDiagramObject& end) const;
    // The four-point elbow of the elbow flows from p0 to p1, the bends halving the longer leg.
    void RouteFlowElbow(CPoint p0, CPoint p1);
    PlacedEnds m_placed;

    // The route count within 0..10, whatever was stored.
    int32_t RouteCount() const;
    CPoint& Last() { return m_aRoute[RouteCount() > 0 ? RouteCount() - 1 : 0]; }
    CPoint& BeforeLast() { return m_aRoute[RouteCount() > 1 ? RouteCount() - 2 : 0]; }
    // The default end markers of the type (and source shape) that BuildRoute sets.
    void SetDefaultMarkers();
    void SetOrmMarkers();
    void FacingSides(bool bOneUnitDiagonalIsNone);
    // The one-bend form `type` from the top or bottom of S when E lies above or below it and
    // apart from it sideways; otherwise nothing changes.
    void SwitchToOneBendApart(int32_t type, const CRect& s, const CRect& e);
    void DragMultiSegment(int32_t c, int32_t dx, int32_t dy);
};
