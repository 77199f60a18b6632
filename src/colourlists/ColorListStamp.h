#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

// What a file held when it was read, so that a later look can tell whether
// something else (a second running copy, a sync tool) wrote it since. The
// content's digest decides; size and time only save reading the file when
// the size alone already differs.
struct TColorListFileStamp
{
    bool Exists = false;
    qint64 Size = -1;
    QByteArray Digest;

    friend bool operator==(const TColorListFileStamp &, const TColorListFileStamp &) = default;
};

// The stamp of the file as it is now; a missing or unreadable file gives a
// stamp with Exists false.
TColorListFileStamp ColorListFileStamp(const QString &fileName);
// The stamp of bytes read from a file.
TColorListFileStamp ColorListBytesStamp(const QByteArray &bytes);

// True when the file no longer holds what the stamp describes.
bool ColorListFileChanged(const TColorListFileStamp &stamp, const QString &fileName);
