#pragma once
// While one lives, the perspective warp decodes each source file once: a document whose
// pictures share a file warps them all after loading without reading it again.
#include <QHash>
#include <QImage>
#include <QString>

class WarpSourceScope {
public:
    WarpSourceScope();
    ~WarpSourceScope();
    WarpSourceScope(const WarpSourceScope&) = delete;
    WarpSourceScope& operator=(const WarpSourceScope&) = delete;

    // The decoded straight-ARGB pixels of `path` (null when it does not load), decoded once
    // while a scope lives and every time otherwise.
    static QImage Source(const QString& path);
    // How many files the current scope decoded.
    static int Decoded();

private:
    QHash<QString, QImage> m_sources;
    WarpSourceScope* m_previous;
};
