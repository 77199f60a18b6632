/*
 * Keeps a current colour between two stacks whose newest entries are at the end. SetColor pushes
 * the replaced colour and drops the redo stack, while Undo and Redo move colours between the
 * stacks. All three change the colour through assignColor, which runs the handler, and a flag held
 * during Undo and Redo stops a handler's SetColor from recording history.
 */
#include "ColorUndoMemory.h"

#include <algorithm>

namespace {

// Sets the flag for the lifetime of the object, so it is reset however the
// restoring steps end.
class RestoringScope
{
public:
    explicit RestoringScope(bool &flag)
        : m_flag(flag), m_previous(flag)
    {
        m_flag = true;
    }
    // Puts back the earlier value rather than false, so a nested scope leaves the outer one's flag
    // set.
    ~RestoringScope() { m_flag = m_previous; }
    RestoringScope(const RestoringScope &) = delete;
    RestoringScope &operator=(const RestoringScope &) = delete;

private:
    bool &m_flag;
    bool m_previous;
};

} // namespace

void TColorUndoMemory::assignColor(TGraphicsColor color)
{
    if (color == m_color)
        return;
    // Stored before the handler runs, so the handler reads the new colour from Color().
    m_color = color;
    if (m_onColorChanged)
        m_onColorChanged(color);
}

void TColorUndoMemory::SetColor(TGraphicsColor New)
{
    if (New != m_color && !m_restoring) {
        m_undoList.append(m_color);
        TrimUndoList();
        m_redoList.clear();
    }
    assignColor(New);
}

void TColorUndoMemory::Undo()
{
    if (m_undoList.isEmpty())
        return;
    RestoringScope scope(m_restoring);
    // With undo [A, B] and colour C, the result is undo [A], colour B, redo [C]. B stays in the
    // undo list until the handler has returned.
    m_redoList.append(m_color);
    const TGraphicsColor previous = m_undoList.constLast();
    assignColor(previous);
    // The handler may have cleared the history meanwhile.
    if (!m_undoList.isEmpty())
        m_undoList.removeLast();
}

void TColorUndoMemory::Redo()
{
    if (m_redoList.isEmpty())
        return;
    RestoringScope scope(m_restoring);
    m_undoList.append(m_color);
    const TGraphicsColor next = m_redoList.constLast();
    assignColor(next);
    if (!m_redoList.isEmpty())
        m_redoList.removeLast();
}

void TColorUndoMemory::ClearHistory()
{
    m_undoList.clear();
    m_redoList.clear();
}

TGraphicsColor TColorUndoMemory::UndoColor(int I) const
{
    if (I < 0 || I >= m_undoList.size())
        return clNone;
    return m_undoList.at(I);
}

void TColorUndoMemory::TrimUndoList()
{
    const qsizetype limit = std::max(0, m_maxUndoSteps);
    // Cuts from the front, where the oldest are: 101 entries with a limit of 100 lose entry 0.
    if (m_undoList.size() > limit)
        m_undoList.remove(0, m_undoList.size() - limit);
}
