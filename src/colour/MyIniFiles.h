#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

// The settings store. Every settings file of the program is a plain INI-style
// text file, and this store reads and edits it line by line:
//
// - Lines end at CR LF, LF or CR; a leading byte-order mark is skipped. Saving
//   writes every line followed by CR LF, without a byte-order mark; only when
//   the first line itself begins with the mark's bytes is a mark written in
//   front, so that the line survives the next load.
// - Lines are kept as the bytes read, so a line no write touches is saved back
//   as it was, even when it is not valid UTF-8.
// - "Trim" removes every character below 33 from both ends.
// - A line whose trimmed form starts with "[" is a section header; its name is
//   the text up to the first "]", trimmed (no "]": the empty name).
// - Any other non-blank line is a key line of the section above it: the key is
//   the trimmed text before the first "=", the value the trimmed text after it
//   with one leading and, independently, one trailing double quote removed. A
//   line without "=" has the empty key and the whole trimmed line as its value.
//   There are no comments: ";Top=5" is the key ";Top".
// - Names match when equal after folding ASCII a-z to A-Z; the stored name is
//   trimmed, the caller's is not. A section may appear several times; reading
//   looks through every block of it and the first matching key line wins.
//
// Every write saves the whole file at once, unless a TIniBatch is open on the
// store; the save replaces the file atomically and never reports a failure to
// the caller (failures are logged). CR and LF in names and values would split
// the line, so they are written (and matched) as blanks.
class TIniFile
{
public:
    // Loads the file. A missing file gives an empty store. A file that exists
    // but cannot be read, or that is not a regular file after following links
    // (a pipe, a device: never opened), also gives an empty store, which then
    // never saves: saving would replace the user's settings by the few keys
    // written since.
    explicit TIniFile(const QString &fileName);
    // Saves nothing, except writes still held back by an unfinished batch.
    virtual ~TIniFile();

    TIniFile(const TIniFile &) = delete;
    TIniFile &operator=(const TIniFile &) = delete;

    const QString &FileName() const { return m_fileName; }

    QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
    // Optional sign and decimal digits within 32 bits, after trimming;
    // anything else gives the default.
    qint32 ReadInteger(const QString &section, const QString &key, qint32 defaultValue) const;
    // "1" is true and "0" false, after trimming; anything else gives the default.
    bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;

    void WriteString(const QString &section, const QString &key, const QString &value);
    void WriteInteger(const QString &section, const QString &key, qint32 value);
    void WriteBool(const QString &section, const QString &key, bool value);

    // The value of the first matching key line in a matching section.
    QString ReadValue(const QString &section, const QString &key, const QString &defaultValue) const;
    // Edits the lines without saving: rewrites the first matching key line of
    // the section's first block, else adds the key at the end of that block
    // (before the next header), else appends a new section.
    void WriteValue(const QString &section, const QString &key, const QString &value);
    // Saves all lines, first making the file writable again (Windows: the
    // archive attribute alone; elsewhere the owner's write permission added).
    // Inside a batch the save waits for the batch's end.
    void UpdateFile();

    // The lines as held, for tests and tools.
    const QList<QByteArray> &Lines() const { return m_lines; }

private:
    friend class TIniBatch;
    void BeginBatch();
    void EndBatch();
    void Save();

    bool m_resetAttributes = true;
    QString m_fileName;
    QList<QByteArray> m_lines;
    bool m_loadFailed = false;
    int m_batchDepth = 0;
    bool m_savePending = false;
};

// Holds back the saves of one store for the scope's life: writes only edit
// the lines, and the outermost scope's end saves once if anything was
// written. The file then holds exactly what one save per write would have
// left. Scopes nest; the store must outlive them.
class TIniBatch
{
public:
    explicit TIniBatch(TIniFile &store);
    ~TIniBatch();

    TIniBatch(const TIniBatch &) = delete;
    TIniBatch &operator=(const TIniBatch &) = delete;

private:
    TIniFile &m_store;
};

// One-shot access: each opens a store on the file, does one operation and
// frees the store again.
bool IniReadBool(const QString &section, const QString &key, bool defaultValue, const QString &fileName);
void IniWriteString(const QString &section, const QString &key, const QString &value, const QString &fileName);
void IniWriteBool(const QString &section, const QString &key, bool value, const QString &fileName);

// The file-dialog memory: the last filter index, file name and folder of each
// file dialog, kept in section "Files" of the settings file passed last (the
// callers pass the program's settings file). Each call opens the file afresh,
// so it sees every save made before it.

// Stores the path's file name without its folder; an empty path stores
// nothing and gives false.
bool WriteFilesName(const QString &path, const QString &key, const QString &settingsFile);
// Stores the path's folder with its trailing separator, in the platform's
// separators (empty when the path has no folder); an empty path stores
// nothing and gives false.
bool WriteFilesFolder(const QString &path, const QString &key, const QString &settingsFile);
// Stores the value in decimal; -1 (a dialog without a filter index) stores
// nothing and gives false.
bool WriteFilesInteger(qint32 value, const QString &key, const QString &settingsFile);
// The stored folder, "[none]" when none was stored.
QString ReadFilesFolder(const QString &key, const QString &settingsFile);
// The stored text, empty when none was stored.
QString ReadFilesString(const QString &key, const QString &settingsFile);
// The stored integer, 0 when none (or no integer) was stored.
qint32 ReadFilesInteger(const QString &key, const QString &settingsFile);
