/*
 * Provides the export text box and the bracket search behind its marks. With matching on, each
 * cursor move runs MarkBrackets, which looks for a bracket beside the cursor, has MatchingBracket
 * find the partner and shows both as extra selections, so the document's own formatting stays as
 * it is. BracketPartner holds the pairs for both functions.
 */
#include "ExportMemo.h"

#include <QTextBlock>
#include <QTextOption>

namespace {

// The partner of a bracket and the direction to look for it in.
bool BracketPartner(QChar c, QChar &partner, int &step)
{
    switch (c.unicode()) {
    case u'(': partner = u')'; step = 1; return true;
    case u'{': partner = u'}'; step = 1; return true;
    case u'[': partner = u']'; step = 1; return true;
    case u')': partner = u'('; step = -1; return true;
    case u'}': partner = u'{'; step = -1; return true;
    case u']': partner = u'['; step = -1; return true;
    default: return false;
    }
}

} // namespace

qsizetype MatchingBracket(const QString &text, qsizetype position, qsizetype limit)
{
    if (position < 0 || position >= text.size())
        return -1;
    const QChar open = text.at(position);
    QChar close;
    int step = 0;
    if (!BracketPartner(open, close, step))
        return -1;
    // Only the two characters of this pair count, starting with the bracket itself: in "(a(b)c)"
    // from 0 the depth is 1, then 2 at position 2, 1 at 4 and 0 at 6, the answer. From 6 the same
    // scan runs back to 0. Other kinds are passed over, so in "([)" 0 pairs with 2.
    int depth = 0;
    // seen is the distance from the start, so a limit of 1 reaches just the direct neighbour.
    for (qsizetype i = position, seen = 0; i >= 0 && i < text.size() && seen <= limit; i += step, ++seen) {
        const QChar c = text.at(i);
        if (c == open)
            ++depth;
        else if (c == close && --depth == 0)
            return i;
    }
    return -1;
}

QString TExportMemo::Text() const
{
    QString text = document()->toRawText();
    // The document separates its lines with paragraph separators.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

TExportMemo::TExportMemo(bool matchBrackets, QWidget *parent)
    : QPlainTextEdit(parent)
    , m_matchBrackets(matchBrackets)
{
    QFont font(QStringLiteral("Consolas"));
    // Leads Qt to another monospaced font where Consolas is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(17);
    setFont(font);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    QTextOption option = document()->defaultTextOption();
    option.setFlags(option.flags() | QTextOption::ShowTabsAndSpaces);
    document()->setDefaultTextOption(option);
    if (m_matchBrackets)
        connect(this, &QPlainTextEdit::cursorPositionChanged, this, &TExportMemo::MarkBrackets);
}

void TExportMemo::MarkBrackets()
{
    // Cleared first, so every way out without a pair leaves -1 in both.
    m_marked[0] = m_marked[1] = -1;
    QList<QTextEdit::ExtraSelection> marks;
    // The text is copied only when the cursor stands at a bracket, so moving
    // through a long export stays quick.
    const int cursor = textCursor().position();
    QString text;
    // The character after the cursor is tried first, then the one before it: at cursor 3 these are
    // positions 3 and 2. A bracket without a partner does not end the search; the other side still
    // gets its turn.
    for (const int at : {cursor, cursor - 1}) {
        QChar partnerChar;
        int step = 0;
        if (at < 0 || !BracketPartner(document()->characterAt(at), partnerChar, step))
            continue;
        if (text.isNull())
            text = toPlainText();
        // toPlainText swaps characters one for one, so a position in the copy is the same position
        // in the document.
        const qsizetype partner = MatchingBracket(text, at);
        if (partner < 0)
            continue;
        m_marked[0] = at;
        m_marked[1] = int(partner);
        for (const int position : m_marked) {
            QTextEdit::ExtraSelection mark;
            mark.format.setForeground(Qt::red);
            mark.format.setFontWeight(QFont::Bold);
            mark.cursor = QTextCursor(document());
            mark.cursor.setPosition(position);
            mark.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
            marks.append(mark);
        }
        break;
    }
    // Runs in every case: an empty list removes the marks of the previous cursor position.
    setExtraSelections(marks);
}
