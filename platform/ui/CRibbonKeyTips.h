#pragma once
// Key tips of a ribbon: pressing and releasing Alt alone shows a letter over each element of
// the current level; typing a tip runs its element, which may open the next level (a tab
// shows the tips of its controls). Escape goes back, a click or another window hides them.
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <functional>
#include <vector>

class QLabel;
class QWidget;

struct RibbonKeyTip {
    QString tip;                 // upper-case letters or digits
    QRect rect;                  // the element, in the coordinates of the widget showing the tips
    std::function<void()> run;   // may call Show again for the next level
};

class CRibbonKeyTips : public QObject {
    Q_OBJECT
public:
    // `owner` shows the tips; `topLevel` gives the first level each time Alt is released.
    CRibbonKeyTips(QWidget* owner, std::function<std::vector<RibbonKeyTip>()> topLevel);

    // Gives each label a unique tip: a fixed one where given, else a letter of the label (the
    // mnemonic letter first), two characters where one will not do. No tip is the start of
    // another, so typing is never ambiguous.
    static QStringList Assign(const QStringList& labels, const QStringList& fixed);

    // Shows `tips` over `host` (the owner when null; a popup such as a menu otherwise, which
    // Escape then closes on the way back to the first level).
    void Show(std::vector<RibbonKeyTip> tips, bool topLevel, QWidget* host = nullptr);
    void Hide();
    bool IsShown() const { return !m_tips.empty(); }
    // The tips now shown, for tests and for the owner's own key handling.
    QStringList ShownTips() const;
    // Types one character as the keyboard would; returns true when a tip ran.
    bool Type(QChar c);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ForOwner(QObject* watched) const;

    QWidget* m_owner;
    QPointer<QWidget> m_host;
    std::function<std::vector<RibbonKeyTip>()> m_topLevel;
    std::vector<RibbonKeyTip> m_tips;
    std::vector<QPointer<QLabel>> m_labels;
    QString m_typed;
    bool m_altAlone = false;
    bool m_atTop = true;
};
