#include "SafeFileWrite.h"

#include <QSaveFile>

bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *errorString)
{
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    bool ok = file.open(QIODevice::WriteOnly);
    // commit() can miss a short write (a full disk, a size limit) that is
    // still in Qt's buffer: flush and check before the old file is replaced.
    ok = ok && file.write(bytes) == bytes.size() && file.flush();
    ok = ok && file.commit();
    if (!ok) {
        if (errorString)
            *errorString = file.errorString();
        if (file.isOpen())
            file.cancelWriting(); // the destructor then removes the temporary file
    }
    return ok;
}
