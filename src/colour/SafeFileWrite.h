#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's contents all at once: the bytes go to a temporary file
// that replaces the old one only when everything was written, so a full disk
// or a crash leaves the old file whole. On failure errorString (when given)
// receives the reason.
//
// The one exception: a writable file in a folder where no new file can be
// created (a read-only folder, a portable program folder) can only be saved
// in place, with WriteFileInPlace. That write is NOT atomic.
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *errorString = nullptr);

// Overwrites an existing regular file in place. This is not atomic: a kill or
// a power cut while it runs can leave the file cut short or mixed. It keeps
// that window as small as it can and never loses the old content to a full
// disk: it first reserves the file's final size on the disk (failing, with
// nothing written, when the disk or the file system cannot give it), then
// writes, cuts the file to the new length and syncs it to the disk. A file
// that is not a regular file (after following links) is never opened.
bool WriteFileInPlace(const QString &fileName, const QByteArray &bytes, QString *errorString = nullptr);
