#pragma once
// One SVG file between reading and building: its node tree, the drawable elements in the
// order of collection and the definitions (gradients and their stops, class rules, shapes of
// "defs" and symbols). Groups pass their presentation attributes and transforms to their own
// elements only; "use" instances are walked from the element they name.
#include "formats/CElement.h"
#include "platform/mfc/WinTypes.h"
#include "platform/xml/XmlNode.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <memory>

class CString;

class CSvgDocument {
public:
    // Most elements one file may give: a file of nested "use" references cannot multiply
    // without bound.
    static constexpr size_t kMaxElements = 200000;

    CSvgDocument();
    ~CSvgDocument();
    CSvgDocument(const CSvgDocument&) = delete;
    CSvgDocument& operator=(const CSvgDocument&) = delete;

    // Makes a new, empty node tree; 0 on success.
    long CreateDom();
    // A new element node of that name for the exported document, owned by the caller.
    static std::unique_ptr<Xml::Node> CreateElement(const QString& tagName);

    // Collects the elements and definitions of a loaded tree.
    void Collect(const Xml::Node& root);

    // Adds the declarations of a "style" text to `element` (append mode), or only those it
    // lacks (onlyMissing).
    void ApplyStyleAttribute(const QString& text, CElement* element, BOOL onlyMissing);
    // Reads the class rules of a "style" element into class definitions.
    void ReadStyleSheet(const Xml::Node& node);
    // Collects a gradient definition and its stops.
    void CollectGradient(const Xml::Node& node);
    // Gives gradient `newId` copies of the stops of the earlier gradient `referencedId`.
    void CopyGradientStops(const QString& newId, const QString& referencedId);

    // Class rules: names compared with regard to case, properties without.
    BOOL HasClassProperty(const QString& className, const QString& property) const;
    float GetClassFloat(const QString& className, const QString& property) const;
    // 0xFFFFFFFF when no rule of the class has the property.
    COLORREF GetClassColor(const QString& className, const QString& property) const;
    // The text of the property in the first rule of the class that has it.
    QString GetClassString(const QString& className, const QString& property) const;

    // The map from the root's width, height and viewBox to page units (identity without them).
    const Affine& RootTransform() const { return m_rootTransform; }

    // The name of the page's layer record `index` for an exported element's "layer"; empty
    // for an index outside the page's records.
    QString LayerNameOf(int index) const;
    // Where an exported element goes: appended to the elements, returned for more attributes.
    CElement* AppendElement(std::unique_ptr<CElement> element);

    CElementList m_elements;
    CElementList m_definitions;
    QStringList m_layerNames;
    // Every layer record's name, by index, for the export's "layer" attributes.
    QStringList m_layerRecordNames;
    std::unique_ptr<Xml::Document> m_pDom;
    QString m_strXmlDeclaration;
    QString m_strDocType;

private:
    struct Level;
    using Levels = std::vector<Level>;

    void Walk(const Xml::Node& node, Levels& levels, int depth);
    void CollectChildren(const Xml::Node& node, Levels& levels, int depth);
    void CollectShape(const Xml::Node& node, const QString& tag, const Levels& levels);
    void CollectUse(const Xml::Node& node, Levels& levels, int depth);
    void CollectDefinitions(const Xml::Node& node);
    void CollectDefinitionShape(const Xml::Node& node, const QString& tag, const QString& parentId);
    void AddOwnAttributes(const Xml::Node& node, CElement& element, bool skipPlacement = false);
    void IndexIds(const Xml::Node& node, int depth);
    void ReadRootViewport(const Xml::Node& root);
    bool Full() const { return m_elements.size() >= kMaxElements; }

    QHash<QString, const Xml::Node*> m_ids;
    QStringList m_useStack;
    Affine m_rootTransform;
    QString m_rootTransformText; // the same as every element's last "transform", written once
};

// Loads the file and collects its elements and definitions; FALSE when it cannot be loaded
// (missing, unreadable, not well-formed, or too large), with nothing collected.
BOOL ImportSvgDocument(CSvgDocument* document, const CString& path);
// The same from the file's bytes.
BOOL ImportSvgDocumentFromBytes(CSvgDocument* document, const QByteArray& bytes);
// TRUE for the tags the builders take as shapes ("rect", "circle", "line", "polygon",
// "polyline", "ellipse", "image", "text"), compared without regard to case.
BOOL IsSvgShapeTag(const QString& name);
// The name an SVG node is collected under: its local name in the SVG namespace or in none;
// empty for elements of other namespaces, which are never read.
QString SvgTagOf(const Xml::Node& node);
// A length of the root ("210mm", "8.5in", "100") in page units (96 per inch); 0 for a
// percentage or no number.
double SvgLengthToPageUnits(const QString& text);
