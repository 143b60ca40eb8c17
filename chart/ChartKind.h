#pragma once
// What the rest of the system learns of charts through the seams each kind registers: the
// table's side of the data-table link (a table that goes clears its chart's pointer) and the
// link that moves to the copy when the view swaps a chart or its table for one. Every chart
// constructor registers it, so the entries exist whenever a chart is on a page.
void RegisterChartKind();
