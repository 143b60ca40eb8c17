#pragma once
// Writing an XML document: the nodes before the root (comments, processing instructions) and
// the root's tree, serialised as UTF-8 with an XML declaration first, indented, and with
// "&", "<", ">" and quotes escaped. Characters XML cannot hold are left out, so what is
// written always reads back.
#include "platform/xml/XmlNode.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

namespace Xml {

// A new element node of that qualified name, without attributes or children.
std::unique_ptr<Node> CreateElement(const QString& name);
// A comment node; "--" in the text becomes "- -" so that the comment stays one.
std::unique_ptr<Node> CreateComment(const QString& text);
std::unique_ptr<Node> CreateProcessingInstruction(const QString& target, const QString& data);
// Gives the first attribute of that name the value, or appends it: the order of attributes is
// the order in which they were first set.
void SetAttribute(Node& node, const QString& name, const QString& value);
// Replaces the node's children by one text node.
void SetText(Node& node, const QString& text);
// Appends `child` to `parent` and returns it.
Node* AppendChild(Node& parent, std::unique_ptr<Node> child);

class Writer {
public:
    // Starts over with an empty root element of that name, as loading "<name></name>" does.
    Node* LoadEmptyRoot(const QString& name);
    Node* Root() const { return m_root.get(); }
    // Puts a comment or processing instruction before the root, after those put there earlier.
    // An "xml" processing instruction stands for the declaration the writer always writes.
    void InsertBeforeRoot(std::unique_ptr<Node> node);

    // The whole document as UTF-8 text; empty without a root.
    QByteArray ToBytes() const;
    // Writes the text to `path` through a temporary file that replaces the old file only once
    // everything was written; false, with ErrorText saying why, leaves any old file as it was.
    bool Save(const QString& path);
    const QString& ErrorText() const { return m_error; }

private:
    std::vector<std::unique_ptr<Node>> m_prolog;
    std::unique_ptr<Node> m_root;
    QString m_error;
};

} // namespace Xml
