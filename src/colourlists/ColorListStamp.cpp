/*
 * Identifies a file's content by size and SHA-1 digest, so that a later comparison can tell
 * whether the file was rewritten.
 */
#include "ColorListStamp.h"

#include "ColorListFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

TColorListFileStamp ColorListBytesStamp(const QByteArray &bytes)
{
    TColorListFileStamp stamp;
    stamp.Exists = true;
    stamp.Size = bytes.size();
    stamp.Digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
    return stamp;
}

TColorListFileStamp ColorListFileStamp(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > MaxColorListFileSize)
        return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The limit holds for the read too, in case the file grows after the size check.
    const QByteArray bytes = file.read(MaxColorListFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return {};
    return ColorListBytesStamp(bytes);
}

bool ColorListFileChanged(const TColorListFileStamp &stamp, const QString &fileName)
{
    const QFileInfo info(fileName);
    if (stamp.Exists != info.isFile())
        return true;
    if (!stamp.Exists)
        return false;
    if (info.size() != stamp.Size)
        return true;
    // The stamp has Exists set here, so a file that can no longer be read gives an empty stamp and
    // counts as changed.
    return ColorListFileStamp(fileName) != stamp;
}
