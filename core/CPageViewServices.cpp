#include "core/CPageViewServices.h"

CPageViewServices* g_pActiveView = nullptr;
