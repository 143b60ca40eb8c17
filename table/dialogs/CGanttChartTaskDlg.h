#pragma once
// "Gant Chart Task Property": one task of a Gantt chart (name, subtask mark, priority, start
// and end, completion, cost, resource, comment, description). The commands fill the members
// from a row and write them back on OK.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"
#include "table/templates/project/GanttExchange.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;

class CGanttChartTaskDlg : public CDialog {
public:
    static constexpr int IDD = 1646;

    explicit CGanttChartTaskDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // Index 0 "High" is code 3, 1 "Medium" 2, 2 "Low" 1.
    void OnSelchangePriority();
    void OnDatetimechangeStart();
    void OnDatetimechangeEnd();

    // The members from a task and back (dates as year, month and day).
    void LoadFrom(const GanttTask& task);
    GanttTask Task() const;

    QLineEdit* NameEdit() const { return m_pName; }
    QCheckBox* SubTaskCheck() const { return m_pSubTask; }
    QComboBox* PriorityCombo() const { return m_cbPriority; }
    QDateEdit* StartPicker() const { return m_dtStart; }
    QDateEdit* EndPicker() const { return m_dtEnd; }
    QLineEdit* CompleteEdit() const { return m_pComplete; }
    QLineEdit* CostEdit() const { return m_pCost; }
    QLineEdit* ResourceEdit() const { return m_pResource; }
    QLineEdit* CommentEdit() const { return m_pComment; }
    QPlainTextEdit* DescriptionEdit() const { return m_pDescription; }

    CString m_strTaskName;
    BOOL m_bSubTask = FALSE;
    int m_nPriority = kPriorityMedium;
    int m_nStartYear = 0, m_nStartMonth = 0, m_nStartDay = 0;
    int m_nEndYear = 0, m_nEndMonth = 0, m_nEndDay = 0;
    float m_fComplete = 0.0f;
    int m_nCost = 0;
    CString m_strResource;
    CString m_strComment;
    CString m_strDescription;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    QLineEdit* m_pName;
    QCheckBox* m_pSubTask;
    QComboBox* m_cbPriority;
    QDateEdit* m_dtStart;
    QDateEdit* m_dtEnd;
    QLineEdit* m_pComplete;
    QLineEdit* m_pCost;
    QLineEdit* m_pResource;
    QLineEdit* m_pComment;
    QPlainTextEdit* m_pDescription;
};
