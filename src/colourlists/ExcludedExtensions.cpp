#include "ExcludedExtensions.h"

#include "colour/TextRoutines.h"

#include <algorithm>

namespace {

bool IsFolderSeparator(QChar c)
{
#ifdef Q_OS_WIN
    return c == u'/' || c == u'\\' || c == u':';
#else
    return c == u'/';
#endif
}

bool IsExcluded(QStringView extension)
{
    return std::find(ExcludedExtensions.begin(), ExcludedExtensions.end(), extension) != ExcludedExtensions.end();
}

} // namespace

QString FileExtension(QStringView fileName)
{
    for (qsizetype i = fileName.size() - 1; i >= 0; --i) {
        const QChar c = fileName[i];
        if (c == u'.')
            return fileName.sliced(i).toString();
        if (IsFolderSeparator(c))
            break;
    }
    return QString();
}

bool IsExcludedForSave(QStringView fileName)
{
    return IsExcluded(FileExtension(fileName));
}

QString NotPermittedExtensionText(QStringView fileName)
{
    return FileExtension(fileName) + QStringLiteral(" is not permitted extension");
}

bool IsExcludedForDrop(QStringView fileName)
{
    // Only ASCII letters fold: Unicode case mapping would turn a few other
    // letters (the Kelvin sign) into ASCII ones.
    return IsExcluded(AsciiLower(FileExtension(fileName)));
}

QString NotPermittedDropText()
{
    // A line break as Qt's message boxes show one.
    return QStringLiteral("Not permitted extensions are:") + u'\n'
           + QStringLiteral(".exe. dll .jpg .bmp .gif .png .jpeg .doc .docx .xlm .chm .htm .html .css .zip .ini");
}
