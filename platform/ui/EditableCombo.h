#pragma once
// The editable combo boxes: what is typed stays as typed, the list completes nothing inline.
#include <QComboBox>

inline void MakeEditableWithoutCompletion(QComboBox& combo)
{
    combo.setEditable(true);
    // Setting editable gives the box a completer of its own; dropping it keeps "30" from
    // turning into "300" as it is typed.
    combo.setCompleter(nullptr);
}
