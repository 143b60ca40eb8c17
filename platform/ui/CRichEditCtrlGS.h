#pragma once
// The rich edit control the program's own editors derive from; it adds only its class name.
#include "platform/ui/CRichEditCtrl.h"

class CRichEditCtrlGS : public CRichEditCtrl {
public:
    using CRichEditCtrl::CRichEditCtrl;
};
