#pragma once

#include <QString>
#include <QStringView>
#include <array>

// Extensions a colour list may not have, in this order.
inline constexpr std::array<QStringView, 16> ExcludedExtensions = {
    u".exe", u".dll", u".jpg", u".bmp", u".gif", u".png", u".jpeg", u".doc",
    u".docx", u".xlm", u".chm", u".htm", u".html", u".css", u".zip", u".ini",
};

// The extension of a file name with its point ("list.KLL" gives ".KLL"): from
// the last point after the last folder separator; empty when there is none.
QString FileExtension(QStringView fileName);

// The save dialogs that create list files: the extension compared exactly as
// written, so "x.exe" is refused and "x.EXE" is not.
bool IsExcludedForSave(QStringView fileName);
// The message for a refused save: the extension followed by
// " is not permitted extension".
QString NotPermittedExtensionText(QStringView fileName);

// A file dropped on the main window: the extension lower-cased (ASCII letters
// only) before the comparison, so "x.JPG" is refused and "x.KLL" is not.
bool IsExcludedForDrop(QStringView fileName);
// The message for a refused drop.
QString NotPermittedDropText();
