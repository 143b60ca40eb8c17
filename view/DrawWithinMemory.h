#pragma once
// Painting that runs out of memory paints what it can: an object that cannot have the memory
// it paints with is left out of that paint, and the page and the other objects still paint.
class CDC;
class CDiagramObject;

// Draws the object onto `dc`; false when it ran out of memory and drew what it had drawn by
// then, after the fills kept for repaints were given back.
bool DrawWithinMemory(CDiagramObject& object, CDC* dc);
