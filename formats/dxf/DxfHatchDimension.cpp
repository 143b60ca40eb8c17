// The readers of HATCH (boundary paths as one point list with a parallel list of point
// types, the pattern recognised as one of the page objects' hatch styles) and DIMENSION.
#include "formats/NumberScan.h"
#include "formats/dxf/CDxfReader.h"
#include "formats/dxf/DxfEntityReading.h"

#include <cmath>

namespace {

// The hatch style of a pattern: its line count, the sum of its angles and its first angles.
int32_t HatchStyleOf(int32_t lines, int32_t sum, const int32_t (&a)[3])
{
    struct Row {
        int32_t lines, sum;
    };
    switch (lines) {
    case 1: return sum == 45 ? 3 : 4;
    case 2:
        if (sum == 90 && a[0] == 0) return 9;
        if (sum == 90 && a[0] == 45) return 10;
        return sum == 180 ? 5 : 4;
    case 3:
        if (sum == 0) return 0;
        if (sum == 180 && a[0] == 0 && ((a[1] == 120 && a[2] == 60) || (a[1] == 60 && a[2] == 120))) return 30;
        return sum == 180 ? 6 : 4;
    default: break;
    }
    static constexpr Row kRows[] = {{9, 540}, {13, 2104}, {14, 630}, {21, 3420}};
    static constexpr int32_t kStyles[] = {21, 70, 68, 9};
    for (size_t i = 0; i < std::size(kRows); ++i)
        if (kRows[i].lines == lines && kRows[i].sum == sum)
            return kStyles[i];
    return 4;
}

} // namespace

std::unique_ptr<CElement> CDxfReader::ReadHatchEntity(DxfPairReader& pairs)
{
    DxfEntityProps props;
    bool boundary = false, newPath = false;
    int32_t solid = 0, lines = 1, angleSum = 0, anglesSeen = 0;
    int32_t angles[3] = {};
    float largestX = 0, largestY = 0;
    QString points, types;
    auto appendCoordinate = [&](float v) {
        AppendReal(points, v);
        points += u',';
    };
    ReadEntityGroups(pairs, props, [&](int32_t code) {
        switch (code) {
        case 10:
            if (boundary)
                appendCoordinate(X(pairs.Float()));
            return true;
        case 20:
            if (boundary) {
                appendCoordinate(Y(pairs.Float()));
                types += newPath ? QStringLiteral("0,") : QStringLiteral("1,");
                newPath = false;
            }
            return true;
        case 11:
            if (boundary)
                appendCoordinate(X(pairs.Float()));
            return true;
        case 21:
            // Every point gets its type, so the two lists stay parallel whatever the edge.
            if (boundary) {
                appendCoordinate(Y(pairs.Float()));
                types += QStringLiteral("1,");
            }
            return true;
        case 45: largestX = std::max(largestX, std::fabs(pairs.Float())); return true;
        case 46: largestY = std::max(largestY, std::fabs(pairs.Float())); return true;
        case 53: {
            const float v = pairs.Float();
            if (anglesSeen < 3)
                angles[anglesSeen++] = SaturateToInt(v);
            angleSum = SaturateToInt(double(angleSum) + double(v));
            return true;
        }
        case 70: solid = pairs.Int(); return true;
        case 78: lines = pairs.Int(); return true;
        case 91: boundary = true; return true;
        case 93: newPath = true; return true;
        case 98:
            boundary = false;
            newPath = false;
            return true;
        case 2:
        case 72:   // edge types and path flags: every point is typed the same way
        case 92:
        case 330:
        case 52:
        case 71:
        case 73:
        case 76:
        case 97: return true;
        default: return false;
        }
    });
    auto e = NewDxfElement(QStringLiteral("hatch"), 6);
    e->AddAttribute(QStringLiteral("hatchstyle"), DxfInt(HatchStyleOf(lines, angleSum, angles)));
    e->AddAttribute(QStringLiteral("points"), points);
    e->AddAttribute(QStringLiteral("pathtype"), types);
    e->AddAttribute(QStringLiteral("solidorpatternfill"), DxfInt(solid));
    const float tile[2] = {largestX, largestY};
    AddFloats(*e, {QStringLiteral("patternwidth"), QStringLiteral("patternheight")}, tile);
    AddStyleAttributes(*e, props);
    return e;
}

std::unique_ptr<CElement> CDxfReader::ReadDimensionEntity(DxfPairReader& pairs)
{
    DxfEntityProps props;
    QString text, block, style;
    float px[7] = {0, 0, 0, -1, -1, -1, -1}, py[7] = {0, 0, 0, -1, -1, -1, -1};
    float rotation = 0, textRotation = 0;
    bool has12x = false, has12y = false;
    int32_t type = 0, attachment = 0, orientation = 0;
    ReadEntityGroups(pairs, props, [&](int32_t code) {
        if (code >= 10 && code <= 16) {
            px[code - 10] = X(pairs.Float());
            has12x = has12x || code == 12;
            return true;
        }
        if (code >= 20 && code <= 26) {
            py[code - 20] = Y(pairs.Float());
            has12y = has12y || code == 22;
            return true;
        }
        switch (code) {
        case 1: text = pairs.Text(); return true;
        case 2: block = pairs.Text(); return true;
        case 3: style = pairs.Text(); return true;
        case 50: rotation = pairs.Float(); return true;
        case 51: orientation = SaturateToInt(pairs.Float()); return true;
        case 53: textRotation = pairs.Float(); return true;
        case 70: type = pairs.Int(); return true;
        case 71: attachment = pairs.Int(); return true;
        case 52: return true;
        default: return false;
        }
    });
    if (type == 32) {
        // A linear dimension drawn by a block of its own: the block goes where the dimension
        // puts it (group 12, the drawing's origin without it), at scale 1.
        ExpandBlock(block, {has12x ? px[2] : X(0), has12y ? py[2] : Y(0), 1.0f, 1.0f, 0.0f}, &props);
        return nullptr;
    }
    auto e = NewDxfElement(QStringLiteral("dimension"), 22);
    e->AddAttribute(QStringLiteral("blockname"), block);
    e->AddAttribute(QStringLiteral("dimensionname"), style);
    e->AddAttribute(QStringLiteral("dimensiontext"), text);
    e->AddAttribute(QStringLiteral("dimensiontype"), DxfInt(type));
    e->AddAttribute(QStringLiteral("attachmenttype"), DxfInt(attachment));
    const float head[6] = {rotation, textRotation, px[0], py[0], px[1], py[1]};
    AddFloats(*e, {QStringLiteral("rotationangle"), QStringLiteral("textrotationangle"), QStringLiteral("definitionx0"), QStringLiteral("definitiony0"), QStringLiteral("definitionx1"), QStringLiteral("definitiony1")},
              head);
    e->AddAttribute(QStringLiteral("textorientation"), DxfInt(orientation));
    for (int k = 2; k <= 6; ++k)
        if (px[k] > 0 && py[k] > 0) {
            e->AddAttribute(QStringLiteral("definitionx%1").arg(k), DxfReal(px[k]));
            e->AddAttribute(QStringLiteral("definitiony%1").arg(k), DxfReal(py[k]));
        }
    AddStyleAttributes(*e, props);
    return e;
}
