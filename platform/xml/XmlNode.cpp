#include "platform/xml/XmlNode.h"

#include "platform/io/BoundedFile.h"

#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace Xml {

namespace {

// Deeper trees are refused: the walk is recursive and a hostile file could exhaust the stack.
constexpr int kMaxDepth = 256;

void AppendText(const Node& node, QString& out)
{
    if (node.type == NodeType::Text || node.type == NodeType::CData)
        out += node.value;
    for (const auto& child : node.children)
        AppendText(*child, out);
}

std::unique_ptr<Node> MakeLeaf(NodeType type, const QString& name, const QString& value)
{
    auto node = std::make_unique<Node>();
    node->type = type;
    node->name = name;
    node->localName = name;
    node->value = value;
    return node;
}

// Names, namespaces and the white space between elements repeat all through a file: each is
// kept once and shared by every node that has it, instead of a copy per node.
class SharedStrings {
public:
    QString Get(QStringView text)
    {
        if (text.isEmpty())
            return text.toString();
        const QString probe = QString::fromRawData(text.data(), text.size()); // no copy
        if (const auto it = m_strings.constFind(probe); it != m_strings.constEnd())
            return *it;
        QString kept = text.toString();
        if (m_strings.size() < kMaxStrings)
            m_strings.insert(kept);
        return kept;
    }

private:
    // A file of ever new names keeps no more than this many.
    static constexpr qsizetype kMaxStrings = 4096;
    QSet<QString> m_strings;
};

bool IsBlank(QStringView text)
{
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

} // namespace

QString Node::Text() const
{
    QString out;
    AppendText(*this, out);
    return out;
}

QString Node::AttributeValue(const QString& attributeName) const
{
    for (const Attribute& a : attributes)
        if (a.name == attributeName)
            return a.value;
    return QString();
}

bool Node::HasAttribute(const QString& attributeName) const
{
    for (const Attribute& a : attributes)
        if (a.name == attributeName)
            return true;
    return false;
}

void Document::Clear()
{
    m_root.reset();
    m_error.clear();
}

bool Document::Load(const QString& path)
{
    Clear();
    QFile file;
    QString why;
    if (!OpenBoundedFile(file, path, kMaxFileSize, &why)) {
        m_error = why.isEmpty() ? QStringLiteral("The file cannot be opened.") : why;
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        m_error = QStringLiteral("The file cannot be read.");
        return false;
    }
    return LoadXml(bytes);
}

bool Document::LoadXml(const QByteArray& bytes)
{
    Clear();
    QXmlStreamReader reader(bytes);
    // No entity resolver is set, so external entities stay unresolved; internal ones are bounded
    // by Qt's expansion limit, which turns a "billion laughs" file into a parse error.
    std::vector<Node*> open;
    // Per open element: whether blank text is kept in it.
    std::vector<bool> keepsBlank;
    const bool keepAllText = m_blankTextKeepers.empty();
    const auto keeper = [&](QStringView localName) {
        return std::find(m_blankTextKeepers.begin(), m_blankTextKeepers.end(), localName) != m_blankTextKeepers.end();
    };
    std::unique_ptr<Node> root;
    SharedStrings shared;
    const auto textOf = [&](QStringView text) { return text.size() <= 64 && IsBlank(text) ? shared.Get(text) : text.toString(); };
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        switch (token) {
        case QXmlStreamReader::StartElement: {
            if (int(open.size()) >= kMaxDepth) {
                m_error = QStringLiteral("The file nests elements too deeply.");
                return false;
            }
            auto node = std::make_unique<Node>();
            node->type = NodeType::Element;
            node->name = shared.Get(reader.qualifiedName());
            node->localName = shared.Get(reader.name());
            node->namespaceUri = shared.Get(reader.namespaceUri());
            const QXmlStreamAttributes attrs = reader.attributes();
            node->attributes.reserve(attrs.size());
            for (const QXmlStreamAttribute& a : attrs)
                node->attributes.push_back({shared.Get(a.qualifiedName()), a.value().toString()});
            Node* raw = node.get();
            if (open.empty()) {
                if (root) {
                    m_error = QStringLiteral("The file has more than one root element.");
                    return false;
                }
                root = std::move(node);
            } else {
                open.back()->children.push_back(std::move(node));
            }
            keepsBlank.push_back(keepAllText || (!keepsBlank.empty() && keepsBlank.back()) || keeper(raw->localName));
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty()) {
                open.pop_back();
                keepsBlank.pop_back();
            }
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty() && (keepsBlank.back() || reader.isCDATA() || !IsBlank(reader.text()))) {
                if (reader.isCDATA())
                    open.back()->children.push_back(
                        MakeLeaf(NodeType::CData, QStringLiteral("#cdata-section"), textOf(reader.text())));
                else
                    open.back()->children.push_back(MakeLeaf(NodeType::Text, QStringLiteral("#text"), textOf(reader.text())));
            }
            break;
        case QXmlStreamReader::Comment:
            if (!open.empty())
                open.back()->children.push_back(
                    MakeLeaf(NodeType::Comment, QStringLiteral("#comment"), reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (!open.empty())
                open.back()->children.push_back(MakeLeaf(NodeType::ProcessingInstruction,
                                                         reader.processingInstructionTarget().toString(),
                                                         reader.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::DTD:
            // A file that declares an entity of another file loads nothing: it is never fetched.
            for (const QXmlStreamEntityDeclaration& e : reader.entityDeclarations())
                if (!e.systemId().isEmpty() || !e.publicId().isEmpty()) {
                    m_error = QStringLiteral("The file refers to an entity of another file.");
                    return false;
                }
            break;
        case QXmlStreamReader::EntityReference:
            // An entity the reader could not expand (external or undeclared): never fetched.
            m_error = QStringLiteral("The file refers to an entity that is not read.");
            return false;
        default:
            break;
        }
    }
    if (reader.hasError() || !root) {
        m_error = reader.hasError() ? reader.errorString() : QStringLiteral("The file holds no element.");
        return false;
    }
    m_root = std::move(root);
    return true;
}

} // namespace Xml
