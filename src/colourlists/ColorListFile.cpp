/*
 * Loads, checks, changes and saves colour-list files and builds the messages and captions around
 * them. Loading runs from ReadColorListFile through DecodeColorListBytes to PrepareColorList,
 * which accepts a file by its first line. Saving runs through EncodeColorListLines to
 * WriteColorListFile. UpdateColorListFile joins the two: it rereads a file whose stamp no longer
 * fits, applies one change and writes the whole list back. The encoding found on loading travels
 * with the lines, so a Latin-1 list stays Latin-1 while its characters fit.
 */
#include "ColorListFile.h"

#include "ColorListLine.h"
#include "colour/SafeFileWrite.h"
#include "colour/TextHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>

namespace {

const QString ProgramCaption = QStringLiteral("Spectrelle 1.0");

// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond
// U+10FFFF, no sequence cut off at the end.
bool IsValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const uchar *const end = p + bytes.size();
    while (p < end) {
        // Passes over eight ASCII bytes at a time: a word with no top bit set holds nothing else,
        // whatever the byte order. memcpy is used because p may not be aligned for a 64-bit read.
        if (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, sizeof word);
            if ((word & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        // lo and hi bound the second byte, the only one whose range depends on the first. E0 80 80
        // fails because 80 is below A0 (overlong), and ED A0 80 fails because A0 is above 9F (a
        // surrogate).
        int more = 0;
        uchar lo = 0x80;
        uchar hi = 0xBF;
        // C0 and C1 are left out because they could only start overlong forms; like a stray
        // continuation byte, they end in the last branch.
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                lo = 0xA0; // overlong below
            else if (c == 0xED)
                hi = 0x9F; // surrogates above
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                lo = 0x90; // overlong below
            else if (c == 0xF4)
                hi = 0x8F; // beyond U+10FFFF above
        } else {
            return false;
        }
        // The length test comes first so that p[1] to p[more] lie inside the buffer. A lone C3 at
        // the end leaves one byte where two are needed, and 1 <= 1 rejects it.
        if (end - p <= more || p[1] < lo || p[1] > hi)
            return false;
        for (int i = 2; i <= more; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
        }
        p += more + 1;
    }
    return true;
}

// Splits at CR LF, LF or CR; a break at the very end opens no further line.
QStringList SplitLines(const QString &text)
{
    QStringList lines;
    const QChar *p = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(QString(p + start, i - start));
        // Takes CR LF as one break. "a\r\n\r\nb" gives "a", an empty line and "b", so empty lines
        // in the middle are kept.
        if (c == u'\r' && i + 1 < n && p[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(QString(p + start, n - start));
    return lines;
}

bool FitsLatin1(const QStringList &lines)
{
    for (const QString &line : lines) {
        for (QChar c : line) {
            if (c.unicode() > 0xFF)
                return false;
        }
    }
    return true;
}

// Reads to the end, sized for the expected length, but stops once more than
// `limit` bytes came (a file that grew after its size was taken).
QByteArray ReadAtMost(QFile &file, qint64 expected, qint64 limit, bool &tooLarge)
{
    QByteArray bytes;
    // For a file of 100 bytes the buffer holds 101, so the read that meets the end still has room
    // to ask for a byte and gets 0, without the buffer growing first.
    bytes.resize(qMin(expected, limit) + 1); // one more byte shows the end
    qint64 total = 0;
    tooLarge = false;
    for (;;) {
        // A full buffer means the file is longer than expected. It doubles up to limit + 1 bytes;
        // filling that last byte is what proves the file too large.
        if (total == bytes.size()) {
            if (total > limit) {
                tooLarge = true;
                return QByteArray();
            }
            bytes.resize(qMin(total * 2, limit + 1));
        }
        const qint64 n = file.read(bytes.data() + total, bytes.size() - total);
        // A failed read looks like an empty file in the return value, so the caller has to ask
        // file.error() to tell them apart.
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        total += n;
    }
    bytes.truncate(total);
    return bytes;
}

QString FileNameOnly(const QString &path)
{
    return QFileInfo(path).fileName();
}

} // namespace

TColorListText DecodeColorListBytes(const QByteArray &bytes)
{
    static const QByteArray Bom("\xEF\xBB\xBF");
    const bool hasBom = bytes.startsWith(Bom);
    const QByteArrayView body = hasBom ? QByteArrayView(bytes).sliced(Bom.size()) : QByteArrayView(bytes);
    // Plain ASCII passes this test too and is reported as UTF-8. "Grün" with the single byte FC
    // for "ü" fails it and is read as Latin-1.
    if (IsValidUtf8(body)) {
        // The mark was removed above; a second one is text and stays.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return {SplitLines(utf8.decode(body)), TListEncoding::Utf8};
    }
    // Not UTF-8: every byte is one character, the first three included.
    return {SplitLines(QString::fromLatin1(bytes)), TListEncoding::Latin1};
}

QByteArray EncodeColorListLines(const QStringList &lines, TListEncoding &encoding)
{
    // The parameter is changed for the caller as well: toLatin1 cannot represent characters above
    // U+00FF, so one such character moves the whole list to UTF-8.
    if (encoding == TListEncoding::Latin1 && !FitsLatin1(lines))
        encoding = TListEncoding::Utf8;

    qsizetype size = 0;
    for (const QString &line : lines)
        size += line.size() + 2;
    QByteArray bytes;
    // Only an estimate for UTF-8; the array grows by itself when the text needs more.
    bytes.reserve(encoding == TListEncoding::Latin1 ? size : size + size / 2);
    for (const QString &line : lines) {
        bytes.append(encoding == TListEncoding::Latin1 ? line.toLatin1() : line.toUtf8());
        bytes.append("\r\n", 2);
    }
    return bytes;
}

TColorListFileRead ReadColorListFile(const QString &fileName)
{
    TColorListFileRead result;
    const QFileInfo info(fileName);
    // Only regular files count: a folder of that name is as good as missing,
    // and a device or pipe is never read (it could block or never end).
    if (!info.isFile()) {
        result.State = TColorListFileState::Missing;
        return result;
    }
    // Turns away a large file before it is opened. ReadAtMost applies the same limit again while
    // reading, since the size can change in between.
    if (info.size() > MaxColorListFileSize) {
        result.State = TColorListFileState::TooLarge;
        return result;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        result.State = TColorListFileState::Unreadable;
        result.Message = CannotReadFileText(fileName);
        return result;
    }
    bool tooLarge = false;
    const QByteArray bytes = ReadAtMost(file, info.size(), MaxColorListFileSize, tooLarge);
    // Must come before the bytes are used, or a read error would pass for an empty list.
    if (file.error() != QFileDevice::NoError) {
        result.State = TColorListFileState::Unreadable;
        result.Message = CannotReadFileText(fileName);
        return result;
    }
    if (tooLarge) {
        result.State = TColorListFileState::TooLarge;
        return result;
    }
    result.State = TColorListFileState::Read;
    // Made from the file information taken before the read and from the bytes that were read, so
    // it belongs to exactly this text.
    result.Stamp = FileStampOfRead(info, bytes);
    result.Text = DecodeColorListBytes(bytes);
    return result;
}

TColorListWriteResult WriteColorListFile(const QString &fileName, const QStringList &lines,
                                         TListEncoding encoding)
{
    TColorListWriteResult result;
    const QByteArray bytes = EncodeColorListLines(lines, encoding);
    // Copied after encoding, which may have switched it from Latin-1 to UTF-8; the caller needs
    // the value the bytes were really made with.
    result.Encoding = encoding;

    const bool ok = WriteFileAtomically(fileName, bytes);
    result.Ok = ok;
    if (!ok)
        result.Message = CannotWriteFileText(fileName);
    return result;
}

TPreparedColorList PrepareColorList(const QString &fileName)
{
    TPreparedColorList prepared;
    prepared.FileName = fileName;
    TColorListFileRead read = ReadColorListFile(fileName);
    // A missing file gives no message, while the other refusals carry one to show. A file that is
    // too large is reported in the same way as one that holds no colours.
    switch (read.State) {
    case TColorListFileState::Missing:
        prepared.Check = TColorListCheck::Missing;
        return prepared;
    case TColorListFileState::Unreadable:
        prepared.Check = TColorListCheck::Unreadable;
        prepared.Message = read.Message;
        return prepared;
    case TColorListFileState::TooLarge:
        prepared.Check = TColorListCheck::NotAColorList;
        prepared.Message = NotAColorListText;
        return prepared;
    case TColorListFileState::Read:
        break;
    }
    // The empty test guards constFirst(), which needs at least one line. Only the first line is
    // checked, so unreadable lines further down do not stop the list from being accepted.
    if (read.Text.Lines.isEmpty() || !IsColorListLine(read.Text.Lines.constFirst())) {
        prepared.Check = TColorListCheck::NotAColorList;
        prepared.Message = NotAColorListText;
        return prepared;
    }
    prepared.Check = TColorListCheck::Accepted;
    prepared.Lines = std::move(read.Text.Lines);
    prepared.Encoding = read.Text.Encoding;
    prepared.Stamp = read.Stamp;
    return prepared;
}

namespace {

// The index in `fresh` of the same occurrence of lines[index] (its n-th
// appearance there, or its last one when fewer remain); -1 when it is gone.
qsizetype FindSameLine(const QStringList &lines, qsizetype index, const QStringList &fresh)
{
    const QString &line = lines.at(index);
    // Counts the equal lines before the wanted one, so that the right one of several duplicates is
    // found. For the last "A" of A, B, A the count is 1; in A, C, A, A the match at 0 lowers it to
    // 0 and the match at 2 ends the search. In A, B the search runs out and the match at 0 is
    // returned.
    qsizetype occurrence = 0;
    for (qsizetype i = 0; i < index; ++i) {
        if (lines.at(i) == line)
            ++occurrence;
    }
    qsizetype found = -1;
    for (qsizetype i = 0; i < fresh.size(); ++i) {
        if (fresh.at(i) != line)
            continue;
        found = i;
        if (occurrence-- == 0)
            break;
    }
    return found;
}

} // namespace

TListUpdateResult UpdateColorListFile(const QString &fileName, const QStringList &linesRead, TListEncoding encoding,
                                      const TFileStamp &stamp, const TListChange &change)
{
    TListUpdateResult result;
    QStringList lines = linesRead;
    qsizetype index = change.Index;
    // The caller's index is trusted only while it still points at the same text; otherwise the
    // first equal line is taken, or -1 when there is none. This is settled before the reread
    // because FindSameLine needs a valid index into the old lines.
    if (change.Kind == TListChange::TKind::Delete && (index < 0 || index >= lines.size() || lines.at(index) != change.Line))
        index = lines.indexOf(change.Line);

    // When the file has changed, the change is applied to its present content, so what was written
    // there in the meantime is kept.
    if (FileChangedSince(fileName, stamp)) {
        TPreparedColorList fresh = PrepareColorList(fileName);
        switch (fresh.Check) {
        case TColorListCheck::Accepted:
            // Has to run before the old lines are replaced, since the occurrence is counted in
            // them.
            if (change.Kind == TListChange::TKind::Delete && index >= 0)
                index = FindSameLine(lines, index, fresh.Lines);
            lines = std::move(fresh.Lines);
            encoding = fresh.Encoding;
            break;
        // Nothing to merge with: the lines the caller read stay the base, and the write below
        // creates the file again.
        case TColorListCheck::Missing:
            break;
        case TColorListCheck::NotAColorList:
        case TColorListCheck::Unreadable:
            result.State = TListUpdateState::Refused;
            result.Message = fresh.Message;
            return result;
        }
    }

    if (change.Kind == TListChange::TKind::AddFirst) {
        lines.prepend(change.Line);
    } else {
        // Tested before the size, so a line that is gone is reported as gone even when the list
        // has a single entry.
        if (index < 0) {
            result.State = TListUpdateState::LineGone;
            result.Message = ColorNoLongerInListText;
            return result;
        }
        // Removing the only line would leave an empty file, which PrepareColorList does not accept
        // as a colour list.
        if (lines.size() == 1) {
            result.State = TListUpdateState::LastColor;
            result.Message = LastColorNotRemovedText;
            return result;
        }
        lines.removeAt(index);
    }
    // The whole list is written again in the encoding of the lines used, which is the fresh file's
    // when it was reread.
    const TColorListWriteResult written = WriteColorListFile(fileName, lines, encoding);
    if (!written.Ok) {
        result.State = TListUpdateState::WriteFailed;
        result.Message = written.Message;
    }
    return result;
}

QString CannotWriteFileText(const QString &fileName)
{
    return CannotWriteFilesText({fileName});
}

QString CannotWriteFilesText(const QStringList &fileNames)
{
    return QStringLiteral("Cannot write the file") + u'\n' + fileNames.join(u'\n');
}

QString CannotReadFileText(const QString &fileName)
{
    return QStringLiteral("Cannot read the file") + u'\n' + fileName;
}

QString ConfirmDeleteColorText(const QString &name)
{
    // A line break as Qt's message boxes show one.
    return QStringLiteral("Are You Sure to delete Color ") + u'\n' + QuotedInMessage(name);
}

QString MainCaption(bool portableMode)
{
    return portableMode ? ProgramCaption + QStringLiteral(" p") : ProgramCaption;
}

QString ListCaption(bool portableMode, const QString &fileName, qsizetype colourCount)
{
    // In portable mode, "/data/tnc_colors.kll" with 191 colours adds " p - tnc_colors.kll - 191"
    // to the program's caption; the folder is left out.
    return MainCaption(portableMode) + QStringLiteral(" - ") + FileNameOnly(fileName) + QStringLiteral(" - ")
           + QString::number(colourCount);
}

QString ListToolbarHint(bool showTitleBar, const QString &currentListFile, qsizetype itemCount)
{
    // The hint is empty while the title bar is shown. Otherwise it gives the file name and count
    // as ListCaption does, but without the portable mark.
    if (showTitleBar)
        return QString();
    return ProgramCaption + QStringLiteral(" - ") + FileNameOnly(currentListFile) + QStringLiteral(" - ")
           + QString::number(itemCount);
}
