#pragma once

#include "ColorListFile.h"

#include <QString>
#include <QStringList>
#include <array>
#include <chrono>
#include <functional>
#include <span>
#include <string_view>

// The four colour lists the program carries and writes into its data folder
// whenever one of them is missing. A written list belongs to the user: an
// existing file is never rewritten, changed or not.

struct TBuiltInColorList
{
    QString Name;          // file name without ".kll", e.g. "tnc_colors"
    bool OpenAfterWriting; // made the open list (after a pause) once written
    std::span<const std::string_view> Entries;

    QString FileName() const { return Name + QStringLiteral(".kll"); }
    QStringList Lines() const;
};

// In the order start-up tests and writes them: "tnc_colors" (191 lines),
// "tnc_commoncolorlist" (16), "tnc_colorslist" (455, not opened) and
// "tnc_csscolorkeywords" (142).
const std::array<TBuiltInColorList, 4> &BuiltInColorLists();

// The writers: each saves its list to the given path, replacing any file
// there, CR LF after every line.
TColorListWriteResult WriteBuiltInColors(const QString &path);
TColorListWriteResult WriteBuiltInCommonColorList(const QString &path);
TColorListWriteResult WriteBuiltInColorsList(const QString &path);
TColorListWriteResult WriteBuiltInCssColorKeywords(const QString &path);

// The pause between writing a list and opening it.
inline constexpr std::chrono::milliseconds BuiltInListOpenPause{500};

// What start-up does around the writes. Both may be left empty: no pause, or
// nothing opened.
struct TBuiltInListHooks
{
    std::function<void(std::chrono::milliseconds)> Pause;
    std::function<void(const QString &path)> Open; // the main window's LoadColorList
};

struct TBuiltInWriteReport
{
    QStringList Written; // paths written, in order
    QStringList Opened;  // of those, the ones to open, in the order they were handed to Open
    QStringList Failed;  // paths that could not be written, in order

    bool HasFailures() const { return !Failed.isEmpty(); }
    // One message naming every failed file, one path per line; empty when
    // none failed.
    QString ErrorText() const;
};

// Tests the four files in order in the data folder and writes each missing
// one. Right after a list that is to be opened was written, Pause gets
// BuiltInListOpenPause and then Open gets the path, so the lists open one
// after the other as they are written. A file that cannot be written is
// reported in Failed and the others are still written.
TBuiltInWriteReport WriteMissingBuiltInColorLists(const QString &dataDir, const TBuiltInListHooks &hooks = {});
