// The Animated GIF Generator through its controls: frames added, refused, moved and removed,
// the numbers under the thumbnails, the delay and target, and the file Generate writes.
#include "GifTestSupport.h"

#include "formats/gif/CAnimatedGIFDlg.h"
#include "platform/mfc/CFileDialog.h"
#include "platform/mfc/CSpinButtonCtrl.h"
#include "support/DialogDriver.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace gif_test;

namespace {
class AnimatedGifDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        const struct {
            const char* name;
            QRgb colour;
            QSize size;
        } kPictures[] = {
            {"red.png", qRgb(220, 30, 30), QSize(64, 48)},
            {"green.png", qRgb(30, 200, 60), QSize(80, 80)},
            {"blue.png", qRgb(40, 60, 210), QSize(100, 100)},
        };
        for (const auto& p : kPictures) {
            QImage image(p.size, QImage::Format_ARGB32);
            image.fill(p.colour);
            ASSERT_TRUE(image.save(Path(p.name)));
        }
        QFile text(Path("notes.png"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        m_previousRunner = SetFileDialogRunner([this](FileDialogRequest& request) {
            m_requests << request;
            if (m_answers.isEmpty())
                return false;
            request.chosen = QStringList{m_answers.takeFirst()};
            return true;
        });
    }
    void TearDown() override { SetFileDialogRunner(m_previousRunner); }

    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    void Press(CAnimatedGIFDlg& dlg, int id) { QTest::mouseClick(dlg.Button(id), Qt::LeftButton); }
    void Add(CAnimatedGIFDlg& dlg, const char* name)
    {
        m_answers << Path(name);
        Press(dlg, CAnimatedGIFDlg::kAdd);
    }
    static QStringList Captions(const CAnimatedGIFDlg& dlg)
    {
        QStringList captions;
        for (int i = 0; i < dlg.FileList()->count(); ++i)
            captions << dlg.FileList()->item(i)->text();
        return captions;
    }
    // The names of the files in frame order and the colour each thumbnail shows.
    static QStringList Frames(const CAnimatedGIFDlg& dlg)
    {
        QStringList frames;
        for (int i = 0; i < dlg.m_astrFiles.size(); ++i) {
            const QImage thumbnail = dlg.Thumbnail(i).toImage();
            const QImage shown = dlg.FileList()->item(i)->icon().pixmap(100, 100).toImage();
            frames << QFileInfo(dlg.m_astrFiles[i]).baseName() + QStringLiteral("/") +
                          QString::number(thumbnail.pixel(50, 50) == shown.pixel(50, 50) ? thumbnail.pixel(50, 50) & 0xFFFFFF : 0, 16);
        }
        return frames;
    }

    QTemporaryDir m_dir;
    MessageLog m_messages;
    FileDialogRunner m_previousRunner;
    QStringList m_answers;
    QList<FileDialogRequest> m_requests;
};
}

TEST_F(AnimatedGifDialog, AddRemoveAndMovesKeepTheListInStepWithTheFiles)
{
    CAnimatedGIFDlg dlg;
    const int result = RunWith(dlg, [&] {
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Animated GIF Generator"));
        EXPECT_EQ(dlg.DelayEdit()->text(), QStringLiteral("50"));
        Add(dlg, "red.png");
        ASSERT_EQ(m_requests.size(), 1);
        EXPECT_TRUE(m_requests[0].open);
        EXPECT_EQ(m_requests[0].filterIndex, 1);
        Add(dlg, "green.png");
        Add(dlg, "blue.png");
        EXPECT_EQ(Captions(dlg), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(Frames(dlg), (QStringList{"red/dc1e1e", "green/1ec83c", "blue/283cd2"}));
        EXPECT_EQ(dlg.Thumbnail(0).size(), QSize(100, 100));

        // A file that is no picture is refused with a word, and nothing changes.
        Add(dlg, "notes.png");
        EXPECT_EQ(m_messages.texts.size(), 1);
        EXPECT_EQ(dlg.m_astrFiles.size(), 3);
        EXPECT_EQ(Captions(dlg), (QStringList{"1", "2", "3"}));
        // Cancelled: nothing either.
        Press(dlg, CAnimatedGIFDlg::kAdd);
        EXPECT_EQ(dlg.m_astrFiles.size(), 3);

        // The edges: left of the first and right of the last move nothing.
        dlg.FileList()->setCurrentRow(0);
        Press(dlg, CAnimatedGIFDlg::kMoveLeft);
        dlg.FileList()->setCurrentRow(2);
        Press(dlg, CAnimatedGIFDlg::kMoveRight);
        EXPECT_EQ(Frames(dlg), (QStringList{"red/dc1e1e", "green/1ec83c", "blue/283cd2"}));

        // The middle one moved left: the files and thumbnails change places, the numbers and
        // the selected place stay.
        dlg.FileList()->setCurrentRow(1);
        Press(dlg, CAnimatedGIFDlg::kMoveLeft);
        EXPECT_EQ(Frames(dlg), (QStringList{"green/1ec83c", "red/dc1e1e", "blue/283cd2"}));
        EXPECT_EQ(Captions(dlg), (QStringList{"1", "2", "3"}));
        EXPECT_EQ(dlg.FileList()->currentRow(), 1);
        Press(dlg, CAnimatedGIFDlg::kMoveRight);
        EXPECT_EQ(Frames(dlg), (QStringList{"green/1ec83c", "blue/283cd2", "red/dc1e1e"}));

        // Remove without a selection only numbers the items afresh.
        dlg.FileList()->clearSelection();
        Press(dlg, CAnimatedGIFDlg::kRemove);
        EXPECT_EQ(Frames(dlg), (QStringList{"green/1ec83c", "blue/283cd2", "red/dc1e1e"}));
        // The second of three removed: "1" and "2" remain.
        dlg.FileList()->setCurrentRow(1);
        Press(dlg, CAnimatedGIFDlg::kRemove);
        EXPECT_EQ(Captions(dlg), (QStringList{"1", "2"}));
        EXPECT_EQ(Frames(dlg), (QStringList{"green/1ec83c", "red/dc1e1e"}));

        // The spinner steps within 10..1000; a typed delay is taken as it is.
        QTest::mouseClick(dlg.DelaySpin()->UpButton(), Qt::LeftButton);
        EXPECT_EQ(dlg.m_nDelay, 51);
        EXPECT_EQ(dlg.DelayEdit()->text(), QStringLiteral("51"));
        dlg.DelayEdit()->setText(QStringLiteral("14"));

        // The target gets ".gif" only when it lacks it.
        m_answers << Path("out.gif");
        Press(dlg, CAnimatedGIFDlg::kBrowse);
        EXPECT_EQ(dlg.TargetEdit()->text(), Path("out.gif"));
        EXPECT_FALSE(m_requests.last().open);
        m_answers << Path("movie");
        Press(dlg, CAnimatedGIFDlg::kBrowse);
        EXPECT_EQ(dlg.TargetEdit()->text(), Path("movie.gif"));

        SaveDialogScreenshot(dlg, "animated-gif-generator.png");
        Press(dlg, CAnimatedGIFDlg::kGenerate);
        // Generate leaves the dialog open with its list.
        EXPECT_EQ(dlg.m_astrFiles.size(), 2);
        Press(dlg, CAnimatedGIFDlg::kClose);
    });
    EXPECT_EQ(result, IDCANCEL);
    const Decoded d = DecodeWithGiflib(Path("movie.gif"));
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(QSize(d.width, d.height), QSize(80, 80));   // the first frame's size
    EXPECT_EQ(d.loop, 0);
    ASSERT_EQ(d.frames.size(), 2u);
    EXPECT_EQ(d.frames[0].delay, 1);  // 14 ms
    EXPECT_EQ(d.frames[0].pixels.pixel(40, 40), qRgb(30, 200, 60));
    EXPECT_EQ(d.frames[1].pixels.pixel(10, 10), qRgb(220, 30, 30));
    EXPECT_EQ(d.frames[1].pixels.pixel(70, 70), qRgb(0, 0, 0));  // padded
    EXPECT_EQ(m_messages.texts.size(), 1);
}

TEST_F(AnimatedGifDialog, GenerateWritesWhatTheListHoldsWithTheDelayRounded)
{
    const struct {
        int milliseconds;
        int hundredths;
    } kDelays[] = {{50, 5}, {14, 1}, {15, 2}, {10, 1}, {1000, 100}, {-30, 0}, {655350, 65535}, {10000000, 65535}};
    for (const auto& c : kDelays)
        EXPECT_EQ(CAnimatedGIFDlg::DelayHundredths(c.milliseconds), c.hundredths) << c.milliseconds;

    CAnimatedGIFDlg dlg;
    RunWith(dlg, [&] {
        // An empty list writes the signature and the trailer.
        dlg.TargetEdit()->setText(Path("empty.gif"));
        Press(dlg, CAnimatedGIFDlg::kGenerate);
        // A delay that is no number is reported; the file is still written with the last one.
        Add(dlg, "blue.png");
        dlg.TargetEdit()->setText(Path("one.gif"));
        dlg.DelayEdit()->setText(QStringLiteral("soon"));
        Press(dlg, CAnimatedGIFDlg::kGenerate);
        EXPECT_EQ(dlg.m_nDelay, 50);
        // No target: nothing written, nothing said.
        dlg.TargetEdit()->setText(QString());
        dlg.DelayEdit()->setText(QStringLiteral("50"));
        Press(dlg, CAnimatedGIFDlg::kGenerate);
        Press(dlg, CAnimatedGIFDlg::kClose);
    });
    QFile empty(Path("empty.gif"));
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_EQ(empty.readAll(), QByteArray("GIF89a;"));
    const Decoded d = DecodeWithGiflib(Path("one.gif"));
    ASSERT_EQ(d.frames.size(), 1u);
    EXPECT_EQ(d.frames[0].delay, 5);
    EXPECT_EQ(m_messages.texts, QStringList{QStringLiteral("Please enter an integer.")});
}
