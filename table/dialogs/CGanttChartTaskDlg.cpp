/*
 * Edits one GanttTask by way of member variables: LoadFrom copies the task in, OnInitDialog shows
 * it, and Task assembles a new one from the members. Priority and the two dates reach their
 * members at once through change handlers, and the remaining fields wait for DoDataExchange. The
 * priority combo works with list positions while the member holds a code, so two small mappings
 * translate between them and must stay in step with the order of the combo's entries.
 */
#include "table/dialogs/CGanttChartTaskDlg.h"

#include "platform/mfc/CDataExchange.h"
#include "table/dialogs/ProjectDatePicker.h"
#include "table/templates/project/ProjectDates.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace {

// The list's entries from the top and the codes they stand for.
constexpr int kPriorityOfIndex[3] = {kPriorityHigh, kPriorityMedium, kPriorityLow};

// Reverse of kPriorityOfIndex. Any code other than high or low is shown as "Medium" at index 1,
// but the member keeps the odd code until the user picks an entry.
int IndexOfPriority(int code) { return code == kPriorityHigh ? 0 : code == kPriorityLow ? 2 : 1; }

} // namespace

CGanttChartTaskDlg::CGanttChartTaskDlg(QWidget* parent) : CDialog(parent)
{
    setWindowTitle(QStringLiteral("Gant Chart Task Property"));
    m_pName = new QLineEdit;
    m_pSubTask = new QCheckBox(QStringLiteral("SubTask"));
    m_cbPriority = new QComboBox;
    // The order must match kPriorityOfIndex, since only the position is used to find the code.
    m_cbPriority->addItems({QStringLiteral("High"), QStringLiteral("Medium"), QStringLiteral("Low")});
    connect(m_cbPriority, &QComboBox::activated, this, [this] { OnSelchangePriority(); });
    m_dtStart = MakeProjectDatePicker(this, [this](const SYSTEMTIME&) { OnDatetimechangeStart(); });
    m_dtEnd = MakeProjectDatePicker(this, [this](const SYSTEMTIME&) { OnDatetimechangeEnd(); });
    m_pComplete = new QLineEdit;
    m_pCost = new QLineEdit;
    // Lets only digits be typed, so a minus sign or decimal point is refused; an empty field also
    // matches the pattern. The edit is the validator's parent and deletes it.
    m_pCost->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pCost));
    m_pResource = new QLineEdit;
    m_pComment = new QLineEdit;
    m_pDescription = new QPlainTextEdit;
    m_pDescription->setTabChangesFocus(true);

    auto* grid = new QGridLayout(this);
    int row = 0;
    // Captures row by reference and puts the caption in column 0 of the current row without
    // advancing. The last widget of each row does the row++, so a caption has to be added before
    // it. For example "Complete:", its edit and "Cost:" all use row 4, and adding the cost edit
    // moves on to row 5.
    auto label = [&](const char* text) { grid->addWidget(new QLabel(QString::fromLatin1(text)), row, 0); };
    label("Task Name:");
    grid->addWidget(m_pName, row++, 1, 1, 3);
    grid->addWidget(m_pSubTask, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Priority:")), row, 2, Qt::AlignRight);
    grid->addWidget(m_cbPriority, row++, 3);
    label("Start Date:");
    grid->addWidget(m_dtStart, row++, 1, 1, 2);
    label("End Date:");
    grid->addWidget(m_dtEnd, row++, 1, 1, 2);
    label("Complete:");
    auto* complete = new QHBoxLayout;
    complete->addWidget(m_pComplete);
    complete->addWidget(new QLabel(QStringLiteral("%")));
    grid->addLayout(complete, row, 1);
    grid->addWidget(new QLabel(QStringLiteral("Cost:")), row, 2, Qt::AlignRight);
    grid->addWidget(m_pCost, row++, 3);
    label("Resource:");
    grid->addWidget(m_pResource, row++, 1, 1, 3);
    label("Comment:");
    grid->addWidget(m_pComment, row++, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Description:")), row, 0, Qt::AlignTop);
    grid->addWidget(m_pDescription, row++, 1, 1, 3);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { OnCancel(); });
    grid->addWidget(buttons, row, 0, 1, 4);
    resize(360, 400);
}

BOOL CGanttChartTaskDlg::OnInitDialog()
{
    m_cbPriority->setCurrentIndex(IndexOfPriority(m_nPriority));
    // Order matters among these six ints: start year, month, day, then end year, month, day.
    ShowOrTakeDates(m_dtStart, m_dtEnd,
                    {m_nStartYear, m_nStartMonth, m_nStartDay, m_nEndYear, m_nEndMonth, m_nEndDay});
    UpdateData(false);
    return TRUE;
}

void CGanttChartTaskDlg::OnSelchangePriority()
{
    // currentIndex is -1 when nothing is selected; the range check keeps that from indexing the
    // table and leaves the old priority in place.
    const int index = m_cbPriority->currentIndex();
    if (index >= 0 && index < 3)
        m_nPriority = kPriorityOfIndex[index];
}

void CGanttChartTaskDlg::OnDatetimechangeStart()
{
    CopyPickerDate(m_dtStart, m_nStartYear, m_nStartMonth, m_nStartDay);
}

void CGanttChartTaskDlg::OnDatetimechangeEnd()
{
    CopyPickerDate(m_dtEnd, m_nEndYear, m_nEndMonth, m_nEndDay);
}

void CGanttChartTaskDlg::DoDataExchange(CDataExchange* pDX)
{
    // Runs in either direction depending on pDX. Priority and dates are left out because their
    // members are already current; adding a new text field means adding it here, in LoadFrom and
    // in Task.
    DDX_Text(pDX, m_pName, m_strTaskName);
    DDX_Check(pDX, m_pSubTask, m_bSubTask);
    DDX_Text(pDX, m_pComplete, m_fComplete);
    DDX_Text(pDX, m_pCost, m_nCost);
    DDX_Text(pDX, m_pResource, m_strResource);
    DDX_Text(pDX, m_pComment, m_strComment);
    DDX_Text(pDX, m_pDescription, m_strDescription);
}

// Sets members without refreshing controls, so it belongs before the dialog is initialised.
void CGanttChartTaskDlg::LoadFrom(const GanttTask& task)
{
    m_strTaskName = CString(task.name);
    m_bSubTask = task.bSubTask;
    m_nPriority = task.priority;
    m_nStartYear = task.start.wYear;
    m_nStartMonth = task.start.wMonth;
    m_nStartDay = task.start.wDay;
    m_nEndYear = task.end.wYear;
    m_nEndMonth = task.end.wMonth;
    m_nEndDay = task.end.wDay;
    m_fComplete = task.complete;
    m_nCost = task.cost;
    m_strResource = CString(task.resource);
    m_strComment = CString(task.comment);
    m_strDescription = CString(task.description);
}

GanttTask CGanttChartTaskDlg::Task() const
{
    GanttTask task;
    task.name = m_strTaskName.ToQString();
    task.bSubTask = m_bSubTask;
    task.priority = m_nPriority;
    // Rebuilt from year, month and day alone; any time of day the loaded task carried is dropped.
    task.start = MakeDate(m_nStartYear, m_nStartMonth, m_nStartDay);
    task.end = MakeDate(m_nEndYear, m_nEndMonth, m_nEndDay);
    task.complete = m_fComplete;
    task.cost = m_nCost;
    task.resource = m_strResource.ToQString();
    task.comment = m_strComment.ToQString();
    task.description = m_strDescription.ToQString();
    return task;
}
