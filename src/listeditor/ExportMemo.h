#pragma once

#include <QPlainTextEdit>

// The text box of an export: an editable plain text in a fixed-pitch font,
// without wrapping, with blanks and TABs shown as visible marks. With bracket
// matching on, the bracket at the cursor and its partner are shown in bold
// red.
class TExportMemo : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TExportMemo(bool matchBrackets, QWidget *parent = nullptr);

    // The text as it stands, each line break a "\n". Unlike toPlainText(),
    // which writes a non-breaking space as a blank, it keeps every character
    // of a name.
    QString Text() const;

    // The positions of the two marked brackets; -1 when none is marked.
    int MarkedBracket() const { return m_marked[0]; }
    int MatchedBracket() const { return m_marked[1]; }

private:
    void MarkBrackets();

    bool m_matchBrackets;
    int m_marked[2] = {-1, -1};
};

// The position of the bracket that matches the one at `position` in the
// text ("(" and ")", "{" and "}", "[" and "]"); -1 when the character there is
// no bracket or its partner is not found within `limit` characters.
qsizetype MatchingBracket(const QString &text, qsizetype position, qsizetype limit = 100000);
