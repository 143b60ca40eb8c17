/*
 * Answers questions about a frame command from constant tables: under which identifier it is sent
 * on, whether it is enabled or checked, and which prompt it shows. A rule found with
 * FindFrameEnableRule supplies the test for EvaluateEnableTest, which settles the tests that set a
 * check mark or need no page and leaves the rest to Decide. The prompt lookup falls back on the
 * forwarding table, while the enable lookup does not. The tables never change at run time; the
 * enable answers follow the page, the in-place editor and the clipboards as they stand at the
 * call.
 */
#include "app/FrameCommandTables.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "document/CZeltoDoc.h"
#include "platform/mfc/Clipboard.h"
#include "resources/CommandIds.h"
#include "text/CInplaceEditor.h"
#include "view/CZeltoView.h"
#include "view/CommandTests.h"

#include <initializer_list>

namespace {
using T = EnableTest;

// The commands forwarded under their own identifier, those forwarded as another, and the
// enabling test of every command with an update entry, in the order of the frame's map.

constexpr UINT kForwardSameIds[] = {
    IDC_ALIGNHCENTER,
    IDC_ALIGNVCENTER,
    IDC_PAGESETUP,
    96,  // Save As
    ID_SAVE_POST,
    ID_NEW_POST,
    ID_OPEN_POST,
    IDC_SPELLINGCHECK,
    IDC_PDF,
    108,  // Trim
    IDC_GROUPOBJECTS,
    IDC_UNGROUPOBJECTS,
    IDC_CUTOFFSEGMENT,
    IDC_ALIGNCENTER,
    142,  // Crop Objects
    143,  // Roughen Brush
    199,  // Left and Hyphenation
    263,  // Transparency
    265,  // Blur
    266,  // Beveled
    267,  // Torn Edge
    IDC_MORESATURATION,
    IDC_LESSSATURATION,
    270,  // Circle Fade
    271,  // Sofen Effect
    IDC_SAMEWIDTH,
    IDC_SAMEHEIGHT,
    290,  // Flood Fill
    IDC_TABLECOLORSELECTION,
    IDC_TABLEDATAINPUT,
    IDC_TABLE_LINESTYLE,
    IDC_TABLE_EDITTABLEFONT,
    IDC_CHART_CHARTCOLOR,
    IDC_CHART_CHARTTYPE,
    IDC_CHART_DATAEDIT,
    328,  // Arrowed Line
    IDC_IMAGECOLORBALANCE,
    515,
    516,  // Paragraph Indent
    IDC_PARAGRAPHSPACEINCREASE,
    IDC_PARAGRAPHINDENT,
    IDC_PARAGRAPHSPACEDECREASE,
    567,  // Add Perspective
    568,  // Emboss
    569,  // Add noise
    IDC_HJUSTIFY,
    576,  // Number bullet
    577,  // Bullet
    IDC_FONTBOLD,
    IDC_FONTITALIC,
    IDC_FONTUNDERLINE,
    IDC_TEXTALIGNLEFT,
    IDC_TEXTALIGNRIGHT,
    IDC_TEXTALIGNCENTER,
    IDC_TEXTALIGNJUSTIFY,
    714,  // Vertical
    718,  // Arc Clockwise
    719,  // Semi-Circle Clockwise
    IDC_LOCKOBJECT,
    IDC_UNLOCKOBJECT,
    724,
    725,
    727,  // Circle
    728,  // No Wrap
    IDC_DRAWCHARACTER,
    748,  // Remove red eye
    IDC_GRAYSCALE,
    768,  // Get Style
    769,  // Apply Style
    784,  // Increase line spacing
    IDC_ROTATELEFT,
    IDC_ROTATERIGHT,
    925,  // Rectangle selection
    IDC_SAVEIMAGE,
    IDC_ZOOMIN,
    IDC_ZOOMORG,
    IDC_ZOOMOUT,
    IDC_TEXT,
    IDC_BRINGTOFRONT,
    IDC_SETTOBACK,
    IDC_ALIGNBOTTOM,
    IDC_ALIGNTOP,
    IDC_ALIGNLEFT,
    IDC_ALIGNRIGHT,
    944,
    945,
    IDC_IMAGE_DARKEN,
    IDC_IMAGE_LIGHTEN,
    IDC_IMAGE_LESSCONTRAST,
    IDC_IMAGE_MORECONTRAST,
    950,  // Freehand selection
    952,
    IDC_DESELECTION,
    IDC_ROTATEANGLE,
    956,  // Crop
    IDC_FLIPOBJECT,
    IDC_SKEWIMAGE,
    IDC_RESIZEIMAGE,
    IDC_IMAGEBORDER,
    IDC_BRINGONESTEPFRONT,
    IDC_SENDONESTEPBACK,
    IDC_ADDSHADOW,
    IDC_INELLIPSESHAPE,
    IDC_INROUNDRECTANGLE,
    IDC_WRAPTEXTAROUNDIMAGE1,
    IDC_WRAPTEXTAROUNDIMAGE2,
    IDC_WRAPTEXTAROUNDIMAGE3,
    IDC_WRAPTEXTAROUNDIMAGE4,
    IDC_WRAPTEXTAROUNDIMAGE5,
    1815,  // Increase first letter sinking rows
    1816,  // Semi-Circle AntiClockwise
    2899,  // Symbol Character
    32858,  // Rename selected photo file
    IDC_IMAGEFRAME,
    IDC_TABLE_SELECTTABLE,
    IDC_TABLE_ALIGNMENT,
    IDC_CHART_CHARTLINESTYLE,
    IDC_TABLE_EDITCOLUMNWIDTH,
    IDC_NOTFILL,
    32986,  // Glow Shadow
    32996,
    32997,
    33001,  // Copy Image to Clipboard
    33005,  // Paste Image from Clipboard
    33016,
    IDC_ONEANDHALFLS,
    IDC_TWOTIMESLS,
    IDC_TWOANDHALFLS,
    IDC_TRITIMESLS,
    IDC_ORIGINALLS,
    IDC_TABLE_INSERTROW,
    IDC_TABLE_ADDCOLUMN,
    IDC_TABLE_ROWHEIGHT,
    IDC_TABLE_DELETEROW,
    IDC_TABLE_DELETECOLUMN,
    IDC_CHARTFONT,
    33109,  // Font
    33110,  // Rectangle
    33111,  // Round Rectangle
    33114,  // Transparent
    33129,  // January
    33130,  // Februrary
    33131,  // March
    33132,  // April
    33133,  // May
    33134,  // June
    33135,  // July
    33136,  // August
    33137,  // September
    33138,  // October
    33139,  // November
    33140,  // December
    33141,  // Change Year to Next
    33210,  // Select All
    IDC_CONVERTTOSHAPE,
    33216,
    33219,
    33220,
    33249,  // Align top
    33250,  // Align middle
    33251,
    33274,
    33281,  // Public holidays
    IDC_REVERSEARROWHEAD,
    IDC_EDITCURVEPOINTS,
    IDC_ADDCURVEPOINT,
    IDC_DELETECURVEPOINT,
    IDC_OPENCURVEPATH,
    IDC_CLOSECURVEPATH,
    IDC_EDITARROWSTYLE,
    IDC_APPLYARROWHEAD,
    IDC_DELETEARROWHEAD,
    33357,  // Text in Bold
    33358,  // Text in Italic
    33359,  // Text in Bold&&Italic
    33360,  // Text in Color Red
    33361,  // Fill with Color
    33362,  // Remove Highlight
    IDC_TABLE_IMPORT,
    33366,  // Export
    IDC_TABLE_SPLITCELL,
    IDC_TABLE_MERGECELLS,
    ID_FIRSTLETTERSINK_SINK2ROWS,
    ID_FIRSTLETTERSINK_SINK3ROWS,
    ID_FIRSTLETTERSINK_SINK4ROWS,
    ID_FIRSTLETTERSINK_SINK5ROWS,
    ID_FIRSTLETTERSINK_SINK1ROWS,
    ID_FIRSTLETTERSINK_NOSINK,
    33397,  // Convert to HTML Format
    IDC_PRESETFILL,
    33425,  // Font Name
    33445,  // Decrease line spacing
    33478,  // Arc AntiClockwise
    33508,
    33509,
    33510,
    33511,
    33512,  // Outline color
    ID_COMBINEAS_INTERSECTION,
    ID_COMBINEAS_ADD,
    ID_COMBINEAS_EXCLUDE,
    ID_COMBINEAS_RELEASE,
    ID_COMBINEAS_REPLACE,
    33525,
    ID_COMBINEAS_SUBTRACT,
    IDC_TABLE_TITLESHAPE1,
    IDC_TABLE_TITLESHAPE2,
    IDC_TABLE_TITLESHAPE3,
    33547,  // Language
    IDC_CHART_OPTIONS,
    IDC_CHART_EDITLABEL,
    33555,  // Style
    IDC_CROSSSPACING,
    IDC_DOWNSPACING,
    ID_PARAGRAPH_FIRSTLETTERBOLD,
    ID_FIRSTLETTER_INCREASESIZE,
    ID_FIRSTLETTER_DECREASESIZE,
    ID_FIRSTLETTER_MOVEUP,
    ID_FIRSTLETTER_MOVEDOWN,
    ID_FIRSTLETTER_MOVELEFT,
    ID_FIRSTLETTER_MOVERIGHT,
    ID_FIRSTLETTER_INCREASEGAP,
    ID_FIRSTLETTER_DECREASEGAP,
    ID_PARAGRAPH_FIRSTLETTERCOLOR,
    33659,  // Save as Symbol
    33663,
    IDC_CHART_POSITION,
    IDC_MAKECORNERMOVE,
    IDC_MAKESTRAIGHTLINE,
    33688,
    33689,
    33701,  // Convert to Curve Object
    33708,  // Breakup Symbol into Curve Objects
    IDC_REVERSECURVEPATH,
    33716,  // Break Path
    33718,  // Make Node Smoothy
    IDC_CURVESYMTRYPOINT,
    33736,  // Evelop: Arc Edge
    33737,
    33739,  // Envelop: Free Move
    33740,  // Blend
    IDC_SPLITCURVEOBJECT,
    IDC_COMBINEOBJECT,
    IDC_CLIPIMAGE,
    33791,  // Envelop: Straight Line
    IDC_ACTIVEFILL,
    33820,  // Convert Outline to Shape
    33829,  // Bristle
    33830,  // Artistic
    33831,  // Scatter
    33859,  // Suppress Auto Dimension
    IDC_INSERTIMAGE,
    33913,  // Size
    IDC_SENDTOLAYERBOTTOM,
    IDC_BRINGTOLAYERFRONT,
    33940,  // Label Font Name
    33941,  // Label Font Size
    33950,  // Decrease first letter sinking rows
    IDC_BARCODE,
    IDC_TABLE_CREATECHART,
    34005,  // Grid
    34140,
    ID_EDIT_UNDO,
    ID_EDIT_REDO,
};

// Each row maps a received command to the identifier sent in its place, so 57601 goes out as 99.
// The translation is a single step: FrameForwardedAs returns the second number without looking it
// up again, so a target must be the final identifier and not the first column of another row.
constexpr FrameForwardAs kForwardOtherRows[] = {
    {4795, 930},  // 4795
    {936, 290},  // 936 ("Fill Object")
    {IDC_PATTERNFILL, 781},  // `IDC_PATTERNFILL` 1008
    {IDC_TEXTUREFILL, 782},  // `IDC_TEXTUREFILL` 32980
    {IDC_TABLE_INSERTCOL, 33075},  // `IDC_TABLE_INSERTCOL` 33071
    {IDC_STYLEBRUSH, 768},  // `IDC_STYLEBRUSH` 34353
    {IDC_REMOVESHADOW, 32983},  // `IDC_REMOVESHADOW` 34471
    {IDC_TABLE_APPENDROW, 33072},  // `IDC_TABLE_APPENDROW` 34520
    {IDC_ANNOTATEGIF, 33963},  // `IDC_ANNOTATEGIF` 34573
    {IDC_REMOVEOBJECTBORDER, 33424},  // `IDC_REMOVEOBJECTBORDER` 34626
    {57601, 99},  // 57601 (Open)
    {57603, 97},  // 57603 (Save)
    {ID_FILE_SAVE_AS, 96},  // `ID_FILE_SAVE_AS` 57604
    {ID_EDIT_COPY, 32996},  // `ID_EDIT_COPY` 57634
    {ID_EDIT_CUT, 952},  // `ID_EDIT_CUT` 57635
    {ID_EDIT_PASTE, 32997},  // `ID_EDIT_PASTE` 57637
};

// Pairs a command with the test that decides its state. Rows are keyed by the received identifier,
// not by the forwarded one: 936 is sent on as 290, yet 936 asks CurrentNotImage and 290 asks
// HasShapeOrCurveObjects. An identifier should stand here once, because the search stops at the
// first match. The tables need not cover the same commands: 57601 is forwarded but has no row
// here. A row with a new test also needs a case in Decide, or in EvaluateEnableTest if it sets a
// check mark.
constexpr FrameEnableRule kEnableRuleRows[] = {
    {714, T::TextOrShape},  // Vertical
    {IDC_WRAPTEXTAROUNDIMAGE1, T::TextOrShape},
    {IDC_WRAPTEXTAROUNDIMAGE2, T::TextOrShape},
    {IDC_WRAPTEXTAROUNDIMAGE3, T::TextOrShape},
    {IDC_WRAPTEXTAROUNDIMAGE4, T::TextOrShape},
    {IDC_WRAPTEXTAROUNDIMAGE5, T::TextOrShape},
    {IDC_PARAGRAPHINDENT, T::TextOrShape},
    {IDC_PARAGRAPHSPACEINCREASE, T::TextOrShape},
    {IDC_PARAGRAPHSPACEDECREASE, T::TextOrShape},
    {IDC_ORIGINALLS, T::TextOrShape},
    {IDC_ONEANDHALFLS, T::TextOrShape},
    {IDC_TWOTIMESLS, T::TextOrShape},
    {IDC_TWOANDHALFLS, T::TextOrShape},
    {IDC_TRITIMESLS, T::TextOrShape},
    {784, T::TextOrShape},  // Increase line spacing
    {33445, T::TextOrShape},  // Decrease line spacing
    {ID_FIRSTLETTERSINK_NOSINK, T::TextOrShape},
    {ID_FIRSTLETTERSINK_SINK1ROWS, T::TextOrShape},
    {ID_FIRSTLETTERSINK_SINK2ROWS, T::TextOrShape},
    {ID_FIRSTLETTERSINK_SINK3ROWS, T::TextOrShape},
    {ID_FIRSTLETTERSINK_SINK4ROWS, T::TextOrShape},
    {ID_FIRSTLETTERSINK_SINK5ROWS, T::TextOrShape},
    {ID_FIRSTLETTER_MOVEUP, T::TextOrShape},
    {ID_FIRSTLETTER_MOVEDOWN, T::TextOrShape},
    {ID_FIRSTLETTER_MOVELEFT, T::TextOrShape},
    {ID_FIRSTLETTER_MOVERIGHT, T::TextOrShape},
    {ID_FIRSTLETTER_INCREASEGAP, T::TextOrShape},
    {ID_FIRSTLETTER_DECREASEGAP, T::TextOrShape},
    {ID_FIRSTLETTER_INCREASESIZE, T::TextOrShape},
    {ID_FIRSTLETTER_DECREASESIZE, T::TextOrShape},
    {ID_PARAGRAPH_FIRSTLETTERBOLD, T::TextOrShape},
    {ID_PARAGRAPH_FIRSTLETTERCOLOR, T::TextOrShape},
    {516, T::TextOrShape},  // Paragraph Indent
    {199, T::TextOrShape},  // Left and Hyphenation
    {IDC_CELLAPPEARANCE, T::Table},
    {ID_CELLFONTCOLOR, T::FormCellUnderEdit},
    {IDC_FORMTABLECELLFILLED, T::FormCellUnderEdit},
    {ID_INSERTSYMBOL, T::FormCellUnderEdit},
    {IDC_APPLYARROWHEAD, T::Table},
    {IDC_TABLECOLORSELECTION, T::Table},
    {IDC_TABLEDATAINPUT, T::Table},
    {IDC_TABLE_SELECTTABLE, T::Table},
    {IDC_TABLE_LINESTYLE, T::Table},
    {IDC_TABLE_EDITTABLEFONT, T::Table},
    {IDC_TABLE_ALIGNMENT, T::Table},
    {IDC_TABLE_EDITCOLUMNWIDTH, T::Table},
    {IDC_TABLE_INSERTROW, T::Table},
    {IDC_TABLE_APPENDROW, T::Table},
    {IDC_TABLE_INSERTCOL, T::Table},
    {IDC_TABLE_ADDCOLUMN, T::Table},
    {IDC_TABLE_ROWHEIGHT, T::Table},
    {IDC_TABLE_MERGECELLS, T::Table},
    {IDC_TABLE_SPLITCELL, T::Table},
    {IDC_TABLE_DELETEROW, T::Table},
    {IDC_TABLE_DELETECOLUMN, T::Table},
    {IDC_TABLE_TITLESHAPE1, T::Table},
    {IDC_TABLE_TITLESHAPE2, T::Table},
    {IDC_TABLE_TITLESHAPE3, T::Table},
    {33366, T::Table},  // Export
    {33357, T::Table},  // Text in Bold
    {33358, T::Table},  // Text in Italic
    {33359, T::Table},  // Text in Bold&&Italic
    {33360, T::Table},  // Text in Color Red
    {33361, T::Table},  // Fill with Color
    {33362, T::Table},  // Remove Highlight
    {IDC_SKEWIMAGE, T::BitmapImage},
    {IDC_RESIZEIMAGE, T::BitmapImage},
    {IDC_IMAGEBORDER, T::BitmapImage},
    {IDC_IMAGE_DARKEN, T::BitmapImage},
    {IDC_IMAGE_LIGHTEN, T::BitmapImage},
    {IDC_IMAGE_MORECONTRAST, T::BitmapImage},
    {IDC_IMAGE_LESSCONTRAST, T::BitmapImage},
    {IDC_MORESATURATION, T::BitmapImage},
    {IDC_LESSSATURATION, T::BitmapImage},
    {265, T::BitmapImage},  // Blur
    {271, T::BitmapImage},  // Sofen Effect
    {568, T::BitmapImage},  // Emboss
    {569, T::BitmapImage},  // Add noise
    {IDC_ADDSHADOW, T::BitmapImage},
    {IDC_IMAGEFRAME, T::BitmapImage},
    {IDC_INELLIPSESHAPE, T::BitmapImage},
    {IDC_INROUNDRECTANGLE, T::BitmapImage},
    {270, T::BitmapImage},  // Circle Fade
    {266, T::BitmapImage},  // Beveled
    {267, T::BitmapImage},  // Torn Edge
    {IDC_GRAYSCALE, T::BitmapImage},
    {748, T::BitmapImage},  // Remove red eye
    {33110, T::Calendar},  // Rectangle
    {33111, T::Calendar},  // Round Rectangle
    {33114, T::Calendar},  // Transparent
    {34005, T::Calendar},  // Grid
    {33109, T::Calendar},  // Font
    {33141, T::Calendar},  // Change Year to Next
    {33547, T::Calendar},  // Language
    {33555, T::Calendar},  // Style
    {33281, T::Calendar},  // Public holidays
    {33129, T::Calendar},  // January
    {33130, T::Calendar},  // Februrary
    {33131, T::Calendar},  // March
    {33132, T::Calendar},  // April
    {33133, T::Calendar},  // May
    {33134, T::Calendar},  // June
    {33135, T::Calendar},  // July
    {33136, T::Calendar},  // August
    {33137, T::Calendar},  // September
    {33138, T::Calendar},  // October
    {33139, T::Calendar},  // November
    {33140, T::Calendar},  // December
    {33397, T::Text},  // Convert to HTML Format
    {IDC_TEXTALIGNJUSTIFY, T::Text},
    // The three align a text art too, which offers them on its own menu.
    {33249, T::TextOrTextArt},  // Align top
    {33250, T::TextOrTextArt},  // Align middle
    {33251, T::TextOrTextArt},
    {718, T::Text},  // Arc Clockwise
    {33478, T::Text},  // Arc AntiClockwise
    {727, T::Text},  // Circle
    {719, T::Text},  // Semi-Circle Clockwise
    {1816, T::Text},  // Semi-Circle AntiClockwise
    {728, T::Text},  // No Wrap
    {1815, T::Text},  // Increase first letter sinking rows
    {33950, T::Text},  // Decrease first letter sinking rows
    {IDC_GROUPOBJECTS, T::MoreThanOneSelected},
    {IDC_ALIGNBOTTOM, T::MoreThanOneSelected},
    {IDC_ALIGNTOP, T::MoreThanOneSelected},
    {IDC_ALIGNLEFT, T::MoreThanOneSelected},
    {IDC_ALIGNRIGHT, T::MoreThanOneSelected},
    {IDC_ALIGNVCENTER, T::MoreThanOneSelected},
    {IDC_ALIGNHCENTER, T::MoreThanOneSelected},
    {IDC_ALIGNCENTER, T::MoreThanOneSelected},
    {IDC_SAMEWIDTH, T::MoreThanOneSelected},
    {IDC_SAMEHEIGHT, T::MoreThanOneSelected},
    {IDC_CROSSSPACING, T::MoreThanOneSelected},
    {IDC_DOWNSPACING, T::MoreThanOneSelected},
    {IDC_CHART_CHARTCOLOR, T::Chart},
    {IDC_CHART_CHARTTYPE, T::Chart},
    {IDC_CHART_DATAEDIT, T::Chart},
    {IDC_CHARTFONT, T::Chart},
    {IDC_CHART_CHARTLINESTYLE, T::Chart},
    {IDC_CHART_POSITION, T::Chart},
    {IDC_CHART_OPTIONS, T::Chart},
    {IDC_CHART_EDITLABEL, T::Chart},
    {IDC_BRINGTOLAYERFRONT, T::ExactlyOneSelected},
    {IDC_SENDTOLAYERBOTTOM, T::ExactlyOneSelected},
    {IDC_BRINGTOFRONT, T::ExactlyOneSelected},
    {IDC_SETTOBACK, T::ExactlyOneSelected},
    {IDC_BRINGONESTEPFRONT, T::ExactlyOneSelected},
    {IDC_SENDONESTEPBACK, T::ExactlyOneSelected},
    {IDC_DRAWSOFTSHADOW, T::CanApplyShadow},
    {32986, T::CanApplyShadow},  // Glow Shadow
    {33225, T::CanApplyShadow},  // Inner Shadow
    {IDC_DRAWCASTSHADOW, T::CanApplyShadow},
    {33508, T::ShapeCurveSymbolTextArt},
    {33509, T::ShapeCurveSymbolTextArt},
    {33512, T::ShapeCurveSymbolTextArt},  // Outline color
    {33510, T::ShapeCurveSymbolTextArt},
    {33511, T::ShapeCurveSymbolTextArt},
    {ID_COMBINEAS_REPLACE, T::ShapeCurveSymbolTextArt},
    {33830, T::Curve},  // Artistic
    {33829, T::Curve},  // Bristle
    {33831, T::Curve},  // Scatter
    {IDC_CLOSECURVEPATH, T::Curve},
    {IDC_REVERSECURVEPATH, T::Curve},
    {33940, T::Connector},  // Label Font Name
    {33941, T::Connector},  // Label Font Size
    {33688, T::Connector},
    {33689, T::Connector},
    {33859, T::Connector},  // Suppress Auto Dimension
    {33791, T::Shape},  // Envelop: Straight Line
    {33736, T::Shape},  // Evelop: Arc Edge
    {33737, T::Shape},
    {33739, T::Shape},  // Envelop: Free Move
    {33274, T::Shape},
    {IDC_SPLITCURVEOBJECT, T::ShapeOrCurve},
    {IDC_CUTOFFSEGMENT, T::ShapeOrCurve},
    {125, T::ShapeOrCurve},  // Smooth Corner
    {33820, T::ShapeOrCurve},  // Convert Outline to Shape
    {IDC_EDITCURVEPOINTS, T::ShapeOrCurve},
    {567, T::CurrentExists},  // Add Perspective
    {33016, T::CurrentExists},
    {768, T::CurrentExists},  // Get Style
    {769, T::CurrentExists},  // Apply Style
    {32996, T::AnySelected},
    {952, T::AnySelected},
    {IDC_LOCKOBJECT, T::AnySelected},
    {IDC_UNLOCKOBJECT, T::AnySelected},
    {33659, T::ShapeOrCurve},  // Save as Symbol
    {33814, T::ShapeOrCurve},  // 3D Revolve
    {33730, T::ShapeOrCurve},  // Push or Pull
    {33732, T::ShapeOrCurve},  // Zipper or Wave
    {33789, T::ShapeCurveSymbol},  // Rectanglar Pattern
    {33810, T::ShapeCurveSymbol},  // Spiral Pattern
    {127, T::ShapeCurveSymbol},  // Circular Pattern
    {IDC_ROTATEANGLE, T::Rotatable},
    {IDC_MIRROROBJECT, T::Rotatable},
    {IDC_FLIPOBJECT, T::Rotatable},
    {IDC_3DEXTRUDE, T::ShapeCurveSymbolTextArt},
    {936, T::CurrentNotImage},  // Fill Object
    {IDC_NOTFILL, T::CurrentNotImage},
    {IDC_CUSTOMGRADIENTFILL, T::CanApplyGradientFill},
    {IDC_PRESETFILL, T::CanApplyGradientFill},
    {IDC_COMBINEOBJECT, T::ShapeOrCurveAndMoreThanOneSelected},
    {ID_COMBINEAS_ADD, T::ShapeOrCurveAndMoreThanOneSelected},
    {ID_COMBINEAS_INTERSECTION, T::ShapeOrCurveAndMoreThanOneSelected},
    {956, T::CanCropImage},  // Crop
    {108, T::ImageAreaSelection},  // Trim
    {944, T::Image},
    {945, T::Image},
    {IDC_REVERSEARROWHEAD, T::ConnectorOrTable},
    {IDC_DELETEARROWHEAD, T::ConnectorOrTable},
    {IDC_TEXTUREFILL, T::CanApplyTextureFill},
    {IDC_PATTERNFILL, T::CanApplyPatternFill},
    {33913, T::TextOrTextArt},  // Size
    {IDC_TEXTALIGNLEFT, T::TextOrTextArt},
    {264, T::FilledShapeCurveSymbolTextArt},  // Color Balance and Transparency
    {IDC_STYLEBRUSH, T::FilledShapeCurveSymbolTextArt},
    {33220, T::IsLineConnectorOrNodeSelected},
    {33219, T::IsLineConnectorOrNodeSelected},
    {ID_COMBINEAS_SUBTRACT, T::ShapeOrCurveAndTwoSelected},
    {ID_COMBINEAS_EXCLUDE, T::ShapeOrCurveAndTwoSelected},
    {IDC_OPENCURVEPATH, T::OpenablePath},
    {IDC_DELETECURVEPOINT, T::DeletablePoint},
    {IDC_ADDCURVEPOINT, T::CurveNodeOfCurve},
    {33716, T::HasSelectedCurveNode},  // Break Path
    {IDC_MAKECORNERMOVE, T::BezierCurve},
    {IDC_MAKESTRAIGHTLINE, T::BezierCurveNode},
    {33718, T::BezierCurveNode},  // Make Node Smoothy
    {IDC_CURVESYMTRYPOINT, T::BezierCurveNode},
    {143, T::Always},  // Roughen Brush
    {33216, T::NoCurrentOrPlainText},
    {IDC_IMAGECOLORBALANCE, T::BitmapImage},
    {722, T::ShadowDialogTarget},  // Shadow
    {263, T::TransparencyTarget},  // Transparency
    {33701, T::CanConvertToCurve},  // Convert to Curve Object
    {33708, T::Symbol},  // Breakup Symbol into Curve Objects
    {IDC_CONVERTTOSHAPE, T::CanWeldCurves},
    {33425, T::TextShapeOrTextArt},  // Font Name
    {IDC_UNGROUPOBJECTS, T::GroupMember},
    {IDC_TABLE_CREATECHART, T::ChartableTable},
    {33005, T::ClipboardHasPicture},  // Paste Image from Clipboard
    {32997, T::CanPaste},
    {33210, T::PageHasObjects},  // Select All
    {IDC_PARAMETERS, T::Always},
    {IDC_EDITARROWSTYLE, T::CurveOrConnector},
    {IDC_REMOVEOBJECTBORDER, T::CheckWhenOutlined},
    {33663, T::FilledCheckFillMode},
    {33525, T::ShapeCurveTextArtAndTwoSelected},
    {ID_COMBINEAS_RELEASE, T::ClipsByPartner},
    {33731, T::CanTwirl},  // Twirl
    {33740, T::ShapeCurveOrTextArt},  // Blend
    {IDC_CLIPIMAGE, T::ShapeCurveSymbolTextArt},
    {IDC_ACTIVEFILL, T::ShapeCurveSymbolTextArt},
    {290, T::HasShapeOrCurveObjects},  // Flood Fill
    {IDC_LAYERMANAGER, T::Always},
    {ID_FILE_PRINT, T::Always},
    {57609, T::Always},  // Print Preview
    {IDC_FLOWCHART, T::Always},
    {IDC_SDLDIAGRAM, T::Always},
    {IDC_ORGANIZATION, T::Always},
    {IDC_DATAFLOW, T::Always},
    {IDC_SPELLINGCHECK, T::Always},
    {ID_NEW_POST, T::Always},
    {ID_OPEN_POST, T::Always},
    {ID_SAVE_POST, T::Always},
    {96, T::Always},  // Save As
    {ID_FILE_SAVE_AS, T::Always},
    {33994, T::Always},  // Drawing
    {IDC_PDF, T::Always},
    {293, T::Always},  // Icons
    {IDC_CREATETABLE, T::Always},
    {IDC_3DFANCY, T::Always},
    {IDC_SIXSIGMA, T::Always},
    {731, T::Always},  // Extended Shapes
    {93, T::Always},  // Common Symbols
    {92, T::Always},  // Floor Plan
    {116, T::Always},  // Plant
    {IDC_BANNER, T::Always},
    {IDC_SHIELD, T::Always},
    {IDC_NETWORK, T::Always},
    {IDC_COMPUTER, T::Always},
    {IDC_ACCESSORY, T::Always},
    {IDC_CAUSEEFFECT, T::Always},
    {IDC_MINDMAP, T::Always},
    {IDC_EPC, T::Always},
    {IDC_TQM, T::Always},
    {IDC_FTA, T::Always},
    {IDC_AUDITDIAGRAM, T::Always},
    {IDC_VSM, T::Always},
    {IDC_DECISIONTREE, T::Always},
    {515, T::Always},
    {IDC_GANTTCHART, T::Always},
    {IDC_COLORTABLE, T::Always},
    {IDC_PAGESETUP, T::Always},
    {4795, T::Always},
    {IDC_MARKETINGCHART1, T::Always},
    {IDC_MARKETINGCHART2, T::Always},
    {IDC_MARKETINGCHART3, T::Always},
    {IDC_MARKETINGCHART4, T::Always},
    {IDC_MARKETINGCHART5, T::Always},
    {IDC_MARKETINGCHART6, T::Always},
    {IDC_MARKETINGCHART7, T::Always},
    {IDC_MARKETINGCHART8, T::Always},
    {IDC_SEARCH, T::Always},
    {IDC_CALLOUT, T::Always},
    {IDC_SWIRLSHAPE, T::Always},
    {142, T::Always},  // Crop Objects
    {IDC_BPMNALLINONE1, T::Always},
    {IDC_BPMNACTIVITY, T::Always},
    {IDC_BPMNEVENT, T::Always},
    {IDC_BPMNGATEWAY, T::Always},
    {IDC_BPMNCONNECTOR, T::Always},
    {IDC_BPMNOTHER, T::Always},
    {IDC_FPWALLWINDOW, T::Always},
    {IDC_FPFURNITURE, T::Always},
    {IDC_FPKITCHEN, T::Always},
    {IDC_FPOFFICELAYOUT, T::Always},
    {IDC_FPELECTRICAL, T::Always},
    {IDC_FPBUILDINGCORE, T::Always},
    {IDC_FPPLANTING, T::Always},
    {ID_EDIT_UNDO, T::Always},
    {ID_EDIT_REDO, T::Always},
    {IDC_ROTATELEFT, T::Always},
    {IDC_ROTATERIGHT, T::Always},
    {IDC_CALENDAR, T::Always},
    {IDC_SAVEIMAGE, T::Always},
    {IDC_TEXT, T::Always},
    {IDC_BARCODE, T::Always},
    {IDC_ANNOTATEGIF, T::Always},
    {IDC_DESELECTION, T::Always},
    {IDC_INSERTIMAGE, T::Always},
    {785, T::Always},
    {IDC_TEXTFILLSTYLE, T::Always},
    {IDC_TEXTWRAPSTYLE, T::Always},
    {IDC_TEXT3DSTYLE, T::Always},
    {IDC_3DDIRECTIONMAP, T::Always},
    {IDC_DIRECTIONMAP2, T::Always},
    {IDC_ASIACOUNTRY, T::Always},
    {IDC_AFRICA, T::Always},
    {IDC_EROUPCOUNTRY, T::Always},
    {IDC_NORTHAMERICA, T::Always},
    {2899, T::Always},  // Symbol Character
    {IDC_REMOVESHADOW, T::Always},
    {34461, T::Always},  // Engineering
    {IDC_CONNECTOR, T::Always},
    {IDC_DIMENSION, T::Always},
    {328, T::Always},  // Arrowed Line
    {IDC_DRAWCURVE, T::Always},
    {34140, T::Always},
    {330, T::Always},  // Brushes
    {725, T::Always},
    {724, T::Always},
    {IDC_RECTANGLE, T::Always},
    {IDC_BLOCKARROW, T::Always},
    {IDC_STAR, T::Always},
    {IDC_PLANT, T::Always},
    {IDC_SYMBOL, T::Always},
    {115, T::Always},  // Table
    {IDC_2DGEOMETRY, T::Always},
    {IDC_3DGEOMTRY, T::Always},
    {IDC_MATHCURVE, T::Always},
    {IDC_MATHSYMBOLS, T::Always},
    {IDC_GREEKALPHABET, T::Always},
    {IDC_CHEMICALFORMULA, T::Always},
    {IDC_CHEMICALLABEQUIPMENT, T::Always},
    {IDC_LABEQUIPMENT2, T::Always},
    {IDC_MOLECULEMODEL, T::Always},
    {IDC_MOLECULE3D, T::Always},
    {IDC_MECHANICS, T::Always},
    {IDC_OPTICS, T::Always},
    {IDC_MAGANETISM, T::Always},
    {IDC_ELECTRICCIRCUIT, T::Always},
    {34720, T::Always},
    {IDC_CHENERD, T::Always},
    {IDC_ENTITY, T::Always},
    {IDC_OBJECTRELATION, T::Always},
    {IDC_EXPRESS, T::Always},
    {IDC_MARTINERD, T::Always},
    {IDC_ORM, T::Always},
    {ID_STIMELINE, T::Always},
    {IDC_PERT, T::Always},
    {IDC_CHARTCOMMONSHAPE, T::Always},
    {IDC_CHARTCOMMONSHAPE2, T::Always},
    {772, T::Always},  // Chart
    {IDC_2DCHART, T::Always},
    {IDC_3DCHART, T::Always},
    {IDC_TABLE_IMPORT, T::Always},
    {IDC_UMLREQUIREMENT, T::Always},
    {IDC_UMLCLASS, T::Always},
    {IDC_UMLOBJECT, T::Always},
    {IDC_UMLCOMPONENT, T::Always},
    {IDC_UMLPROFILE, T::Always},
    {IDC_UMLDEPLOYMENT, T::Always},
    {IDC_UMLPACKAGE, T::Always},
    {IDC_UMLUSECASE, T::Always},
    {IDC_UMLACTIVITY, T::Always},
    {IDC_UMLSTATEMACHINE, T::Always},
    {IDC_UMLSEQUENCE, T::Always},
    {IDC_UMLCOLLABORATION, T::Always},
    {IDC_UMLCOMPOSITE, T::Always},
    {IDC_UMLINTERACTION, T::Always},
    {IDC_UMLTIMING, T::Always},
    {IDC_SYSMLPACKAGE, T::Always},
    {IDC_SYSMLUASECASE, T::Always},
    {IDC_SYSMLACTIVITY, T::Always},
    {IDC_SYSMLSTATEMACHINE, T::Always},
    {IDC_SYSMLSEQUENCE, T::Always},
    {IDC_SYSMLBLOCK, T::Always},
    {IDC_INTERNALBLOCK, T::Always},
    {IDC_SYSMLPARAMETIC, T::Always},
    {IDC_SYSMLREQUIREMENT, T::Always},
    {IDC_APPLEICON, T::Always},
    {IDC_ANDROIDICON, T::Always},
    {IDC_WINDOWSGUIICON, T::Always},
    {IDC_WEBPAGEICON, T::Always},
};

// The status-bar prompts: the text shown while a command is highlighted, then, after a line
// break, its tooltip where it has one of its own.
struct CommandPrompt {
    // Either the identifier as received or the one a command is forwarded as; FrameCommandPrompt
    // tries them in that order.
    UINT id;
    // A UTF-8 string literal, so the pointer stays valid for the whole run and nobody has to
    // release it.
    const char* text;
};
// An entry under a forwarded identifier also serves the commands sent on as it: IDC_PATTERNFILL
// has no entry and gets the text of 781, and IDC_TEXTUREFILL gets that of 782. Giving such a
// command an entry of its own would override the shared text.
constexpr CommandPrompt kCommandPrompts[] = {
    {IDC_EDITCURVEPOINTS, "Edit curve path by moving node and segment"},
    {IDC_ADDCURVEPOINT, "Add a node"},
    {IDC_DELETECURVEPOINT, "Delete a node"},
    {IDC_OPENCURVEPATH, "Open path"},
    {IDC_CLOSECURVEPATH, "Close path"},
    {IDC_MAKECORNERMOVE, "Make current node as a corner"},
    {IDC_MAKESTRAIGHTLINE, "Convert to straight line"},
    {IDC_REVERSECURVEPATH, "Reverse path"},
    {33716, "Break path at current node"},
    {33718, "Smooth path at current node"},
    {IDC_CURVESYMTRYPOINT, "Symmetrize current node"},
    {IDC_SPLITCURVEOBJECT, "Split selected drawing object into two pieces"},
    {IDC_CUTOFFSEGMENT, "Deleted curve current hit segment"},
    {143, "Apply roughen brush to current drawing object"},
    {33820, "Convert path to a shape"},
    {IDC_CONVERTTOSHAPE, "Weld open curves to form one curve object"},
    {33708, "Breakup symbol into curve object"},
    // Mesh fill.
    {ID_MESHFILL, "Convert the selected object to mesh object \nMesh Fill"},
    // Boolean shape operations, combining and clipping.
    {ID_COMBINEAS_INTERSECTION, "Intersect the selected two shapes"},
    {ID_COMBINEAS_ADD, "Unite the selected two shapes"},
    {ID_COMBINEAS_SUBTRACT, "Subtract the second shape from the first"},
    {ID_COMBINEAS_EXCLUDE, "Subtract the first shape from the second"},
    {IDC_COMBINEOBJECT, "Combine the selected two shapes"},
    {ID_COMBINEAS_REPLACE, "Clip the secode shape with the first shape"},
    {ID_COMBINEAS_RELEASE, "Release combined shapes"},
    // Fills.
    {IDC_ACTIVEFILL, "Dynamically fill selected drawing object"},
    {IDC_PRESETFILL, "Fill selected object with specified fill style"},
    {781, "Fill selected drawing object with specfied pattern"},
    {782, "Fill selected drawing object with specfied texture"},
    {290, "Create a curve object from an overlapping area"},
    // Other editing commands of the page.
    {142, "Set clip region on current page"},
    {IDC_CLIPIMAGE, "Apply selected drawing object to image"},
    {130, "Apply len to image"},
    {126, "Skew selected draw object"},
    {IDC_LAYERMANAGER, "Manage layers properties"},
    {IDC_EDITARROWSTYLE, "Edit arrowhead style of the selected connector(s)"},
    {33940, "Select font name for the selected connector"},
    {33941, "Select font size for the selected connector label"},
    // The picture's perspective, selection and colour-pick tools.
    {567, "Add perspective to seletced drawing object or image\nAdd Perspective"},
    {925, "Apply a rectangle selection to current image\nRectangle selection"},
    {950, "Apply freehand selection to current image\nFreehand selection"},
    {34080, "Apply an ellipse selection to current image\nEllipse selection"},
    {34087, "Pick color from image\nColor Pick"},
};

// A place in this list does not settle whether a command is enabled: 125 still follows
// ShapeOrCurve in the rule table, and 785 has the test Always. The list is only handed out through
// FrameEmptyHandlerIds; none of the lookups below reads it.
constexpr UINT kEmptyHandlerIds[] = {
    33882,
    3292,
    125,    // Smooth Corner
    264,    // Color Balance and Transparency
    33789,  // Rectanglar Pattern
    33810,  // Spiral Pattern
    127,    // Circular Pattern
    785,
    33225,  // Inner Shadow
    33814,  // 3D Revolve
    34461,  // Engineering
    330,    // Brushes
    33730,  // Push or Pull
    33731,  // Twirl
    33732,  // Zipper or Wave
    IDC_BRUSHWIDTH,
};

// Tells whether the object has one of the listed kinds. A null object never matches, and Decide
// relies on that: behind "KindIs(...) &&" the object may be dereferenced without another check.
// Across an || the guarantee is lost, so a branch there that reads the object starts with its own
// KindIs.
bool KindIs(const CDiagramObject* o, std::initializer_list<int32_t> kinds)
{
    if (!o)
        return false;
    for (int32_t k : kinds)
        if (o->m_nKind == k)
            return true;
    return false;
}

// Either format is enough. The system clipboard is asked at each call and nothing is cached, so
// the answer can change between two updates. It serves the test of the same name and is also one
// of the ways to meet CanPaste.
bool ClipboardHasPicture() { return IsClipboardFormatAvailable(CF_BITMAP) || IsClipboardFormatAvailable(CF_ENHMETAFILE); }

// Stricter than the Image test, which asks for the kind alone: the object must also hold a picture
// and have nImageType 1. An image object whose picture is missing therefore keeps 944 and 945
// enabled but greys Blur (265) and Emboss (568).
bool IsLoadedBitmap(const CDiagramObject* o)
{
    // The kind test also rules out null, which has to happen before the object is dereferenced for
    // its facts.
    if (!KindIs(o, {OBJ_IMAGE}))
        return false;
    const ObjectFacts facts = GetObjectFacts(*o);
    return facts.bHasPicture && facts.nImageType == 1;
}

// Evaluates a test against an existing page as a plain yes or no. Two inputs are kept apart: o is
// the page's current object, which can be null, and selected is the number of selected objects. A
// test may use one, both or neither, so a current object of the right kind says nothing about how
// many objects are selected.
bool Decide(EnableTest test, const CZeltoView& page)
{
    const CDiagramObject* o = page.m_pCurrent;
    const int selected = page.CountSelected();
    // The T:: prefix matters in the cases below, because several tests share their name with a
    // function that answers them: T::CanApplyShadow is the test, CanApplyShadow(page) the call.
    switch (test) {
    // EvaluateEnableTest answers this test itself, even without a page, so this case only matters
    // to a direct call.
    case T::Always: return true;
    // As in the other kind tests, only the current object counts. With a text as the current
    // object and an image selected as well, the result is still true.
    case T::TextOrShape: return KindIs(o, {OBJ_TEXT, OBJ_SHAPE});
    case T::Table: return KindIs(o, {OBJ_TABLE});
    case T::BitmapImage: return IsLoadedBitmap(o);
    case T::Calendar: return KindIs(o, {OBJ_CALENDAR});
    case T::Text: return KindIs(o, {OBJ_TEXT});
    // Goes by the count alone, without looking at kinds or at the current object: 2 selected
    // objects pass, 1 does not.
    case T::MoreThanOneSelected: return selected > 1;
    case T::Chart: return KindIs(o, {OBJ_CHART});
    // The order commands such as IDC_BRINGTOFRONT use this, so they go grey with nothing selected
    // and also with two objects selected.
    case T::ExactlyOneSelected: return selected == 1;
    case T::CanApplyShadow: return CanApplyShadow(page);
    case T::ShapeCurveSymbolTextArt: return KindIs(o, {OBJ_SHAPE, OBJ_CURVE, OBJ_SYMBOL, OBJ_TEXTART});
    case T::Curve: return KindIs(o, {OBJ_CURVE});
    case T::Connector: return KindIs(o, {OBJ_CONNECTOR});
    case T::Shape: return KindIs(o, {OBJ_SHAPE});
    case T::ShapeOrCurve: return KindIs(o, {OBJ_SHAPE, OBJ_CURVE});
    // Accepts any kind, but a selection without a current object does not meet it.
    case T::CurrentExists: return o != nullptr;
    // Needs a selection and no current object, so the count alone decides for 952 and 32996, the
    // identifiers that ID_EDIT_CUT and ID_EDIT_COPY are sent on as.
    case T::AnySelected: return selected > 0;
    case T::ShapeCurveSymbol: return KindIs(o, {OBJ_SHAPE, OBJ_CURVE, OBJ_SYMBOL});
    case T::Rotatable: return KindIs(o, {OBJ_IMAGE, OBJ_TEXT, OBJ_SHAPE, OBJ_CURVE, OBJ_SYMBOL, OBJ_TEXTART});
    // The null test is part of the rule: with no current object the answer is false, although
    // nothing is an image.
    case T::CurrentNotImage: return o && o->m_nKind != OBJ_IMAGE;
    case T::CanApplyGradientFill: return CanApplyGradientFill(page);
    // The kind is asked of the current object only; those of the other selected objects are not
    // tested here. Three or more selected objects pass as well as two.
    case T::ShapeOrCurveAndMoreThanOneSelected: return KindIs(o, {OBJ_SHAPE, OBJ_CURVE}) && selected > 1;
    // The page's flag decides alone; the current object and the selection count play no part.
    case T::ImageAreaSelection: return page.m_bImageSelect;
    case T::CanCropImage: return page.CanCropImage();
    case T::Image: return KindIs(o, {OBJ_IMAGE});
    case T::ConnectorOrTable: return KindIs(o, {OBJ_CONNECTOR, OBJ_TABLE});
    case T::CanApplyTextureFill: return CanApplyTextureFill(page);
    case T::CanApplyPatternFill: return CanApplyPatternFill(page);
    case T::TextOrTextArt: return KindIs(o, {OBJ_TEXT, OBJ_TEXTART});
    case T::FilledShapeCurveSymbolTextArt:
        // The fill flag is read only after KindIs has ruled out null. An unfilled shape fails
        // here, which greys IDC_STYLEBRUSH for it.
        return KindIs(o, {OBJ_SHAPE, OBJ_CURVE, OBJ_SYMBOL, OBJ_TEXTART}) && o->m_bFilled;
    case T::IsLineConnectorOrNodeSelected: return IsLineConnectorOrNodeSelected(page);
    // Two and no other number. With three objects selected and a shape current,
    // ID_COMBINEAS_SUBTRACT goes grey while ID_COMBINEAS_ADD, which asks for more than one, stays
    // available.
    case T::ShapeOrCurveAndTwoSelected: return KindIs(o, {OBJ_SHAPE, OBJ_CURVE}) && selected == 2;
    // Works by exclusion: a current object passes unless IsWidePlainCurve holds for the page. Its
    // kind is not tested on this line.
    case T::OpenablePath: return o && !IsWidePlainCurve(page);
    case T::DeletablePoint:
        // There are two separate ways to pass: a curve needs a selected node, and a connector
        // needs a bend that CanDeleteConnectorBend accepts. The kind comes first in each, so a
        // helper is asked only about the kind it belongs to.
        return (KindIs(o, {OBJ_CURVE}) && HasSelectedCurveNode(page)) ||
               (KindIs(o, {OBJ_CONNECTOR}) && CanDeleteConnectorBend(page));
    case T::CurveNodeOfCurve: return CanInsertCurveNode(page);
    // This test and the next ask the same helper and differ only in the flag. Exchanging FALSE and
    // TRUE would exchange the conditions of IDC_MAKECORNERMOVE and IDC_MAKESTRAIGHTLINE.
    case T::BezierCurve: return IsBezierCurve(page, FALSE);
    case T::BezierCurveNode: return IsBezierCurve(page, TRUE);
    case T::HasSelectedCurveNode: return HasSelectedCurveNode(page);
    // A missing current object passes here, unlike in the kind tests. If there is one, it must be
    // a text whose m_nFillType is 0; a shape with fill type 0 still fails.
    case T::NoCurrentOrPlainText: return !o || (o->m_nKind == OBJ_TEXT && o->m_nFillType == 0);
    case T::ShadowDialogTarget:
        // Shapes and curves need a fill type other than 0, while text arts and symbols pass
        // whatever theirs is. So a shape with fill type 0 greys the Shadow command (722), and a
        // symbol with fill type 0 does not.
        return (KindIs(o, {OBJ_SHAPE, OBJ_CURVE}) && o->m_nFillType != 0) || KindIs(o, {OBJ_TEXTART, OBJ_SYMBOL});
    case T::TransparencyTarget:
        // The condition depends on the kind: an image must hold a picture, a shape or curve must
        // have m_bFilled equal to 1, a symbol passes as it is, and a text art needs a fill type
        // other than 0. Text arts go by m_nFillType and shapes by m_bFilled, so the branches
        // cannot simply be merged.
        return (KindIs(o, {OBJ_IMAGE}) && GetObjectFacts(*o).bHasPicture) ||
               (KindIs(o, {OBJ_SHAPE, OBJ_CURVE}) && o->m_bFilled == 1) || KindIs(o, {OBJ_SYMBOL}) ||
               (KindIs(o, {OBJ_TEXTART}) && o->m_nFillType != 0);
    // A page without a current object is answered here, before the helper is asked.
    case T::CanConvertToCurve: return o && CanConvertToCurve(page);
    case T::Symbol: return KindIs(o, {OBJ_SYMBOL});
    case T::CanWeldCurves: return CanWeldCurves(page);
    case T::TextShapeOrTextArt: return KindIs(o, {OBJ_TEXT, OBJ_SHAPE, OBJ_TEXTART});
    // Read from the current object alone, so ungrouping is offered for a grouped current object
    // whatever the selection count is.
    case T::GroupMember: return o && o->m_bGrouped;
    case T::ChartableTable: {
        // This has to come before the facts are fetched: it rules out null and makes sure that
        // nTableKind is read from a table only.
        if (!KindIs(o, {OBJ_TABLE}))
            return false;
        const int32_t kind = GetObjectFacts(*o).nTableKind;
        // Both ends of the range count: 1 and 17 pass, 0 and 18 do not. 752 is accepted as a
        // single value outside the range.
        return (kind >= 1 && kind <= 17) || kind == 752;
    }
    // Looks at the page's whole object list, so Select All (33210) is available with nothing
    // selected and goes grey only when the page is empty.
    case T::PageHasObjects: return !page.m_objects.IsEmpty();
    case T::CurveOrConnector: return KindIs(o, {OBJ_CURVE, OBJ_CONNECTOR});
    // Like ShapeOrCurveAndTwoSelected, but a current text art is admitted too; the count must
    // again be exactly 2.
    case T::ShapeCurveTextArtAndTwoSelected: return KindIs(o, {OBJ_SHAPE, OBJ_CURVE, OBJ_TEXTART}) && selected == 2;
    case T::ClipsByPartner: return o && o->m_bClipByObject;
    case T::CanTwirl: return o && CanTwirl(page);
    case T::ShapeCurveOrTextArt: return KindIs(o, {OBJ_SHAPE, OBJ_CURVE, OBJ_TEXTART});
    case T::HasShapeOrCurveObjects: return HasShapeOrCurveObjects(page);
    case T::CurrentOrSelection: return o || selected > 0;
    case T::ClipboardHasPicture: return ClipboardHasPicture();
    case T::CanPaste:
        // One source is enough: the document's own clipboard, a picture, or text in either format.
        // g_pDoc is tested before use, so without a document the system clipboard alone decides.
        // The current object and the selection do not matter.
        return (g_pDoc && !g_pDoc->GetClipboard().empty()) || ClipboardHasPicture() ||
               IsClipboardFormatAvailable(CF_TEXT) || IsClipboardFormatAvailable(CF_UNICODETEXT);
    case T::FormCellUnderEdit:
        // The conditions must all hold, and their order keeps a null pointer from being followed:
        // a current table, an open in-place editor, an editor that belongs to this very page, and
        // a cell in it. The comparison with &page keeps an edit on one page from enabling
        // ID_CELLFONTCOLOR on another.
        return KindIs(o, {OBJ_TABLE}) && g_pInplaceEditor && g_pInplaceEditor->View() == &page &&
               g_pInplaceEditor->m_pCell;
    // A plain yes or no cannot carry the check mark these two tests need, so the false here is not
    // the state their commands show.
    case T::CheckWhenOutlined:
    case T::FilledCheckFillMode: return false;  // decided in EvaluateEnableTest
    }
    // Reached only by a value that has no case above; such a test leaves its command disabled.
    return false;
}
}

// These spans look straight at the constant arrays. The arrays have static storage, so a span
// stays valid for the whole run, and its elements cannot be changed through it. Because the arrays
// sit in the unnamed namespace, code elsewhere needs these functions to walk them.
std::span<const UINT> FrameForwardSameIds() { return kForwardSameIds; }
std::span<const UINT> FrameEmptyHandlerIds() { return kEmptyHandlerIds; }
std::span<const FrameForwardAs> FrameForwardOther() { return kForwardOtherRows; }
std::span<const FrameEnableRule> FrameEnableRules() { return kEnableRuleRows; }

// Gives the identifier to send for a received command: 57603 yields 97, 96 yields 96 itself, and a
// command in neither table yields no value. A result equal to the argument therefore means
// "forward unchanged", not "do not forward", and the caller has to test the optional before using
// it.
std::optional<UINT> FrameForwardedAs(UINT id)
{
    // The renaming rows are searched first, so they take precedence if a command also stands in
    // the list of unchanged ones.
    for (const FrameForwardAs& row : kForwardOtherRows)
        if (row.command == id)
            return row.sentAs;
    for (UINT same : kForwardSameIds)
        if (same == id)
            return id;
    return std::nullopt;
}

// Searches for a rule under exactly this identifier, with no step through the forwarding tables.
// The pointer leads into the constant table, so it stays valid and must not be freed. Null means
// that there is no rule, which is not the same as a rule whose test fails; the caller has to tell
// the two apart.
const FrameEnableRule* FindFrameEnableRule(UINT id)
{
    for (const FrameEnableRule& rule : kEnableRuleRows)
        if (rule.id == id)
            return &rule;
    return nullptr;
}

// Turns a test into the state to show. The page may be null, for instance while no page is active.
// A field that the chosen branch does not assign keeps the value EnableResult starts with, so a
// new test that needs a check mark must get its own case here instead of falling to the default
// branch.
EnableResult EvaluateEnableTest(EnableTest test, const CZeltoView* page)
{
    EnableResult result;
    // Without a page there is no current object either, so the two check-mark tests below need no
    // page test of their own.
    const CDiagramObject* o = page ? page->m_pCurrent : nullptr;
    switch (test) {
    case T::CheckWhenOutlined:
        // The mark follows the kind of the current object alone. A mesh counts here, although
        // ShapeCurveSymbolTextArt leaves it out. Only check is assigned; enable keeps its initial
        // value.
        result.check = KindIs(o, {OBJ_SHAPE, OBJ_CURVE, OBJ_SYMBOL, OBJ_TEXTART, OBJ_MESH}) ? 1 : 0;
        return result;
    case T::FilledCheckFillMode:
        // Enable and check are worked out independently: an unfilled object with m_nFillMode 1
        // gives enable false with check 1, and a filled one with mode 0 gives enable true with
        // check 0.
        result.enable = o && o->m_bFilled;
        // The condition groups as (o && o->m_nFillMode != 0) ? 1 : 0, so a missing object gives 0.
        result.check = o && o->m_nFillMode != 0 ? 1 : 0;
        return result;
    case T::Always:
        // Answered without looking at the page, so commands such as ID_NEW_POST and ID_OPEN_POST
        // stay available when there is none.
        result.enable = true;
        return result;
    default:
        // The page is tested before it is dereferenced, and without one the remaining tests all
        // come out disabled. That includes NoCurrentOrPlainText, which accepts a missing current
        // object but only on an existing page.
        result.enable = page && Decide(test, *page);
        return result;
    }
}

// Looks for the command's own text first, then for that of the identifier it is sent on as. 936
// has no entry and is forwarded as 290, so it gets the text of 290. Null means that neither has
// one. The result may still contain a line break with the tooltip behind it;
// FrameCommandStatusText returns only the part before it.
const char* FrameCommandPrompt(UINT id)
{
    // If this loop finds nothing, a command forwarded under its own identifier is finished: the
    // second search is skipped, as it would only look for the same number again.
    for (const CommandPrompt& p : kCommandPrompts)
        if (p.id == id)
            return p.text;
    // A command the frame sends on under another identifier shows that one's prompt.
    if (const std::optional<UINT> sent = FrameForwardedAs(id); sent && *sent != id)
        for (const CommandPrompt& p : kCommandPrompts)
            if (p.id == *sent)
                return p.text;
    return nullptr;
}

// Gives the part of the prompt before the first line break. For 34087 the break is at index 21, so
// the result is "Pick color from image" and the tooltip "Color Pick" is left out.
QString FrameCommandStatusText(UINT id)
{
    const char* prompt = FrameCommandPrompt(id);
    // A command without a prompt gives an empty string, so callers need no null test of their own.
    if (!prompt)
        return {};
    const QString text = QString::fromUtf8(prompt);
    // Without a line break indexOf returns -1, and QString::left returns the whole string for a
    // negative length, so a prompt in one part such as "Open path" comes through uncut.
    return text.left(text.indexOf(QLatin1Char('\n')));
}
