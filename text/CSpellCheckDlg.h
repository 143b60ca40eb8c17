#pragma once
// The "Spell Checker" dialog: Start configures the engine and hands each text of the page's
// objects to its check through the result edit, storing the corrected text back.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

#include <QTextEdit>

class CDiagramObject;
class CPageViewServices;
class QPushButton;

class CSpellCheckDlg : public CDialog {
public:
    static constexpr int IDD = 1257;

    explicit CSpellCheckDlg(CPageViewServices* view, QWidget* parent = nullptr);

    void OnStart();
    void OnStop() { m_bStop = 1; }
    void OnOption();
    void OnDictionary();

    // The program folder's lexicon folder ("<program>/lex/"); tests point it elsewhere.
    static void SetLexiconFolder(const QString& folder);
    static QString LexiconFolder();

    QTextEdit* ResultEdit() const { return m_editResult; }
    QPushButton* StartButton() const { return m_pStart; }
    QPushButton* StopButton() const { return m_pStop; }

    BOOL m_bStop = 0;
    // Whether a check changed a text: the document then has changes to save.
    bool TextsChanged() const { return m_nTextsChanged > 0; }

private:
    // Checks one text: true when the engine changed it, which `text` then holds; false when
    // it stays (unchanged, or the engine failed).
    bool CheckText(QString& text);
    void CheckObject(CDiagramObject& object);
    void CheckTable(CDiagramObject& object);
    void CheckChart(CDiagramObject& object);

    CPageViewServices* m_pView;
    QTextEdit* m_editResult;
    QPushButton* m_pStart;
    QPushButton* m_pStop;
    int m_nTextsChanged = 0;
};
