#include "myStringListUnRe.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

bool IsLine(const QStringList &list, int index)
{
    return index >= 0 && index < list.size();
}

// The same strings: the same text, most often the very same string.
bool SameBlock(const QStringList &list, qsizetype start, const QStringList &block)
{
    for (qsizetype i = 0; i < block.size(); ++i) {
        const QString &a = list.at(start + i);
        const QString &b = block.at(i);
        if (a.size() != b.size())
            return false;
        if (a.constData() != b.constData() && a != b)
            return false;
    }
    return true;
}

} // namespace

TListSnapshot TListSnapshot::Take(const QStringList &list, const TListSnapshot *like)
{
    TListSnapshot snapshot;
    snapshot.m_size = list.size();
    snapshot.m_blocks.reserve((list.size() + BlockLines - 1) / BlockLines);
    for (qsizetype start = 0, b = 0; start < list.size(); start += BlockLines, ++b) {
        const qsizetype length = std::min(BlockLines, list.size() - start);
        if (like && b < like->m_blocks.size()) {
            const QStringList &old = like->m_blocks.at(b);
            if (old.size() == length && SameBlock(list, start, old)) {
                snapshot.m_blocks.append(old);
                continue;
            }
        }
        snapshot.m_blocks.append(list.mid(start, length));
    }
    return snapshot;
}

QStringList TListSnapshot::Lines() const
{
    QStringList lines;
    lines.reserve(m_size);
    for (const QStringList &block : m_blocks)
        lines.append(block);
    return lines;
}

void TmyStringListUndoRedo::PushState(std::deque<TStringState> &stack, TStringState state, int limit)
{
    if (limit > 0) {
        while (stack.size() >= std::size_t(limit))
            stack.pop_front();
    }
    stack.push_back(std::move(state));
}

void TmyStringListUndoRedo::RecordLine(const QStringList &list, int index, bool groupStart, TStateKind kind)
{
    if (!IsLine(list, index))
        return;
    TStringState state;
    state.LineIndex = index;
    state.SavedText = list.at(index);
    state.StateKind = kind;
    state.GroupStart = groupStart;
    RecordState(state);
}

void TmyStringListUndoRedo::RecordEdit(const QStringList &list, int index, bool groupStart)
{
    RecordLine(list, index, groupStart, skEditLine);
}

void TmyStringListUndoRedo::RecordDelete(const QStringList &list, int index, bool groupStart)
{
    RecordLine(list, index, groupStart, skDeleteLine);
}

void TmyStringListUndoRedo::RecordReplace(const QStringList &list, int index, bool groupStart)
{
    RecordLine(list, index, groupStart, skReplaceLine);
}

void TmyStringListUndoRedo::RecordMove(const QStringList &list, int newIndex, int oldIndex, bool groupStart)
{
    if (!IsLine(list, newIndex))
        return;
    TStringState state;
    state.LineIndex = newIndex;
    state.FromIndex = oldIndex;
    state.StateKind = skMoveLine;
    state.GroupStart = groupStart;
    RecordState(state);
}

const TListSnapshot *TmyStringListUndoRedo::RecentSnapshot() const
{
    // Whole-list commands follow each other; a few line records between
    // them do not hide the last snapshot.
    int looked = 0;
    for (auto it = m_undo.rbegin(); it != m_undo.rend() && looked < 64; ++it, ++looked)
        if (it->StateKind == skReplaceText)
            return &it->SavedLines;
    return nullptr;
}

void TmyStringListUndoRedo::RecordText(const QStringList &list, bool groupStart)
{
    TStringState state;
    state.SavedLines = TListSnapshot::Take(list, RecentSnapshot());
    state.StateKind = skReplaceText;
    state.GroupStart = groupStart;
    RecordState(state);
}

void TmyStringListUndoRedo::RecordState(const TStringState &state)
{
    PushState(m_undo, state, MaxUndo);
    m_redo.clear();
}

bool TmyStringListUndoRedo::Apply(QStringList &list, TStringState &moved, const TStringState &state,
                                  TDirection direction)
{
    const int index = state.LineIndex;
    const bool undo = direction == TDirection::Undo;
    switch (state.StateKind) {
    case skEditLine:
    case skReplaceLine:
        if (!IsLine(list, index))
            return false;
        moved.SavedText = std::exchange(list[index], state.SavedText);
        return true;
    case skDeleteLine:
        if (undo) {
            if (index < 0 || index > list.size())
                return false;
            list.insert(index, state.SavedText);
        } else {
            if (!IsLine(list, index))
                return false;
            moved.SavedText = list.takeAt(index);
        }
        return true;
    case skInsertLine:
    case skAddLine:
        if (undo) {
            if (!IsLine(list, index))
                return false;
            list.removeAt(index);
        } else if (state.StateKind == skAddLine) {
            list.append(state.SavedText);
        } else {
            if (index < 0 || index > list.size())
                return false;
            list.insert(index, state.SavedText);
        }
        return true;
    case skMoveLine: {
        const int from = undo ? state.LineIndex : state.FromIndex;
        const int to = undo ? state.FromIndex : state.LineIndex;
        if (!IsLine(list, from) || !IsLine(list, to))
            return false;
        list.move(from, to);
        moved.SavedText.clear();
        return true;
    }
    case skReplaceText:
        // The list before the replay differs from the snapshot only where the
        // command changed it: the two share the other blocks.
        moved.SavedLines = TListSnapshot::Take(list, &state.SavedLines);
        list = state.SavedLines.Lines();
        return true;
    }
    return false;
}

// How many records at the back of the stack form a run of deletions that can
// be replayed in one pass over the list: deletions recorded from the highest
// position down (one command deleting many lines) come back lowest position
// first on undo, and go again highest first on redo. Replayed one by one,
// every insertion or removal would move the rest of the list. The run stops
// after the record that starts the group; 0 when fewer than two records
// qualify or a position is not where the run needs it.
std::size_t TmyStringListUndoRedo::DeletionRun(const std::deque<TStringState> &from, TDirection direction,
                                               qsizetype count)
{
    const bool undo = direction == TDirection::Undo;
    std::size_t run = 0;
    int previous = 0;
    for (auto it = from.rbegin(); it != from.rend() && it->StateKind == skDeleteLine; ++it) {
        const int index = it->LineIndex;
        if (run > 0 && (undo ? index <= previous : index >= previous))
            break;
        // Undo: the k-th insertion may go at most just after the list as it
        // has grown by then. Redo: the first removal is the highest.
        if (index < 0 || (undo ? index > count + qsizetype(run) : index >= count))
            break;
        previous = index;
        ++run;
        if (it->GroupStart)
            break;
    }
    return run >= 2 ? run : 0;
}

void TmyStringListUndoRedo::ReplayDeletionRun(QStringList &list, std::vector<TStringState> &run, TDirection direction)
{
    QStringList out;
    if (direction == TDirection::Undo) {
        // Positions ascending: each line goes where it was.
        out.reserve(list.size() + qsizetype(run.size()));
        std::size_t next = 0;
        qsizetype old = 0;
        for (qsizetype pos = 0; pos < list.size() + qsizetype(run.size()); ++pos) {
            if (next < run.size() && run[next].LineIndex == pos)
                out.append(run[next++].SavedText);
            else
                out.append(list.at(old++));
        }
    } else {
        // Positions descending: each removal leaves the lower ones in place,
        // so they all name lines of the list as it is now.
        out.reserve(list.size() - qsizetype(run.size()));
        std::size_t next = run.size(); // the lowest position is last
        for (qsizetype pos = 0; pos < list.size(); ++pos) {
            if (next > 0 && run[next - 1].LineIndex == pos) {
                run[--next].SavedText = list.at(pos);
                continue;
            }
            out.append(list.at(pos));
        }
    }
    list = std::move(out);
}

int TmyStringListUndoRedo::Replay(QStringList &list, TDirection direction)
{
    std::deque<TStringState> &from = direction == TDirection::Undo ? m_undo : m_redo;
    std::deque<TStringState> &to = direction == TDirection::Undo ? m_redo : m_undo;
    const int limit = direction == TDirection::Undo ? 0 : MaxUndo;
    if (from.empty())
        return -1;
    bool first = true;
    int lastIndex = -1;
    for (;;) {
        if (const std::size_t count = DeletionRun(from, direction, list.size())) {
            std::vector<TStringState> run;
            run.reserve(count);
            for (std::size_t k = 0; k < count; ++k) {
                run.push_back(std::move(from.back()));
                from.pop_back();
            }
            const bool groupEnds = run.back().GroupStart || from.empty();
            ReplayDeletionRun(list, run, direction);
            for (TStringState &state : run) {
                state.GroupStart = first;
                first = false;
                lastIndex = state.LineIndex;
                PushState(to, std::move(state), limit);
            }
            if (groupEnds)
                break;
            continue;
        }
        TStringState state = std::move(from.back());
        from.pop_back();
        TStringState moved;
        moved.LineIndex = state.LineIndex;
        moved.FromIndex = state.FromIndex;
        moved.StateKind = state.StateKind;
        moved.SavedText = state.SavedText;
        moved.GroupStart = first;
        if (!Apply(list, moved, state, direction)) {
            // The list no longer matches the records: replaying on would
            // change lines the records are not about.
            Clear();
            return -1;
        }
        lastIndex = state.LineIndex;
        first = false;
        PushState(to, std::move(moved), limit);
        if (state.GroupStart || from.empty())
            break;
    }
    return lastIndex;
}

int TmyStringListUndoRedo::Undo(QStringList &list)
{
    return Replay(list, TDirection::Undo);
}

int TmyStringListUndoRedo::Redo(QStringList &list)
{
    return Replay(list, TDirection::Redo);
}

void TmyStringListUndoRedo::Clear()
{
    m_undo.clear();
    m_redo.clear();
}
