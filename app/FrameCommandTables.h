#pragma once
// The frame's routing tables as data: the commands it hands to the current page view under
// the same or another identifier, and the test that enables each command it has an update
// entry for. The first row for an identifier wins.
#include "platform/mfc/WinTypes.h"

#include <QString>

#include <optional>
#include <span>

class CZeltoView;

std::span<const UINT> FrameForwardSameIds();

struct FrameForwardAs {
    UINT command;
    UINT sentAs;
};
std::span<const FrameForwardAs> FrameForwardOther();
// The commands the frame takes and does nothing with: the page view carries out those of
// them it has a handler for when it is the active view.
std::span<const UINT> FrameEmptyHandlerIds();

// The identifier the page view receives for a forwarded command; nothing when `id` is not
// forwarded.
std::optional<UINT> FrameForwardedAs(UINT id);

// The tests on the current page that enable (or check) a command.
enum class EnableTest : uint8_t {
    Always,
    TextOrShape,
    Table,
    BitmapImage,  // an image with a loaded bitmap picture
    Calendar,
    Text,
    MoreThanOneSelected,
    Chart,
    ExactlyOneSelected,
    CanApplyShadow,
    ShapeCurveSymbolTextArt,
    Curve,
    Connector,
    Shape,
    ShapeOrCurve,
    CurrentExists,
    AnySelected,
    ShapeCurveSymbol,
    Rotatable,  // image, text, shape, curve, symbol or text art
    CurrentNotImage,
    CanApplyGradientFill,
    ShapeOrCurveAndMoreThanOneSelected,
    ImageAreaSelection,
    CanCropImage,  // an area marked over a current bitmap picture
    Image,
    ConnectorOrTable,
    CanApplyTextureFill,
    CanApplyPatternFill,
    TextOrTextArt,
    FilledShapeCurveSymbolTextArt,
    IsLineConnectorOrNodeSelected,
    ShapeOrCurveAndTwoSelected,
    OpenablePath,    // a current object that is not a wide plain curve
    DeletablePoint,  // a curve with a selected node or a connector bend that can go
    CurveNodeOfCurve,      // a curve in node editing with a selected point or segment
    BezierCurve,           // a curve of curve kind 5
    BezierCurveNode,       // the same in node editing with a selected point
    HasSelectedCurveNode,
    NoCurrentOrPlainText,
    ShadowDialogTarget,
    TransparencyTarget,
    CanConvertToCurve,
    Symbol,
    CanWeldCurves,
    TextShapeOrTextArt,
    GroupMember,
    ChartableTable,
    PageHasObjects,
    CurveOrConnector,
    CheckWhenOutlined,    // check mark only; enabling left to the default
    FilledCheckFillMode,  // enabled when filled, checked when the fill mode is not 0
    ShapeCurveTextArtAndTwoSelected,
    ClipsByPartner,
    CanTwirl,
    ShapeCurveOrTextArt,
    HasShapeOrCurveObjects,
    CurrentOrSelection,
    ClipboardHasPicture,  // the system clipboard offers a bitmap or an enhanced metafile
    CanPaste,             // the object clipboard holds objects, or the system one a picture or text
    FormCellUnderEdit,    // a table current with one of its cells open in this page's in-place editor
};

// The prompt of a command as a whole (status text, then a line break and the tooltip where it
// has one), or null when it has none.
const char* FrameCommandPrompt(UINT id);
// The part of the prompt the status bar shows while the command is highlighted; empty when
// it has none.
QString FrameCommandStatusText(UINT id);

struct FrameEnableRule {
    UINT id;
    EnableTest test;
};
std::span<const FrameEnableRule> FrameEnableRules();
const FrameEnableRule* FindFrameEnableRule(UINT id);

// What a test decides on `page` (null: no page): the enable state, unless the test leaves
// enabling to the default, and a check mark where the test sets one (-1 none).
struct EnableResult {
    std::optional<bool> enable;
    int check = -1;
};
EnableResult EvaluateEnableTest(EnableTest test, const CZeltoView* page);
