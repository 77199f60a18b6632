#include "colour/MyIniFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Loads arbitrary bytes as a settings file, writes a few keys (some named
// after lines of the file, so existing lines get rewritten), saves, and
// reloads. Checked: loading splits the lines as the format says; every
// well-formed key reads back, at once and after a reload, the value the format
// gives the text written; a reload sees exactly the lines the store held.

namespace {

const QString &settingsPath()
{
    // One private folder per process, removed when the process ends; in
    // memory where the system offers it, since every save syncs to disk.
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/fuzz_ini-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/fuzz_ini-XXXXXX"));
    static const QString path = dir.filePath("fuzz.ini");
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        std::abort();
    }
    return path;
}

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// The lines of a file as the format defines them, written independently of
// the store.
QList<QByteArray> expectedLines(QByteArray data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QList<QByteArray> lines;
    QByteArray current;
    bool pending = false;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const char c = data[i];
        if (c == '\r' || c == '\n') {
            lines.append(current);
            current.clear();
            pending = false;
            if (c == '\r' && i + 1 < data.size() && data[i + 1] == '\n')
                ++i;
        } else {
            current.append(c);
            pending = true;
        }
    }
    if (pending)
        lines.append(current);
    return lines;
}

QString lineSafe(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

bool isTrimmedForm(const QString &text)
{
    return text.isEmpty() || (text.front().unicode() >= 33 && text.back().unicode() >= 33);
}

QString trimmedForm(const QString &text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b].unicode() < 33)
        ++b;
    while (e > b && text[e - 1].unicode() < 33)
        --e;
    return text.sliced(b, e - b);
}

// The value that reading gives back for a written text.
QString readBackOf(const QString &written)
{
    QString v = trimmedForm(lineSafe(written));
    if (v.startsWith(u'"'))
        v.remove(0, 1);
    if (v.endsWith(u'"'))
        v.chop(1);
    return v;
}

// Names that the format can find again after writing them.
bool wellFormedSection(const QString &section)
{
    const QString safe = lineSafe(section);
    return isTrimmedForm(safe) && !safe.contains(u']');
}

bool wellFormedKey(const QString &key)
{
    const QString safe = lineSafe(key);
    return isTrimmedForm(safe) && !safe.contains(u'=') && !safe.startsWith(u'[');
}

QString consumeText(FuzzedDataProvider &fdp)
{
    const std::string s = fdp.ConsumeRandomLengthString(24);
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// A name taken from a line of the file: the text inside brackets for a
// section, the text before "=" for a key, roughly; it need not be exact.
QString nameFromLine(const QList<QByteArray> &lines, size_t index, bool section)
{
    if (lines.isEmpty())
        return QString();
    QByteArray line = lines[qsizetype(index % size_t(lines.size()))].trimmed();
    if (section) {
        line = line.mid(1);
        const qsizetype close = line.indexOf(']');
        if (close >= 0)
            line.truncate(close);
    } else {
        const qsizetype eq = line.indexOf('=');
        if (eq >= 0)
            line.truncate(eq);
    }
    return QString::fromUtf8(line.trimmed());
}

struct Write
{
    QString section;
    QString key;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider fdp(data, size);
    const int writes = fdp.ConsumeIntegralInRange(0, 8);
    const bool batched = fdp.ConsumeBool();
    struct Op
    {
        uint8_t kind;
        size_t sectionLine;
        size_t keyLine;
        QString section;
        QString key;
        QString value;
        int32_t number;
    };
    QList<Op> ops;
    for (int i = 0; i < writes; ++i) {
        Op op;
        op.kind = fdp.ConsumeIntegral<uint8_t>();
        op.sectionLine = fdp.ConsumeIntegral<uint8_t>();
        op.keyLine = fdp.ConsumeIntegral<uint8_t>();
        op.section = consumeText(fdp);
        op.key = consumeText(fdp);
        op.value = consumeText(fdp);
        op.number = fdp.ConsumeIntegral<int32_t>();
        ops.append(op);
    }
    const std::vector<uint8_t> rest = fdp.ConsumeRemainingBytes<uint8_t>();
    const QByteArray content(reinterpret_cast<const char *>(rest.data()), qsizetype(rest.size()));

    const QString &path = settingsPath();
    {
        QFile f(path);
        check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size(), "seed file written");
    }

    auto ini = std::make_unique<TIniFile>(path);
    check(ini->Lines() == expectedLines(content), "lines split as the format says");

    QList<Write> written;
    {
        std::unique_ptr<TIniBatch> batch;
        if (batched)
            batch = std::make_unique<TIniBatch>(*ini);
        for (const Op &op : ops) {
            const QString section = (op.kind & 1) ? nameFromLine(ini->Lines(), op.sectionLine, true) : op.section;
            const QString key = (op.kind & 2) ? nameFromLine(ini->Lines(), op.keyLine, false) : op.key;
            QString text;
            switch ((op.kind >> 2) % 3) {
            case 0:
                ini->WriteString(section, key, op.value);
                text = op.value;
                break;
            case 1:
                ini->WriteInteger(section, key, op.number);
                text = QString::number(op.number);
                check(ini->ReadInteger(section, key, op.number == 0 ? 1 : 0) == op.number || !wellFormedSection(section)
                          || !wellFormedKey(key),
                      "integer reads back");
                break;
            default:
                ini->WriteBool(section, key, op.number & 1);
                text = (op.number & 1) ? QStringLiteral("1") : QStringLiteral("0");
                check(ini->ReadBool(section, key, !(op.number & 1)) == bool(op.number & 1) || !wellFormedSection(section)
                          || !wellFormedKey(key),
                      "Boolean reads back");
                break;
            }
            if (wellFormedSection(section) && wellFormedKey(key))
                check(ini->ReadString(section, key, QStringLiteral("\x01missing")) == readBackOf(text), "written value reads back");
            written.append({section, key});
        }
    }

    // Saved (once per write, or once at the batch's end): a reload holds the
    // same lines and answers every key as the store did.
    if (!written.isEmpty()) {
        const TIniFile reloaded(path);
        check(reloaded.Lines() == ini->Lines(), "reload gives the lines held");
        for (const Write &w : written) {
            check(reloaded.ReadString(w.section, w.key, QStringLiteral("\x01missing"))
                      == ini->ReadString(w.section, w.key, QStringLiteral("\x01missing")),
                  "reload answers as the store");
        }
    }
    return 0;
}
