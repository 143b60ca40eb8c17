#pragma once
// A profile in a temporary folder and message boxes answered by the test.
#include "app/CMainFrame.h"
#include "core/AppFolder.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/Profile.h"

#include <QApplication>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

class TestProfile {
public:
    TestProfile()
    {
        SetProfileFile(m_dir.filePath(QStringLiteral("profile.ini")));
        InitAppFolders(QString(), m_dir.filePath(QStringLiteral("user")));
        m_previous = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            m_asked.push_back(r.text.ToQString());
            if (m_answers.empty())
                return DefaultMessageBoxAnswer(r.flags);
            const int answer = m_answers.front();
            m_answers.pop_front();
            return answer;
        });
    }
    ~TestProfile()
    {
        SetMessageBoxSink(m_previous);
        SetProfileFile(QString());
        InitAppFolders();
    }
    QString Path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    std::deque<int> m_answers;
    std::vector<QString> m_asked;

private:
    MessageBoxSink m_previous;
};

// The main window on `doc`, created, sized and shown with its first events handled; null
// when it cannot be created.
inline std::unique_ptr<CMainFrame> OpenShownMainFrame(CZeltoDoc& doc, int width, int height)
{
    auto frame = std::make_unique<CMainFrame>(&doc);
    if (!frame->OnCreate())
        return nullptr;
    frame->resize(width, height);
    frame->show();
    QApplication::processEvents();
    return frame;
}
