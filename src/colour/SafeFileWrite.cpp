#include "SafeFileWrite.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

void SetError(QString *errorString, const QString &text)
{
    if (errorString)
        *errorString = text;
}

#ifdef Q_OS_UNIX
QString ErrnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Closes the descriptor however the write ends.
class Descriptor
{
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool WriteInPlacePosix(const QString &fileName, const QByteArray &bytes, QString *errorString)
{
    // Non-blocking, so that a pipe that took the file's place cannot hold us
    // in open(); no O_TRUNC: the old bytes stay until the new ones go in.
    const Descriptor fd(::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        SetError(errorString, ErrnoText(errno));
        return false;
    }
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        SetError(errorString, QStringLiteral("Not a regular file"));
        return false;
    }
    const off_t size = off_t(bytes.size());
    // The final size is reserved before the first byte changes: on a full
    // disk, or where the file system cannot reserve, this is where the save
    // fails, and the old content is still whole.
    if (size > 0) {
        const int reserved = ::posix_fallocate(fd.get(), 0, size);
        if (reserved != 0) {
            SetError(errorString, ErrnoText(reserved));
            // The reservation may have grown the file; give it its old length.
            if (::ftruncate(fd.get(), st.st_size) != 0) {
                // Nothing more can be done; the old bytes are still in place.
            }
            return false;
        }
    }
    const char *data = bytes.constData();
    off_t done = 0;
    while (done < size) {
        const ssize_t n = ::pwrite(fd.get(), data + done, size_t(size - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            SetError(errorString, ErrnoText(n < 0 ? errno : ENOSPC));
            return false;
        }
        done += n;
    }
    if (::ftruncate(fd.get(), size) != 0 || ::fsync(fd.get()) != 0) {
        SetError(errorString, ErrnoText(errno));
        return false;
    }
    return true;
}
#else
bool WriteInPlaceQt(const QString &fileName, const QByteArray &bytes, QString *errorString)
{
    QFile file(fileName);
    // ReadWrite does not truncate: the old bytes stay until the new ones go in.
    if (!file.open(QIODevice::ReadWrite)) {
        SetError(errorString, file.errorString());
        return false;
    }
    // Growing the file first reserves its final size (the file system
    // allocates the new end), so a full disk fails before anything changes.
    const qint64 oldSize = file.size();
    if (bytes.size() > oldSize && !file.resize(bytes.size())) {
        SetError(errorString, file.errorString());
        file.resize(oldSize);
        return false;
    }
    const bool ok = file.seek(0) && file.write(bytes) == bytes.size() && file.flush() && file.resize(bytes.size());
    if (!ok)
        SetError(errorString, file.errorString());
    return ok;
}
#endif

} // namespace

bool WriteFileInPlace(const QString &fileName, const QByteArray &bytes, QString *errorString)
{
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        SetError(errorString, QStringLiteral("Not a regular file"));
        return false;
    }
#ifdef Q_OS_UNIX
    return WriteInPlacePosix(fileName, bytes, errorString);
#else
    return WriteInPlaceQt(fileName, bytes, errorString);
#endif
}

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *errorString)
{
    QSaveFile file(fileName);
    // Qt's own fallback would truncate the file before writing; ours does not.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        // No temporary file could be made next to it. When the file itself
        // can be written, in place is the only way left to save it: the one
        // save that is not atomic (see WriteFileInPlace).
        if (QFileInfo(fileName).isFile())
            return WriteFileInPlace(fileName, bytes, errorString);
        SetError(errorString, file.errorString());
        return false;
    }
    // commit() can miss a short write (a full disk, a size limit) that is
    // still in Qt's buffer: flush and check before the old file is replaced.
    const bool ok = file.write(bytes) == bytes.size() && file.flush() && file.commit();
    if (!ok) {
        SetError(errorString, file.errorString());
        if (file.isOpen())
            file.cancelWriting(); // the destructor then removes the temporary file
    }
    return ok;
}
