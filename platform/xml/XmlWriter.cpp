#include "platform/xml/XmlWriter.h"

#include <QSaveFile>
#include <QXmlStreamWriter>

namespace Xml {

namespace {

bool AllowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Drops what XML 1.0 cannot hold (control characters, lone surrogates, U+FFFE and U+FFFF).
QString XmlSafe(const QString& text)
{
    bool clean = true;
    for (char32_t c : text.toUcs4())
        if (!AllowedInXml(c)) {
            clean = false;
            break;
        }
    if (clean)
        return text;
    QString out;
    out.reserve(text.size());
    for (char32_t c : text.toUcs4())
        if (AllowedInXml(c))
            out += QString::fromUcs4(&c, 1);
    return out;
}

void WriteNode(QXmlStreamWriter& w, const Node& node)
{
    switch (node.type) {
    case NodeType::Element: {
        const bool empty = node.children.empty();
        if (empty)
            w.writeEmptyElement(node.name);
        else
            w.writeStartElement(node.name);
        for (const Attribute& a : node.attributes)
            w.writeAttribute(a.name, XmlSafe(a.value));
        for (const auto& child : node.children)
            WriteNode(w, *child);
        if (!empty)
            w.writeEndElement();
        break;
    }
    case NodeType::Text:
        w.writeCharacters(XmlSafe(node.value));
        break;
    case NodeType::CData:
        w.writeCDATA(XmlSafe(node.value));
        break;
    case NodeType::Comment:
        w.writeComment(XmlSafe(node.value));
        break;
    case NodeType::ProcessingInstruction:
        w.writeProcessingInstruction(node.name, XmlSafe(node.value));
        break;
    }
}

} // namespace

std::unique_ptr<Node> CreateElement(const QString& name)
{
    auto node = std::make_unique<Node>();
    node->type = NodeType::Element;
    node->name = name;
    const qsizetype colon = name.indexOf(u':');
    node->localName = colon < 0 ? name : name.mid(colon + 1);
    return node;
}

std::unique_ptr<Node> CreateComment(const QString& text)
{
    auto node = std::make_unique<Node>();
    node->type = NodeType::Comment;
    node->name = QStringLiteral("#comment");
    QString value = text;
    while (value.contains(QLatin1String("--")))
        value.replace(QLatin1String("--"), QLatin1String("- -"));
    if (value.endsWith(u'-'))
        value += u' ';
    node->value = value;
    return node;
}

std::unique_ptr<Node> CreateProcessingInstruction(const QString& target, const QString& data)
{
    auto node = std::make_unique<Node>();
    node->type = NodeType::ProcessingInstruction;
    node->name = target;
    node->localName = target;
    node->value = data;
    return node;
}

void SetAttribute(Node& node, const QString& name, const QString& value)
{
    for (Attribute& a : node.attributes)
        if (a.name == name) {
            a.value = value;
            return;
        }
    node.attributes.push_back({name, value});
}

void SetText(Node& node, const QString& text)
{
    node.children.clear();
    auto leaf = std::make_unique<Node>();
    leaf->type = NodeType::Text;
    leaf->name = QStringLiteral("#text");
    leaf->value = text;
    node.children.push_back(std::move(leaf));
}

Node* AppendChild(Node& parent, std::unique_ptr<Node> child)
{
    Node* raw = child.get();
    parent.children.push_back(std::move(child));
    return raw;
}

Node* Writer::LoadEmptyRoot(const QString& name)
{
    m_prolog.clear();
    m_error.clear();
    m_root = CreateElement(name);
    return m_root.get();
}

void Writer::InsertBeforeRoot(std::unique_ptr<Node> node)
{
    if (node && node->type != NodeType::Element)
        m_prolog.push_back(std::move(node));
}

QByteArray Writer::ToBytes() const
{
    QByteArray bytes;
    if (!m_root)
        return bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    // QXmlStreamWriter always writes UTF-8 with this declaration.
    w.writeStartDocument();
    for (const auto& node : m_prolog)
        if (!(node->type == NodeType::ProcessingInstruction && node->name.compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0))
            WriteNode(w, *node);
    WriteNode(w, *m_root);
    w.writeEndDocument();
    return bytes;
}

bool Writer::Save(const QString& path)
{
    m_error.clear();
    if (!m_root) {
        m_error = QStringLiteral("There is nothing to write.");
        return false;
    }
    const QByteArray bytes = ToBytes();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        m_error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_error = file.errorString();
        return false;
    }
    return true;
}

} // namespace Xml
