// The Barcode command through its dialog, headless: the EAN-13 rule that keeps the dialog
// open, the QR path, browsing for the file, and what reaches the page and the disk.
#include "document/CZeltoDoc.h"
#include "images/CImageObject.h"
#include "images/barcode/CBarCodeDialog.h"
#include "images/barcode/EanSymbol.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "platform/mfc/Profile.h"
#include "view/CZeltoView.h"
#include "support/DialogScreenshot.h"
#include "view/DocumentPageFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Lets the barcode command run with no user present: a dialog runner fills in the dialog where a
// modal loop would wait, and message boxes go to a recorder. Tests then check three results: the
// objects on the page, the file on disk and the messages collected.
class BarcodePage : public DocumentPage {
public:
    void SetUp() override
    {
        DocumentPage::SetUp();
        // Answering IDOK at once keeps a message box from blocking the run. The sink captures
        // this, so TearDown has to put the earlier sink back before the fixture is destroyed.
        m_previousSink = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            m_messages << r.text.ToQString();
            return IDOK;
        });
    }
    void TearDown() override
    {
        // RunBarcode leaves its runner installed, so it is removed here and the next test starts
        // without one.
        SetDialogRunner({});
        SetMessageBoxSink(m_previousSink);
        DocumentPage::TearDown();
    }
    // Runs the command with `fill` acting on its dialog in place of the user, who then presses OK
    // (a dialog still open after that is cancelled, as a user would give up).
    void RunBarcode(const std::function<void(CBarCodeDialog&)>& fill)
    {
        SetDialogRunner([&](CDialog& d) {
            // The static cast relies on the barcode command opening no other kind of dialog while
            // this runner is installed.
            auto& dialog = static_cast<CBarCodeDialog&>(d);
            fill(dialog);
            dialog.OnClickedOk();
            // An accepted OK leaves the dialog hidden with result IDOK, so this is skipped. A
            // refused one, such as an EAN-13 text of 12 digits, would otherwise leave the dialog
            // open.
            if (dialog.isVisible() || dialog.result() != IDOK)
                dialog.OnCancel();
        });
        m_view->OnBarcode();
    }
    int Objects() const { return int(m_view->m_objects.GetCount()); }
    // Gives null both for an empty page, where there is no tail to read, and for a last object
    // that is not an image. Callers check for null before using the bounds.
    CImageObject* Last() const
    {
        return m_view->m_objects.IsEmpty()
                   ? nullptr
                   : dynamic_cast<CImageObject*>(static_cast<CDiagramObject*>(m_view->m_objects.GetTail()));
    }

    MessageBoxSink m_previousSink;
    // Grows over all RunBarcode calls of a test, so a test that counts messages for one run clears
    // it first.
    QStringList m_messages;
};

// Runs the dialog alone with `steps`; returns its result.
int RunDialog(CBarCodeDialog& dialog, const std::function<void()>& steps)
{
    // The earlier runner is put back afterwards, so a call here does not disturb one a test has
    // installed. The steps have to end the dialog themselves, with OnClickedOk or OnCancel,
    // because that sets the result returned.
    const DialogRunner previous = SetDialogRunner([&](CDialog&) { steps(); });
    const int result = dialog.DoModal();
    SetDialogRunner(previous);
    return result;
}

} // namespace

TEST_F(BarcodePage, Ean13NeedsThirteenDigitsAndTheDialogStaysOpen)
{
    // Twelve digits, thirteen characters with a letter, thirteen with a leading space, fourteen
    // digits, and nothing. The second and third have the right length, so a check of length alone
    // would let them through.
    for (const char* text : {"123456789012", "12345678901a2", " 123456789012", "12345678901234", ""}) {
        SCOPED_TRACE(text);
        m_messages.clear();
        CBarCodeDialog dialog;
        // Starts as true so that the test fails if the steps never run.
        bool closed = true;
        RunDialog(dialog, [&] {
            dialog.TextEdit()->setText(QString::fromLatin1(text));
            dialog.OnClickedOk();
            // Read before OnCancel below, which replaces the result.
            closed = dialog.result() == IDOK;
            EXPECT_EQ(dialog.TextEdit()->text(), QString::fromLatin1(text)) << "the text stays as typed";
            dialog.OnCancel();
        });
        EXPECT_FALSE(closed);
        EXPECT_EQ(m_messages, QStringList{QStringLiteral("Barcode is incorrect, Please enter 13 digits!")});
    }
    CBarCodeDialog dialog;
    EXPECT_EQ(RunDialog(dialog, [&] {
                  // The defaults are checked before anything is typed. The number entered
                  // afterwards has a correct check digit: 20 + 3 * 23 = 89, and 1 more makes 90.
                  EXPECT_TRUE(dialog.Ean13Radio()->isChecked());
                  EXPECT_EQ(dialog.SizeEdit()->text(), QStringLiteral("4"));
                  EXPECT_EQ(dialog.FileNameEdit()->text(), QDir::tempPath() + QStringLiteral("/temp.bmp"));
                  dialog.TextEdit()->setText(QStringLiteral("4006381333931"));
                  SaveDialogScreenshot(dialog, "barcode-dialog.png");
                  dialog.OnClickedOk();
              }),
              IDOK);
}

TEST_F(BarcodePage, AnEan13PictureIsWrittenAndPlacedAtItsOwnSize)
{
    const QString path = m_dir.filePath(QStringLiteral("code.png"));
    RunBarcode([&](CBarCodeDialog& d) {
        d.TextEdit()->setText(QStringLiteral("1234567890125"));
        d.SizeEdit()->setText(QStringLiteral("8")); // no effect on EAN-13
        d.FileNameEdit()->setText(path);
    });
    ASSERT_EQ(Objects(), 1);
    CImageObject* image = Last();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->m_rcBounds.Width(), EanSymbol::kWidth);
    EXPECT_EQ(image->m_rcBounds.Height(), EanSymbol::kHeight);
    QImage written;
    // Naming the format makes the load fail unless the content really is PNG, so this also shows
    // that the file extension chose the format.
    ASSERT_TRUE(written.load(path, "PNG"));
    EanSymbol expected;
    // The first twelve digits give 26 + 3 * 22 = 92, so the check digit is 8, not the 5 that was
    // typed.
    expected.SetDigits(QStringLiteral("1234567890128"));
    // Images in different pixel formats never compare equal, and a loaded PNG need not have the
    // format of the built picture, so both are converted first.
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected.BuildPicture().convertToFormat(QImage::Format_RGB32))
        << "a wrong 13th digit is corrected";
    EXPECT_TRUE(m_messages.isEmpty());
}

TEST_F(BarcodePage, AFailedSaveInsertsNothingAndSaysSo)
{
    // An older picture under the same name must not be placed instead.
    const QString stale = m_dir.filePath(QStringLiteral("old.gif"));
    QImage(10, 10, QImage::Format_RGB32).save(stale, "GIF");
    for (const QString& path : {stale, m_dir.filePath(QStringLiteral("no/such/folder/code.png"))}) {
        SCOPED_TRACE(path.toStdString());
        m_messages.clear();
        RunBarcode([&](CBarCodeDialog& d) {
            // Thirteen zeros pass the dialog's rule and carry the right check digit, so the
            // message expected below comes from the save and not from the input check.
            d.TextEdit()->setText(QStringLiteral("0000000000000"));
            d.FileNameEdit()->setText(path);
        });
        EXPECT_EQ(Objects(), 0);
        // Stops the test here if there is no message, since front() on an empty list is not
        // allowed.
        ASSERT_EQ(m_messages.size(), 1);
        EXPECT_TRUE(m_messages.front().contains(path)) << m_messages.front().toStdString();
    }
}

TEST_F(BarcodePage, QrCodesGoThroughTheQrWriter)
{
    // Empty text: nothing written, nothing placed, nothing said.
    const QString empty = m_dir.filePath(QStringLiteral("empty.bmp"));
    RunBarcode([&](CBarCodeDialog& d) {
        d.QrCodeRadio()->click();
        d.FileNameEdit()->setText(empty);
    });
    EXPECT_EQ(Objects(), 0);
    EXPECT_FALSE(QFileInfo::exists(empty));
    EXPECT_TRUE(m_messages.isEmpty());

    // Sizes outside 1 to 8 give 5-pixel modules; a ".png" name holds a BMP and is still placed.
    int widths[2] = {};
    // Numbers the files and indexes widths. Separate names, qr0.png and qr1.png, keep the second
    // round from reading the first round's picture.
    int n = 0;
    for (const char* size : {"0", "9"}) {
        const QString path = m_dir.filePath(QStringLiteral("qr%1.png").arg(n));
        RunBarcode([&](CBarCodeDialog& d) {
            // Unlike setChecked(), click() also emits clicked, as a user's press would.
            d.QrCodeRadio()->click();
            d.TextEdit()->setText(QStringLiteral("Zelto"));
            d.SizeEdit()->setText(QString::fromLatin1(size));
            d.FileNameEdit()->setText(path);
        });
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A BMP file begins with these two bytes, whatever its name says.
        EXPECT_EQ(file.read(2), QByteArray("BM"));
        QImage read;
        ASSERT_TRUE(read.load(path, "BMP"));
        widths[n++] = read.width();
        EXPECT_EQ(read.width() % 5, 0);
        ASSERT_NE(Last(), nullptr);
        EXPECT_EQ(Last()->m_rcBounds.Width(), read.width());
    }
    EXPECT_EQ(Objects(), 2);
    EXPECT_EQ(widths[0], widths[1]);
    // 21 modules of 5 pixels make 105, so the picture has no blank margin around the code.
    EXPECT_EQ(widths[0], 21 * 5) << "\"Zelto\" at level H fits version 1 (21 modules)";

    // A text beyond a QR code's capacity is refused with a message, and nothing is placed.
    m_messages.clear();
    RunBarcode([&](CBarCodeDialog& d) {
        d.QrCodeRadio()->click();
        d.TextEdit()->setText(QString(5000, QLatin1Char('x')));
        d.FileNameEdit()->setText(m_dir.filePath(QStringLiteral("long.bmp")));
    });
    // Still the two codes placed above; the refused text adds none.
    EXPECT_EQ(Objects(), 2);
    EXPECT_EQ(m_messages.size(), 1);
}

TEST_F(BarcodePage, NonAsciiPathsAreWrittenUnderExactlyThatName)
{
    for (bool qr : {false, true}) {
        const QString path = m_dir.filePath(qr ? QStringLiteral("Grüße-QR-码.bmp") : QStringLiteral("Grüße-EAN-码.bmp"));
        RunBarcode([&](CBarCodeDialog& d) {
            // EAN-13 is the dialog's default, so just the QR round has to switch. The same
            // thirteen digits are valid input for both.
            if (qr)
                d.QrCodeRadio()->click();
            d.TextEdit()->setText(QStringLiteral("4006381333931"));
            d.FileNameEdit()->setText(path);
        });
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    }
    EXPECT_EQ(Objects(), 2);
    // A count of two also shows that no extra .bmp appeared under a wrongly encoded name, which
    // the isFile checks alone would miss.
    EXPECT_EQ(QDir(m_dir.path()).entryList({QStringLiteral("*.bmp")}, QDir::Files).size(), 2);
}

TEST_F(BarcodePage, BrowseAppendsTheFilterExtensionAndCancelKeepsTheName)
{
    CBarCodeDialog dialog;
    const QString chosen = m_dir.filePath(QStringLiteral("code.png"));
    RunDialog(dialog, [&] {
        SetFileDialogRunner([&](FileDialogRequest& r) {
            EXPECT_FALSE(r.open);
            EXPECT_EQ(r.filterIndex, 1);
            // The third filter is the PNG one. Its extension is added even though the chosen name
            // already has it, giving code.png.png.
            r.filterIndex = 3;
            r.chosen = {chosen};
            return true;
        });
        dialog.BrowseButton()->click();
        EXPECT_EQ(dialog.FileNameEdit()->text(), chosen + QStringLiteral(".png"));
        // Returning false plays a user who cancels the file dialog; the name from the first browse
        // has to survive.
        SetFileDialogRunner([](FileDialogRequest&) { return false; });
        dialog.BrowseButton()->click();
        EXPECT_EQ(dialog.FileNameEdit()->text(), chosen + QStringLiteral(".png"));
        // The spinner's steps reach the size edit within 1 to 8.
        dialog.SizeSpin()->Step(+1);
        EXPECT_EQ(dialog.SizeEdit()->text(), QStringLiteral("5"));
        // From 5, ten more steps would reach 15; the edit stops at 8.
        for (int i = 0; i < 10; ++i)
            dialog.SizeSpin()->Step(+1);
        EXPECT_EQ(dialog.SizeEdit()->text(), QStringLiteral("8"));
        dialog.OnCancel();
    });
    // The dialog ended with Cancel and still holds 8, so the member does not wait for OK to take
    // the edit's value.
    EXPECT_EQ(dialog.m_nSize, 8);
}
