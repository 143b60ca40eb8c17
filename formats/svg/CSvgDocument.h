#pragma once
// One SVG file between reading and building: its node tree, the drawable elements in the
// order of collection and the definitions (gradients and their stops, class rules, shapes of
// "defs" and symbols). Groups pass their presentation attributes and transforms to their own
// elements only; "use" instances are walked from the element they name.
#include "formats/CElement.h"
#include "formats/ImportReport.h"
#include "platform/mfc/WinTypes.h"
#include "platform/xml/XmlNode.h"

#include <QByteArray>
#include <QHash>
#include <QStringList>
#include <memory>
#include <unordered_map>

class CString;

class SvgGradient;
struct SvgLengthBasis;

class CSvgDocument {
public:
    // Most elements one file may give: a file of nested "use" references cannot multiply
    // without bound.
    static constexpr size_t kMaxElements = 200000;
    // Most element nodes the walk visits, the content of every "use" counted each time.
    static constexpr size_t kMaxVisits = 2 * kMaxElements;
    // Nesting and "use" depth the walk follows; a file nested deeper is refused.
    static constexpr int kMaxWalkDepth = 64;
    // "use" references followed inside one another; deeper ones are left out.
    static constexpr int kMaxUseChain = 16;
    // Stops one gradient holds (further ones are not read), and the longest chain of
    // gradients that refer to one another that is followed.
    static constexpr int kMaxGradientStops = 1000;
    static constexpr int kMaxGradientChain = 64;

    CSvgDocument();
    ~CSvgDocument();
    CSvgDocument(const CSvgDocument&) = delete;
    CSvgDocument& operator=(const CSvgDocument&) = delete;

    // Makes a new, empty node tree; 0 on success.
    long CreateDom();
    // A new element node of that name for the exported document, owned by the caller.
    static std::unique_ptr<Xml::Node> CreateElement(const QString& tagName);

    // Collects the elements and definitions of a loaded tree; false, with ErrorText(), when
    // its content nests deeper than the walk follows (nothing is then collected).
    bool Collect(const Xml::Node& root);
    const QString& ErrorText() const { return m_strError; }
    // A file that could not be loaded: the tree is dropped, its reason kept.
    void RefuseLoad();
    // Frees the node tree once its elements and definitions are collected: building reads
    // only those, and the page objects then take the memory the tree held.
    void DropNodeTree();
    // What the collection and the building left out of the file.
    ImportReport& Report() { return m_report; }

    // Adds the declarations of a "style" text to `element` (append mode), or only those it
    // lacks (onlyMissing).
    void ApplyStyleAttribute(const QString& text, CElement* element, BOOL onlyMissing);
    // Reads the class rules of a "style" element into class definitions.
    void ReadStyleSheet(const Xml::Node& node);
    // Collects a gradient definition and its stops.
    void CollectGradient(const Xml::Node& node);
    // Gives gradient `newId` the stops (and attributes it lacks) of `referencedId`: the
    // reference is kept and followed when the gradient is resolved, nothing is copied.
    void CopyGradientStops(const QString& newId, const QString& referencedId);

    // The gradient of that id with its references followed, made once per id; null for an id
    // that names no gradient.
    const SvgGradient* ResolvedGradient(const QString& id) const;

    // Class rules: names compared with regard to case, properties without. A class text may
    // list several names separated by white space.
    BOOL HasClassProperty(const QString& className, const QString& property) const;
    float GetClassFloat(const QString& className, const QString& property) const;
    // 0xFFFFFFFF when no rule of the class has the property.
    COLORREF GetClassColor(const QString& className, const QString& property) const;
    // The text of the property in the first rule of the class that has it.
    QString GetClassString(const QString& className, const QString& property) const;
    // The same, null when no rule of the class has the property.
    const QString* FindClassValue(const QString& className, const QString& property) const;

    // The map from the root's width, height and viewBox to page units (identity without them).
    const Affine& RootTransform() const { return m_rootTransform; }
    // What percentages of lengths refer to: the root's view box (or size).
    const SvgLengthBasis& LengthBasis() const { return *m_lengthBasis; }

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
    // The enclosing levels of the walk, the nearest last.
    using Levels = std::vector<const Level*>;
    struct GradientEntry {
        size_t definition = 0;           // index in m_definitions
        QString reference;               // the id its href names
        std::vector<size_t> stops;       // indexes in m_definitions
    };

    void Walk(const Xml::Node& node, Levels& levels, int depth);
    void WalkChildren(const Xml::Node& node, Levels& levels, int depth);
    void CollectGroup(const Xml::Node& node, Levels& levels, int depth);
    void CollectShape(const Xml::Node& node, const QString& tag, const Levels& levels);
    void CollectPath(const Xml::Node& node, const Levels& levels);
    void CollectUse(const Xml::Node& node, Levels& levels, int depth);
    void CollectSymbol(const Xml::Node& node, Levels& levels, int depth);
    void CollectDefinitions(const Xml::Node& node, int depth);
    void CollectDefinitionGroup(const Xml::Node& node, int depth);
    void AddDefinitionElement(const Xml::Node& node, const QString& tag, const QString& parentId);
    void AddOwnAttributes(const Xml::Node& node, CElement& element);
    void ReserveAttributes(const Xml::Node& node, const Levels& levels, CElement& element) const;
    void AddLevelAttributes(const Levels& levels, CElement& element) const;
    Level LevelOf(const Xml::Node& node) const;
    const Level& CachedLevel(const Xml::Node& node);
    void IndexNodes(const Xml::Node& node, int depth);
    bool ReadRootViewport(const Xml::Node& root);
    bool Full() const { return m_elements.size() >= kMaxElements || m_nVisited >= kMaxVisits; }

    QHash<QString, const Xml::Node*> m_ids;
    // A class property's value and the place of the rule that gave it among the style
    // sheets' rules.
    struct ClassValue {
        QString value;
        int rule = 0;
    };
    const ClassValue* FindOneClassValue(const QString& className, const QString& key) const;
    // Each class's properties (names in lower case) with the value of the first rule that
    // gives them: a look-up never walks the rules.
    QHash<QString, QHash<QString, ClassValue>> m_classRules;
    int m_nRules = 0;
    std::unordered_map<const Xml::Node*, std::unique_ptr<Level>> m_levelCache;
    QHash<QString, GradientEntry> m_gradients;
    mutable QHash<QString, std::shared_ptr<const SvgGradient>> m_resolved;
    QStringList m_useStack;
    Affine m_rootTransform;
    QString m_rootTransformText; // the same as every element's last "transform", written once
    std::unique_ptr<SvgLengthBasis> m_lengthBasis;
    size_t m_nVisited = 0;
    bool m_bTooDeep = false;
    QString m_strError;
    // Resolving a gradient, which changes nothing else, notes its cut here too.
    mutable ImportReport m_report;
};

// Loads the file and collects its elements and definitions; FALSE when it cannot be loaded
// (missing, unreadable, not well-formed, too large or nested too deeply), with nothing
// collected and the reason in the document's ErrorText().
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
