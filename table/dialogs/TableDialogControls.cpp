/*
 * Assembles spin edits and report lists for dialogs to place in their layouts. The widgets are
 * created without a parent, so the caller must put them into a layout or parent that will own
 * them; SpinEditBox does this for a spin pair.
 */
#include "table/dialogs/TableDialogControls.h"

#include "platform/mfc/CSpinButtonCtrl.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QTreeWidget>

SpinEdit MakeSpinEdit(int lower, int upper, int start, std::function<void(int)> onPos)
{
    SpinEdit pair;
    pair.edit = new QLineEdit;
    pair.edit->setFixedWidth(56);
    pair.spin = new CSpinButtonCtrl;
    pair.spin->SetAutoBuddyInt(false);
    pair.spin->SetBuddy(pair.edit);
    pair.spin->SetRange(lower, upper);
    pair.spin->SetPos(start);
    // Attached last, so setting the range and the start position above does not reach the dialog's
    // callback.
    pair.spin->onPosChanged = std::move(onPos);
    return pair;
}

QWidget* SpinEditBox(const SpinEdit& pair)
{
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(pair.edit);
    row->addWidget(pair.spin);
    // The stretch takes the spare width and keeps the pair together at the left.
    row->addStretch();
    return box;
}

QTreeWidget* MakeReportList(std::initializer_list<std::pair<QString, std::pair<int, bool>>> columns, bool multiSelect)
{
    auto* list = new QTreeWidget;
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    QStringList captions;
    for (const auto& c : columns)
        captions.append(c.first);
    // The labels also set the column count, so they come before the widths and alignments.
    list->setHeaderLabels(captions);
    int i = 0, total = 0;
    for (const auto& c : columns) {
        list->setColumnWidth(i, c.second.first);
        list->headerItem()->setTextAlignment(i, c.second.second ? Qt::AlignRight : Qt::AlignLeft);
        total += c.second.first;
        ++i;
    }
    // Widths of 150 and 100 give a minimum of 258.
    list->setMinimumWidth(total + 8);
    return list;
}
