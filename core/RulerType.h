#pragma once
// The ruler units of the RULER_TYPE setting (`g_nRulerType`), in the order of the Options
// page's list: every display of a length in the ruler unit reads them by these names.
enum RulerType : int { RULER_PIXEL = 0, RULER_MILLIMETER, RULER_CENTIMETER, RULER_INCH, RULER_METER };
