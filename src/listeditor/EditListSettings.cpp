/*
 * Moves the editor's settings between a TEditListSettings record and the settings file. Reading
 * starts from a record of defaults and replaces the fields it looks up; writing stores a record in
 * one batch. The list font is read with the rest but stored by WriteListFont alone. Most key names
 * stand as literals in both directions, so a renamed key must change in the reader and the writer
 * together.
 */
#include "EditListSettings.h"

#include "colour/MyIniFiles.h"

namespace {

const QString EdWindow = QStringLiteral("EdWindow");
const QString Options = QStringLiteral("Options");
const QString Font = QStringLiteral("Font");
const QString FontLVKey = QStringLiteral("FontLV");

} // namespace

TEditListSettings ReadEditListSettings(const TIniFile &ini)
{
    TEditListSettings s;
    // Each field is passed as its own fallback, so the defaults stand only in the struct: without
    // a Top key s.Top keeps its 10.
    s.Top = ini.ReadInteger(EdWindow, QStringLiteral("Top"), s.Top);
    s.Left = ini.ReadInteger(EdWindow, QStringLiteral("Left"), s.Left);
    s.Col1 = ini.ReadInteger(EdWindow, QStringLiteral("Col1"), s.Col1);
    s.Col2 = ini.ReadInteger(EdWindow, QStringLiteral("Col2"), s.Col2);
    s.Col1a = ini.ReadInteger(EdWindow, QStringLiteral("Col1a"), s.Col1a);
    s.Col2a = ini.ReadInteger(EdWindow, QStringLiteral("Col2a"), s.Col2a);
    s.Col1b = ini.ReadInteger(EdWindow, QStringLiteral("Col1b"), s.Col1b);
    s.Col2b = ini.ReadInteger(EdWindow, QStringLiteral("Col2b"), s.Col2b);
    s.rgSearchDuplicates = ini.ReadInteger(Options, QStringLiteral("rgSearchDuplicates"), s.rgSearchDuplicates);
    s.cbShowRGB = ini.ReadBool(Options, QStringLiteral("cbShowRGB"), s.cbShowRGB);
    s.lSortNameAZ = ini.ReadBool(Options, QStringLiteral("lSortNameAZ"), s.lSortNameAZ);
    s.lSortColorLD = ini.ReadBool(Options, QStringLiteral("lSortColorLD"), s.lSortColorLD);
    s.RowSelect = ini.ReadBool(Options, QStringLiteral("RowSelect"), s.RowSelect);
    s.Sorting = ini.ReadInteger(Options, QStringLiteral("Sorting"), s.Sorting);
    s.FontLV = ini.ReadString(Font, FontLVKey, s.FontLV);
    s.cbSeparator = ini.ReadInteger(Options, QStringLiteral("cbSeparator"), s.cbSeparator);
    s.Wrap = ini.ReadBool(Options, QStringLiteral("Wrap"), s.Wrap);
    // No range is applied to the numbers here: a stored 7 is handed on as 7, though the source box
    // has two entries.
    s.cbCreateFrom = ini.ReadInteger(Options, QStringLiteral("cbCreateFrom"), s.cbCreateFrom);
    return s;
}

// FontLV is not among the writes: the record may still hold the font read at creation, which would
// replace one that WriteListFont has stored since.
void WriteEditListSettings(TIniFile &ini, const TEditListSettings &s)
{
    // Lives until the function returns, so every write below falls within the batch; a narrower
    // scope would leave some outside it.
    TIniBatch batch(ini);
    ini.WriteInteger(EdWindow, QStringLiteral("Top"), s.Top);
    ini.WriteInteger(EdWindow, QStringLiteral("Left"), s.Left);
    ini.WriteInteger(EdWindow, QStringLiteral("Col1"), s.Col1);
    ini.WriteInteger(EdWindow, QStringLiteral("Col2"), s.Col2);
    ini.WriteInteger(EdWindow, QStringLiteral("Col1a"), s.Col1a);
    ini.WriteInteger(EdWindow, QStringLiteral("Col2a"), s.Col2a);
    ini.WriteInteger(EdWindow, QStringLiteral("Col1b"), s.Col1b);
    ini.WriteInteger(EdWindow, QStringLiteral("Col2b"), s.Col2b);
    ini.WriteInteger(Options, QStringLiteral("rgSearchDuplicates"), s.rgSearchDuplicates);
    ini.WriteBool(Options, QStringLiteral("cbShowRGB"), s.cbShowRGB);
    ini.WriteBool(Options, QStringLiteral("lSortNameAZ"), s.lSortNameAZ);
    ini.WriteBool(Options, QStringLiteral("lSortColorLD"), s.lSortColorLD);
    ini.WriteBool(Options, QStringLiteral("RowSelect"), s.RowSelect);
    ini.WriteInteger(Options, QStringLiteral("Sorting"), s.Sorting);
    // The reader skips this key, as it does Perc and Alpha, so a record that was only read carries
    // the default and writes that over the file's value.
    ini.WriteInteger(Options, QStringLiteral("iWichTab"), s.iWichTab);
    ini.WriteInteger(Options, QStringLiteral("cbSeparator"), s.cbSeparator);
    ini.WriteBool(Options, QStringLiteral("Wrap"), s.Wrap);
    ini.WriteBool(Options, QStringLiteral("Perc"), s.Perc);
    ini.WriteBool(Options, QStringLiteral("Alpha"), s.Alpha);
    ini.WriteInteger(Options, QStringLiteral("cbCreateFrom"), s.cbCreateFrom);
}

void WriteListFont(const QString &settingsFile, const QString &fontText)
{
    // Takes the file by name instead of a TIniFile, so a font can be stored without a settings
    // record at hand.
    IniWriteString(Font, FontLVKey, fontText, settingsFile);
}
