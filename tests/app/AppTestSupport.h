#pragma once
// A profile in a temporary folder and message boxes answered by the test.
#include "core/AppFolder.h"
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/Profile.h"

#include <QTemporaryDir>
#include <deque>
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
