#pragma once
// Writes small Excel 2007 workbooks for tests and benchmarks: the package parts a reader
// needs (content types, relationships, workbook, shared strings, styles, sheets), zipped with
// libzip. Sheets are given as the XML of their <sheetData> rows.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <zip.h>

#include <utility>
#include <vector>

struct XlsxPart {
    QString name;
    QByteArray data;
};

// Zips `parts` (deflated) into `path`, replacing it; false when libzip fails.
inline bool WriteZipParts(const QString& path, const std::vector<XlsxPart>& parts)
{
    QFile::remove(path);
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!z)
        return false;
    for (const XlsxPart& p : parts) {
        // libzip reads the buffers when the archive is closed: they live in `parts` until then.
        zip_source_t* src = zip_source_buffer(z, p.data.constData(), zip_uint64_t(p.data.size()), 0);
        if (!src || zip_file_add(z, p.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

struct XlsxSheet {
    QString name;
    QByteArray rows; // the <row> elements
};

// The parts of a workbook of `sheets` with the given shared strings (<si> elements) and
// cell formats: style 1 is the built-in date format 14, style 2 the custom "yyyy-mm-dd hh:mm".
inline std::vector<XlsxPart> WorkbookParts(const std::vector<XlsxSheet>& sheets, const QStringList& shared)
{
    const QByteArray ns = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray relNs = "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    const QByteArray relType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::vector<XlsxPart> parts;
    parts.push_back({"[Content_Types].xml",
                     "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                     "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"});
    parts.push_back({"_rels/.rels", "<?xml version=\"1.0\"?><Relationships "
                                    "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                                    "<Relationship Id=\"rId1\" Type=\"" + relType +
                                        "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"});
    QByteArray workbook = "<?xml version=\"1.0\"?><workbook " + ns + " " + relNs + "><sheets>";
    QByteArray rels = "<?xml version=\"1.0\"?><Relationships "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (size_t i = 0; i < sheets.size(); ++i) {
        const QByteArray n = QByteArray::number(qulonglong(i + 1));
        workbook += "<sheet name=\"" + sheets[i].name.toUtf8() + "\" sheetId=\"" + n + "\" r:id=\"rId" + n + "\"/>";
        rels += "<Relationship Id=\"rId" + n + "\" Type=\"" + relType + "worksheet\" Target=\"worksheets/sheet" + n +
                ".xml\"/>";
        parts.push_back({"xl/worksheets/sheet" + QString::number(i + 1) + ".xml",
                         "<?xml version=\"1.0\"?><worksheet " + ns + "><sheetData>" + sheets[i].rows +
                             "</sheetData></worksheet>"});
    }
    const QByteArray extra = QByteArray::number(qulonglong(sheets.size() + 1));
    rels += "<Relationship Id=\"rId" + extra + "\" Type=\"" + relType + "sharedStrings\" Target=\"sharedStrings.xml\"/>";
    rels += "<Relationship Id=\"rId" + extra + "s\" Type=\"" + relType + "styles\" Target=\"styles.xml\"/>";
    rels += "</Relationships>";
    workbook += "</sheets></workbook>";
    parts.push_back({"xl/workbook.xml", workbook});
    parts.push_back({"xl/_rels/workbook.xml.rels", rels});
    QByteArray sst = "<?xml version=\"1.0\"?><sst " + ns + ">";
    for (const QString& s : shared)
        sst += "<si><t>" + s.toHtmlEscaped().toUtf8() + "</t></si>";
    sst += "</sst>";
    parts.push_back({"xl/sharedStrings.xml", sst});
    parts.push_back({"xl/styles.xml", "<?xml version=\"1.0\"?><styleSheet " + ns +
                                          "><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"yyyy\\-mm\\-dd "
                                          "hh:mm\"/></numFmts><cellXfs count=\"3\"><xf numFmtId=\"0\"/><xf "
                                          "numFmtId=\"14\"/><xf numFmtId=\"164\"/></cellXfs></styleSheet>"});
    return parts;
}

// One <row> of plain cells: each item is the inner attributes and children of a <c>.
inline QByteArray XlsxRow(int row, const std::vector<QByteArray>& cells)
{
    QByteArray xml = "<row r=\"" + QByteArray::number(row) + "\">";
    for (const QByteArray& c : cells)
        xml += "<c " + c + "</c>";
    return xml + "</row>";
}
