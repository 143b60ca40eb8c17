#include "formats/svg/CSvgDocument.h"

#include "formats/NumberScan.h"
#include "formats/StyleDeclarations.h"
#include "platform/mfc/CString.h"

#include <QRegularExpression>

namespace {

const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
// Nesting and "use" depth the walk follows; deeper content is not read.
constexpr int kMaxWalkDepth = 64;

// The names under which the ids of enclosing groups are kept, nearest first.
constexpr const char* kParentIdNames[] = {"parentid",
                                          "gradparentid",
                                          "gradgradparentid",
                                          "gradgradgradparentid",
                                          "gradgradgradgradparentid",
                                          "gradgradgradgradgradparentid"};

bool IsStyleName(const QString& name) { return name.compare(QLatin1String("style"), Qt::CaseInsensitive) == 0; }

bool IsHref(const QString& name)
{
    return name.compare(QLatin1String("xlink:href"), Qt::CaseInsensitive) == 0 ||
           name.compare(QLatin1String("href"), Qt::CaseInsensitive) == 0;
}

QString TrimHashes(QString s)
{
    s = s.trimmed();
    while (s.startsWith(u'#'))
        s.remove(0, 1);
    while (s.endsWith(u'#'))
        s.chop(1);
    return s;
}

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

// A node that draws nothing: display none, in its attribute or its style.
bool IsHidden(const Xml::Node& node)
{
    for (const Xml::Attribute& a : node.attributes) {
        if (a.name == QLatin1String("display") && a.value.trimmed() == QLatin1String("none"))
            return true;
        if (IsStyleName(a.name))
            for (const StyleDeclaration& d : ParseStyleDeclarations(a.value))
                if (d.name == QLatin1String("display") && d.value == QLatin1String("none"))
                    return true;
    }
    return false;
}

QString MatrixText(const Affine& m)
{
    return QStringLiteral("matrix(%1,%2,%3,%4,%5,%6)")
        .arg(QString::number(m.a, 'g', 12), QString::number(m.b, 'g', 12), QString::number(m.c, 'g', 12),
             QString::number(m.d, 'g', 12), QString::number(m.e, 'g', 12), QString::number(m.f, 'g', 12));
}

} // namespace

// One enclosing group (or use) of an element: its id, its presentation attributes and its
// transforms in the order they apply.
struct CSvgDocument::Level {
    QString id;
    std::vector<CAttribute> attributes;
    std::vector<bool> fromStyle;
    QStringList transforms;
};

CSvgDocument::CSvgDocument() { CreateDom(); }

CSvgDocument::~CSvgDocument() = default;

long CSvgDocument::CreateDom()
{
    m_pDom = std::make_unique<Xml::Document>();
    return 0;
}

BOOL IsSvgShapeTag(const QString& name)
{
    static const char* const kTags[] = {"rect", "circle", "line", "polygon", "polyline", "ellipse", "image", "text"};
    for (const char* t : kTags)
        if (name.compare(QLatin1String(t), Qt::CaseInsensitive) == 0)
            return TRUE;
    return FALSE;
}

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

double SvgLengthToPageUnits(const QString& text)
{
    struct Unit {
        const char* suffix;
        double factor;
    };
    static constexpr Unit kUnits[] = {{"px", 1.0},         {"pt", 96.0 / 72.0},   {"pc", 16.0}, {"mm", 96.0 / 25.4},
                                      {"cm", 96.0 / 2.54}, {"in", 96.0},          {"em", 16.0}, {"ex", 8.0}};
    const QString t = text.trimmed();
    if (t.isEmpty() || t.endsWith(u'%'))
        return 0.0;
    NumberScanner scan(t);
    float v = 0.0f;
    if (!scan.Next(v))
        return 0.0;
    const QString unit = t.mid(scan.Position()).trimmed();
    if (unit.isEmpty())
        return v;
    for (const Unit& u : kUnits)
        if (unit.compare(QLatin1String(u.suffix), Qt::CaseInsensitive) == 0)
            return v * u.factor;
    return v;
}

void CSvgDocument::ReadRootViewport(const Xml::Node& root)
{
    m_rootTransform = Affine();
    m_rootTransformText.clear();
    const std::vector<float> vb = ScanNumbers(root.AttributeValue(QStringLiteral("viewBox")));
    if (vb.size() < 4 || vb[2] <= 0.0f || vb[3] <= 0.0f)
        return;   // without a view box one user unit is one page unit
    double w = SvgLengthToPageUnits(root.AttributeValue(QStringLiteral("width")));
    double h = SvgLengthToPageUnits(root.AttributeValue(QStringLiteral("height")));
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
    if (!aspect.startsWith(QLatin1String("none"))) {
        const double s = aspect.contains(QLatin1String("slice")) ? std::max(sx, sy) : std::min(sx, sy);
        const double ax = aspect.contains(QLatin1String("xMin")) ? 0.0 : aspect.contains(QLatin1String("xMax")) ? 1.0 : 0.5;
        const double ay = aspect.contains(QLatin1String("YMin")) ? 0.0 : aspect.contains(QLatin1String("YMax")) ? 1.0 : 0.5;
        sx = sy = s;
        tx = -vb[0] * s + (w - vb[2] * s) * ax;
        ty = -vb[1] * s + (h - vb[3] * s) * ay;
    }
    m_rootTransform = Affine{sx, 0, 0, sy, tx, ty};
    if (!m_rootTransform.IsIdentity())
        m_rootTransformText = MatrixText(m_rootTransform);
}

void CSvgDocument::IndexIds(const Xml::Node& node, int depth)
{
    if (depth > 256)
        return;
    for (const auto& child : node.children) {
        if (!child->IsElement())
            continue;
        const QString id = child->AttributeValue(QStringLiteral("id"));
        if (!id.isEmpty() && !m_ids.contains(id))
            m_ids.insert(id, child.get());
        IndexIds(*child, depth + 1);
    }
}

void CSvgDocument::Collect(const Xml::Node& root)
{
    ReadRootViewport(root);
    IndexIds(root, 0);
    Levels levels;
    CollectChildren(root, levels, 0);
}

void CSvgDocument::CollectChildren(const Xml::Node& node, Levels& levels, int depth)
{
    for (const auto& child : node.children) {
        if (Full())
            return;
        if (child->IsElement())
            Walk(*child, levels, depth);
    }
}

void CSvgDocument::Walk(const Xml::Node& node, Levels& levels, int depth)
{
    const QString tag = SvgTagOf(node);
    if (tag.isEmpty() || depth > kMaxWalkDepth)
        return;
    if (tag == QLatin1String("style")) {
        ReadStyleSheet(node);
        return;
    }
    if (tag == QLatin1String("linearGradient") || tag == QLatin1String("radialGradient")) {
        CollectGradient(node);
        return;
    }
    if (tag == QLatin1String("defs")) {
        CollectDefinitions(node);
        return;
    }
    if (tag == QLatin1String("symbol"))
        return;   // drawn only where a "use" names it
    if (IsHidden(node))
        return;
    if (tag == QLatin1String("g") || tag == QLatin1String("a")) {
        Level level;
        level.id = IdOf(node);
        for (const Xml::Attribute& a : node.attributes) {
            if (a.name.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0)
                continue;
            if (a.name.compare(QLatin1String("transform"), Qt::CaseInsensitive) == 0) {
                level.transforms.push_back(a.value);
            } else if (IsStyleName(a.name)) {
                for (const StyleDeclaration& d : ParseStyleDeclarations(a.value)) {
                    level.attributes.emplace_back(d.name, d.value);
                    level.fromStyle.push_back(true);
                }
            } else if (!IsHref(a.name)) {
                level.attributes.emplace_back(a.name, a.value);
                level.fromStyle.push_back(false);
            }
        }
        levels.insert(levels.begin(), std::move(level));
        CollectChildren(node, levels, depth + 1);
        levels.erase(levels.begin());
        return;
    }
    if (tag == QLatin1String("use")) {
        CollectUse(node, levels, depth);
        return;
    }
    if (tag == QLatin1String("path") || IsSvgShapeTag(tag))
        CollectShape(node, tag, levels);
    // Anything else (switch, nested svg, clip paths, masks, patterns, filters) stays unread.
}

void CSvgDocument::AddOwnAttributes(const Xml::Node& node, CElement& element, bool skipPlacement)
{
    for (const Xml::Attribute& a : node.attributes) {
        if (IsStyleName(a.name)) {
            ApplyStyleAttribute(a.value, &element, FALSE);
            continue;
        }
        if (skipPlacement && (IsHref(a.name) || a.name.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0 ||
                              a.name.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0))
            continue;
        element.AddAttribute(a.name, a.value);
    }
}

void CSvgDocument::CollectShape(const Xml::Node& node, const QString& tag, const Levels& levels)
{
    auto element = std::make_unique<CElement>(tag);
    if (tag == QLatin1String("text")) {
        const QString text = node.Text().simplified();
        element->AddAttribute(QStringLiteral("text"), text);
        if (!levels.empty())
            element->m_strText = text;
    }
    AddOwnAttributes(node, *element);
    size_t idLevel = 0;
    for (const Level& level : levels) {
        if (!level.id.isEmpty() && idLevel < std::size(kParentIdNames))
            element->AddAttribute(QLatin1String(kParentIdNames[idLevel++]), level.id);
        for (const QString& t : level.transforms)
            element->AddAttribute(QStringLiteral("transform"), t);
        for (size_t i = 0; i < level.attributes.size(); ++i) {
            const CAttribute& a = level.attributes[i];
            if (level.fromStyle[i] && element->HasAttribute(a.m_strName))
                continue;
            element->AddAttribute(a.m_strName, a.m_value);
        }
    }
    if (!m_rootTransformText.isEmpty())
        element->AddAttribute(QStringLiteral("transform"), m_rootTransformText);
    m_elements.push_back(std::move(element));
}

void CSvgDocument::CollectUse(const Xml::Node& node, Levels& levels, int depth)
{
    const QString ref = HrefOf(node);
    const Xml::Node* target = m_ids.value(ref, nullptr);
    if (ref.isEmpty() || !target || m_useStack.contains(ref) || m_useStack.size() >= 16)
        return;
    const QString targetTag = SvgTagOf(*target);
    if (targetTag != QLatin1String("g") && targetTag != QLatin1String("a") && targetTag != QLatin1String("symbol") &&
        targetTag != QLatin1String("use") && targetTag != QLatin1String("path") && !IsSvgShapeTag(targetTag))
        return;
    // The use is a group around what it names, moved by its x and y.
    Level level;
    level.id = IdOf(node);
    for (const Xml::Attribute& a : node.attributes) {
        const QString& n = a.name;
        if (IsHref(n) || n.compare(QLatin1String("id"), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String("y"), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String("width"), Qt::CaseInsensitive) == 0 ||
            n.compare(QLatin1String("height"), Qt::CaseInsensitive) == 0)
            continue;
        if (n.compare(QLatin1String("transform"), Qt::CaseInsensitive) == 0)
            continue;
        if (IsStyleName(n)) {
            for (const StyleDeclaration& d : ParseStyleDeclarations(a.value)) {
                level.attributes.emplace_back(d.name, d.value);
                level.fromStyle.push_back(true);
            }
        } else {
            level.attributes.emplace_back(n, a.value);
            level.fromStyle.push_back(false);
        }
    }
    const float x = LeadingFloat(node.AttributeValue(QStringLiteral("x")));
    const float y = LeadingFloat(node.AttributeValue(QStringLiteral("y")));
    level.transforms.push_back(QString::asprintf("translate(%f,%f)", double(x), double(y)));
    const QString own = node.AttributeValue(QStringLiteral("transform"));
    if (!own.isEmpty())
        level.transforms.push_back(own);
    levels.insert(levels.begin(), std::move(level));
    m_useStack.push_back(ref);
    if (SvgTagOf(*target) == QLatin1String("symbol")) {
        CollectChildren(*target, levels, depth + 1);
    } else {
        // The named element is drawn here as if it had no display of its own in "defs".
        Walk(*target, levels, depth + 1);
    }
    m_useStack.pop_back();
    levels.erase(levels.begin());
}

void CSvgDocument::CollectDefinitionShape(const Xml::Node& node, const QString& tag, const QString& parentId)
{
    auto element = std::make_unique<CElement>(tag);
    if (tag == QLatin1String("text"))
        element->m_strText = node.Text().simplified();
    AddOwnAttributes(node, *element);
    if (!parentId.isEmpty())
        element->AddAttribute(QStringLiteral("parentid"), parentId);
    m_definitions.push_back(std::move(element));
}

void CSvgDocument::CollectDefinitions(const Xml::Node& node)
{
    for (const auto& child : node.children) {
        const QString tag = SvgTagOf(*child);
        if (tag.isEmpty())
            continue;
        if (tag == QLatin1String("style"))
            ReadStyleSheet(*child);
        else if (tag == QLatin1String("linearGradient") || tag == QLatin1String("radialGradient"))
            CollectGradient(*child);
        else if (tag == QLatin1String("path") || IsSvgShapeTag(tag))
            CollectDefinitionShape(*child, tag, QString());
        else if (tag == QLatin1String("g") || tag == QLatin1String("symbol")) {
            const QString id = IdOf(*child);
            for (const auto& inner : child->children) {
                const QString innerTag = SvgTagOf(*inner);
                if (innerTag == QLatin1String("path") || (!innerTag.isEmpty() && IsSvgShapeTag(innerTag)))
                    CollectDefinitionShape(*inner, innerTag, id);
                else if (innerTag == QLatin1String("linearGradient") || innerTag == QLatin1String("radialGradient"))
                    CollectGradient(*inner);
            }
        }
    }
}

void CSvgDocument::ApplyStyleAttribute(const QString& text, CElement* element, BOOL onlyMissing)
{
    for (const StyleDeclaration& d : ParseStyleDeclarations(text)) {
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
        const QString body = text.mid(open + 1, (close < 0 ? text.size() : close) - open - 1);
        // Each class of a selector list gets the rule; selectors without a class match nothing.
        for (const QString& selector : selectors.split(u',')) {
            const QString s = selector.trimmed();
            const qsizetype dot = s.lastIndexOf(u'.');
            if (dot < 0 || s.contains(u' '))
                continue;
            const QString name = s.mid(dot + 1).trimmed();
            if (name.isEmpty())
                continue;
            auto rule = std::make_unique<CElement>(name);
            rule->AddStyleDeclarations(body);
            m_definitions.push_back(std::move(rule));
        }
        if (close < 0)
            break;
        pos = close + 1;
    }
}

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
    m_definitions.push_back(std::move(gradient));
    if (!reference.isEmpty())
        CopyGradientStops(id, reference);
    for (const auto& child : node.children) {
        if (SvgTagOf(*child) != QLatin1String("stop"))
            continue;
        auto stop = std::make_unique<CElement>(QStringLiteral("stop"));
        AddOwnAttributes(*child, *stop);
        stop->AddAttribute(QStringLiteral("parentid"), id);
        m_definitions.push_back(std::move(stop));
    }
}

void CSvgDocument::CopyGradientStops(const QString& newId, const QString& referencedId)
{
    bool known = false;
    for (const auto& d : m_definitions)
        if (d->GetAttributeString(QStringLiteral("id")) == referencedId)
            known = true;
    if (!known)
        return;
    const size_t present = m_definitions.size();
    for (size_t i = 0; i < present; ++i) {
        const CElement& d = *m_definitions[i];
        if (d.GetAttributeString(QStringLiteral("parentid")) != referencedId)
            continue;
        auto copy = std::make_unique<CElement>(d.m_strTag);
        for (const CAttribute& a : d.m_attributes)
            if (a.m_strName != QLatin1String("parentid"))
                copy->AddAttribute(a.m_strName, a.m_value);
        copy->AddAttribute(QStringLiteral("parentid"), newId);
        m_definitions.push_back(std::move(copy));
    }
}

BOOL CSvgDocument::HasClassProperty(const QString& className, const QString& property) const
{
    for (const auto& d : m_definitions)
        if (d->m_strTag == className && d->HasAttribute(property))
            return TRUE;
    return FALSE;
}

QString CSvgDocument::GetClassString(const QString& className, const QString& property) const
{
    for (const auto& d : m_definitions)
        if (d->m_strTag == className && d->HasAttribute(property))
            return d->GetAttributeString(property);
    return QString();
}

float CSvgDocument::GetClassFloat(const QString& className, const QString& property) const
{
    for (const auto& d : m_definitions)
        if (d->m_strTag == className && d->HasAttribute(property))
            return d->GetFloatAttribute(property);
    return 0.0f;
}

COLORREF CSvgDocument::GetClassColor(const QString& className, const QString& property) const
{
    for (const auto& d : m_definitions)
        if (d->m_strTag == className && d->HasAttribute(property)) {
            // A class property reads as the element attribute of that name would.
            CElement probe;
            probe.AddAttribute(property, d->GetAttributeString(property));
            return probe.GetColorAttribute(property.toLower());
        }
    return 0xFFFFFFFF;
}

BOOL ImportSvgDocumentFromBytes(CSvgDocument* document, const QByteArray& bytes)
{
    if (!document)
        return FALSE;
    if (!document->m_pDom)
        document->CreateDom();
    if (!document->m_pDom->LoadXml(bytes) || !document->m_pDom->DocumentElement()) {
        document->m_pDom.reset();
        return FALSE;
    }
    document->Collect(*document->m_pDom->DocumentElement());
    return TRUE;
}

BOOL ImportSvgDocument(CSvgDocument* document, const CString& path)
{
    if (!document)
        return FALSE;
    if (!document->m_pDom)
        document->CreateDom();
    if (!document->m_pDom->Load(path.ToQString()) || !document->m_pDom->DocumentElement()) {
        document->m_pDom.reset();
        return FALSE;
    }
    document->Collect(*document->m_pDom->DocumentElement());
    return TRUE;
}
