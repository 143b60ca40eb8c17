#pragma once
// What the HTML text tests share: every message box recorded and answered OK while alive,
// and a selection set in an editing control.
#include "platform/mfc/AfxMessageBox.h"

#include <QString>
#include <QTextCursor>
#include <QTextEdit>

#include <vector>

namespace htmltest {

struct Messages {
    std::vector<QString> texts;
    MessageBoxSink previous;
    Messages()
    {
        previous = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            texts.push_back(r.text.ToQString());
            return IDOK;
        });
    }
    ~Messages() { SetMessageBoxSink(previous); }
};

inline void Select(QTextEdit& edit, int from, int to)
{
    QTextCursor c = edit.textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    edit.setTextCursor(c);
}

}
