/*
 * Maps Windows clipboard format numbers to questions Qt's MIME data can answer: text, image or the
 * metafile type.
 */
#include "platform/mfc/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

BOOL IsClipboardFormatAvailable(UINT format)
{
    // The clipboard belongs to the GUI application, so a console program or a very early call gets
    // FALSE.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return FALSE;
    switch (format) {
    case CF_TEXT:
    case CF_UNICODETEXT:
        return data->hasText() ? TRUE : FALSE;
    case CF_BITMAP:
    case CF_DIB:
    case CF_DIBV5:
        return data->hasImage() ? TRUE : FALSE;
    case CF_ENHMETAFILE:
    case CF_METAFILEPICT:
        return data->hasFormat(QString::fromLatin1(kEmfMimeType)) ? TRUE : FALSE;
    default:
        return FALSE;
    }
}
