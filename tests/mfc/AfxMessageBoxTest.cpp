/*
 * Checks the message box layer through a replaceable sink that stands in for the real box. A call
 * normally reaches the sink, which records the request and gives the answer; inside a
 * CPaintMessageScope a repeated text is answered with its default button instead. The sink and the
 * title are global, so each test puts back what it sets. The last test leaves the default sink in
 * place and clicks a real QMessageBox.
 */
#include "platform/mfc/AfxMessageBox.h"
#include "mfc/QtPrinters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <vector>
#include <gtest/gtest.h>

static_assert(IDOK == 1 && IDCANCEL == 2 && IDYES == 6 && IDNO == 7);

namespace {
// Installs a recording sink for one test and restores the previous one.
class RecordingSink {
public:
    explicit RecordingSink(int answer = IDOK) : m_answer(answer)
    {
        // The lambda holds this, so the sink must be taken out again before the object dies, which
        // the destructor does.
        m_old = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            requests.push_back(r);
            // Runs after recording and before answering, the time in which a real box would be
            // open.
            if (onShow)
                onShow();
            return m_answer;
        });
    }
    ~RecordingSink() { SetMessageBoxSink(m_old); }
    std::vector<MessageBoxRequest> requests;
    std::function<void()> onShow;

private:
    int m_answer;
    MessageBoxSink m_old;
};
}

TEST(AfxMessageBox, SinkAnswersAndRecords)
{
    RecordingSink sink(IDNO);
    SetMessageBoxTitle(u"Zelto");
    EXPECT_EQ(AfxMessageBox(u"Save changes?", MB_YESNO | MB_ICONQUESTION), IDNO);
    EXPECT_EQ(ShowMessageBox(u"Other", u"Caption", MB_OK), IDNO);
    SetMessageBoxTitle({});
    ASSERT_EQ(sink.requests.size(), 2u);
    EXPECT_EQ(sink.requests[0].text, u"Save changes?");
    EXPECT_EQ(sink.requests[0].caption, u"Zelto");
    EXPECT_EQ(sink.requests[0].flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(sink.requests[1].caption, u"Caption");
    // Outside painting the same text is shown every time.
    AfxMessageBox(u"Other");
    AfxMessageBox(u"Other");
    EXPECT_EQ(sink.requests.size(), 4u);
}

TEST(AfxMessageBox, DefaultAnswers)
{
    struct Case { UINT flags; int answer; };
    const Case cases[] = {
        {MB_OK, IDOK}, {MB_YESNO, IDYES}, {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL}, {MB_OKCANCEL | MB_DEFBUTTON3, IDOK},
        {MB_RETRYCANCEL, IDRETRY}, {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, IDIGNORE}, {0xE, IDOK},
    };
    // A default button the set lacks falls back to the first: MB_OKCANCEL has two buttons, so
    // MB_DEFBUTTON3 gives IDOK. The value 0xE names no button set and also gives IDOK.
    for (const Case& c : cases)
        EXPECT_EQ(DefaultMessageBoxAnswer(c.flags), c.answer) << std::hex << c.flags;
}

TEST(AfxMessageBox, RaisedWhilePaintingIsShownOnce)
{
    RecordingSink sink(IDOK);
    {
        CPaintMessageScope paint;
        EXPECT_EQ(AfxMessageBox(u"Font missing", MB_OKCANCEL), IDOK);
    }
    {
        // The repaint after closing raises it again: answered, not shown.
        CPaintMessageScope paint;
        CPaintMessageScope nested;
        // The sink would say IDOK; IDCANCEL, the second button, shows that the answer came from
        // the flags.
        EXPECT_EQ(AfxMessageBox(u"Font missing", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    }
    EXPECT_EQ(sink.requests.size(), 1u);
    { CPaintMessageScope cleanPaint; } // the cause went away
    {
        CPaintMessageScope paint;
        AfxMessageBox(u"Font missing");
    }
    // The paint without a message forgot the text, so it is shown again and the count goes from 1
    // to 2.
    EXPECT_EQ(sink.requests.size(), 2u);

    // A paint while a box is open (its own modal loop) shows nothing further.
    sink.onShow = [] {
        CPaintMessageScope repaint;
        EXPECT_EQ(AfxMessageBox(u"Another", MB_YESNO), IDYES);
    };
    {
        CPaintMessageScope paint;
        AfxMessageBox(u"First");
    }
    EXPECT_EQ(sink.requests.size(), 3u);
    EXPECT_EQ(sink.requests.back().text, u"First");
    { CPaintMessageScope cleanPaint; }
}

TEST(AfxMessageBox, DefaultSinkShowsAQMessageBox)
{
    SetMessageBoxTitle(u"Zelto");
    QString title;
    // AfxMessageBox blocks in its own event loop, so the click has to be queued before the call
    // and is run by that loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(AfxMessageBox(u"Replace?", MB_YESNOCANCEL), IDNO);
    EXPECT_EQ(title, QStringLiteral("Zelto"));
    SetMessageBoxTitle({});
}
