// An Excel 97-2003 workbook read through the table-data layer: data/platform/small.xls, made
// by tools/gen-test-workbook.py (one sheet "Data": a header of three texts, then texts,
// numbers and a date), and damaged copies of it.
#include "platform/db/TableSource.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString Fixture() { return QCoreApplication::applicationDirPath() + QStringLiteral("/data/platform/small.xls"); }

QByteArray FixtureBytes()
{
    QFile f(Fixture());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(XlsSource, SheetHeaderAndValues)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QString error;
    auto source = TableSource::Open(TableSource::Kind::Excel8, Fixture(), &error);
    ASSERT_TRUE(source) << error.toStdString() << " (data/platform/small.xls beside the test program)";
    EXPECT_EQ(source->ListTables(), QStringList({"Data$"}));
    ASSERT_TRUE(source->OpenTable("Data$", &error)) << error.toStdString();
    EXPECT_EQ(source->ColumnNames(), QStringList({"Name", "Qty", "When"}));
    std::vector<QStringList> rows;
    for (source->MoveFirst(); !source->AtEnd(); source->Next())
        rows.push_back({source->ValueText(0), source->ValueText(1), source->ValueText(2)});
    EXPECT_EQ(rows, (std::vector<QStringList>{{"Ann", "12", "1/1/20"}, {"Bo", "2.5", ""}}));
    ASSERT_TRUE(source->Select("Data$", {"when", "Name"}));
    source->MoveFirst();
    EXPECT_EQ(source->ValueText(0), "1/1/20");
    EXPECT_EQ(source->ValueText(1), "Ann");
    QLocale::setDefault(previous);
}

TEST(XlsSource, DamagedCopiesAreRefusedOrRead)
{
    const QByteArray good = FixtureBytes();
    ASSERT_FALSE(good.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath("copy.xls");
    QRandomGenerator rng(36);
    for (int i = 0; i < 60; ++i) {
        QByteArray bytes = good;
        if (i % 3 == 0)
            bytes.truncate(rng.bounded(bytes.size()));
        for (int flips = 1 + rng.bounded(6); flips > 0 && !bytes.isEmpty(); --flips)
            bytes[rng.bounded(bytes.size())] = char(rng.bounded(256));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        QString error;
        auto source = TableSource::Open(TableSource::Kind::Excel8, path, &error);
        if (!source) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        for (const QString& table : source->ListTables()) {
            if (source->OpenTable(table)) {
                EXPECT_LE(source->RecordCount(), TableSource::kMaxRecords);
            }
        }
    }
}
