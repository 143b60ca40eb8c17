#pragma once
// Workbooks and databases read by libraries we do not own (.xls through freexl, .mdb through
// libmdb) are read in a program of their own, the table reader, so that a library that
// crashes, hangs or runs wild on a hostile file ends that program and never the editor. The
// reader runs under a time and a memory limit and hands the data back as a bounded stream
// (TableStream) that is checked here; any failure says the file could not be read.
#include "platform/db/TableSource.h"

#include <QString>
#include <QStringList>

#include <memory>

class ChildTableSource : public TableSource {
public:
    // How the reader program is run. An empty program is looked for beside the running program
    // (and one folder up, where test programs sit below the build folder).
    struct Settings {
        QString program;
        QStringList leadingArguments;   // given before the request's own
        int timeoutMs = 60000;
        qint64 maxStreamBytes = qint64(256) << 20;
        qint64 maxMemoryBytes = qint64(4) << 30;
    };
    // Replaces the settings; returns the previous ones.
    static Settings SetSettings(Settings settings);
    // The reader program's file name.
    static const char* ProgramName() { return "zelto_table_reader"; }
    // The reader program that will run, empty when none is found.
    static QString ProgramPath();

    // Lists the tables of `path` read as `kind` (Excel8 or Access); null with `error` set when
    // the file cannot be read.
    static std::unique_ptr<TableSource> Open(Kind kind, const QString& path, QString* error);

    QStringList ListTables() const override { return m_tables; }

    // The reader program's side: answers one request (its arguments after the program name)
    // on standard output with a stream; returns the exit status.
    static int ServeRequest(const QStringList& arguments);

protected:
    bool ReadTable(const QString& name, TableData& out, QString* error) override;

private:
    ChildTableSource(Kind kind, const QString& path) : m_kind(kind), m_path(path) {}

    Kind m_kind;
    QString m_path;
    QStringList m_tables;
};
