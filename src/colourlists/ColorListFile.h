#pragma once

#include "FileStamp.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// A colour-list file: colour-list lines, no header, no count. Read with CR LF,
// LF or CR as line end (a leading UTF-8 byte-order mark skipped), written with
// CR LF after every line. An empty line inside the file stays a line; a line
// break at the very end adds none.
//
// A file that is valid UTF-8 is read as UTF-8 and written back as UTF-8
// without a byte-order mark. A file that is not is read as Latin-1 and written
// back as Latin-1, so each of its bytes survives adding or deleting a colour;
// the encoding therefore travels with the lines.

enum class TListEncoding { Utf8, Latin1 };

struct TColorListText
{
    QStringList Lines;
    TListEncoding Encoding = TListEncoding::Utf8;
};

// Files beyond this size are refused without being read: no colour list comes
// near it, and reading it whole could exhaust memory.
constexpr qint64 MaxColorListFileSize = 64 * 1024 * 1024;

TColorListText DecodeColorListBytes(const QByteArray &bytes);

// The bytes of a file holding the lines. Latin-1 is kept when every character
// fits in it; otherwise (a name typed into a Latin-1 list that Latin-1 cannot
// hold) the file is written as UTF-8, which loses no character, and encoding
// is set to Utf8 so the caller keeps that.
QByteArray EncodeColorListLines(const QStringList &lines, TListEncoding &encoding);

// Reading ----------------------------------------------------------------------

enum class TColorListFileState {
    Read,       // Text holds the file
    Missing,    // no regular file of that name
    TooLarge,   // larger than MaxColorListFileSize
    Unreadable, // exists but could not be read; Message says so
};

struct TColorListFileRead
{
    TColorListFileState State = TColorListFileState::Missing;
    TColorListText Text;
    QString Message;
    TFileStamp Stamp; // valid when Read
};

TColorListFileRead ReadColorListFile(const QString &fileName);

// Writing ----------------------------------------------------------------------

struct TColorListWriteResult
{
    bool Ok = false;
    TListEncoding Encoding = TListEncoding::Utf8; // the encoding written
    QString Message;                              // CannotWriteFileText when not Ok
};

// Writes the lines atomically: a failed write leaves the old file whole.
// (A file that can be written in a folder where no new file can be created is
// written in place.)
TColorListWriteResult WriteColorListFile(const QString &fileName, const QStringList &lines,
                                         TListEncoding encoding = TListEncoding::Utf8);

// Opening a list ------------------------------------------------------------------

// The file-side half of making a file the open list: reads the file, applies
// the acceptance test (the file has a first line and it is a colour-list
// line) and builds the complete new list, all before the caller replaces
// anything, so a refused or unreadable file changes nothing.
enum class TColorListCheck {
    Accepted,      // Lines and Encoding are the new list
    Missing,       // no message; only the caption is reset
    NotAColorList, // empty, first line not a colour-list line, or too large
    Unreadable,    // Message names the file
};

struct TPreparedColorList
{
    TColorListCheck Check = TColorListCheck::Missing;
    QString FileName;
    QStringList Lines;
    TListEncoding Encoding = TListEncoding::Utf8;
    QString Message; // the information or error text to show; empty when none is shown
    TFileStamp Stamp; // what the file was when read; valid when Accepted
};

TPreparedColorList PrepareColorList(const QString &fileName);

// Adding and deleting a colour -------------------------------------------------------

// One change to a list file: a line put first, or line Index deleted.
struct TListChange
{
    enum class TKind { AddFirst, Delete };
    TKind Kind = TKind::AddFirst;
    QString Line;        // AddFirst: the new line; Delete: the line to delete
    qsizetype Index = 0; // Delete: its index in the lines read
};

enum class TListUpdateState {
    Written,    // the file holds the change
    WriteFailed,// Message names the file; the file is as it was
    LineGone,   // the line to delete is no longer in the file; nothing written
    LastColor,  // the line to delete is the file's only line; nothing written
    Refused,    // the file is no longer a colour list, or cannot be read; Message says so
};

struct TListUpdateResult
{
    TListUpdateState State = TListUpdateState::Written;
    QString Message;
};

// Applies the change to the list file without throwing away what another
// program wrote to it since the lines were read: when the file is no longer
// what `stamp` says, it is read again and the change applied to the fresh
// lines (a deletion finds its line by content, the same occurrence of it
// where it appears more than once). A file that is gone is written from the
// lines read.
TListUpdateResult UpdateColorListFile(const QString &fileName, const QStringList &linesRead, TListEncoding encoding,
                                      const TFileStamp &stamp, const TListChange &change);

// Texts -----------------------------------------------------------------------------

// The file types offered by every dialog that opens or saves a colour list.
inline const QString ColorListFileFilter =
    QStringLiteral("Color List (*.kll)|*.kll|Text File (*.txt)|*.txt|All Files (*.*)|*.*");

// "Cannot write the file", a line break and the path.
QString CannotWriteFileText(const QString &fileName);
// One message for several files that could not be written, one path per line.
QString CannotWriteFilesText(const QStringList &fileNames);
QString CannotReadFileText(const QString &fileName);

inline const QString NotAColorListText =
    QStringLiteral("Cannot open this file because it is not a Color List File.");
inline const QString LoadColorListFailedText = QStringLiteral("er is ergens iets fout gegaan");
inline const QString UnknownColorFilenameText = QStringLiteral("Unknown Color Filename");
inline const QString LastColorNotRemovedText = QStringLiteral("The last Color in the List may not be removed.");
// Adding or deleting a colour while no list could be opened, and deleting
// while no colour is selected.
inline const QString NoColorListOpenText = QStringLiteral("No Color List is open.");
inline const QString SelectColorFirstText = QStringLiteral("Select a Color first.");
// Deleting a colour that another program removed from the file meanwhile.
inline const QString ColorNoLongerInListText =
    QStringLiteral("This Color is no longer in the Color List: the file was changed by another program.");

// "Are You Sure to delete Color ", a line break and the name.
QString ConfirmDeleteColorText(const QString &name);

// The main window's caption: "Spectrelle 1.0", "Spectrelle 1.0 p" in portable
// mode; with a list: that, " - ", the file name without its folder, " - " and
// the number of colours.
QString MainCaption(bool portableMode);
QString ListCaption(bool portableMode, const QString &fileName, qsizetype colourCount);

// The toolbar hint: empty while the title bar is shown, otherwise
// "Spectrelle 1.0 - " + file name without folder + " - " + item count (never
// with " p").
QString ListToolbarHint(bool showTitleBar, const QString &currentListFile, qsizetype itemCount);
