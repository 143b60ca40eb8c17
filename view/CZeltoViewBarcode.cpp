// The Barcode command: an EAN-13 or QR-code picture written to a file and placed on the page.
#include "view/CZeltoView.h"

#include "core/QrBitmapWriter.h"
#include "images/barcode/CBarCodeDialog.h"
#include "images/barcode/EanSymbol.h"
#include "platform/mfc/AfxMessageBox.h"

#include <QByteArray>
#include <QFile>

namespace {

constexpr CPoint kBarcodePoint(400, 300);

// The QR writer takes bytes: each UTF-16 unit gives its low byte, and a zero byte ends it.
QByteArray LowBytes(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (QChar c : text) {
        const char b = char(c.unicode() & 0xFF);
        if (b == 0)
            break;
        bytes.append(b);
    }
    return bytes;
}

} // namespace

void CZeltoView::OnBarcode()
{
    CBarCodeDialog dialog;
    if (dialog.DoModal() != IDOK)
        return;
    const QString path = dialog.m_strFileName.ToQString();
    if (dialog.m_nMode == 1) {
        const QByteArray text = LowBytes(dialog.m_strText.ToQString());
        if (text.isEmpty())
            return;
        // The file is named by its own path, not by narrowed bytes.
        if (WriteQrBitmap(text.constData(), dialog.m_nSize, QFile::encodeName(path).constData()) <= 0) {
            AfxMessageBox(CString(QStringLiteral("The QR code picture \"%1\" could not be made: the text may be too "
                                                 "long for a QR code, or the file cannot be written.")
                                      .arg(path)),
                          MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        InsertFileAt(4, dialog.m_strFileName, kBarcodePoint);
        return;
    }
    m_eanSymbol.SetDigits(dialog.m_strText.ToQString());
    const QImage picture = m_eanSymbol.BuildPicture();
    QString why;
    // Inserting after a failed save would place whatever file has that name.
    if (!SaveEanPicture(picture, path, &why)) {
        AfxMessageBox(CString(QStringLiteral("The barcode picture could not be saved to \"%1\": %2.").arg(path, why)),
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    InsertFileAt(4, dialog.m_strFileName, kBarcodePoint);
}
