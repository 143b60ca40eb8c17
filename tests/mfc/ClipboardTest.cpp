/*
 * Puts text, an image and raw metafile data on the application's clipboard in turn and checks
 * which format codes count as available. Each set call replaces the previous content, so earlier
 * formats vanish.
 */
#include "platform/mfc/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <gtest/gtest.h>

TEST(Clipboard, StandardFormats)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is shared by the whole application, so the test empties it before and after.
    clipboard->clear();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));

    clipboard->setText(QStringLiteral("hello"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_ENHMETAFILE));

    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    clipboard->setImage(image);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));

    auto* emf = new QMimeData;
    emf->setData(QString::fromLatin1(kEmfMimeType), QByteArray(" EMF", 4));
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    clipboard->setMimeData(emf);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_ENHMETAFILE));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_TEXT));
    EXPECT_FALSE(IsClipboardFormatAvailable(0xC001));
    clipboard->clear();
}
