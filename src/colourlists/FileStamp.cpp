/*
 * Records a file's size, modification time and content hash, and later compares them with the file
 * on disk, reading it again only when size and time still agree.
 */
#include "FileStamp.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>

namespace {

qint64 ModifiedMSecs(const QFileInfo &info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

QByteArray HashOfFile(QFile &file, bool &ok)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The file is hashed as a stream, without holding it whole in memory. Its error state is
    // checked too, so that a hash of partial content is not taken for the whole.
    ok = hash.addData(&file) && file.error() == QFileDevice::NoError;
    return hash.result();
}

} // namespace

TFileStamp FileStampOfRead(const QFileInfo &infoBeforeRead, const QByteArrayView bytes)
{
    TFileStamp stamp;
    stamp.Valid = true;
    stamp.Size = infoBeforeRead.size();
    stamp.ModifiedMSecs = ModifiedMSecs(infoBeforeRead);
    stamp.Hash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    return stamp;
}

TFileStamp CurrentFileStamp(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile())
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool ok = false;
    TFileStamp stamp;
    stamp.Hash = HashOfFile(file, ok);
    if (!ok)
        return {};
    stamp.Valid = true;
    stamp.Size = info.size();
    stamp.ModifiedMSecs = ModifiedMSecs(info);
    return stamp;
}

bool FileChangedSince(const QString &fileName, const TFileStamp &stamp)
{
    const QFileInfo info(fileName);
    // With no earlier read to compare with, anything now at that path counts as a change, even a
    // folder.
    if (!stamp.Valid)
        return info.exists();
    if (!info.isFile() || info.size() != stamp.Size || ModifiedMSecs(info) != stamp.ModifiedMSecs)
        return true;
    // A file that cannot be read gives an invalid stamp, which differs from the valid one and so
    // counts as changed.
    return CurrentFileStamp(fileName) != stamp;
}
