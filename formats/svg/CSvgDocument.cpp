/*
 * Turns an SVG document into a flat list of elements that carry their own attributes and those
 * inherited from the groups around them. Loading fills the XML tree; Collect then reads the root's
 * viewport, indexes ids, style sheets and gradients, and walks the tree with a stack of levels,
 * one for each enclosing group or "use". Indexing has to finish before the walk, because a
 * reference may name something further down. The tree and the caches pointing into it are dropped
 * afterwards; class values and gradients are looked up later from the rules and definitions kept
 * here.
 */
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgBuilders.h"

#include "formats/NumberScan.h"
#include "formats/StyleDeclarations.h"
#include "formats/svg/SvgGradient.h"
#include "formats/svg/SvgValues.h"
#include "platform/mfc/CString.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
// Deepest the node index follows (the XML reader refuses deeper files).
constexpr int kMaxIndexDepth = 256;

// The names under which the ids of enclosing groups are kept, nearest first.
constexpr const char* kParentIdNames[] = {"parentid",
                                          "gradparentid",
                                          "gradgradparentid",
                                          "gradgradgradparentid",
                                          "gradgradgradgradparentid",
                                          "gradgradgradgradgradparentid"};

// What an element's own geometry says, which a group, a "use" or a style never passes on.
constexpr const char* kOwnGeometry[] = {"x",  "y",  "width", "height", "rx", "ry", "cx",     "cy",
                                        "r",  "d",  "points", "x1",    "y1", "x2", "y2",     "viewBox",
                                        "id", "preserveAspectRatio", "clip-path", "mask", "filter", "display",
                                        "transform", "style", "href", "xlink:href", "version", "baseProfile",
                                        "xmlns", "class", "enable-background"};

// Compares without regard to case, so "viewbox" counts as "viewBox". LevelOf uses this to keep a
// group's own position, id or transform from being passed on as a plain attribute.
bool IsOwnGeometry(const QString& name)
{
    for (const char* n : kOwnGeometry)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// A declaration of a style that an element's look may take: geometry and other
// non-presentation properties are left to the element's own attributes.
bool IsStyleProperty(const QString& name) { return !IsOwnGeometry(name) || name == QLatin1String("display"); }

bool IsStyleName(const QString& name) { return name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0; }

bool IsHref(const QString& name)
{
    return name.compare(QLatin1String("xlink:href"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0;
}

bool IsGradientTag(const QString& tag)
{
    return tag == QLatin1String("linearGradient") || tag == QLatin1String("radialGradient");
}

// Reduces a reference to the bare id that m_ids and m_gradients use as key: " #a " becomes "a".
QString TrimHashes(QString s)
{
    s = s.trimmed();
    while (s.startsWith(u'#'))
        s.remove(0, 1);
    while (s.endsWith(u'#'))
        s.chop(1);
    return s;
}

// Takes the first attribute in file order that has either spelling of the name; an element without
// one gives a null string, which callers treat as no reference.
QString HrefOf(const Xml::Node& node)
{
    for (const Xml::Attribute& a : node.attributes)
        if (IsHref(a.name))
            return TrimHashes(a.value);
    return QString();
}

QString IdOf(const Xml::Node& node)
{
    for (const Xml::Attribute& a : node.attributes)
        if (a.name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
            return a.value;
    return QString();
}

// The declarations of a style text, comments left out.
std::vector<StyleDeclaration> StyleDeclarationsOf(const QString& text)
{
    // Skips the regular expression for the usual text without comments. The pattern also accepts a
    // comment that is never closed and then removes everything to the end of the text.
    if (!text.contains(QLatin1String("/*")))
        return ParseStyleDeclarations(text);
    static const QRegularExpression comments(QStringLiteral("/\\*.*?(\\*/|$)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString plain = text;
    plain.remove(comments);
    return ParseStyleDeclarations(plain);
}

// A node that draws nothing: display none, in its attribute or its style.
bool IsHidden(const Xml::Node& node)
{
    for (const Xml::Attribute& a : node.attributes) {
        if (a.name == QLatin1String("display") && a.value.trimmed() == QLatin1String("none"))
            return true;
        if (IsStyleName(a.name))
            for (const StyleDeclaration& d : StyleDeclarationsOf(a.value))
                if (d.name == QLatin1String("display") && d.value == QLatin1String("none"))
                    return true;
    }
    return false;
}

// QString::number writes a decimal point whatever the locale, so the commas stay clear separators.
// Twelve significant digits keep large offsets and small scales usable once the text is parsed
// again.
QString MatrixText(const Affine& m)
{
    return QStringLiteral("matrix(%1,%2,%3,%4,%5,%6)")
        .arg(QString::number(m.a, 'g', 12), QString::number(m.b, 'g', 12), QString::number(m.c, 'g', 12),
             QString::number(m.d, 'g', 12), QString::number(m.e, 'g', 12), QString::number(m.f, 'g', 12));
}

} // namespace

// One enclosing group (or use, or the root) of an element: its id, the presentation
// attributes it passes on and its transforms in the order they apply.
struct CSvgDocument::Level {
    QString id;
    std::vector<CAttribute> attributes;
    // Runs parallel to attributes: entry i tells whether attribute i came from a style
    // declaration. Whatever adds to one must add to the other, since AddLevelAttributes reads both
    // by the same index.
    std::vector<bool> fromStyle;
    QStringList transforms;
};

CSvgDocument::CSvgDocument() : m_lengthBasis(std::make_unique<SvgLengthBasis>()) { CreateDom(); }

// Defined here because destroying the cached levels needs the complete Level, which only this file
// declares in full.
CSvgDocument::~CSvgDocument() = default;

// Makes a fresh, empty tree. Besides the constructor, both import functions call it when
// RefuseLoad has released the tree, so a document can be used again after a failed load.
long CSvgDocument::CreateDom()
{
    m_pDom = std::make_unique<Xml::Document>();
    // Text is read from text elements and style sheets alone.
    m_pDom->KeepBlankTextOnlyIn({QStringLiteral("text"), QStringLiteral("style")});
    return 0;
}

// Compares without regard to case and leaves out "path", which the walk and the definitions handle
// beside these tags.
BOOL IsSvgShapeTag(const QString& name)
{
    static const char* const kTags[] = {"rect", "circle", "line", "polygon", "polyline", "ellipse", "image", "text"};
    for (const char* t : kTags)
        if (name.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return TRUE;
    return FALSE;
}

// Gives the name the rest of the code compares with. A prefixed "svg:rect" bound to the SVG
// namespace becomes "rect", an element without a namespace keeps its name, and text nodes and
// elements of other namespaces give a null string, which makes callers skip them.
QString SvgTagOf(const Xml::Node& node)
{
    if (!node.IsElement())
        return QString();
    if (node.namespaceUri.isEmpty())
        return node.name;
    if (node.namespaceUri == kSvgNamespace)
        return node.localName;
    return QString();
}

// Returns 0 for a percentage, an unreadable text or a value that is not finite, so
// ReadRootViewport can take 0 as "no size given". Anything else is held within plus or minus
// kMaxImportCoordinate.
double SvgLengthToPageUnits(const QString& text)
{
    double v = 0;
    const QString t = text.trimmed();
    if (t.endsWith(u'%') || !ParseSvgLength(t, SvgAxis::kOther, SvgLengthBasis(), v) || !std::isfinite(v))
        return 0.0;
    // A page is at most a million units across.
    return std::clamp(v, -kMaxImportCoordinate, kMaxImportCoordinate);
}

// Works out the mapping from view box to page and the basis for relative lengths. Returns false
// when the root draws nothing. It must run before the walk, which uses m_lengthBasis for the
// position of a "use" and m_rootTransformText for each element.
bool CSvgDocument::ReadRootViewport(const Xml::Node& root)
{
    m_rootTransform = Affine();
    m_rootTransformText.clear();
    const std::vector<float> vb = ScanNumbers(root.AttributeValue(QStringLiteral("viewBox")));
    const QString widthText = root.AttributeValue(QStringLiteral("width"));
    const QString heightText = root.AttributeValue(QStringLiteral("height"));
    double w = SvgLengthToPageUnits(widthText);
    double h = SvgLengthToPageUnits(heightText);
    // A root of no size, or a view box of none, draws nothing.
    if ((!widthText.trimmed().isEmpty() && !widthText.contains(u'%') && w <= 0) ||
        (!heightText.trimmed().isEmpty() && !heightText.contains(u'%') && h <= 0))
        return false;
    if (vb.size() >= 4 && (vb[2] <= 0.0f || vb[3] <= 0.0f))
        return false;
    // Relative lengths refer to user units, so the view box's size comes before the width and
    // height; 100 stands in when neither is given.
    m_lengthBasis->width = vb.size() >= 4 ? vb[2] : w > 0 ? w : 100.0;
    m_lengthBasis->height = vb.size() >= 4 ? vb[3] : h > 0 ? h : 100.0;
    if (vb.size() < 4)
        return true;   // without a view box one user unit is one page unit
    // A missing side follows the view box's proportions: for a box of 100 by 50 and a height of
    // 200 alone, the width becomes 200 * 100 / 50 = 400. With both missing the box's own size is
    // used, which gives scale 1.
    if (w <= 0 && h <= 0) {
        w = vb[2];
        h = vb[3];
    } else if (w <= 0) {
        w = h * vb[2] / vb[3];
    } else if (h <= 0) {
        h = w * vb[3] / vb[2];
    }
    double sx = w / vb[2], sy = h / vb[3];
    double tx = -vb[0] * sx, ty = -vb[1] * sy;
    const QString aspect = root.AttributeValue(QStringLiteral("preserveAspectRatio")).trimmed();
    // Unless the aspect is "none", both axes share one scale: the larger for "slice", otherwise
    // the smaller. The space left over is split by ax and ay. A box of 0 0 100 50 shown at 200 by
    // 200 has sx 2 and sy 4, so s is 2, tx is 0 and ty is (200 - 100) * 0.5 = 50.
    if (!aspect.startsWith(QLatin1String("none"))) {
        const double s = aspect.contains(QLatin1String("slice")) ? std::max(sx, sy) : std::min(sx, sy);
        const double ax = aspect.contains(QLatin1String("xMin")) ? 0.0 : aspect.contains(QLatin1String("xMax")) ? 1.0 : 0.5;
        const double ay = aspect.contains(QLatin1String("YMin")) ? 0.0 : aspect.contains(QLatin1String("YMax")) ? 1.0 : 0.5;
        sx = sy = s;
        tx = -vb[0] * s + (w - vb[2] * s) * ax;
        ty = -vb[1] * s + (h - vb[3] * s) * ay;
    }
    m_rootTransform = Affine{sx, 0, 0, sy, tx, ty};
    // An identity leaves the text empty, and AddLevelAttributes then adds no root transform.
    if (!m_rootTransform.IsIdentity())
        m_rootTransformText = MatrixText(m_rootTransform);
    return true;
}

// Ids, style sheets and gradients count wherever they stand, also after their first use.
void CSvgDocument::IndexNodes(const Xml::Node& node, int depth)
{
    if (depth > kMaxIndexDepth)
        return;
    for (const auto& child : node.children) {
        if (!child->IsElement())
            continue;
        const QString id = child->AttributeValue(QStringLiteral("id"));
        // The first element in document order keeps a repeated id. The root itself is not entered,
        // as only children are visited.
        if (!id.isEmpty() && !m_ids.contains(id))
            m_ids.insert(id, child.get());
        const QString tag = SvgTagOf(*child);
        if (tag == QLatin1String("style")) {
            ReadStyleSheet(*child);
        } else if (IsGradientTag(tag)) {
            CollectGradient(*child);
            continue;   // its stops are read with it
        }
        IndexNodes(*child, depth + 1);
    }
}

// Returns false only when the nesting is too deep. A root that draws nothing is still a successful
// import, just one without elements.
bool CSvgDocument::Collect(const Xml::Node& root)
{
    if (!ReadRootViewport(root))
        return true;
    IndexNodes(root, 0);
    Levels levels;
    // The root's presentation attributes reach everything in it.
    auto& kept = m_levelCache[&root];
    kept = std::make_unique<Level>(LevelOf(root));
    Level& top = *kept;
    // The root's id is not offered as a parent id. Its place among the transforms is taken by
    // m_rootTransformText, which AddLevelAttributes appends last.
    top.id.clear();
    top.transforms.clear();
    levels.push_back(&top);
    WalkChildren(root, levels, 0);
    if (m_bTooDeep) {
        // The walk may have stopped anywhere, so no partial drawing is kept. Gradients hold
        // indexes into m_definitions, so the two have to be emptied together.
        m_elements.clear();
        m_definitions.clear();
        m_gradients.clear();
        m_classRules.clear();
        m_strError = QStringLiteral("The file nests elements too deeply.");
        m_report.Refuse(m_strError);
        return false;
    }
    return true;
}

void CSvgDocument::DropNodeTree()
{
    // The index and the levels point into the tree: they go with it.
    m_ids.clear();
    // The cache is keyed by node address. A later tree could get the same addresses and would then
    // find levels read from this one.
    m_levelCache.clear();
    if (m_pDom)
        m_pDom->Clear();
}

void CSvgDocument::RefuseLoad()
{
    // The error text belongs to the tree, so it has to be copied before the tree is released
    // below.
    m_strError = m_pDom && !m_pDom->ErrorText().isEmpty() ? m_pDom->ErrorText() : QStringLiteral("The file cannot be read.");
    m_report.Refuse(m_strError);
    m_pDom.reset();
}

void CSvgDocument::WalkChildren(const Xml::Node& node, Levels& levels, int depth)
{
    for (const auto& child : node.children) {
        if (!child->IsElement())
            continue;
        // Checked before each child, so once a limit is reached the callers further up stop at
        // their next child as well. References can multiply a small file's content many times
        // over, which is why visits are limited as well as elements.
        if (Full()) {
            m_report.NoteCut(m_elements.size() >= kMaxElements
                                 ? QStringLiteral("The drawing gives more than %1 elements, counting each repeat of a "
                                                  "reference; the rest were left out.")
                                       .arg(ImportReport::Count(qint64(kMaxElements)))
                                 : QStringLiteral("The drawing's references repeat their content more than %1 times; "
                                                  "the rest were left out.")
                                       .arg(ImportReport::Count(qint64(kMaxVisits))));
            return;
        }
        Walk(*child, levels, depth);
    }
}

void CSvgDocument::Walk(const Xml::Node& node, Levels& levels, int depth)
{
    const QString tag = SvgTagOf(node);
    if (tag.isEmpty())
        return;
    // Nesting grows through groups and through "use" alike. The flag makes Collect discard the
    // whole drawing instead of returning it with branches missing.
    if (depth > kMaxWalkDepth) {
        m_bTooDeep = true;
        return;
    }
    // Counts visits, not distinct nodes: a group drawn by three references is counted three times.
    ++m_nVisited;
    // Style sheets and gradients were read before the walk, wherever they stand.
    if (tag == QLatin1String("style") || IsGradientTag(tag))
        return;
    if (tag == QLatin1String("defs")) {
        CollectDefinitions(node, depth);
        return;
    }
    if (tag == QLatin1String("symbol"))
        return;   // drawn only where a "use" names it
    // Returning here also leaves out everything inside the node, because its children are reached
    // only through the calls below.
    if (IsHidden(node))
        return;
    if (tag == QLatin1String("g") || tag == QLatin1String("a"))
        CollectGroup(node, levels, depth);
    else if (tag == QLatin1String("use"))
        CollectUse(node, levels, depth);
    else if (tag == QLatin1String("path"))
        CollectPath(node, levels);
    else if (IsSvgShapeTag(tag))
        CollectShape(node, tag, levels);
    // Anything else (switch, nested svg, clip paths, masks, patterns, filters) stays unread.
}

// Reads a node's level once, however often references repeat the node. The level sits behind a
// unique_ptr, so its address stays the same while the cache grows and the pointers in the level
// stack remain valid.
const CSvgDocument::Level& CSvgDocument::CachedLevel(const Xml::Node& node)
{
    std::unique_ptr<Level>& kept = m_levelCache[&node];
    if (!kept)
        kept = std::make_unique<Level>(LevelOf(node));
    return *kept;
}

CSvgDocument::Level CSvgDocument::LevelOf(const Xml::Node& node) const
{
    Level level;
    level.id = IdOf(node);
    // The style's declarations come first: they win over the presentation attributes.
    for (const Xml::Attribute& a : node.attributes)
        if (IsStyleName(a.name))
            for (const StyleDeclaration& d : StyleDeclarationsOf(a.value))
                if (IsStyleProperty(d.name) && d.name != QLatin1String("display")) {
                    // The accepted declarations become ordinary attributes, marked as coming from
                    // a style. "display" is left out because it concerns the group itself, which
                    // IsHidden has already judged.
                    level.attributes.emplace_back(d.name, d.value);
                    level.fromStyle.push_back(true);
                }
    for (const Xml::Attribute& a : node.attributes) {
        if (a.name.compare(QLatin1String("transform"), Qt::CaseInsensitive) == 0) {
            level.transforms.push_back(a.value);
        } else if (a.name.compare(QLatin1String("class"), Qt::CaseInsensitive) == 0) {
            // "class" is on the list of own geometry, so the test below would drop it; this branch
            // lets the group's class reach its content.
            level.attributes.emplace_back(a.name, a.value);
            level.fromStyle.push_back(false);
        } else if (!IsOwnGeometry(a.name) && !a.name.contains(u':')) {
            // Names with a colon, such as "xml:space" or an editor's private attributes, are not
            // passed on.
            level.attributes.emplace_back(a.name, a.value);
            level.fromStyle.push_back(false);
        }
    }
    return level;
}

// The level is on the stack only while the children are walked. Push and pop have to match, or
// later siblings would inherit from this group.
void CSvgDocument::CollectGroup(const Xml::Node& node, Levels& levels, int depth)
{
    levels.push_back(&CachedLevel(node));
    WalkChildren(node, levels, depth + 1);
    levels.pop_back();
}

// Spreads a style text into single attributes, so that later code finds "fill" under one name
// whether it was an attribute or a declaration. FALSE means that a declaration is added even if
// the element has an attribute of that name.
void CSvgDocument::AddOwnAttributes(const Xml::Node& node, CElement& element)
{
    for (const Xml::Attribute& a : node.attributes) {
        if (IsStyleName(a.name))
            ApplyStyleAttribute(a.value, &element, FALSE);
        else
            element.AddAttribute(a.name, a.value);
    }
}

void CSvgDocument::ReserveAttributes(const Xml::Node& node, const Levels& levels, CElement& element) const
{
    // Room for the element's own attributes and all its levels pass on (a style's
    // declarations may still add some): the list is then made once, not grown step by step.
    size_t count = node.attributes.size() + 1 + (m_rootTransformText.isEmpty() ? 0 : 1);
    for (const Level* level : levels)
        count += level->attributes.size() + size_t(level->transforms.size()) + (level->id.isEmpty() ? 0 : 1);
    element.m_attributes.reserve(count);
}

// Goes from the innermost level outwards and is called after the element's own attributes are in.
// Transforms are therefore listed in the order they apply: the element's own, those of the nearest
// group, then the outer ones, and the root's mapping last.
void CSvgDocument::AddLevelAttributes(const Levels& levels, CElement& element) const
{
    size_t idLevel = 0;
    // The nearest level is the last.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        const Level& level = **it;
        // Levels without an id use up no name: if only the second group outwards has one, its id
        // still becomes "parentid". Ids beyond the last name in the table are not recorded.
        if (!level.id.isEmpty() && idLevel < std::size(kParentIdNames))
            element.AddAttribute(QLatin1String(kParentIdNames[idLevel++]), level.id);
        for (const QString& t : level.transforms)
            element.AddAttribute(QStringLiteral("transform"), t);
        for (size_t i = 0; i < level.attributes.size(); ++i) {
            const CAttribute& a = level.attributes[i];
            // A style declaration of an outer level gives way to a value already present: a path
            // with its own fill does not take the fill from its group's style. Opacity is excepted
            // and is added from each level that sets it.
            if (level.fromStyle[i] && element.HasAttribute(a.m_strName) &&
                a.m_strName.compare(QLatin1String("opacity"), Qt::CaseInsensitive) != 0)
                continue;
            element.AddAttribute(a.m_strName, a.m_value);
        }
    }
    if (!m_rootTransformText.isEmpty())
        element.AddAttribute(QStringLiteral("transform"), m_rootTransformText);
}

void CSvgDocument::CollectShape(const Xml::Node& node, const QString& tag, const Levels& levels)
{
    auto element = std::make_unique<CElement>(tag);
    ReserveAttributes(node, levels, *element);
    if (tag == QLatin1String("text")) {
        const QString text = SvgTextContent(node);
        element->AddAttribute(QStringLiteral("text"), text);
        // The root's level is on the stack from the start, so more than one level means that the
        // text stands in a group or a "use".
        if (levels.size() > 1)
            element->m_strText = text;
    }
    AddOwnAttributes(node, *element);
    AddLevelAttributes(levels, *element);
    m_elements.push_back(std::move(element));
}

void CSvgDocument::CollectPath(const Xml::Node& node, const Levels& levels)
{
    auto element = std::make_unique<CElement>(QStringLiteral("path"));
    ReserveAttributes(node, levels, *element);
    AddOwnAttributes(node, *element);
    AddLevelAttributes(levels, *element);
    m_elements.push_back(std::move(element));
}

// Draws the named element at this place by walking it again with the use as an additional level.
// Nothing is copied: each use of an id adds new elements to the list.
void CSvgDocument::CollectUse(const Xml::Node& node, Levels& levels, int depth)
{
    const QString ref = HrefOf(node);
    // m_useStack holds only the references now being expanded. It stops a loop in which a use
    // draws itself again, while two uses of the same id side by side both draw.
    const Xml::Node* target = m_ids.value(ref, nullptr);
    if (ref.isEmpty() || !target || m_useStack.contains(ref))
        return;
    if (m_useStack.size() >= kMaxUseChain) {
        m_report.NoteCut(QStringLiteral("References (\"use\") nested more than %1 deep were left out.").arg(kMaxUseChain));
        return;
    }
    // Only what the walk can draw is accepted; a reference to a gradient or a clip path, for
    // example, ends here without effect.
    const QString targetTag = SvgTagOf(*target);
    if (targetTag != QLatin1String("g") && targetTag != QLatin1String("a") && targetTag != QLatin1String("symbol") &&
        targetTag != QLatin1String("use") && targetTag != QLatin1String("path") && !IsSvgShapeTag(targetTag))
        return;
    // The use is a group around what it names, moved by its x and y; a use expanded again
    // (inside a use) reads its attributes once.
    std::unique_ptr<Level>& cached = m_levelCache[&node];
    // The translation goes in front of the use's own transforms because the list is in the order
    // of application. With x 10 and "scale(2)", a point at 1 moves to 11 and then to 22. An
    // unreadable x or y counts as 0.
    if (!cached) {
        Level level = LevelOf(node);
        const SvgLengthBasis& basis = *m_lengthBasis;
        double x = 0, y = 0;
        if (!ParseSvgLength(node.AttributeValue(QStringLiteral("x")), SvgAxis::kX, basis, x))
            x = 0;
        if (!ParseSvgLength(node.AttributeValue(QStringLiteral("y")), SvgAxis::kY, basis, y))
            y = 0;
        // The use's own transform applies after its x and y.
        level.transforms.prepend(QString::asprintf("translate(%f,%f)", double(ClampImportCoordinate(x)),
                                                   double(ClampImportCoordinate(y))));
        cached = std::make_unique<Level>(std::move(level));
    }
    // The stack gets the level's address, not the cache entry: walking the target adds entries to
    // the cache, but the level itself stays where it is.
    levels.push_back(cached.get());
    m_useStack.push_back(ref);
    // Walk skips symbols so that they are not drawn where they are defined; a referenced one
    // therefore has to go to CollectSymbol directly.
    if (targetTag == QLatin1String("symbol")) {
        CollectSymbol(*target, levels, depth + 1);
    } else {
        // The named element is drawn here as if it had no display of its own in "defs".
        Walk(*target, levels, depth + 1);
    }
    m_useStack.pop_back();
    levels.pop_back();
}

void CSvgDocument::CollectSymbol(const Xml::Node& node, Levels& levels, int depth)
{
    // A symbol is a group of its own where a use draws it.
    levels.push_back(&CachedLevel(node));
    WalkChildren(node, levels, depth + 1);
    levels.pop_back();
}

// Stores a shape from "defs" in m_definitions, apart from the drawn elements. It takes its own
// attributes and the id of its group, but nothing inherited from levels.
void CSvgDocument::AddDefinitionElement(const Xml::Node& node, const QString& tag, const QString& parentId)
{
    auto element = std::make_unique<CElement>(tag);
    if (tag == QLatin1String("text"))
        element->m_strText = SvgTextContent(node);
    AddOwnAttributes(node, *element);
    if (!parentId.isEmpty())
        element->AddAttribute(QStringLiteral("parentid"), parentId);
    m_definitions.push_back(std::move(element));
}

// Keeps the shapes of a "defs" block as definitions and puts nothing in the drawing. Past the
// depth limit it just stops, without setting m_bTooDeep, so the drawing outside the block is kept.
void CSvgDocument::CollectDefinitions(const Xml::Node& node, int depth)
{
    if (depth > kMaxWalkDepth)
        return;
    for (const auto& child : node.children) {
        // Text and comment nodes need no test of their own: SvgTagOf gives them a null string and
        // they are skipped with the foreign elements.
        const QString tag = SvgTagOf(*child);
        if (tag.isEmpty() || tag == QLatin1String("style") || IsGradientTag(tag))
            continue;   // read before the walk
        if (tag == QLatin1String("defs")) {
            CollectDefinitions(*child, depth + 1);
        } else if (tag == QLatin1String("g") || tag == QLatin1String("symbol")) {
            CollectDefinitionGroup(*child, depth + 1);
        } else if (tag == QLatin1String("path") || IsSvgShapeTag(tag)) {
            AddDefinitionElement(*child, tag, QString());
        }
    }
}

// Nested groups use their own id, not that of the outer group, so a shape is recorded under its
// immediate group. If that group has no id, the shape gets no "parentid".
void CSvgDocument::CollectDefinitionGroup(const Xml::Node& node, int depth)
{
    if (depth > kMaxWalkDepth)
        return;
    // Shapes of a definition group are kept under its id; a "use" draws them from the tree.
    const QString id = IdOf(node);
    for (const auto& child : node.children) {
        const QString tag = SvgTagOf(*child);
        if (tag.isEmpty() || tag == QLatin1String("style") || IsGradientTag(tag))
            continue;
        if (tag == QLatin1String("defs")) {
            CollectDefinitions(*child, depth + 1);
        } else if (tag == QLatin1String("g")) {
            CollectDefinitionGroup(*child, depth + 1);
        } else if (tag == QLatin1String("path") || IsSvgShapeTag(tag)) {
            AddDefinitionElement(*child, tag, id);
        }
    }
}

// With an element, its declarations are added to that element, and onlyMissing spares attributes
// it already has. Without one, they serve as defaults for the elements collected so far; that form
// needs onlyMissing and otherwise does nothing.
void CSvgDocument::ApplyStyleAttribute(const QString& text, CElement* element, BOOL onlyMissing)
{
    for (const StyleDeclaration& d : StyleDeclarationsOf(text)) {
        if (!IsStyleProperty(d.name))
            continue;
        if (element) {
            if (!onlyMissing || !element->HasAttribute(d.name))
                element->AddAttribute(d.name, d.value);
        } else if (onlyMissing) {
            for (auto& e : m_elements)
                if (!e->HasAttribute(d.name))
                    e->AddAttribute(d.name, d.value);
        }
    }
}

// Splits the sheet into selector lists and bodies and files each body's declarations under the
// class names. From ".a, rect.b { fill: red }" the classes "a" and "b" both get the fill.
void CSvgDocument::ReadStyleSheet(const Xml::Node& node)
{
    QString text = node.Text();
    static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"),
                                             QRegularExpression::DotMatchesEverythingOption);
    text.remove(comments);
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(u'{', pos);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'}', open + 1);
        const QString selectors = text.mid(pos, open - pos);
        // A last rule without a closing brace takes the rest of the text as its body, and the loop
        // ends after it.
        const QString body = text.mid(open + 1, (close < 0 ? text.size() : close) - open - 1);
        // Each class of a selector list gets the rule; selectors without a class match nothing.
        for (const QString& selector : selectors.split(u',')) {
            const QString s = selector.trimmed();
            // The class name is what follows the last dot. Selectors containing a space, such as
            // "g .c", depend on an ancestor and are passed over.
            const qsizetype dot = s.lastIndexOf(u'.');
            if (dot < 0 || s.contains(u' '))
                continue;
            const QString name = s.mid(dot + 1).trimmed();
            if (name.isEmpty())
                continue;
            auto rule = std::make_unique<CElement>(name);
            rule->AddStyleDeclarations(body);
            QHash<QString, ClassValue>& properties = m_classRules[name];
            for (const CAttribute& a : rule->m_attributes) {
                // Keys are stored in lower case because FindClassValue lowers the name it is asked
                // for; the two have to stay alike.
                const QString key = a.m_strName.toLower();
                if (!properties.contains(key))
                    properties.insert(key, ClassValue{a.m_value, m_nRules});
            }
            m_definitions.push_back(std::move(rule));
        }
        // Counted once for each block, so the classes of one selector list share a number.
        // FindClassValue compares these numbers to tell which rule came later.
        ++m_nRules;
        if (close < 0)
            break;
        pos = close + 1;
    }
}

// Stores the gradient and its stops in m_definitions and remembers their indexes under the
// gradient's id. One without an id is dropped, since nothing could refer to it. The reference to
// another gradient is recorded here and followed only in ResolvedGradient.
void CSvgDocument::CollectGradient(const Xml::Node& node)
{
    auto gradient = std::make_unique<CElement>(SvgTagOf(node));
    QString id, reference;
    for (const Xml::Attribute& a : node.attributes) {
        if (IsStyleName(a.name)) {
            ApplyStyleAttribute(a.value, gradient.get(), FALSE);
        } else if (a.name == QLatin1String("id")) {
            id = a.value;
            gradient->AddAttribute(a.name, a.value);
        } else if (IsHref(a.name)) {
            reference = TrimHashes(a.value);
        } else {
            gradient->AddAttribute(a.name, a.value);
        }
    }
    // The first gradient of an id counts; a later one of the same id is never used.
    if (id.isEmpty() || m_gradients.contains(id))
        return;
    GradientEntry& entry = m_gradients[id];
    // The index is taken just before the push, so it is the position the gradient is about to get.
    // The stops below are recorded in the same way.
    entry.definition = m_definitions.size();
    m_definitions.push_back(std::move(gradient));
    if (!reference.isEmpty())
        CopyGradientStops(id, reference);
    for (const auto& child : node.children) {
        if (SvgTagOf(*child) != QLatin1String("stop"))
            continue;
        if (entry.stops.size() >= size_t(kMaxGradientStops)) {
            m_report.NoteCut(QStringLiteral("A gradient holds more than %1 stops; the rest were left out.")
                                 .arg(ImportReport::Count(qint64(kMaxGradientStops))));
            break;
        }
        auto stop = std::make_unique<CElement>(QStringLiteral("stop"));
        AddOwnAttributes(*child, *stop);
        stop->AddAttribute(QStringLiteral("parentid"), id);
        entry.stops.push_back(m_definitions.size());
        m_definitions.push_back(std::move(stop));
    }
}

// Copies no stops: it only notes which gradient newId refers to. The referenced one may stand
// later in the file and need not have been read yet. A gradient naming itself gets no reference.
void CSvgDocument::CopyGradientStops(const QString& newId, const QString& referencedId)
{
    auto it = m_gradients.find(newId);
    if (it != m_gradients.end() && referencedId != newId)
        it->reference = referencedId;
}

// Builds a gradient when it is first asked for and keeps the result. Needs the indexing and the
// root's viewport to be done, but not the XML tree. The returned pointer is owned by m_resolved,
// so the caller must not delete it.
const SvgGradient* CSvgDocument::ResolvedGradient(const QString& id) const
{
    if (id.isEmpty())
        return nullptr;
    auto kept = m_resolved.constFind(id);
    if (kept != m_resolved.constEnd())
        return kept->get();
    std::shared_ptr<SvgGradient> made;
    auto entry = m_gradients.constFind(id);
    if (entry != m_gradients.constEnd()) {
        // The chain from this gradient through the ones it refers to, nearest first; a cycle
        // or a chain longer than the bound ends it.
        std::vector<SvgGradientSource> chain;
        QStringList seen;
        auto e = entry;
        // With a referring to b and b back to a, the chain is a, b: the third step finds a in seen
        // and stops. A reference to an id that does not exist gives constEnd and ends the loop
        // too.
        for (; e != m_gradients.constEnd() && int(chain.size()) < kMaxGradientChain;
             e = m_gradients.constFind(e->reference)) {
            if (seen.contains(e.key()))
                break;
            seen << e.key();
            SvgGradientSource source{m_definitions[e->definition].get(), {}};
            for (size_t i : e->stops)
                source.stops.push_back(m_definitions[i].get());
            chain.push_back(std::move(source));
            if (e->reference.isEmpty())
                break;
        }
        // True only when the length limit ended the loop, with e at a gradient not yet taken.
        // After a cycle, or at a gradient without a reference, e is already in seen and no cut is
        // noted.
        if (e != m_gradients.constEnd() && !seen.contains(e.key()))
            m_report.NoteCut(QStringLiteral("Gradients refer to one another more than %1 deep; the ones past that were left out.")
                                 .arg(kMaxGradientChain));
        made = std::make_shared<SvgGradient>();
        made->ReadChain(chain, *m_lengthBasis);
    }
    // An unknown id is stored as a null pointer, so asking again does not repeat the search.
    m_resolved.insert(id, made);
    return made.get();
}

// Looks up a single class name; the key must already be in lower case. Null means that the class
// is unknown or does not set the property.
const CSvgDocument::ClassValue* CSvgDocument::FindOneClassValue(const QString& className, const QString& key) const
{
    const auto rules = m_classRules.constFind(className);
    if (rules == m_classRules.constEnd())
        return nullptr;
    const auto value = rules->constFind(key);
    return value == rules->constEnd() ? nullptr : &*value;
}

// The result points into m_classRules and is valid only as long as the rules stay unchanged. Null
// means that none of the listed classes sets the property.
const QString* CSvgDocument::FindClassValue(const QString& className, const QString& property) const
{
    if (m_classRules.isEmpty())
        return nullptr;
    const QString key = property.toLower();
    // A "class" text lists names separated by white space; each name's rules apply, and where
    // two of them set the property the one whose rule comes later in the style sheet wins.
    const ClassValue* best = nullptr;
    const qsizetype n = className.size();
    for (qsizetype i = 0; i < n;) {
        while (i < n && className[i].isSpace())
            ++i;
        qsizetype end = i;
        while (end < n && !className[end].isSpace())
            ++end;
        if (end > i) {
            // A text that is just one name is passed on as it is, without making a copy of the
            // part.
            const ClassValue* value =
                FindOneClassValue(i == 0 && end == n ? className : className.mid(i, end - i), key);
            // With class "a b", where rule 0 sets b's fill and rule 3 sets a's, the value from
            // rule 3 is taken whatever the order of the names. Equal numbers mean the same rule
            // block, and the first name's value stays.
            if (value && (!best || value->rule > best->rule))
                best = value;
        }
        i = end;
    }
    return best ? &best->value : nullptr;
}

// Tells a property that is missing from one that is set to 0 or to an empty text, which
// GetClassFloat and GetClassString cannot show by their results.
BOOL CSvgDocument::HasClassProperty(const QString& className, const QString& property) const
{
    return FindClassValue(className, property) ? TRUE : FALSE;
}

QString CSvgDocument::GetClassString(const QString& className, const QString& property) const
{
    const QString* value = FindClassValue(className, property);
    return value ? *value : QString();
}

// Gives 0 when no class sets the property. The value goes through a temporary element so that it
// is read by the same rules as an attribute on an element.
float CSvgDocument::GetClassFloat(const QString& className, const QString& property) const
{
    const QString* value = FindClassValue(className, property);
    if (!value)
        return 0.0f;
    CElement probe;
    probe.AddAttribute(property, *value);
    return probe.GetFloatAttribute(property);
}

COLORREF CSvgDocument::GetClassColor(const QString& className, const QString& property) const
{
    const QString* value = FindClassValue(className, property);
    // Stands for "no class sets this"; a caller has to test for it before using the result as a
    // colour.
    if (!value)
        return 0xFFFFFFFF;
    // A class property reads as the element attribute of that name would.
    CElement probe;
    probe.AddAttribute(property, *value);
    return probe.GetColorAttribute(property.toLower());
}

// Returns FALSE for a null document, for bytes that cannot be parsed or have no root element, and
// for nesting that is too deep. In the last two cases m_strError and m_report say why.
BOOL ImportSvgDocumentFromBytes(CSvgDocument* document, const QByteArray& bytes)
{
    if (!document)
        return FALSE;
    if (!document->m_pDom)
        document->CreateDom();
    if (!document->m_pDom->LoadXml(bytes) || !document->m_pDom->DocumentElement()) {
        document->RefuseLoad();
        return FALSE;
    }
    const bool collected = document->Collect(*document->m_pDom->DocumentElement());
    // Runs whether or not collecting succeeded, and only after it, because the walk reads the
    // nodes directly.
    document->DropNodeTree();
    return collected ? TRUE : FALSE;
}

// Follows the same steps as the import from bytes, but the tree reads the file itself. A file that
// cannot be opened ends in RefuseLoad like one that cannot be parsed.
BOOL ImportSvgDocument(CSvgDocument* document, const CString& path)
{
    if (!document)
        return FALSE;
    if (!document->m_pDom)
        document->CreateDom();
    if (!document->m_pDom->Load(path.ToQString()) || !document->m_pDom->DocumentElement()) {
        document->RefuseLoad();
        return FALSE;
    }
    const bool collected = document->Collect(*document->m_pDom->DocumentElement());
    document->DropNodeTree();
    return collected ? TRUE : FALSE;
}
