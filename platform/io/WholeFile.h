#pragma once
// A file read whole into one buffer of its own, for readers that walk a file's records in
// place. A large buffer is laid out in large pages (see LargePages.h).
#include <QFile>
#include <QString>

#include <memory>

class WholeFile {
public:
    // Reads the rest of the open `file`, which holds `size` bytes; false with `error` set when
    // the memory cannot be had or the file ends early or fails.
    bool Read(QFile& file, qint64 size, QString& error);
    const char* Data() const { return m_data.get(); }
    qsizetype Size() const { return m_size; }

private:
    struct Free {
        void operator()(char* p) const;
    };
    std::unique_ptr<char, Free> m_data;
    qsizetype m_size = 0;
};
