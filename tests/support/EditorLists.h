#pragma once

// What the tests of the colour-list editor share: the main window as the
// editor sees it, and lists of numbered colours with their file bytes.

#include "colour/ColorNotation.h"
#include "colour/NotationParser.h"
#include "colourlists/ColorListFile.h"
#include "listeditor/EditListController.h"
#include "mainwindow/MainGlobals.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The main window as the editor sees it: it opens lists with the program's
// acceptance test, holds a notation and parses typed colours.
class FakeEditListHost : public TEditListHost
{
public:
    int notation = cnHashHex;
    QStringList loaded; // every file handed to LoadColorList

    bool LoadColorList(const QString &fileName) override
    {
        loaded << fileName;
        const TPreparedColorList prepared = PrepareColorList(ListFilePath(fileName));
        if (prepared.Check != TColorListCheck::Accepted)
            return false;
        CurrentListFile = fileName;
        ColorListLines = prepared.Lines;
        return true;
    }
    int Notation() override { return notation; }
    TGraphicsColor ParseColorText(const QString &text, TGraphicsColor fallback) override
    {
        const TParsedColorText parsed = ParseNotationText(text, notation, fallback);
        notation = parsed.CopyAs;
        return parsed.Color;
    }
};

// Lines "c0,0 0 0", "c1,1 0 0" ...: each names its own position.
inline QStringList NumberedLines(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("c%1,%1 0 0").arg(i);
    return lines;
}

// The lines as a colour-list file holds them: UTF-8, each ended by CR LF.
inline QByteArray ListFileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}
