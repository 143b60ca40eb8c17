#pragma once
// The "HTMLText Editor": the HTML form of a text object written in a rich editing control
// with a formatting toolbar and a row of symbol buttons. The caller sets m_strHtml (HTML or
// plain text), runs the dialog and on OK reads back the document in the HTML subset the
// text object draws.
#include "platform/mfc/CDialog.h"
#include "platform/mfc/CString.h"

#include <QString>

#include <functional>
#include <map>

class CHtmlEditCtrlEx;
class QAction;
class QPushButton;
class QToolBar;

class CHTMLTextDlg : public CDialog {
public:
    static constexpr int IDD = 317;
    static constexpr int IDR_TOOLBAR = 318;
    static constexpr int IDC_EDITOR_FRAME = 1828;
    static constexpr int IDC_MORE_SYMBOLS = 1008;
    // The commands of the toolbar and the frame.
    static constexpr int ID_BOLD = 32940, ID_ITALIC = 32941, ID_UNDERLINE = 32942, ID_TEXT_COLOR = 32944,
                         ID_FONT_NAME = 32943, ID_COPY = 118, ID_PASTE = 120, ID_CUT = 119,
                         ID_SUPERSCRIPT = 33039, ID_SUBSCRIPT = 32946, ID_CLEAR_FORMAT = 2898, ID_OPEN = 57601;
    // The longest HTML a text object takes, in characters of the written document.
    static constexpr int kMaxHtmlLength = 4095;
    // The largest text file the dialog loads.
    static constexpr qint64 kMaxTextFileSize = qint64(4) << 20;

    struct SymbolButton {
        int id;
        char16_t character;
    };
    static constexpr SymbolButton kSymbolButtons[] = {
        {1004, u'\u00A9'}, {1135, u'\u2030'}, {1005, u'\u203B'}, {1006, u'\u2103'}, {1007, u'\u00A7'}};

    // Picks a character for "More..."; true with it in `character`. Installed by the symbol
    // dialog; without one the button is disabled.
    using SymbolChooser = std::function<bool(QWidget* parent, QString& character)>;
    static SymbolChooser SetSymbolChooser(SymbolChooser chooser);

    explicit CHTMLTextDlg(QWidget* parent = nullptr);

    BOOL OnInitDialog() override;
    // Closes with OK when the document is short enough, else says so and stays open.
    void OnOK() override;

    // The commands, as the toolbar and the buttons run them.
    void OnCommand(int id);
    void OnSymbol(int id);
    void OnMoreSymbols();
    // Shows a text in the control as opening does (a leading byte-order mark read as three
    // characters is dropped), after the note that only text is kept.
    void LoadIntoControl(const QString& text);
    // The whole file as text: UTF-8 after a byte-order mark, else Windows-1252.
    static QString DecodeTextFile(const QByteArray& bytes);

    CHtmlEditCtrlEx* Editor() const { return m_pEditor; }
    QAction* ToolbarAction(int id) const;
    QToolBar* ToolBar() const { return m_pToolBar; }
    QPushButton* Button(int id) const;

    CString m_strFontFace;
    CString m_strHtml;
    BOOL m_bFormatCleared = FALSE;

private:
    // Runs an editing command of the control when it reports it enabled.
    bool RunEditCommand(int cmdId, const QVariant& value = {});
    QString ReadHtml() const;
    void OnTextColor();
    void OnFontName();
    void OnPaste();
    void OnClearFormat();
    void OnOpenTextFile();
    void InsertAtCaret(const QString& text);

    QToolBar* m_pToolBar;
    CHtmlEditCtrlEx* m_pEditor;
    std::map<int, QAction*> m_actions;
    std::map<int, QPushButton*> m_buttons;
};
