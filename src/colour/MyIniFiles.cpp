#include "MyIniFiles.h"

#include "StrictConvert.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "SafeFileWrite.h"
#include <QStringDecoder>
#include <QtDebug>

#include <exception>
#include <memory>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace {

// Far beyond any settings file the program writes. A larger file is not
// ours to rewrite, and reading it whole could exhaust the memory.
constexpr qsizetype MaxSettingsFileSize = 64 * 1024 * 1024;

constexpr char Utf8Bom[] = "\xEF\xBB\xBF";

// QString::fromUtf8 drops a leading U+FEFF, which in a value is text.
QString decodeUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    return decoder(bytes);
}

bool isTrimmed(char c)
{
    return static_cast<unsigned char>(c) < 33;
}

QByteArrayView trimmed(QByteArrayView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin]))
        ++begin;
    while (end > begin && isTrimmed(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

QString trimmed(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() < 33)
        ++begin;
    while (end > begin && text[end - 1].unicode() < 33)
        --end;
    return text.sliced(begin, end - begin);
}

char asciiUpper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

// A CR or LF inside a name or value would end the line early on the next
// load and could turn the rest into a section header of its own.
QByteArray lineSafeUtf8(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    for (char &c : bytes) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return bytes;
}

// The caller's name as it is compared: line-safe like a written name, so
// that a name written with a line break is found again.
QByteArray matchForm(const QString &name)
{
    QByteArray bytes = lineSafeUtf8(name);
    for (char &c : bytes)
        c = asciiUpper(c);
    return bytes;
}

bool namesMatch(QByteArrayView stored, const QByteArray &callerUpper)
{
    if (stored.size() != callerUpper.size())
        return false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        if (asciiUpper(stored[i]) != callerUpper[i])
            return false;
    }
    return true;
}

bool isHeader(QByteArrayView trimmedLine)
{
    return !trimmedLine.isEmpty() && trimmedLine[0] == '[';
}

QByteArrayView headerName(QByteArrayView trimmedLine)
{
    const qsizetype close = trimmedLine.indexOf(']', 1);
    if (close < 0)
        return {};
    return trimmed(trimmedLine.sliced(1, close - 1));
}

QByteArrayView lineKey(QByteArrayView trimmedLine)
{
    const qsizetype eq = trimmedLine.indexOf('=');
    if (eq < 0)
        return {};
    return trimmed(trimmedLine.first(eq));
}

QByteArrayView lineValue(QByteArrayView trimmedLine)
{
    const qsizetype eq = trimmedLine.indexOf('=');
    QByteArrayView value = eq < 0 ? trimmedLine : trimmed(trimmedLine.sliced(eq + 1));
    if (!value.isEmpty() && value.front() == '"')
        value = value.sliced(1);
    if (!value.isEmpty() && value.back() == '"')
        value.chop(1);
    return value;
}

QList<QByteArray> splitLines(QByteArrayView data)
{
    QList<QByteArray> lines;
    if (data.startsWith(QByteArrayView(Utf8Bom)))
        data = data.sliced(3);
    qsizetype start = 0;
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(data.sliced(start, i - start).toByteArray());
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(data.sliced(start).toByteArray());
    return lines;
}

// Makes the file writable again before it is replaced, so that a settings
// file someone marked read-only (or hidden, on Windows) is still saved.
void resetAttributes(const QString &fileName)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(fileName);
    SetFileAttributesW(reinterpret_cast<const wchar_t *>(native.utf16()), FILE_ATTRIBUTE_ARCHIVE);
#else
    if (!QFileInfo::exists(fileName))
        return;
    QFile::setPermissions(fileName, QFile::permissions(fileName) | QFileDevice::WriteOwner);
#endif
}

} // namespace

TIniFile::TIniFile(const QString &fileName)
    : m_fileName(fileName)
{
    // Only a regular file (after following links) is a settings file. A pipe
    // or a device is never opened, since opening or reading it could block
    // start-up for ever; like an unreadable file it is never written either.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile()) {
        m_loadFailed = true;
        qWarning("Settings file %s is not a regular file; it is left alone", qUtf8Printable(fileName));
        return;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // A missing file is the normal first start. One that is there but
        // cannot be read must not be overwritten by what this store holds.
        if (QFileInfo::exists(fileName)) {
            m_loadFailed = true;
            qWarning("Settings file %s cannot be read: %s", qUtf8Printable(fileName), qUtf8Printable(file.errorString()));
        }
        return;
    }
    // Read in chunks up to the limit: a device without a size (a special
    // file) would otherwise be read for ever.
    QByteArray data;
    bool tooLarge = !file.isSequential() && file.size() > MaxSettingsFileSize;
    if (!tooLarge && !file.isSequential())
        data.reserve(file.size());
    char chunk[65536];
    while (!tooLarge) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n < 0) {
            m_loadFailed = true;
            qWarning("Settings file %s cannot be read: %s", qUtf8Printable(fileName), qUtf8Printable(file.errorString()));
            return;
        }
        if (n == 0)
            break;
        data.append(chunk, n);
        tooLarge = data.size() > MaxSettingsFileSize;
    }
    if (tooLarge) {
        m_loadFailed = true;
        qWarning("Settings file %s is too large to be a settings file; it is left alone", qUtf8Printable(fileName));
        return;
    }
    m_lines = splitLines(data);
}

TIniFile::~TIniFile()
{
    // A batch still open here would otherwise lose writes that each would
    // have been saved on its own.
    Q_ASSERT(m_batchDepth == 0);
    if (m_savePending)
        Save();
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
    return ReadValue(section, key, defaultValue);
}

qint32 TIniFile::ReadInteger(const QString &section, const QString &key, qint32 defaultValue) const
{
    const QString text = trimmed(ReadValue(section, key, QString::number(defaultValue)));
    qint32 value = 0;
    return TryStrToInt(text, value) ? value : defaultValue;
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
    const QString text = trimmed(ReadValue(section, key, QStringLiteral("-1")));
    if (text == u"1")
        return true;
    if (text == u"0")
        return false;
    return defaultValue;
}

void TIniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    WriteValue(section, key, value);
    UpdateFile();
}

void TIniFile::WriteInteger(const QString &section, const QString &key, qint32 value)
{
    WriteString(section, key, QString::number(value));
}

void TIniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TIniFile::ReadValue(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QByteArray wantedSection = matchForm(section);
    const QByteArray wantedKey = matchForm(key);
    bool inSection = false;
    for (const QByteArray &line : m_lines) {
        const QByteArrayView t = trimmed(QByteArrayView(line));
        if (t.isEmpty())
            continue;
        if (isHeader(t)) {
            inSection = namesMatch(headerName(t), wantedSection);
            continue;
        }
        if (inSection && namesMatch(lineKey(t), wantedKey))
            return decodeUtf8(lineValue(t));
    }
    return defaultValue;
}

void TIniFile::WriteValue(const QString &section, const QString &key, const QString &value)
{
    const QByteArray wantedSection = matchForm(section);
    const QByteArray wantedKey = matchForm(key);
    const QByteArray keyBytes = lineSafeUtf8(key);
    const QByteArray valueBytes = lineSafeUtf8(value);
    bool inSection = false;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QByteArrayView t = trimmed(QByteArrayView(m_lines[i]));
        if (isHeader(t)) {
            if (namesMatch(headerName(t), wantedSection)) {
                inSection = true;
            } else if (inSection) {
                // The end of the section's first block: the new key goes in
                // before the next header, after any blank lines.
                m_lines.insert(i, keyBytes + '=' + valueBytes);
                return;
            } else {
                inSection = false;
            }
        } else if (!t.isEmpty() && inSection) {
            const QByteArrayView storedKey = lineKey(t);
            if (namesMatch(storedKey, wantedKey)) {
                m_lines[i] = storedKey.toByteArray() + '=' + valueBytes;
                return;
            }
        }
    }
    if (inSection) {
        m_lines.append(keyBytes + '=' + valueBytes);
        return;
    }
    m_lines.append('[' + lineSafeUtf8(trimmed(section)) + ']');
    m_lines.append(keyBytes + '=' + valueBytes);
}

void TIniFile::UpdateFile()
{
    if (m_batchDepth > 0) {
        m_savePending = true;
        return;
    }
    Save();
}

void TIniFile::Save()
{
    m_savePending = false;
    if (m_loadFailed) {
        qWarning("Settings file %s was not saved: it could not be read when opened", qUtf8Printable(m_fileName));
        return;
    }
    // Settings writes never fail towards the caller; a save that does not
    // happen leaves the previous file whole and is only logged.
    try {
        if (m_resetAttributes)
            resetAttributes(m_fileName);

        qsizetype total = 3;
        for (const QByteArray &line : m_lines)
            total += line.size() + 2;
        QByteArray data;
        data.reserve(total);
        // No byte-order mark, unless the first line itself begins with the
        // mark's bytes: the next load would take them for one and drop them.
        if (!m_lines.isEmpty() && m_lines.front().startsWith(Utf8Bom))
            data.append(Utf8Bom);
        for (const QByteArray &line : m_lines) {
            data.append(line);
            data.append("\r\n", 2);
        }

        QString error;
        if (!WriteFileAtomically(m_fileName, data, &error))
            qWarning("Settings file %s cannot be saved: %s", qUtf8Printable(m_fileName), qUtf8Printable(error));
    } catch (const std::exception &e) {
        qWarning("Settings file %s cannot be saved: %s", qUtf8Printable(m_fileName), e.what());
    } catch (...) {
        qWarning("Settings file %s cannot be saved", qUtf8Printable(m_fileName));
    }
}

void TIniFile::BeginBatch()
{
    ++m_batchDepth;
}

void TIniFile::EndBatch()
{
    Q_ASSERT(m_batchDepth > 0);
    if (--m_batchDepth == 0 && m_savePending)
        Save();
}

TIniBatch::TIniBatch(TIniFile &store)
    : m_store(store)
{
    m_store.BeginBatch();
}

TIniBatch::~TIniBatch()
{
    m_store.EndBatch();
}

// --- one-shot functions ----------------------------------------------------

namespace {

std::unique_ptr<TIniFile> SharedIniFile;

void OpenSharedIniFile(const QString &fileName)
{
    SharedIniFile = std::make_unique<TIniFile>(fileName);
}

void FreeSharedIniFile()
{
    SharedIniFile.reset();
}

// Frees the shared store however the operation ends.
class SharedIniFileScope
{
public:
    explicit SharedIniFileScope(const QString &fileName) { OpenSharedIniFile(fileName); }
    ~SharedIniFileScope() { FreeSharedIniFile(); }
    SharedIniFileScope(const SharedIniFileScope &) = delete;
    SharedIniFileScope &operator=(const SharedIniFileScope &) = delete;
};

} // namespace

bool IniReadBool(const QString &section, const QString &key, bool defaultValue, const QString &fileName)
{
    SharedIniFileScope scope(fileName);
    return SharedIniFile->ReadBool(section, key, defaultValue);
}

void IniWriteString(const QString &section, const QString &key, const QString &value, const QString &fileName)
{
    SharedIniFileScope scope(fileName);
    SharedIniFile->WriteString(section, key, value);
}

void IniWriteBool(const QString &section, const QString &key, bool value, const QString &fileName)
{
    SharedIniFileScope scope(fileName);
    SharedIniFile->WriteBool(section, key, value);
}

// --- file-dialog memory ----------------------------------------------------

namespace {

const QString FilesSection = QStringLiteral("Files");

// Index of the separator that ends the path's folder part, or -1.
qsizetype folderEnd(const QString &path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const char16_t c = path[i].unicode();
#ifdef Q_OS_WIN
        if (c == u'\\' || c == u'/' || c == u':')
            return i;
#else
        if (c == u'/')
            return i;
#endif
    }
    return -1;
}

} // namespace

bool WriteFilesName(const QString &path, const QString &key, const QString &settingsFile)
{
    if (path.isEmpty())
        return false;
    TIniFile ini(settingsFile);
    ini.WriteString(FilesSection, key, path.sliced(folderEnd(path) + 1));
    return true;
}

bool WriteFilesFolder(const QString &path, const QString &key, const QString &settingsFile)
{
    if (path.isEmpty())
        return false;
    const QString folder = QDir::toNativeSeparators(path.first(folderEnd(path) + 1));
    TIniFile ini(settingsFile);
    ini.WriteString(FilesSection, key, folder);
    return true;
}

bool WriteFilesInteger(qint32 value, const QString &key, const QString &settingsFile)
{
    if (value == -1)
        return false;
    TIniFile ini(settingsFile);
    ini.WriteInteger(FilesSection, key, value);
    return true;
}

QString ReadFilesFolder(const QString &key, const QString &settingsFile)
{
    return TIniFile(settingsFile).ReadString(FilesSection, key, QStringLiteral("[none]"));
}

QString ReadFilesString(const QString &key, const QString &settingsFile)
{
    return TIniFile(settingsFile).ReadString(FilesSection, key, QString());
}

qint32 ReadFilesInteger(const QString &key, const QString &settingsFile)
{
    return TIniFile(settingsFile).ReadInteger(FilesSection, key, 0);
}
