#pragma once
// An order-preserving XML node tree: the DOM calls the drawing importers make. Attributes
// keep document order and qualified names ("xlink:href"), which first-attribute-wins lookups
// depend on. Built with QXmlStreamReader: no external entity is fetched, Qt's entity-expansion
// limit holds, and any parse error is a failed load.
#include <QByteArray>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace Xml {

// The node types of the DOM (element 1, text 3, CDATA 4, processing instruction 7, comment 8).
enum class NodeType { Element = 1, Text = 3, CData = 4, ProcessingInstruction = 7, Comment = 8 };

struct Attribute {
    QString name;          // qualified, as written
    QString value;
};

class Node {
public:
    NodeType type = NodeType::Element;
    QString name;          // qualified element name; "#text", "#cdata-section", "#comment", a PI's target
    QString localName;     // the name without its prefix
    QString namespaceUri;  // the element's namespace, empty when none is declared
    QString value;         // text, CDATA, comment and PI data
    std::vector<Attribute> attributes;
    std::vector<std::unique_ptr<Node>> children;

    bool IsElement() const { return type == NodeType::Element; }
    // The concatenated text of the node and all its descendants (text and CDATA).
    QString Text() const;
    // The value of the first attribute whose name equals `name` (case-sensitive); empty when none.
    QString AttributeValue(const QString& name) const;
    bool HasAttribute(const QString& name) const;
};

class Document {
public:
    // Most bytes a file may hold: larger files are refused unread.
    static constexpr qint64 kMaxFileSize = qint64(64) << 20;

    // Loads a regular file of bounded size; false for a missing, unreadable or malformed file,
    // with the tree left empty and `ErrorText` saying why.
    bool Load(const QString& path);
    // Parses text; false on any parse error.
    bool LoadXml(const QByteArray& bytes);
    // Text of white space alone is then kept only inside elements of these local names (and
    // in what they hold): a reader that takes text from those elements alone builds no node
    // for the line breaks between all the others. Empty, the default: every text is kept.
    void KeepBlankTextOnlyIn(std::vector<QString> localNames) { m_blankTextKeepers = std::move(localNames); }
    // The root element, null when nothing is loaded.
    const Node* DocumentElement() const { return m_root.get(); }
    const QString& ErrorText() const { return m_error; }
    void Clear();

private:
    std::unique_ptr<Node> m_root;
    QString m_error;
    std::vector<QString> m_blankTextKeepers;
};

} // namespace Xml
