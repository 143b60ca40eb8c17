#pragma once
// The kind maps of the diagram templates as data: which outline builder, extra painters and
// text pass serve a kind, which kinds stop before painting, take the dashed pen or stay
// unfilled, and which accept new rows. A row that names a member not built yet holds null and
// paints nothing until its family fills it in.
#include "table/CTableObject.h"

#include <cstdint>
#include <span>

using DiagramBuilder = void (CTableObject::*)(Gdiplus::GraphicsPath*);
using DiagramTextPass = void (CTableObject::*)(Gdiplus::Graphics*);
// Every extra painter gets the graphics, the built outline and the template pen; a painter
// that needs neither ignores them.
using DiagramPainter = void (CTableObject::*)(Gdiplus::Graphics*, Gdiplus::GraphicsPath*, Gdiplus::Pen*);

struct DiagramKinds {
    int16_t first;
    int16_t last;
    bool Holds(int32_t kind) const { return kind >= first && kind <= last; }
};

struct DiagramBuilderRow {
    DiagramKinds kinds;
    const char* name;       // the builder's member name
    DiagramBuilder builder; // null while the family is not built
};

struct DiagramTextRow {
    DiagramKinds kinds;
    const char* name;
    DiagramTextPass pass;
};

// When the shape pass calls an extra painter: between the fill and the outline stroke, in
// the order of the rows (lifelines, then the solid BPMN markers, then the family strokes), or
// after the stroke.
enum class DiagramStep { BeforeStroke, AfterStroke };

struct DiagramPainterRow {
    DiagramKinds kinds;
    DiagramStep step;
    const char* name;
    DiagramPainter painter;
};

struct DiagramRowRule {
    DiagramKinds kinds;
    BOOL result;
};

// The rows in the order the shape and text passes test them.
std::span<const DiagramBuilderRow> DiagramBuilderRows();
std::span<const DiagramTextRow> DiagramTextRows();
std::span<const DiagramPainterRow> DiagramPainterRows();
std::span<const DiagramRowRule> DiagramInsertRowRules();

// The builder of the first row holding the kind; null for an empty outline.
DiagramBuilder DiagramBuilderOf(int32_t kind);
// The text pass of the first row holding the kind; null for no text.
DiagramTextPass DiagramTextPassOf(int32_t kind);
// Kinds whose shape pass stops once the outline is built: their text alone shows.
bool DiagramPaintsNoShape(int32_t kind);
// Kinds whose template pen is dashed 5, 2.
bool DiagramHasDashedPen(int32_t kind);
// Kinds whose outline is stroked but never filled.
bool DiagramIsUnfilled(int32_t kind);
// The non-interrupting and plain event circles 210..223: shadow and fill are the ellipse of the
// object rectangle, whatever the outline holds.
bool DiagramIsEventEllipse(int32_t kind);
