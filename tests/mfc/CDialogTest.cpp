/*
 * Checks the data exchange between dialog members and Qt controls, and how it decides whether a
 * dialog may close. UpdateData(false) fills the controls from the members; UpdateData(true) reads
 * them back, validates, and stops at the first bad field with one message. DoModal fills the
 * controls, then hands the dialog to a replaceable runner that plays the user. Message sink and
 * runner are global, so small guard classes restore them.
 */
#include "platform/mfc/AfxMessageBox.h"
#include "platform/mfc/CDialog.h"
#include "mfc/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <vector>
#include <gtest/gtest.h>

namespace {
// A dialog with one control for each kind of exchange. Its start values are chosen to show
// conversions, such as 2 for a half-checked box and a lower-case face name.
class SettingsDialog : public CDialog {
public:
    SettingsDialog()
    {
        m_combo.addItems({"Inch", "Millimeter", "Pixel"});
        m_face.addItems({"Arial", "Georgia", "Times New Roman"});
        m_list.addItems({"one", "two"});
        // Radio buttons of one group share a parent, as in a dialog template.
        for (QRadioButton* r : {&m_r0, &m_r1, &m_r2})
            r->setParent(&m_radioGroup);
    }
    int m_nSteps = 15;
    float m_fScale = 0.1f;
    double m_dAngle = 2.5;
    CString m_strName = u"Layer 1";
    int m_nCheck = 2;
    int m_nRadio = 1;
    int m_nUnit = 2;
    CString m_strFace = u"georgia";
    int m_nRow = 1;

    QLineEdit m_steps, m_scale, m_angle, m_name;
    QCheckBox m_check;
    // Declared before the buttons and so destroyed after them. The other way round, this parent
    // would delete its children, which are members and not heap objects.
    QWidget m_radioGroup;
    QRadioButton m_r0, m_r1, m_r2;
    QComboBox m_combo, m_face;
    QListWidget m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, &m_steps, m_nSteps);
        // The check names no control, yet a range failure must point at the steps field, so it has
        // to come right after the DDX call for that field.
        DDV_MinMaxInt(pDX, m_nSteps, 2, 20);
        DDX_Text(pDX, &m_scale, m_fScale);
        DDX_Text(pDX, &m_angle, m_dAngle);
        DDV_MinMaxDouble(pDX, m_dAngle, 0.0, 360.0);
        DDX_Text(pDX, &m_name, m_strName);
        DDX_Check(pDX, &m_check, m_nCheck);
        DDX_Radio(pDX, {&m_r0, &m_r1, &m_r2}, m_nRadio);
        DDX_CBIndex(pDX, &m_combo, m_nUnit);
        DDX_CBString(pDX, &m_face, m_strFace);
        DDX_LBIndex(pDX, &m_list, m_nRow);
    }
};

class Recorder {
public:
    Recorder()
    {
        m_old = SetMessageBoxSink([this](const MessageBoxRequest& r) {
            texts.push_back(r.text.ToQString());
            return IDOK;
        });
    }
    // Puts the earlier sink back, since the installed one holds a pointer to this object.
    ~Recorder() { SetMessageBoxSink(m_old); }
    std::vector<QString> texts;

private:
    MessageBoxSink m_old;
};

class Runner {
public:
    // Guards may be stacked in one test: each remembers the runner it replaced, and destruction in
    // reverse order unwinds them.
    explicit Runner(DialogRunner r) { m_old = SetDialogRunner(std::move(r)); }
    ~Runner() { SetDialogRunner(m_old); }

private:
    DialogRunner m_old;
};
}

TEST(CDialog, InitWritesMembersToControls)
{
    SettingsDialog dlg;
    ASSERT_TRUE(dlg.UpdateData(false));
    EXPECT_EQ(dlg.m_steps.text(), QStringLiteral("15"));
    EXPECT_EQ(dlg.m_scale.text(), QStringLiteral("0.1"));
    EXPECT_EQ(dlg.m_angle.text(), QStringLiteral("2.5"));
    EXPECT_EQ(dlg.m_name.text(), QStringLiteral("Layer 1"));
    EXPECT_EQ(dlg.m_check.checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(dlg.m_r0.isChecked());
    EXPECT_TRUE(dlg.m_r1.isChecked());
    EXPECT_EQ(dlg.m_combo.currentIndex(), 2);
    EXPECT_EQ(dlg.m_face.currentText(), QStringLiteral("Georgia")); // first item starting with it, any case
    EXPECT_EQ(dlg.m_list.currentRow(), 1);
}

TEST(CDialog, ReadsAndValidatesControls)
{
    Recorder boxes;
    SettingsDialog dlg;
    dlg.UpdateData(false);
    dlg.m_steps.setText(QStringLiteral(" 7 "));
    dlg.m_scale.setText(QStringLiteral("1.5e1"));
    dlg.m_name.setText(QStringLiteral("Back"));
    dlg.m_check.setCheckState(Qt::Checked);
    dlg.m_r2.setChecked(true);
    dlg.m_combo.setCurrentIndex(0);
    dlg.m_list.setCurrentRow(0);
    ASSERT_TRUE(dlg.UpdateData(true));
    EXPECT_EQ(dlg.m_nSteps, 7);
    // Numbers may carry blanks around them or an exponent: " 7 " reads as 7 and "1.5e1" as 15.
    EXPECT_EQ(dlg.m_fScale, 15.0f);
    EXPECT_EQ(dlg.m_strName, u"Back");
    EXPECT_EQ(dlg.m_nCheck, 1);
    EXPECT_EQ(dlg.m_nRadio, 2);
    EXPECT_EQ(dlg.m_nUnit, 0);
    // The member started as "georgia" and comes back in the spelling of the list item that was
    // selected.
    EXPECT_EQ(dlg.m_strFace, u"Georgia");
    EXPECT_EQ(dlg.m_nRow, 0);
    EXPECT_TRUE(boxes.texts.empty());
}

TEST(CDialog, FirstFailureStopsTheExchange)
{
    struct Case { const char* steps; const char* angle; QString message; int failedField; };
    // failedField counts the edit fields in exchange order: 0 is the steps, 2 the angle. "1,5"
    // fails as a number because the comma is not taken as a decimal point.
    const Case cases[] = {
        {"abc", "10", QStringLiteral("Please enter an integer."), 0},
        {"25", "10", QStringLiteral("Please enter an integer between 2 and 20."), 0},
        {"5", "1,5", QStringLiteral("Please enter a number."), 2},
        {"5", "400", QStringLiteral("Please enter a number between 0 and 360."), 2},
    };
    for (const Case& c : cases) {
        Recorder boxes;
        SettingsDialog dlg;
        dlg.UpdateData(false);
        dlg.m_steps.setText(QString::fromLatin1(c.steps));
        dlg.m_angle.setText(QString::fromLatin1(c.angle));
        dlg.m_name.setText(QStringLiteral("changed"));
        // Using its own exchange object lets the test read the failure flag and the failed control
        // afterwards.
        CDataExchange dx(true);
        struct Access : SettingsDialog {
            using SettingsDialog::DoDataExchange;
        };
        static_cast<Access&>(dlg).DoDataExchange(&dx);
        EXPECT_TRUE(dx.m_bFailed) << c.steps;
        ASSERT_EQ(boxes.texts.size(), 1u) << c.steps;
        EXPECT_EQ(boxes.texts[0], c.message);
        QWidget* expected = c.failedField == 0 ? static_cast<QWidget*>(&dlg.m_steps) : &dlg.m_angle;
        EXPECT_EQ(dx.m_pFailedControl, expected) << c.steps;
        EXPECT_EQ(dlg.m_strName, u"Layer 1") << c.steps; // fields after the failure keep their values
    }
}

TEST(CDialog, OkClosesOnlyWhenValid)
{
    Recorder boxes;
    int attempts = 0;
    Runner runner([&](CDialog& d) {
        auto& dlg = static_cast<SettingsDialog&>(d);
        EXPECT_EQ(dlg.m_steps.text(), QStringLiteral("15")); // initialised before the run
        dlg.m_steps.setText(QStringLiteral("x"));
        dlg.accept(); // refused: the dialog stays open
        ++attempts;
        dlg.m_steps.setText(QStringLiteral("12"));
        // 12 is an integer within 2 to 20, so this time the exchange succeeds and the result
        // becomes IDOK.
        dlg.accept();
        ++attempts;
    });
    SettingsDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(dlg.m_nSteps, 12);
    // Only the refused attempt with "x" raised a message.
    EXPECT_EQ(boxes.texts.size(), 1u);

    Runner cancel([](CDialog& d) {
        static_cast<SettingsDialog&>(d).m_steps.setText(QStringLiteral("3"));
        d.reject();
    });
    SettingsDialog other;
    EXPECT_EQ(other.DoModal(), IDCANCEL);
    // The 3 typed into the control is never read back, since cancelling skips the exchange.
    EXPECT_EQ(other.m_nSteps, 15);

    // A runner that returns without accepting or rejecting counts as a cancel.
    Runner nothing([](CDialog&) {});
    SettingsDialog unanswered;
    EXPECT_EQ(unanswered.DoModal(), IDCANCEL);
}
