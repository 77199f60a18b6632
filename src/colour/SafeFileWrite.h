#pragma once

#include <QByteArray>
#include <QString>

// Replaces a file's contents all at once: the bytes go to a temporary file
// that replaces the old one only when everything was written, so a full disk
// or a crash leaves the old file whole. A writable file in a folder where no
// new file can be created is written in place instead (the only way to save
// it at all). On failure errorString (when given) receives the reason.
bool WriteFileAtomically(const QString &fileName, const QByteArray &bytes, QString *errorString = nullptr);
