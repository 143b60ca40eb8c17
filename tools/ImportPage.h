#pragma once
// An SVG drawing imported onto an empty white page of the drawing's own size, for the test
// tools and the fixture comparisons.
#include "document/ImportSvgFile.h"
#include "formats/NumberScan.h"
#include "formats/svg/CSvgDocument.h"
#include "platform/io/BoundedFile.h"
#include "platform/mfc/CString.h"
#include "platform/xml/XmlNode.h"
#include "view/CZeltoView.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

// The root element's attributes, read without the rest of the file: the import reads it all.
inline Xml::Node ReadRootElement(const QString& path)
{
    Xml::Node root;
    QFile file;
    QString why;
    if (!OpenBoundedFile(file, path, Xml::Document::kMaxFileSize, &why))
        return root;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            for (const QXmlStreamAttribute& a : reader.attributes())
                root.attributes.push_back({a.qualifiedName().toString(), a.value().toString()});
            break;
        }
    return root;
}

// The page size is the root's width and height in page units (its view box without them);
// without either, the extent of what was built. False, with `why`, when the file cannot be read.
inline bool ImportDrawingPage(CZeltoView& page, const QString& path, QString* why)
{
    const Xml::Node root = ReadRootElement(path);
    double w = SvgLengthToPageUnits(root.AttributeValue(QStringLiteral("width")));
    double h = SvgLengthToPageUnits(root.AttributeValue(QStringLiteral("height")));
    const std::vector<float> vb = ScanNumbers(root.AttributeValue(QStringLiteral("viewBox")));
    if ((w <= 0 || h <= 0) && vb.size() >= 4 && vb[2] > 0 && vb[3] > 0) {
        if (w <= 0 && h <= 0) {
            w = vb[2];
            h = vb[3];
        } else if (w <= 0) {
            w = h * vb[2] / vb[3];
        } else {
            h = w * vb[3] / vb[2];
        }
    }
    page.m_clrBackground = RGB(255, 255, 255);
    CPageViewServices* previous = g_pActiveView;
    g_pActiveView = &page;
    const BOOL loaded = ImportSvgFileInto(page, CString(path));
    g_pActiveView = previous;
    if (!loaded) {
        Xml::Document xml;
        xml.Load(path);
        if (why)
            *why = xml.ErrorText().isEmpty() ? QStringLiteral("The file cannot be read.") : xml.ErrorText();
        return false;
    }
    if (w <= 0 || h <= 0) {
        int right = 1, bottom = 1;
        for (POSITION pos = page.m_objects.GetHeadPosition(); pos;)
            if (auto* o = dynamic_cast<CDiagramObject*>(page.m_objects.GetNext(pos))) {
                right = std::max(right, o->m_rcBounds.right + 1);
                bottom = std::max(bottom, o->m_rcBounds.bottom + 1);
            }
        w = right;
        h = bottom;
    }
    page.SetPageSize(std::clamp(int(std::ceil(w - 1e-6)), 1, 20000), std::clamp(int(std::ceil(h - 1e-6)), 1, 20000));
    return true;
}
