#pragma once
// Writes a file so that it is replaced whole or not at all: the bytes go to a new file beside
// it, which is synced and renamed over the old one only when every byte was written. Unlike
// QSaveFile it notices a disk that fills up while the file is written, and it never replaces
// a device, FIFO or folder of the same name. Errors read as the system gives them ("No space
// left on device", "Permission denied").
#include <QIODevice>
#include <QString>

class AtomicFileWriter : public QIODevice {
public:
    explicit AtomicFileWriter(const QString& path);
    // Removes the new file when Commit did not run or failed; the old file stays.
    ~AtomicFileWriter() override;

    // Opens the new file for writing (mode must be WriteOnly); false when the target exists
    // and is not a regular file, or the new file cannot be made.
    bool open(OpenMode mode) override;
    // Syncs the new file and puts it in the old one's place (with the old one's permissions).
    bool Commit();
    // Drops the new file; the old one stays.
    void Cancel();
    bool isSequential() const override { return true; }

    // Removes the new files that writers of `path` left beside it when they were killed
    // mid-way; a file a running writer still holds stays.
    static void RemoveStaleTemporaries(const QString& path);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    bool Fail(const QString& why);
    bool FailWithErrno();

    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    bool m_failed = false;
};
