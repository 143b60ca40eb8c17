#include "platform/db/ChildTableSource.h"

#include "platform/db/MdbSource.h"
#include "platform/db/TableStream.h"
#include "platform/db/XlsSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>

#if defined(__SANITIZE_ADDRESS__)
#define ZELTO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELTO_ADDRESS_SANITIZER 1
#endif
#endif

namespace {

ChildTableSource::Settings& CurrentSettings()
{
    static ChildTableSource::Settings settings;
    return settings;
}

const char* KindArgument(TableSource::Kind kind) { return kind == TableSource::Kind::Access ? "mdb" : "xls"; }

QString Failure(const QString& path, const QString& why)
{
    return QStringLiteral("%1 could not be read: %2.").arg(QFileInfo(path).fileName(), why);
}

// Runs the reader with `arguments` and reads its stream into `reply`; false with `error` set
// when it cannot be started, crashes, passes the limits or hands back a broken stream.
bool RunReader(const QString& path, const QStringList& arguments, TableStream::Reply& reply, QString* error)
{
    const ChildTableSource::Settings settings = CurrentSettings();
    auto fail = [&](const QString& why) {
        if (error)
            *error = Failure(path, why);
        return false;
    };
    const QString program = ChildTableSource::ProgramPath();
    if (program.isEmpty())
        return fail(QStringLiteral("the table reader program %1 is missing").arg(ChildTableSource::ProgramName()));
    QProcess process;
    process.setProgram(program);
    process.setArguments(settings.leadingArguments + arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    const rlim_t cpuSeconds = rlim_t(settings.timeoutMs / 1000 + 1);
    const rlim_t memory = rlim_t(settings.maxMemoryBytes);
#if ZELTO_ADDRESS_SANITIZER
    // The address checker reserves more address space than any limit allows: it watches the
    // reader's resident memory itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    options += QStringLiteral("%1hard_rss_limit_mb=%2").arg(options.isEmpty() ? "" : ":").arg(settings.maxMemoryBytes >> 20);
    environment.insert(QStringLiteral("ASAN_OPTIONS"), options);
    process.setProcessEnvironment(environment);
#endif
    process.setChildProcessModifier([cpuSeconds, memory] {
        const rlimit cpu{cpuSeconds, cpuSeconds};
        setrlimit(RLIMIT_CPU, &cpu);
        const rlimit core{0, 0};
        setrlimit(RLIMIT_CORE, &core);
#if !ZELTO_ADDRESS_SANITIZER
        const rlimit space{memory, memory};
        setrlimit(RLIMIT_AS, &space);
#else
        (void)memory;
#endif
    });
    QElapsedTimer clock;
    clock.start();
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(settings.timeoutMs))
        return fail(QStringLiteral("the table reader program cannot be started"));
    QByteArray bytes;
    for (;;) {
        bytes += process.readAllStandardOutput();
        if (bytes.size() > settings.maxStreamBytes) {
            process.kill();
            process.waitForFinished(5000);
            return fail(QStringLiteral("it holds more data than can be imported"));
        }
        if (process.state() == QProcess::NotRunning)
            break;
        const qint64 left = settings.timeoutMs - clock.elapsed();
        if (left <= 0) {
            process.kill();
            process.waitForFinished(5000);
            return fail(QStringLiteral("reading it took too long"));
        }
        if (!process.waitForReadyRead(int(std::min<qint64>(left, 1000))) && process.state() != QProcess::NotRunning)
            process.waitForFinished(int(std::min<qint64>(left, 50)));
    }
    bytes += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return fail(QStringLiteral("its reader stopped unexpectedly"));
    if (bytes.size() > settings.maxStreamBytes)
        return fail(QStringLiteral("it holds more data than can be imported"));
    if (!TableStream::Read(bytes, reply))
        return fail(QStringLiteral("its reader handed back damaged data"));
    return true;
}

std::unique_ptr<TableSource> OpenInProcess(TableSource::Kind kind, const QString& path, QString* error)
{
    return kind == TableSource::Kind::Access ? MdbSource::Open(path, error) : XlsSource::Open(path, error);
}

}

ChildTableSource::Settings ChildTableSource::SetSettings(Settings settings)
{
    Settings previous = std::move(CurrentSettings());
    CurrentSettings() = std::move(settings);
    return previous;
}

QString ChildTableSource::ProgramPath()
{
    const QString set = CurrentSettings().program;
    if (!set.isEmpty())
        return set;
    const QString folder = QCoreApplication::applicationDirPath();
    const QString name = QString::fromLatin1(ProgramName());
    for (const QString& candidate : {QDir(folder).filePath(name), QDir(folder).filePath(QStringLiteral("../") + name)}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.absoluteFilePath();
    }
    return {};
}

std::unique_ptr<TableSource> ChildTableSource::Open(Kind kind, const QString& path, QString* error)
{
    TableStream::Reply reply;
    if (!RunReader(path, {QStringLiteral("list"), KindArgument(kind), QLocale().name(), path}, reply, error))
        return nullptr;
    if (reply.kind != TableStream::Reply::Kind::List) {
        if (error)
            *error = reply.kind == TableStream::Reply::Kind::Error ? reply.message
                                                                   : Failure(path, QStringLiteral("its reader handed back damaged data"));
        return nullptr;
    }
    std::unique_ptr<ChildTableSource> source(new ChildTableSource(kind, path));
    source->m_tables = reply.tables;
    return source;
}

bool ChildTableSource::ReadTable(const QString& name, TableData& out, QString* error)
{
    TableStream::Reply reply;
    if (!RunReader(m_path, {QStringLiteral("read"), KindArgument(m_kind), QLocale().name(), m_path, name}, reply, error))
        return false;
    if (reply.kind != TableStream::Reply::Kind::Table) {
        if (error)
            *error = reply.kind == TableStream::Reply::Kind::Error ? reply.message
                                                                   : Failure(m_path, QStringLiteral("its reader handed back damaged data"));
        return false;
    }
    out = std::move(reply.data);
    return true;
}

int ChildTableSource::ServeRequest(const QStringList& arguments)
{
    // list <xls|mdb> <locale> <path>   or   read <xls|mdb> <locale> <path> <table>
    const bool list = arguments.size() == 4 && arguments[0] == QLatin1String("list");
    const bool read = arguments.size() == 5 && arguments[0] == QLatin1String("read");
    if ((!list && !read) || (arguments[1] != QLatin1String("xls") && arguments[1] != QLatin1String("mdb")))
        return 2;
    QLocale::setDefault(QLocale(arguments[2]));
    const Kind kind = arguments[1] == QLatin1String("mdb") ? Kind::Access : Kind::Excel8;
    QString error;
    QByteArray stream;
    std::unique_ptr<TableSource> source = OpenInProcess(kind, arguments[3], &error);
    if (!source)
        stream = TableStream::WriteError(error);
    else if (list)
        stream = TableStream::WriteList(source->ListTables());
    else if (!source->OpenTable(arguments[4], &error))
        stream = TableStream::WriteError(error);
    else
        stream = TableStream::WriteTable(source->Data());
    return std::fwrite(stream.constData(), 1, size_t(stream.size()), stdout) == size_t(stream.size()) &&
                   std::fflush(stdout) == 0
               ? 0
               : 1;
}
