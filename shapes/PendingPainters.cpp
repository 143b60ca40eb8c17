// Painters of steps still to come: each paints nothing until its step is written.
#include "shapes/CDrawObject.h"

