#pragma once
// Converts the framework's filter strings ("Images|*.png;*.jpg|All files|*.*||") to Qt name
// filters ("Images (*.png *.PNG *.jpg *.JPG)"). Qt matches patterns case-sensitively, so
// each pattern is listed in lower and upper case; "*.*" becomes "*". Filter indexes are
// 1-based, as the framework counts them.
#include <QString>
#include <QStringList>

QStringList QtFiltersFromFilterString(const QString& filter);
// The filter for a 1-based index; the first for an index out of range, empty without filters.
QString FilterForIndex(const QStringList& filters, int index);
// The 1-based index of a filter; 0 when it is not in the list.
int IndexOfFilter(const QStringList& filters, const QString& filter);
