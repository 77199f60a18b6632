#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

// Small text functions shared by the notations, the main window and the list
// editor.
//
// Every length, count and position here is a number of bytes of the text in
// UTF-8, because that is how the colour-list files and the settings file
// measure their texts. The functions still take and give QString, and they
// never split a character:
// - A count that ends inside a multi-byte character leaves that whole
//   character out, so LeftStr and RightStr give at most N bytes and always
//   whole characters (LeftStr("Grün", 3) is "Gr": the "ü" would need bytes 3
//   and 4).
// - A surrogate pair is one four-byte character. A lone surrogate is counted
//   as one byte, as QString::toUtf8 writes it as "?".
// - Delimiters are whole characters: a multi-byte character never equals a
//   one-byte delimiter, and a multi-byte delimiter matches only that same
//   character (never another character that shares its first byte).

// The number of bytes of the text in UTF-8 (the size of text.toUtf8()).
qsizetype Utf8Length(QStringView text);

// The first N bytes of the text; the whole text when N is not less than its
// length; empty for a negative N.
QString LeftStr(const QString &text, qsizetype count);

// The last N bytes of the text; the whole text when N is not less than its
// length; empty for a negative N.
QString RightStr(const QString &text, qsizetype count);

// The text with pad characters put in front until its length is the width;
// unchanged when it is already as long or longer (it is never cut). With a
// multi-byte pad character the result can pass the width by less than one
// pad character. A surrogate as pad character is taken as U+FFFD.
QString PadLeft(const QString &text, qsizetype width, QChar pad);

// True when the text is exactly one character and that character is one of
// the delimiter characters; false for an empty text (and for a text of more
// than one character, which equals no single character).
bool InDelimiters(QStringView character, QStringView delimiters);

// Takes the next token from the front of the text: leading delimiters are
// dropped, then the characters up to the next delimiter (or the end) are the
// token. The text keeps the delimiter that ended the token at its front, so
// runs of delimiters never give an empty token; an empty token means the
// text had nothing but delimiters left (and is now empty).
QString NextToken(QStringView delimiters, QString &text);

// A text the user typed, pasted or loaded, as a message box quotes it: its
// first 60 characters (code points, a surrogate pair never split), followed by
// "…" when there is more, so that a huge text cannot make the box wider than
// the screen. Shorter texts are quoted whole.
QString QuotedInMessage(QStringView text);
