#pragma once

#include <QByteArray>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

// "Has this file changed since I read it?" A file may change under us (a
// second running copy, a sync tool, an editor), so whoever writes over a file
// it read earlier first compares the file with the stamp taken when it was
// read, and re-reads it when they differ.
//
//   const QFileInfo info(fileName);        // before reading
//   QByteArray bytes = ...read the file...;
//   const TFileStamp stamp = FileStampOfRead(info, bytes);
//   ...
//   if (FileChangedSince(fileName, stamp)) { re-read, apply the change again }
//
// A stamp is the size and modification time the file had just before it was
// read, and a hash of the bytes read. Size or time differing means changed;
// when both match, the content is read and its hash compared, so a change
// within the time stamp's resolution is still seen.
struct TFileStamp
{
    bool Valid = false; // false: no file was read (a missing file has no stamp)
    qint64 Size = -1;
    qint64 ModifiedMSecs = 0;
    QByteArray Hash; // SHA-256 of the bytes read

    friend bool operator==(const TFileStamp &, const TFileStamp &) = default;
};

// The stamp of a read: info taken just before reading, bytes as read.
TFileStamp FileStampOfRead(const QFileInfo &infoBeforeRead, const QByteArrayView bytes);

// The stamp of the file as it is now; invalid when it is not a regular file
// (after following links: a pipe or device is never opened) or cannot be read.
TFileStamp CurrentFileStamp(const QString &fileName);

// Whether the file is no longer the one the stamp was taken of: it changed,
// went away, or came into being where none was read (an invalid stamp).
bool FileChangedSince(const QString &fileName, const TFileStamp &stamp);
