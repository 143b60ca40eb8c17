#include "platform/ui/HtmlSubsetWriter.h"

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>

#include <vector>

namespace {

constexpr QChar kLineSeparator = QChar(0x2028);
constexpr QChar kObjectReplacement = QChar(0xFFFC);
constexpr QChar kNoBreakSpace = QChar(0x00A0);

QString EscapeAttribute(const QString& value)
{
    QString out;
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        default: out += c; break;
        }
    }
    return out;
}

// The opening and closing tags of a run's format, outermost first.
struct RunTags {
    QString open;
    QString close;
};

RunTags TagsOf(const QTextCharFormat& f)
{
    QStringList opens, closes;
    const bool anchor = f.isAnchor() && !f.anchorHref().isEmpty();
    if (anchor) {
        opens << QStringLiteral("<A HREF=\"") + EscapeAttribute(f.anchorHref()) + QStringLiteral("\">");
        closes << QStringLiteral("</A>");
    }
    // A link's own colour and underline come from the reader's link style, not the writer.
    const QBrush foreground = f.foreground();
    const bool colored = !anchor && f.hasProperty(QTextFormat::ForegroundBrush) && foreground.style() != Qt::NoBrush;
    const QStringList families = f.fontFamilies().toStringList();
    const bool faced = f.hasProperty(QTextFormat::FontFamilies) && !families.isEmpty() && !families.front().isEmpty();
    if (colored || faced) {
        QString font = QStringLiteral("<FONT");
        if (colored)
            font += QStringLiteral(" color=") + foreground.color().name(QColor::HexRgb).toUpper();
        if (faced)
            font += QStringLiteral(" face=\"") + EscapeAttribute(families.front()) + QStringLiteral("\"");
        opens << font + QStringLiteral(">");
        closes << QStringLiteral("</FONT>");
    }
    const auto add = [&](bool on, const char* name) {
        if (!on)
            return;
        opens << QStringLiteral("<%1>").arg(QLatin1String(name));
        closes << QStringLiteral("</%1>").arg(QLatin1String(name));
    };
    add(f.fontWeight() >= QFont::DemiBold, "STRONG");
    add(f.fontItalic(), "EM");
    add(!anchor && f.fontUnderline(), "U");
    add(f.fontStrikeOut(), "S");
    add(f.verticalAlignment() == QTextCharFormat::AlignSuperScript, "SUP");
    add(f.verticalAlignment() == QTextCharFormat::AlignSubScript, "SUB");
    RunTags tags;
    tags.open = opens.join(QString());
    for (qsizetype i = closes.size() - 1; i >= 0; --i)
        tags.close += closes[i];
    return tags;
}

struct Piece {
    QString text;
    QTextCharFormat format;
};

// One block: the runs of a line with their markup.
QString WriteLine(const std::vector<Piece>& pieces)
{
    QString line;
    for (const Piece& p : pieces)
        line += p.text;
    QString out;
    qsizetype at = 0;
    for (const Piece& p : pieces) {
        const RunTags tags = TagsOf(p.format);
        out += tags.open;
        for (qsizetype k = 0; k < p.text.size(); ++k, ++at) {
            const QChar c = p.text[k];
            switch (c.unicode()) {
            case u'&': out += QStringLiteral("&amp;"); break;
            case u'<': out += QStringLiteral("&lt;"); break;
            case u'>': out += QStringLiteral("&gt;"); break;
            case u' ': {
                // A reader folds spaces at a line's ends and after another space.
                const bool inner = at > 0 && at + 1 < line.size() && line[at - 1] != u' ';
                out += inner ? QStringLiteral(" ") : QStringLiteral("&nbsp;");
                break;
            }
            default:
                if (c == kNoBreakSpace)
                    out += QStringLiteral("&nbsp;");
                else
                    out += c;
                break;
            }
        }
        out += tags.close;
    }
    return QStringLiteral("<P>") + out + QStringLiteral("</P>\r\n");
}

} // namespace

QString WriteHtmlSubset(const QTextDocument& document)
{
    QString out = QStringLiteral("<HTML><HEAD></HEAD><BODY>");
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        std::vector<Piece> line;
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            QString text = fragment.text();
            text.remove(kObjectReplacement);
            const QStringList parts = text.split(kLineSeparator);
            for (qsizetype i = 0; i < parts.size(); ++i) {
                if (i > 0) {
                    out += WriteLine(line);
                    line.clear();
                }
                if (!parts[i].isEmpty())
                    line.push_back({parts[i], fragment.charFormat()});
            }
        }
        out += WriteLine(line);
    }
    return out + QStringLiteral("</BODY></HTML>");
}
