// The readers of the DXF text entities TEXT, ATTRIB, ATTDEF and MTEXT, and the fonts of the
// text style names.
#include "formats/NumberScan.h"
#include "formats/dxf/CDxfReader.h"
#include "formats/dxf/DxfEntityReading.h"
#include "formats/dxf/DxfTextFonts.h"

#include <cmath>

namespace {

constexpr float kPi = 3.1415926f;

// DXF turns counterclockwise with y upwards, the page clockwise with y downwards.
float PageTurn(float dxfDegrees) { return dxfDegrees == 0.0f ? 0.0f : -dxfDegrees; }

enum TextKind { kText, kAttrib, kAttdef };

struct StyleFont {
    const char* style;    // compared exactly, case kept
    const char* family;
    const char* first;    // "Bold" or "Italic", in the order they are added
    const char* second;
};
constexpr StyleFont kStyleFonts[] = {
    {"ARIAL", "Arial", nullptr, nullptr},
    {"ARIAL_BOLD", "Arial", "Bold", nullptr},
    {"ARIAL_ITALIC", "Arial", "Italic", nullptr},
    {"ARIAL_BOLD_ITALIC", "Arial", "Italic", "Bold"},
    {"TIMES", "Times", nullptr, nullptr},
    {"TIMES_BOLD", "Times", "Bold", nullptr},
    {"TIMES_ITALIC", "Times", "Italic", nullptr},
    {"TIMES_BOLD_ITALIC", "Times", "Bold", "Italic"},
    {"ISOCPEUR", "Isocpeur", nullptr, nullptr},
    {"ISOCPEUR_ITALIC", "Isocpeur", "Italic", nullptr},
    {"ARIAL_BLACK", "Arial_Black", nullptr, nullptr},
};

// The groups of the MTEXT format that take arguments up to a ";": font, height, colour,
// width, oblique, tracking, alignment and paragraph settings.
bool TakesArguments(QChar code)
{
    return QStringView(u"fFHCcWQTAp").contains(code);
}

// MTEXT's inline format codes become plain text in one face, size and colour: "\P" (and the
// column break "\N") a line break, "\~" a space that does not break, "\\", "\{" and "\}" their
// characters, "\U+XXXX" its character, a stacked fraction "\Sa^b;" as "a/b"; braces and the
// other codes with their arguments leave nothing.
QString DecodeMtextCodes(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    auto skipArguments = [&](qsizetype from) {
        const qsizetype semicolon = text.indexOf(u';', from);
        return semicolon < 0 ? n : semicolon + 1;
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = text[i];
        if (c == u'{' || c == u'}') {
            ++i;
            continue;
        }
        if (c != u'\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= n)
            break;
        const QChar code = text[i + 1];
        i += 2;
        if (code == u'P' || code == u'N' || code == u'X') {
            out += QStringLiteral("\r\n");
        } else if (code == u'~') {
            out += QChar(0x00A0);
        } else if (TakesArguments(code)) {
            i = skipArguments(i);
        } else if (code == u'S') {
            const qsizetype semicolon = text.indexOf(u';', i);
            QString stacked = semicolon < 0 ? text.mid(i) : text.mid(i, semicolon - i);
            out += stacked.replace(u'^', u'/').replace(u'#', u'/').trimmed();
            i = semicolon < 0 ? n : semicolon + 1;
        } else if (code == u'U' && i + 5 <= n && text[i] == u'+') {
            bool ok = false;
            const uint value = text.mid(i + 1, 4).toUInt(&ok, 16);
            if (ok && value != 0) {
                out += QChar(char16_t(value));
                i += 5;
            } else {
                out += code;
            }
        } else if (QStringView(u"LlOoKk").contains(code)) {
            // Underline, overline and strike-through switches: the text keeps one look.
        } else {
            out += code;   // "\\", "\{", "\}" and codes this reader does not know
        }
    }
    return out;
}

} // namespace

void AddDxfFontAttributes(const QString& style, CElement& e)
{
    for (const StyleFont& row : kStyleFonts) {
        if (style != QLatin1String(row.style))
            continue;
        e.AddAttribute(QStringLiteral("font-family"), QLatin1String(row.family));
        for (const char* flag : {row.first, row.second})
            if (flag)
                e.AddAttribute(QLatin1String(flag), QStringLiteral("true"));
        return;
    }
    e.AddAttribute(QStringLiteral("font-family"), QStringLiteral("Arial"));
}

std::unique_ptr<CElement> CDxfReader::ReadTextLike(DxfPairReader& pairs, const char* tag, int32_t kind)
{
    DxfEntityProps props;
    QString text, style, attributeTag;
    float x = 0, y = 0, z = 0, size = 0, widthFactor = 1.0f, rotation = 0, oblique = 0;
    int32_t generation = 0, hAlign = 0, vAlign = 0;
    ReadEntityGroups(pairs, props, [&](int32_t code) {
        switch (code) {
        case 1: text = pairs.Text(); return true;
        case 2:
            if (kind == kText)
                return false;
            attributeTag = pairs.Text();
            return true;
        case 7: style = pairs.Text(); return true;
        case 10: x = X(pairs.Float()); return true;
        case 20: y = Y(pairs.Float()); return true;
        case 30: z = pairs.Float(); return true;
        case 11:
        case 21: return true;
        case 40: size = Length(2.0f * pairs.Float()); return true;
        case 41: widthFactor = pairs.Float(); return true;
        case 50: rotation = PageTurn(pairs.Float()); return true;
        case 51: oblique = pairs.Float(); return true;
        case 70: return kind != kText;
        case 71: generation = pairs.Int(); return true;
        case 72: hAlign = pairs.Int(); return true;
        case 73: vAlign = pairs.Int(); return true;
        default: return false;
        }
    });
    auto e = NewDxfElement(QLatin1String(tag), 16);
    e->AddAttribute(QStringLiteral("text"), text);
    if (kind != kText)
        e->AddAttribute(QStringLiteral("tag"), attributeTag);
    AddDxfFontAttributes(style, *e);
    const float v[7] = {x, ClampImportCoordinate(y - size), z, size, oblique, rotation, widthFactor};
    AddFloats(*e, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("font-size"), QStringLiteral("obliqueAngle"), QStringLiteral("rotation"), QStringLiteral("scale")}, v);
    e->AddAttribute(QStringLiteral("hAlign"), DxfInt(hAlign));
    e->AddAttribute(QStringLiteral("backward"), DxfInt((generation & 2) ? 1 : 0));
    e->AddAttribute(QStringLiteral("upsideDown"), DxfInt((generation & 4) ? 1 : 0));
    e->AddAttribute(QStringLiteral("vAlign"), DxfInt(vAlign));
    AddStyleAttributes(*e, props);
    return e;
}

std::unique_ptr<CElement> CDxfReader::ReadTextEntity(DxfPairReader& pairs)
{
    return ReadTextLike(pairs, "text", kText);
}

std::unique_ptr<CElement> CDxfReader::ReadAttribEntity(DxfPairReader& pairs)
{
    return ReadTextLike(pairs, "attributetext", kAttrib);
}

std::unique_ptr<CElement> CDxfReader::ReadAttdefEntity(DxfPairReader& pairs)
{
    return ReadTextLike(pairs, "attdeftext", kAttdef);
}

// A long MTEXT comes as group 3 pieces before its last piece in group 1: they are joined.
std::unique_ptr<CElement> CDxfReader::ReadMtextEntity(DxfPairReader& pairs)
{
    DxfEntityProps props;
    QString pieces, last, style;
    float x = 0, y = 0, z = 0, dx = 0, dy = 0, height = 0, width = 0, angle = 0;
    bool hasDirection = false;
    int32_t attachment = 0, direction = 0;
    ReadEntityGroups(pairs, props, [&](int32_t code) {
        switch (code) {
        case 1: last = pairs.Text(); return true;
        case 3: pieces += pairs.Text(); return true;
        case 7: style = pairs.Text(); return true;
        case 10: x = X(pairs.Float()); return true;
        case 20: y = Y(pairs.Float()); return true;
        case 30: z = pairs.Float(); return true;
        case 11: dx = pairs.Float(); hasDirection = true; return true;
        case 21: dy = pairs.Float(); hasDirection = true; return true;
        case 40: height = Length(pairs.Float()); return true;
        case 41: width = Length(pairs.Float()); return true;
        case 50: angle = PageTurn(pairs.Float() * 180.0f / kPi); return true;
        case 71: attachment = pairs.Int(); return true;
        case 72: direction = pairs.Int(); return true;
        default: return false;
        }
    });
    float rotation = angle;
    if (hasDirection && dx != 0.0f)
        rotation = FiniteOrZero(-std::atan(dy / dx) * 180.0f / kPi);
    else if (hasDirection && dy == 1.0f)
        rotation = -90.0f;
    else if (hasDirection && dy == -1.0f)
        rotation = 90.0f;
    auto e = NewDxfElement(QStringLiteral("mtext"), 14);
    e->AddAttribute(QStringLiteral("text"), DecodeMtextCodes(pieces + last));
    AddDxfFontAttributes(style, *e);
    const float v[6] = {x, y, z, height, width, height};
    AddFloats(*e, {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QStringLiteral("height"), QStringLiteral("rectwidth"), QStringLiteral("rectheight")}, v);
    e->AddAttribute(QStringLiteral("Align"), DxfInt(attachment));
    e->AddAttribute(QStringLiteral("direction"), DxfInt(direction));
    AddFloats(*e, {QStringLiteral("rotation")}, &rotation);
    AddStyleAttributes(*e, props);
    return e;
}
