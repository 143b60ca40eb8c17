#include "platform/db/XlsSource.h"

#include "platform/io/BoundedFile.h"

#include <QDateTime>
#include <QFile>

#include <freexl.h>

#include <algorithm>

namespace {

void SetError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// freexl's date and time texts ("YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS", "HH:MM:SS") as OLE dates.
QString DateText(const char* text, unsigned char type)
{
    const QString s = QString::fromUtf8(text ? text : "");
    QDateTime when;
    if (type == FREEXL_CELL_DATE)
        when = QDateTime(QDate::fromString(s, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    else if (type == FREEXL_CELL_DATETIME)
        when = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else
        when = QDateTime(QDate(1899, 12, 30), QTime::fromString(s, QStringLiteral("HH:mm:ss")));
    if (!when.isValid())
        return s;
    return TableSource::DateTimeText(double(QDate(1899, 12, 30).daysTo(when.date())) +
                                     when.time().msecsSinceStartOfDay() / 86400000.0);
}

}

XlsSource::~XlsSource()
{
    if (m_pHandle)
        freexl_close(m_pHandle);
}

std::unique_ptr<TableSource> XlsSource::Open(const QString& path, QString* error)
{
    {
        QFile probe;
        QString why;
        if (!OpenBoundedFile(probe, path, kMaxFileSize, &why)) {
            SetError(error, QStringLiteral("The workbook cannot be opened: %1").arg(why));
            return nullptr;
        }
    }
    std::unique_ptr<XlsSource> source(new XlsSource);
    if (freexl_open(QFile::encodeName(path).constData(), &source->m_pHandle) != FREEXL_OK) {
        // freexl hands back a handle to close even when opening fails.
        SetError(error, QStringLiteral("The workbook is damaged or is not an Excel 97-2003 workbook."));
        return nullptr;
    }
    unsigned int count = 0;
    if (freexl_get_info(source->m_pHandle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count == 0 ||
        count > 65535) {
        SetError(error, QStringLiteral("The workbook holds no sheet."));
        return nullptr;
    }
    for (unsigned int i = 0; i < count; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(source->m_pHandle, (unsigned short)i, &name) != FREEXL_OK || !name)
            continue;
        Sheet sheet;
        const QString text = QString::fromUtf8(name);
        sheet.listed = text + QLatin1Char('$');
        if (text.contains(QLatin1Char(' ')))
            sheet.listed = QLatin1Char('\'') + sheet.listed + QLatin1Char('\'');
        sheet.index = (unsigned short)i;
        source->m_sheets.push_back(sheet);
    }
    std::sort(source->m_sheets.begin(), source->m_sheets.end(), [](const Sheet& a, const Sheet& b) {
        return a.listed.compare(b.listed, Qt::CaseInsensitive) < 0;
    });
    return source;
}

QStringList XlsSource::ListTables() const
{
    QStringList names;
    for (const Sheet& s : m_sheets)
        names.append(s.listed);
    return names;
}

bool XlsSource::ReadTable(const QString& name, TableData& out, QString* error)
{
    const auto it = std::find_if(m_sheets.begin(), m_sheets.end(),
                                 [&](const Sheet& s) { return s.listed.compare(name, Qt::CaseInsensitive) == 0; });
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (it == m_sheets.end() || freexl_select_active_worksheet(m_pHandle, it->index) != FREEXL_OK ||
        freexl_worksheet_dimensions(m_pHandle, &rows, &columns) != FREEXL_OK) {
        SetError(error, QStringLiteral("The sheet %1 cannot be read.").arg(name));
        return false;
    }
    // The dimensions may count from 0 or 1: one more row and column are asked and refused
    // quietly by the library when they are not there.
    if ((qint64(rows) + 1) * (qint64(columns) + 1) > kMaxGrid) {
        SetError(error, QStringLiteral("The sheet holds more data than can be imported."));
        return false;
    }
    SheetCells cells;
    qint64 count = 0;
    for (unsigned int r = 0; r <= rows; ++r) {
        for (unsigned int c = 0; c <= columns && c < 65536; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(m_pHandle, r, (unsigned short)c, &cell) != FREEXL_OK)
                continue;
            QString text;
            switch (cell.type) {
            case FREEXL_CELL_INT:
                text = QString::number(cell.value.int_value);
                break;
            case FREEXL_CELL_DOUBLE:
                text = NumberText(cell.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
                text = QString::fromUtf8(cell.value.text_value ? cell.value.text_value : "");
                break;
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME:
                text = DateText(cell.value.text_value, cell.type);
                break;
            default:
                break;
            }
            if (text.isEmpty())
                continue;
            if (text.size() > kMaxTextLength)
                text.truncate(kMaxTextLength);
            if (++count > kMaxValues) {
                SetError(error, QStringLiteral("The sheet holds more data than can be imported."));
                return false;
            }
            cells[int(r)].emplace_back(int(c), std::move(text));
        }
    }
    return TableFromSheet(cells, out, error);
}
