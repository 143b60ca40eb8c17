// The table reader program: reads one list of tables or one table of an .xls workbook or an
// .mdb database and writes it to standard output as a table stream. The editor runs it for
// every such request, under limits, so that a library failing on a hostile file ends only it.
#include "platform/db/ChildTableSource.h"

#include <QStringList>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return ChildTableSource::ServeRequest(arguments);
}
