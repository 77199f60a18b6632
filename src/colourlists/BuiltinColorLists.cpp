/*
 * Turns the built-in line tables into colour-list files and restores those the data folder lacks.
 * A table goes through Lines() and WriteBuiltInList to WriteColorListFile. The four single-list
 * writers pick their table by its position in BuiltInColorLists, so a change to that order must be
 * matched in their indices. WriteMissingBuiltInColorLists walks the same array, runs the hooks
 * between the writes and collects the outcome in its report.
 */
#include "BuiltinColorLists.h"

#include "BuiltinColorListsData.h"

#include <QFileInfo>

namespace {

TColorListWriteResult WriteBuiltInList(const TBuiltInColorList &list, const QString &path)
{
    return WriteColorListFile(path, list.Lines(), TListEncoding::Utf8);
}

QString InFolder(const QString &folder, const QString &fileName)
{
    // An empty folder gives the bare file name, which is relative to the current directory. The
    // backslash ends a folder only on Windows; elsewhere it may be part of a name.
    if (folder.isEmpty() || folder.endsWith(u'/'))
        return folder + fileName;
#ifdef Q_OS_WIN
    if (folder.endsWith(u'\\'))
        return folder + fileName;
#endif
    return folder + u'/' + fileName;
}

} // namespace

QStringList TBuiltInColorList::Lines() const
{
    QStringList lines;
    lines.reserve(qsizetype(Entries.size()));
    // The size is passed along because a string_view need not end in a zero byte.
    for (std::string_view entry : Entries)
        lines.append(QString::fromLatin1(entry.data(), qsizetype(entry.size())));
    return lines;
}

const std::array<TBuiltInColorList, 4> &BuiltInColorLists()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::array<TBuiltInColorList, 4> lists = {{
        {QStringLiteral("tnc_colors"), true, BuiltInColorListsData::Colors()},
        {QStringLiteral("tnc_commoncolorlist"), true, BuiltInColorListsData::CommonColorList()},
        {QStringLiteral("tnc_colorslist"), false, BuiltInColorListsData::ColorsList()},
        {QStringLiteral("tnc_csscolorkeywords"), true, BuiltInColorListsData::CssColorKeywords()},
    }};
    return lists;
}

TColorListWriteResult WriteBuiltInColors(const QString &path)
{
    return WriteBuiltInList(BuiltInColorLists()[0], path);
}

TColorListWriteResult WriteBuiltInCommonColorList(const QString &path)
{
    return WriteBuiltInList(BuiltInColorLists()[1], path);
}

TColorListWriteResult WriteBuiltInColorsList(const QString &path)
{
    return WriteBuiltInList(BuiltInColorLists()[2], path);
}

TColorListWriteResult WriteBuiltInCssColorKeywords(const QString &path)
{
    return WriteBuiltInList(BuiltInColorLists()[3], path);
}

QString TBuiltInWriteReport::ErrorText() const
{
    return Failed.isEmpty() ? QString() : CannotWriteFilesText(Failed);
}

TBuiltInWriteReport WriteMissingBuiltInColorLists(const QString &dataDir, const TBuiltInListHooks &hooks)
{
    TBuiltInWriteReport report;
    for (const TBuiltInColorList &list : BuiltInColorLists()) {
        const QString path = InFolder(dataDir, list.FileName());
        const QFileInfo entry(path);
        // isFile() follows links, so a link to a regular file counts as present.
        if (entry.isFile())
            continue;
        // Only a name where nothing exists is written. Any other entry (a
        // folder, a pipe, a link to a device, a dangling link) stays as it is
        // and is reported as not written: replacing it could destroy what it
        // is, and opening it could block for ever.
        if (entry.exists() || entry.isSymLink() || !WriteBuiltInList(list, path).Ok) {
            report.Failed.append(path);
            continue;
        }
        report.Written.append(path);
        if (!list.OpenAfterWriting)
            continue;
        // Recorded even when no Open hook is set, so the caller can still see which lists were
        // meant to be opened.
        report.Opened.append(path);
        // Both hooks are tested first because calling an empty std::function throws.
        if (hooks.Pause)
            hooks.Pause(BuiltInListOpenPause);
        if (hooks.Open)
            hooks.Open(path);
    }
    return report;
}
