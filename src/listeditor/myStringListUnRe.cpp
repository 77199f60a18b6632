#include "myStringListUnRe.h"

#include <algorithm>
#include <utility>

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
