#pragma once
// What the workbook fuzz targets ask of a table source that opened or failed to: a refusal
// always says why, and every sheet reads within the reader's caps or is refused with a reason;
// `onTable` sees each sheet that read.
#include "platform/db/TableSource.h"

#include <QString>

#include <cstdlib>
#include <memory>

template <typename Source, typename OnTable = void (*)(const Source&)>
int WalkOpenedTableSource(const std::unique_ptr<Source>& source, QString& error, OnTable onTable = [](const Source&) {})
{
    if (!source) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    for (const QString& table : source->ListTables()) {
        error.clear();
        if (!source->OpenTable(table, &error)) {
            if (error.isEmpty())
                std::abort();
            continue;
        }
        if (source->ColumnNames().size() > TableSource::kMaxColumns || source->RecordCount() > TableSource::kMaxRecords)
            std::abort();
        for (source->MoveFirst(); !source->AtEnd(); source->Next())
            (void)source->ValueText(0);
        onTable(*source);
    }
    return 0;
}
