#pragma once
// What the chart dialog tests share: a runner that hands the dialog a command opens to the
// test's steps in place of a user, a recorder of message boxes, and a picture of a dialog.
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "support/DialogScreenshot.h"

#include <gtest/gtest.h>
#include <QWidget>

#include <functional>
#include <vector>

namespace chart_dialogs {

// For its lifetime every modal dialog of type D runs `steps` instead of its event loop.
template <class D>
class Driver {
public:
    explicit Driver(std::function<void(D&)> steps)
        : m_previous(SetDialogRunner([this, steps = std::move(steps)](CDialog& dlg) {
              auto* d = dynamic_cast<D*>(&dlg);
              ASSERT_NE(d, nullptr);
              ++runs;
              steps(*d);
          }))
    {
    }
    ~Driver() { SetDialogRunner(m_previous); }
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    int runs = 0;

private:
    DialogRunner m_previous;
};

// Answers every message box with OK and keeps its text.
class Messages {
public:
    Messages()
        : m_previous(SetMessageBoxSink([this](const MessageBoxRequest& r) {
              texts.push_back(r.text.ToQString());
              return IDOK;
          }))
    {
    }
    ~Messages() { SetMessageBoxSink(m_previous); }
    Messages(const Messages&) = delete;
    Messages& operator=(const Messages&) = delete;

    std::vector<QString> texts;

private:
    MessageBoxSink m_previous;
};

inline void Screenshot(QWidget& dialog, const char* name) { SaveDialogScreenshot(dialog, name); }

} // namespace chart_dialogs
