#pragma once

#include "colour/GraphicsColor.h"

#include <QList>
#include <functional>

// The undo and redo memory of colours behind the undo panel. Assigning a
// colour records the colour it replaces; Undo and Redo step back and forth.
//
// The undo list holds the colours that were replaced, oldest first; the
// colour assigned last is Color(), not a list entry. The redo list holds the
// undone colours, the most recently undone last.
class TColorUndoMemory
{
public:
    // A new memory keeps at most 100 steps and holds black.
    TColorUndoMemory() = default;

    TGraphicsColor Color() const { return m_color; }

    // Records the present colour when New differs from it (and no undo or
    // redo is restoring a colour), trims the undo list and forgets the redo
    // list; in every case the colour becomes New.
    void SetColor(TGraphicsColor New);

    // One step back (forward): the present colour goes to the redo (undo)
    // list and the last undo (redo) entry becomes the colour. Nothing happens
    // when the list to read from is empty. Redo does not trim.
    void Undo();
    void Redo();

    // Empties both lists; the colour stays.
    void ClearHistory();

    // Entry I of the undo list, 0 being the oldest; clNone when I is below 0
    // or not below UndoCount().
    TGraphicsColor UndoColor(int I) const;

    // Removes the oldest entries while the undo list is longer than
    // MaxUndoSteps(); a negative limit trims like 0.
    void TrimUndoList();

    int UndoCount() const { return int(m_undoList.size()); }
    int RedoCount() const { return int(m_redoList.size()); }

    // The most entries the undo list keeps. Read and written as it is (a
    // negative value is kept, so it is written back unchanged); a change
    // takes effect at the next recorded step.
    int MaxUndoSteps() const { return m_maxUndoSteps; }
    void SetMaxUndoSteps(int steps) { m_maxUndoSteps = steps; }

    // True only while Undo or Redo sets the colour.
    bool Restoring() const { return m_restoring; }

    // The undo list, oldest first.
    const QList<TGraphicsColor> &UndoList() const { return m_undoList; }
    const QList<TGraphicsColor> &RedoList() const { return m_redoList; }

    // Called whenever the colour takes a different value (by SetColor, Undo
    // or Redo); during Undo and Redo Restoring() is true while it runs.
    void SetOnColorChanged(std::function<void(TGraphicsColor)> handler) { m_onColorChanged = std::move(handler); }

private:
    void assignColor(TGraphicsColor color);

    TGraphicsColor m_color = clBlack;
    QList<TGraphicsColor> m_undoList;
    QList<TGraphicsColor> m_redoList;
    int m_maxUndoSteps = 100;
    bool m_restoring = false;
    std::function<void(TGraphicsColor)> m_onColorChanged;
};
