#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <deque>
#include <vector>

// The undo and redo memory of line-level changes to a string list (the list
// editor's edited colour list). It does not own or watch the list: every
// recording, Undo and Redo is handed the list to read or change.
//
// Each user command records one group of records: the first record of the
// command carries GroupStart, the others not, and one Undo or Redo moves a
// whole group between the stacks. A record is made just before the change
// it describes (for a move: just after it).

// The kinds of record, with their stored values.
enum TStateKind : qint32 {
    skEditLine = 0,    // a line about to be edited in place
    skDeleteLine = 1,  // a line about to be deleted
    skInsertLine = 2,  // a line inserted at LineIndex (no recorder)
    skAddLine = 3,     // a line appended at the end (no recorder)
    skMoveLine = 4,    // a line moved from FromIndex to LineIndex
    skReplaceLine = 5, // a line about to be replaced by a command on selected lines
    skReplaceText = 6, // the whole list before a command that rewrites it
};

// A whole list as an undo record keeps it: its lines in blocks of
// BlockLines. A block whose strings are those of the block at the same place
// of an earlier snapshot is that block, shared: a record of a list that
// changed in a few places costs those blocks and one small index, not a copy
// of the whole list. The line texts are always shared with the list.
class TListSnapshot
{
public:
    static constexpr qsizetype BlockLines = 128;

    TListSnapshot() = default;
    // The lines of the list; blocks equal to those of `like` at the same
    // place are taken from it.
    static TListSnapshot Take(const QStringList &list, const TListSnapshot *like = nullptr);

    QStringList Lines() const;
    qsizetype size() const { return m_size; }
    const QString &at(qsizetype i) const { return m_blocks.at(i / BlockLines).at(i % BlockLines); }
    const QList<QStringList> &Blocks() const { return m_blocks; }

private:
    QList<QStringList> m_blocks;
    qsizetype m_size = 0;
};

struct TStringState
{
    qint32 LineIndex = 0; // the line the record is about (a move: where it went)
    qint32 FromIndex = 0; // a move: where the line came from; 0 otherwise
    QString SavedText;    // one line's text; empty for a move and for skReplaceText
    // skReplaceText: the whole list. Held as lines, not as joined text, so
    // that a snapshot shares its lines with the list it was taken from and
    // its blocks with the snapshot before it.
    TListSnapshot SavedLines;
    TStateKind StateKind = skEditLine;
    bool GroupStart = false;
};

class TmyStringListUndoRedo
{
public:
    TmyStringListUndoRedo() = default;

    // Limits the undo stack only: at the limit a new record drops the oldest.
    // 0 or below sets no limit. The redo stack has no limit.
    int MaxUndo = 500;

    // Record the line at index (nothing happens, and the redo stack stays,
    // when index is outside the list); the redo stack is emptied.
    void RecordEdit(const QStringList &list, int index, bool groupStart);
    void RecordDelete(const QStringList &list, int index, bool groupStart);
    void RecordReplace(const QStringList &list, int index, bool groupStart);
    // After the line was moved from oldIndex to newIndex; newIndex is checked.
    void RecordMove(const QStringList &list, int newIndex, int oldIndex, bool groupStart);
    // The whole list, before a command that rewrites it.
    void RecordText(const QStringList &list, bool groupStart);
    // A record built by the caller, pushed as the recorders push theirs (the
    // redo stack is emptied). For the kinds that have no recorder.
    void RecordState(const TStringState &state);

    // Undo (redo) one group. Returns the LineIndex of the last record
    // applied, -1 when the stack was empty. A record whose position no longer
    // exists in the list (the list was changed without recording) empties
    // both stacks instead of touching another line, and gives -1.
    int Undo(QStringList &list);
    int Redo(QStringList &list);

    void Clear();
    int UndoCount() const { return int(m_undo.size()); }
    int RedoCount() const { return int(m_redo.size()); }

    // The stacks, oldest record first.
    const std::deque<TStringState> &UndoStack() const { return m_undo; }
    const std::deque<TStringState> &RedoStack() const { return m_redo; }

private:
    enum class TDirection { Undo, Redo };

    void RecordLine(const QStringList &list, int index, bool groupStart, TStateKind kind);
    // The newest whole-list snapshot near the top of the undo stack, whose
    // blocks a new snapshot may share; null when there is none.
    const TListSnapshot *RecentSnapshot() const;
    void PushState(std::deque<TStringState> &stack, TStringState state, int limit);
    int Replay(QStringList &list, TDirection direction);
    static std::size_t DeletionRun(const std::deque<TStringState> &from, TDirection direction, qsizetype count);
    static void ReplayDeletionRun(QStringList &list, std::vector<TStringState> &run, TDirection direction);
    // Applies one record; false when its position does not exist.
    static bool Apply(QStringList &list, TStringState &moved, const TStringState &state, TDirection direction);

    std::deque<TStringState> m_undo;
    std::deque<TStringState> m_redo;
};
