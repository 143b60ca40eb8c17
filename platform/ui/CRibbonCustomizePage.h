#pragma once
// The ribbon customisation page: commands by category on the left, the quick access
// toolbar's commands on the right, Add and Remove between them. The page edits a copy; its
// owner applies QuickAccessCommands() when the user confirms.
#include "platform/mfc/WinTypes.h"

#include <QString>
#include <QWidget>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;

class CRibbonCustomizePage : public QWidget {
    Q_OBJECT
public:
    struct Command {
        UINT id = 0;
        QString label;
    };
    struct Category {
        QString name;
        std::vector<Command> commands;
    };

    CRibbonCustomizePage(std::vector<Category> categories, std::vector<Command> quickAccess, QWidget* parent = nullptr);

    // The quick access toolbar as the page now shows it, in order.
    std::vector<UINT> QuickAccessCommands() const;
    // The label of a command the page knows (from any category or the toolbar); empty else.
    QString LabelOf(UINT id) const;

    QComboBox* CategoryBox() const { return m_pCategories; }
    QListWidget* CommandList() const { return m_pCommands; }
    QListWidget* QuickAccessList() const { return m_pQuickAccess; }
    QPushButton* AddButton() const { return m_pAdd; }
    QPushButton* RemoveButton() const { return m_pRemove; }

private:
    void ShowCategory(int index);
    void AddChosen();
    void RemoveChosen();
    void UpdateButtons();

    std::vector<Category> m_categories;
    std::vector<Command> m_known;
    QComboBox* m_pCategories;
    QListWidget* m_pCommands;
    QListWidget* m_pQuickAccess;
    QPushButton* m_pAdd;
    QPushButton* m_pRemove;
};
