#include "platform/ui/CRibbonKeyTips.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QWidget>
#include <algorithm>

namespace {
// Letters and digits of a label in the order tips are tried: the mnemonic letter first.
QString Candidates(const QString& label)
{
    QString out;
    const int amp = label.indexOf(QLatin1Char('&'));
    if (amp >= 0 && amp + 1 < label.size() && label[amp + 1].isLetterOrNumber())
        out += label[amp + 1].toUpper();
    for (QChar c : label)
        if (c.isLetterOrNumber() && c.unicode() < 128 && !out.contains(c.toUpper()))
            out += c.toUpper();
    return out;
}

bool Clashes(const QString& tip, const QSet<QString>& used)
{
    for (const QString& u : used)
        if (u.startsWith(tip) || tip.startsWith(u))
            return true;
    return false;
}
}

CRibbonKeyTips::CRibbonKeyTips(QWidget* owner, std::function<std::vector<RibbonKeyTip>()> topLevel)
    : QObject(owner), m_owner(owner), m_topLevel(std::move(topLevel))
{
    qApp->installEventFilter(this);
}

QStringList CRibbonKeyTips::Assign(const QStringList& labels, const QStringList& fixed)
{
    QStringList tips;
    QSet<QString> used;
    int automatic = 0;
    for (int i = 0; i < labels.size(); ++i) {
        const QString f = i < fixed.size() ? fixed[i].toUpper() : QString();
        tips.append(f);
        if (!f.isEmpty())
            used.insert(f);
        else
            ++automatic;
    }
    // Single letters only while they cannot use up every first character; past that, pairs.
    const bool singles = automatic <= 26;
    static const QString kAlphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (int i = 0; i < labels.size(); ++i) {
        if (!tips[i].isEmpty())
            continue;
        const QString letters = Candidates(labels[i]);
        QString tip;
        for (int a = 0; singles && tip.isEmpty() && a < letters.size(); ++a)
            if (!Clashes(QString(letters[a]), used))
                tip = QString(letters[a]);
        const QString seconds = letters + kAlphabet;
        for (int a = 0; tip.isEmpty() && a < letters.size(); ++a)
            for (QChar b : seconds)
                if (b != letters[a] && !Clashes(QString(letters[a]) + b, used)) {
                    tip = QString(letters[a]) + b;
                    break;
                }
        // Any free pair, then any free triple: one always exists for the labels a ribbon has.
        for (int n = 0; tip.isEmpty() && n < kAlphabet.size() * kAlphabet.size(); ++n) {
            const QString pair = QString(kAlphabet[n / kAlphabet.size()]) + kAlphabet[n % kAlphabet.size()];
            if (!Clashes(pair, used))
                tip = pair;
        }
        for (int n = 0; tip.isEmpty() && n < kAlphabet.size() * kAlphabet.size() * kAlphabet.size(); ++n) {
            const int k = kAlphabet.size();
            const QString triple = QString(kAlphabet[n / (k * k)]) + kAlphabet[(n / k) % k] + kAlphabet[n % k];
            if (!Clashes(triple, used))
                tip = triple;
        }
        used.insert(tip);
        tips[i] = tip;
    }
    return tips;
}

void CRibbonKeyTips::Show(std::vector<RibbonKeyTip> tips, bool topLevel, QWidget* host)
{
    Hide();
    m_atTop = topLevel;
    m_host = host ? host : m_owner;
    m_tips = std::move(tips);
    for (const RibbonKeyTip& t : m_tips) {
        auto* label = new QLabel(t.tip, m_host);
        label->setObjectName(QStringLiteral("ribbonKeyTip"));
        label->setAlignment(Qt::AlignCenter);
        label->adjustSize();
        QPoint at(t.rect.center().x() - label->width() / 2, t.rect.bottom() - label->height() / 2);
        at.setX(std::clamp(at.x(), 0, std::max(0, m_host->width() - label->width())));
        at.setY(std::clamp(at.y(), 0, std::max(0, m_host->height() - label->height())));
        label->move(at);
        label->show();
        label->raise();
        m_labels.emplace_back(label);
    }
}

void CRibbonKeyTips::Hide()
{
    for (const QPointer<QLabel>& label : m_labels)
        delete label.data();
    m_labels.clear();
    m_tips.clear();
    m_typed.clear();
}

QStringList CRibbonKeyTips::ShownTips() const
{
    QStringList out;
    for (const RibbonKeyTip& t : m_tips)
        out.append(t.tip);
    return out;
}

bool CRibbonKeyTips::Type(QChar c)
{
    m_typed += c.toUpper();
    bool prefix = false;
    for (const RibbonKeyTip& t : m_tips) {
        if (t.tip == m_typed) {
            const std::function<void()> run = t.run;
            Hide();
            if (run)
                run();
            return true;
        }
        prefix = prefix || t.tip.startsWith(m_typed);
    }
    if (!prefix)
        m_typed.clear();
    return false;
}

bool CRibbonKeyTips::ForOwner(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !m_owner->isVisible())
        return false;
    return widget->window() == m_owner->window() || (IsShown() && m_host && widget->window() == m_host->window());
}

bool CRibbonKeyTips::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!ForOwner(watched))
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt) {
            m_altAlone = !key->isAutoRepeat();
            return false;
        }
        m_altAlone = false;
        if (!IsShown())
            break;
        if (key->key() == Qt::Key_Escape) {
            if (m_atTop) {
                Hide();
            } else {
                if (m_host && m_host != m_owner)
                    m_host->hide();
                Show(m_topLevel(), true);
            }
            return true;
        }
        const QString text = key->text();
        if (!text.isEmpty() && text[0].isLetterOrNumber())
            Type(text[0]);
        return true;
    }
    case QEvent::KeyRelease: {
        if (!ForOwner(watched))
            break;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && m_altAlone && !key->isAutoRepeat()) {
            m_altAlone = false;
            if (IsShown())
                Hide();
            else
                Show(m_topLevel(), true);
            return true;
        }
        break;
    }
    case QEvent::Hide:
        // A popup that closes takes its tips with it.
        if (IsShown() && watched == m_host.data() && m_host != m_owner)
            Hide();
        break;
    case QEvent::MouseButtonPress:
    case QEvent::ApplicationDeactivate:
        m_altAlone = false;
        if (IsShown())
            Hide();
        break;
    default:
        break;
    }
    return false;
}
