#pragma once

#include "colour/GraphicsColor.h"

#include <QList>
#include <QString>
#include <QStringList>

// The editor's commands on many lines at once, as functions of the lines
// (implicitly shared, so handing them in and out copies nothing) and the
// selected positions. Each gives the lines after the command and what the
// list undo memory must record for it; the editor records, swaps the lines in
// and refreshes its views.

// What to record for one command.
enum class TListRecordKind {
    None,          // nothing changed
    WholeText,     // one whole-text record of the lines before the command
    ReplacedLines, // one replace record per position, made on the lines before the command
    DeletedLines,  // one delete record per position, made on the lines before the command
    MovedLine,     // one move record (MovedTo, MovedFrom), made on the lines after the command
};

struct TListEdit
{
    QStringList Lines; // the list after the command (as far as it got)
    TListRecordKind Record = TListRecordKind::None;
    // ReplacedLines and DeletedLines: the positions in recording order; the
    // first record starts the group. Deletions run from the highest position
    // down, so each position still names its line in the list before.
    QList<qsizetype> Positions;
    qsizetype MovedFrom = -1;
    qsizetype MovedTo = -1;
    // Set when the command stopped on a line: the message for the error box,
    // naming the line. Lines before it keep their new form.
    QString Error;
};

// The selected rows of a list of count lines as positions: ascending, each
// once, only those inside the list.
QList<qsizetype> SelectedPositions(QList<qsizetype> rows, qsizetype count);

// Names ---------------------------------------------------------------------------

enum class TNameCommand { Capitalize, LowerCase, UpperCase, RemoveSpaces, ReplaceWithValues };

// Lower-cases the whole name, then upper-cases its first character and the
// first character after each run of blanks, one code point at a time with the
// simple case mappings ("ß" stays "ß"); only the blank starts a word.
QString CapitalizeName(QStringView name);
// Every blank removed; tabs and other white space stay.
QString RemoveBlanks(QStringView name);

// The colour text that replaces a name: the colour in the notation (an index
// of the notation chooser), without units, every "," turned into a blank.
QString ColorValueName(TGraphicsColor color, int notation);

// The command refused before it starts, or empty: replacing names needs a
// notation chosen (the chooser can hold none).
QString NameCommandRefusal(TNameCommand command, int notation);

// Rewrites the name of every line; the rest of the line from its value field
// on stays exactly as it was. A line without a value field (and, for
// ReplaceWithValues, a value that is not three integers) stops the command
// there. Records one whole text (before any change), also for an empty list.
TListEdit ApplyNameCommand(const QStringList &lines, TNameCommand command, int notation = 0);

// Selected lines ------------------------------------------------------------------

inline const QString SelectToConvertText = QStringLiteral("Select one or more Colors to convert");
inline const QString SelectToRemoveText = QStringLiteral("Select one or more Colors to remove");
inline const QString CannotRemoveAllText = QStringLiteral("You cannot remove all Colors");
inline const QString SelectForNewListText = QStringLiteral("Select one or more Colors to add to new Color List");
// "Are you sure you want to delete " + count + " item(s)?"
QString ConfirmDeleteItemsText(qsizetype count);

// Inverts the colours of the selected lines (positions ascending): each
// becomes its name (written back as the bulk commands write names), "," and
// the inverse's red, green and blue as plain decimals. Stops on a line whose
// value is not three integers; the lines before it stay inverted. Positions
// lists the lines changed (their rows are deselected), one replace record
// each.
TListEdit InvertSelected(const QStringList &lines, const QList<qsizetype> &selected);

// What a delete of selected lines does before asking.
enum class TDeleteCheck {
    NothingSelected, // "Select one or more Colors to remove"
    AllSelected,     // "You cannot remove all Colors"; only row 0 stays selected
    Ask,             // ConfirmDeleteItemsText
};
TDeleteCheck CheckDeleteSelected(qsizetype lineCount, qsizetype selectedCount);

// The lines without the selected ones (positions ascending, as
// SelectedPositions gives them) in one pass; Positions holds them from the
// highest down, one delete record each.
TListEdit DeleteSelected(const QStringList &lines, const QList<qsizetype> &selected);

// The selected lines, unchanged, in list order.
QStringList SelectedLines(const QStringList &lines, const QList<qsizetype> &selected);

// Moving a line ---------------------------------------------------------------------

// The line at from moved to position to, the lines between shifting by one;
// one move record (made after the move). Nothing when either position is
// outside the list or they are the same.
TListEdit MoveLine(const QStringList &lines, qsizetype from, qsizetype to);
