#pragma once
// A temporary program folder holding small picture libraries, with an empty user folder laid
// over it, and a document page as the current page view.
#include "core/AppFolder.h"
#include "core/LibraryRecordFiles.h"
#include "document/CZeltoDoc.h"
#include "view/CZeltoView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class SymbolLibrary : public ::testing::Test {
public:
    void SetUp() override
    {
        m_program = m_dir.filePath(QStringLiteral("program"));
        m_user = m_dir.filePath(QStringLiteral("user"));
        QDir().mkpath(m_program);
        InitAppFolders(m_program, m_user);
        m_doc = std::make_unique<CZeltoDoc>();
        m_view = m_doc->GetPage(0);
        m_previousView = g_pActiveView;
        g_pActiveView = m_view;
    }
    void TearDown() override
    {
        g_pActiveView = m_previousView;
        m_doc.reset();
        InitAppFolders();
    }
    // A picture of w x h at `relative` under the program folder ("Symbols/Plant/Flower1/7.png").
    QString Picture(const QString& relative, int w = 80, int h = 60, QRgb colour = 0xFF336699)
    {
        const QString path = m_program + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage pixels(w, h, QImage::Format_ARGB32);
        pixels.fill(colour);
        EXPECT_TRUE(pixels.save(path, "PNG"));
        return path;
    }
    // A file of a few bytes that is no picture.
    QString File(const QString& relative)
    {
        const QString path = m_program + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        return path;
    }
    void Folder(const QString& relative) { QDir().mkpath(m_program + QLatin1Char('/') + relative); }
    // A library file of boxes of `side` under the program folder, one record per id.
    QString Records(const QString& relative, std::initializer_list<int> ids, float side = 20.0f)
    {
        const QString path = m_program + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        for (int id : ids) {
            g_symbolRecord = SymbolFileRecord();
            g_symbolRecord.id = id;
            g_symbolRecord.count = 4;
            const Gdiplus::PointF box[] = {{0, 0}, {side + id, 0}, {side + id, side}, {0, side}};
            const BYTE types[] = {0, 1, 1, 0x81};
            std::copy(box, box + 4, g_symbolRecord.points);
            std::copy(types, types + 4, g_symbolRecord.types);
            EXPECT_TRUE(AppendSymbolRecord(CString(path)));
        }
        return path;
    }

    QTemporaryDir m_dir;
    QString m_program, m_user;
    std::unique_ptr<CZeltoDoc> m_doc;
    CZeltoView* m_view = nullptr;
    CPageViewServices* m_previousView = nullptr;
};
