// The exported document built from the model the page walk left: declaration, comments,
// root, definitions and one group per visible layer.
#include "formats/CElement.h"
#include "formats/svg/CSvgDocument.h"
#include "formats/svg/SvgExport.h"
#include "platform/xml/XmlWriter.h"

namespace {

// The value of the attribute named exactly `name`: a shape's "ID" is not a group's "id".
const QString* ExactAttribute(const CElement& e, const QString& name)
{
    for (const CAttribute& a : e.m_attributes)
        if (a.m_strName == name)
            return &a.m_value;
    return nullptr;
}

QString ExactValue(const CElement& e, const char* name)
{
    const QString* v = ExactAttribute(e, QString::fromLatin1(name));
    return v ? *v : QString();
}

// A DOM element of the element's tag, its text for "text" and "tspan", every attribute in
// order, then the elements it holds.
Xml::Node* AppendCopy(Xml::Node& parent, const CElement& e)
{
    Xml::Node* node = Xml::AppendChild(parent, CSvgDocument::CreateElement(e.m_strTag));
    if ((e.m_strTag == QLatin1String("text") && e.m_children.empty()) || e.m_strTag == QLatin1String("tspan"))
        Xml::SetText(*node, e.m_strText);
    for (const CAttribute& a : e.m_attributes)
        Xml::SetAttribute(*node, a.m_strName, a.m_value);
    for (const CElement& child : e.m_children)
        AppendCopy(*node, child);
    return node;
}

void WriteDefinitions(Xml::Node& root, const CElementList& definitions)
{
    if (definitions.empty())
        return;
    Xml::Node* defs = Xml::AppendChild(root, CSvgDocument::CreateElement(QStringLiteral("defs")));
    for (size_t i = 0; i < definitions.size(); ++i) {
        const CElement& d = *definitions[i];
        if (d.m_strTag != QLatin1String("linearGradient") && d.m_strTag != QLatin1String("radialGradient"))
            continue;
        Xml::Node* gradient = AppendCopy(*defs, d);
        const QString id = ExactValue(d, "id");
        for (size_t j = i; j < definitions.size(); ++j) {
            const CElement& s = *definitions[j];
            const QString stopId = ExactValue(s, "id");
            if (s.m_strTag == QLatin1String("stop") && stopId.size() >= 2 && stopId.chopped(2) == id)
                AppendCopy(*gradient, s);
        }
    }
}

void WriteLayer(Xml::Node& root, const QString& layer, const CElementList& elements)
{
    Xml::Node* group = Xml::AppendChild(root, CSvgDocument::CreateElement(QStringLiteral("g")));
    Xml::SetAttribute(*group, QStringLiteral("id"), layer);
    for (size_t t = 0; t < elements.size(); ++t) {
        const CElement& e = *elements[t];
        const QString* name = ExactAttribute(e, QStringLiteral("layer"));
        if (!name || *name != layer)
            continue;
        if (e.m_strTag != QLatin1String("g")) {
            AppendCopy(*group, e);
            continue;
        }
        // A chart or table: its members are the elements right after it whose "id" holds the
        // group's; the run ends at the first that does not, so a later object whose
        // identifier happens to contain this one stays where it belongs.
        Xml::Node* objectGroup = Xml::AppendChild(*group, CSvgDocument::CreateElement(QStringLiteral("g")));
        const QString id = ExactValue(e, "id");
        Xml::SetAttribute(*objectGroup, QStringLiteral("id"), id);
        size_t members = 0;
        for (size_t j = t + 1; j < elements.size() && !id.isEmpty(); ++j) {
            const QString* memberId = ExactAttribute(*elements[j], QStringLiteral("id"));
            if (!memberId || !memberId->contains(id) || elements[j]->m_strTag == QLatin1String("g"))
                break;
            AppendCopy(*objectGroup, *elements[j]);
            ++members;
        }
        t += members;
    }
}

void BuildDocument(Xml::Writer& writer, const CSvgDocument& document, int pageWidth, int pageHeight)
{
    Xml::Node* root = writer.LoadEmptyRoot(QStringLiteral("svg"));
    Xml::SetAttribute(*root, QStringLiteral("xmlns:svg"), QString::fromLatin1(kSvgNamespace));
    Xml::SetAttribute(*root, QStringLiteral("xmlns:xlink"), QString::fromLatin1(kXlinkNamespace));
    Xml::SetAttribute(*root, QStringLiteral("version"), QStringLiteral("1.1"));
    Xml::SetAttribute(*root, QStringLiteral("width"), QString::number(pageWidth));
    Xml::SetAttribute(*root, QStringLiteral("height"), QString::number(pageHeight));
    // Viewers and browsers draw only elements in the SVG namespace.
    Xml::SetAttribute(*root, QStringLiteral("xmlns"), QString::fromLatin1(kSvgNamespace));
    writer.InsertBeforeRoot(
        Xml::CreateProcessingInstruction(QStringLiteral("xml"), QStringLiteral(" version='1.0' encoding='UTF-8'")));
    writer.InsertBeforeRoot(Xml::CreateComment(QStringLiteral(
        "DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\"")));
    writer.InsertBeforeRoot(Xml::CreateComment(QStringLiteral("Creator: Quilmora ZELTO 3")));
    WriteDefinitions(*root, document.m_definitions);
    for (const QString& layer : document.m_layerNames)
        WriteLayer(*root, layer, document.m_elements);
}

} // namespace

std::unique_ptr<Xml::Node> CSvgDocument::CreateElement(const QString& tagName) { return Xml::CreateElement(tagName); }

QString CSvgDocument::LayerNameOf(int index) const
{
    return index >= 0 && index < m_layerRecordNames.size() ? m_layerRecordNames[index] : QString();
}

CElement* CSvgDocument::AppendElement(std::unique_ptr<CElement> element)
{
    m_elements.push_back(std::move(element));
    return m_elements.back().get();
}

QByteArray SvgDocumentBytes(const CSvgDocument& document, int pageWidth, int pageHeight)
{
    Xml::Writer writer;
    BuildDocument(writer, document, pageWidth, pageHeight);
    return writer.ToBytes();
}

BOOL ExportSvgDocument(CSvgDocument* document, const QString& path, int pageWidth, int pageHeight, QString* why)
{
    if (!document)
        return FALSE;
    Xml::Writer writer;
    BuildDocument(writer, *document, pageWidth, pageHeight);
    if (writer.Save(path))
        return TRUE;
    if (why)
        *why = writer.ErrorText();
    return FALSE;
}
