#pragma once
// What the page view learns of tables through the seams each kind registers: the resize
// that lays the table out again, the row or column selection and the table kind. Every
// table constructor registers it, so the entries exist whenever a table is on a page.
void RegisterTableKind();
